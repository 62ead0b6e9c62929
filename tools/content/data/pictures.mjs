// Pictures of rows, drawn from Debian's openclipart-svg package (public-domain clip art). A row
// gets a picture only when a drawing in the package truly depicts its subject; the build
// rasterises each one to content/Addressable/Landmarks/ or People/. Drawings looked at and not
// used are listed, with the reason, in content/SOURCES.md.
//
// Key: the row key; file: the path below /usr/share/openclipart/svg/; author: as the drawing's
// metadata names it; shows: what the picture shows.

export const PICTURES = {
  Landmark_EiffelTower: {
    file: "buildings/eiffel_tower_michael_ja_r.svg",
    author: "Michael JasonSmith",
    shows: "a simple flat drawing of the whole Eiffel Tower, legs, two platforms and top, in gold",
  },
  Landmark_CapitolBuilding: {
    file: "buildings/us_capitol_building_cli_01.svg",
    author: "Gerald G.",
    shows: "the United States Capitol in Washington with its dome and both wings, in grey, a tree at each side",
  },
  Landmark_Uluru: {
    file: "geography/ayers_rock_ganson.svg",
    author: "Gerald G.",
    shows: "Uluru (titled Ayers Rock), red rock on a sandy plain under a streaked blue sky",
  },
  Landmark_MountHood: {
    file: "geography/mount_hood_dan_gerhards_01.svg",
    author: "Dan Gerhards",
    shows: "Mount Hood in late spring, half covered with snow, stylised in greys",
  },
  Person_AlbertEinstein: {
    file: "people/einstein_01.svg",
    author: "Steven Levis",
    shows: "a drawn head-and-shoulders portrait of Albert Einstein, grey hair and moustache",
  },
  Person_LudwigVanBeethoven: {
    file: "people/beethoveo_ganson.svg",
    author: "Gerald G.",
    shows: "a cartoon bust of Beethoven (titled Beethoven Cartoon Bust), brown hair, white collar",
  },
  Person_JohannSebastianBach: {
    file: "people/bach_ganson.svg",
    author: "Gerald G.",
    shows: "a cartoon bust of Bach (titled Bach Cartoon Bust) in a grey wig and black coat",
  },
  Person_GeorgeFridericHandel: {
    file: "people/handel_ganson.svg",
    author: "Gerald G.",
    shows: "a cartoon bust of Handel (titled Handel Cartoon Bust) in a long grey wig",
  },
  Person_CharlesIV: {
    file: "signs_and_symbols/money/karl_iv_mo_01.svg",
    author: "mo",
    shows: "a coin (titled Karl IV) with the crowned profile of Charles IV, the legend KAREL, Gothic spires and two smaller coins, in black and white",
  },
};
