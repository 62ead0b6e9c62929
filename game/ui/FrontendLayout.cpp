/*
 * Builds the front end's screens in code, each as a tree of game objects with its screen
 * component's slots filled in. Build loads one kit and passes it to a function per screen, which
 * makes the screen, names the states it shows in, adds the children, stores their addresses in the
 * slots and activates the root last. Small helpers make the parts that screens share: headings,
 * columns of rows, grids, scroller cells and dialog pieces. Positions are sums of margins, sizes
 * and gaps, so a changed size has to be changed in each sum that counts it.
 */
#include "game/ui/FrontendLayout.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Animator.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ui/KorvoScroller.h"
#include "game/ui/AreYouSureScreen.h"
#include "game/ui/ContactAddresses.h"
#include "game/ui/BackShortcut.h"
#include "game/ui/ExploreLayout.h"
#include "game/ui/FullScreenShortcut.h"
#include "game/ui/FrontendBackgroundScreen.h"
#include "game/ui/GameSelectScreen.h"
#include "game/ui/InfoScreen.h"
#include "game/ui/LayoutKit.h"
#include "game/ui/MirroredInRightToLeft.h"
#include "game/ui/NeutralUserAgeRequestScreen.h"
#include "game/ui/NotificationScreen.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/PauseScreen.h"
#include "game/ui/PreGameScreen.h"
#include "game/ui/ProfileScreen.h"
#include "game/ui/RegionSelectScreen.h"
#include "game/ui/TitleScreen.h"
#include "game/ui/WindowShapeLayout.h"
#include "game/services/GameHistory.h"
#include "game/ui/ScoreChart.h"

namespace Zemlo::UI {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// The regional modes: identifier, flag, name.
struct RegionCard {
    // The identifier is stored with the region's card and its progress page and is the key of its
    // picture in the pre-game header, so all three stay in step through this one table.
    const char* guid;
    const char* flag;
    const char* name;
};
// The order here is the order of the cards and of the regional progress pages, and the first entry
// gets the first selection on the region screen. The table must not be empty, as BuildRegionSelect
// calls front() on the cards made from it.
constexpr RegionCard RegionCards[] = {
    {"regionschina", "CN", "GameMode_Regions_China"},   {"regionsfrance", "FR", "GameMode_Regions_France"},
    {"regionsgermany", "DE", "GameMode_Regions_Germany"}, {"regionsindia", "IN", "GameMode_Regions_India"},
    {"regionsitaly", "IT", "GameMode_Regions_Italy"},   {"regionsrussia", "RU", "GameMode_Regions_Russia"},
    {"regionsswitzerland", "CH", "GameMode_Regions_Switzerland"}, {"regionsuk", "GB", "GameMode_Regions_UK"},
    {"regionsusa", "US", "GameMode_Regions_USA"},
};

void BuildBackground(const LayoutKit& kit) {
    // The sorting order of -100 keeps the backdrop behind the other screens at 0 and the dialogs
    // at DialogSortingOrder.
    FrontendBackgroundScreen& screen = MakeScreen<FrontendBackgroundScreen>(kit, "FrontendBackgroundScreen", -100, "Animators/Screen");
    // GameStates.ExploreState isn't in the list, because that screen lies over the globe. A new
    // front-end state that wants the backdrop has to be added here by name.
    screen.gameStatesToShowIn = {"GameStates.TitleState",       "GameStates.NeutralUserAgeRequestState", "GameStates.GameSelectState",
                                 "GameStates.RegionSelectState", "GameStates.PreGameState",              "GameStates.OptionsState",
                                 "GameStates.ProfileState",      "GameStates.InfoState",
                                 // The confirmations and notices of the front end, not those of play.
                                 "GameStates.DataCollectionRequest_AreYouSureState", "GameStates.ResetHighScores_AreYouSureState",
                                 "GameStates.DeleteCollectedData_AreYouSureState", "GameStates.NotificationState"};
    // The backdrop is meant to reach the window's edges, so it opts out of being fitted to the
    // safe area.
    screen.autoScaleToSafeArea = false;
    GameObject& root = screen.GetGameObject();

    auto& animator = AddBackdrop(kit, root);
    screen.background = &animator;
    // The backdrop lives for the whole run, in play too: F11 works everywhere.
    root.AddComponent<FullScreenShortcut>();
    root.SetActive(true);
}

void BuildTitle(const LayoutKit& kit) {
    TitleScreen& screen = MakeScreen<TitleScreen>(kit, "TitleScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.TitleState"};
    GameObject& root = screen.GetGameObject();

    // The game's mark in the upper part: a soft accent glow, the globe, the name, the tagline.
    GameObject& glow = GameObject::CreateUI("Glow", root.GetTransform());
    // Glow, emblem, name and tagline share the anchor at 0.66 of the height, so they move as one
    // block when the window changes. The name's box runs from -60 to 60 around it; the emblem
    // stands on its top edge (60 to 156) and the tagline starts 4 below its bottom edge (-64 to
    // -104).
    Place(glow, {0.5f, 0.66f}, {0.5f, 0.66f}, {880, 420}, {0, 40});
    AddImage(glow, kit.Sprite(*kit.interface, "Glow"), Palette::Hex(0x4FC3F7, 0.16f), false).SetRaycastTarget(false);
    GameObject& emblem = GameObject::CreateUI("Emblem", root.GetTransform());
    Place(emblem, {0.5f, 0.66f}, {0.5f, 0.66f}, {96, 96}, {0, 60 + 48});
    AddImage(emblem, kit.Sprite(*kit.icons, "ModeGlobe"), Palette::Accent, false).SetRaycastTarget(false);
    Korvo::UI::LabelHelper& name = AddLabel(kit, root, "GameName", DisplaySize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 0.66f}, {0.5f, 0.66f}, {1000, 120});
    name.Label()->SetUnderlay(Engine::TextUnderlay{.colour = {0, 0, 0, 110}, .offsetX = 0, .offsetY = 4, .dilate = 1, .softness = 8});
    // The name is set as plain text and not by a localisation key, so it reads the same in every
    // language.
    name.SetLabelOriginalText("Zemlo");
    Korvo::UI::LabelHelper& tagline = AddLabel(kit, root, "Tagline", BodySize, Palette::TextSecondary);
    Place(tagline.GetGameObject(), {0.5f, 0.66f}, {0.5f, 0.66f}, {900, 40}, {0, -(60 + 4 + 20)});
    tagline.SetLocalisationKey("TitleScreen_Tagline");

    GameObject& start = AddTextButton(kit, root, "StartButton", Palette::NeutralYellow, "TitleScreen_Start").GetGameObject();
    Place(start, {0.5f, 0.42f}, {0.5f, 0.42f}, {360, 76});
    screen.startButton = start.GetComponent<Korvo::UI::KorvoButton>();
    screen.firstSelectedButton = screen.startButton.Get();
    // BuildTitleButton hangs the button from the same 0.42 anchor as Start, 92 lower: half of
    // Start's 76, a gap of 24 and half of its own 60. A new height for Start has to be carried
    // over there.
    screen.exploreButton = &ExploreLayout::BuildTitleButton(kit, root);

    // Options, profile, information in a row along the bottom edge.
    const std::pair<const char*, const char*> icons[] = {{"OptionsButton", "Options"}, {"ProfileButton", "Profile"}, {"InfoButton", "Information"}};
    // The slots run parallel to the icons above: entry i of one belongs to entry i of the other,
    // so both need the same order and length.
    Engine::Ref<Korvo::UI::KorvoButton>* slots[] = {&screen.optionsButton, &screen.profileButton, &screen.infoButton};
    for (int i = 0; i < 3; ++i) {
        Korvo::UI::KorvoButton& button = AddIconButton(kit, root, icons[i].first, icons[i].second);
        // i - 1 gives the offsets -104, 0 and 104, which centres the row and leaves 32 between
        // buttons 72 wide. The centre at 68 keeps them 32 above the bottom edge.
        Place(button.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {72, 72}, {static_cast<float>(i - 1) * 104.0f, 32 + 36});
        *slots[i] = &button;
    }
    root.SetActive(true);
}

void BuildGameSelect(const LayoutKit& kit) {
    GameSelectScreen& screen = MakeScreen<GameSelectScreen>(kit, "GameSelectScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.GameSelectState"};
    GameObject& root = screen.GetGameObject();
    // Four columns fit a wide window and two a tall one.
    GameObject& grid = AddCardGrid(root, {260, 220}, 0);
    struct Mode {
        const char* guid;
        const char* icon;
        const char* name;
    };
    // These identifiers are also the keys of the pre-game screen's music and, except for
    // "regions", of its header pictures. One renamed here has to be renamed in those tables and in
    // AddProgressModes too.
    const Mode modes[] = {
        {"capitalcities", "ModeCapitals", "GameMode_Capitals"}, {"countries", "ModeCountries", "GameMode_Countries"},
        {"currency", "ModeCurrencies", "GameMode_Currency"},    {"flags", "ModeFlags", "GameMode_Flags"},
        {"landmarks", "ModeLandmarks", "GameMode_Landmarks"},   {"people", "ModePeople", "GameMode_People"},
        {"globe", "ModeGlobe", "GameMode_Globe"},               {"regions", "ModeRegions", "GameMode_Regions"},
    };
    for (const Mode& mode : modes) {
        Korvo::UI::KorvoButton& card = AddCard(kit, grid, std::string("Card.") + mode.guid, kit.Sprite(*kit.icons, mode.icon), {96, 96}, mode.name);
        screen.cards.push_back({&card, mode.guid});
    }
    // This has to come after the loop: front() needs at least one card. The first entry of the
    // table, capital cities, is thus where the selection starts.
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

void BuildRegionSelect(const LayoutKit& kit) {
    RegionSelectScreen& screen = MakeScreen<RegionSelectScreen>(kit, "RegionSelectScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.RegionSelectState"};
    GameObject& root = screen.GetGameObject();
    GameObject& grid = AddCardGrid(root, {200, 168}, 3);
    for (const RegionCard& region : RegionCards) {
        // The regions take their picture from the flag sheet, at 112 x 72 instead of the square 96
        // x 96 of the mode icons, to suit the shape of a flag.
        Korvo::UI::KorvoButton& card = AddCard(kit, grid, std::string("Card.") + region.guid, kit.Sprite(*kit.flags, region.flag), {112, 72}, region.name);
        screen.cards.push_back({&card, region.guid});
    }
    screen.firstSelectedButton = screen.cards.front().button.Get();
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

void BuildPreGame(const LayoutKit& kit) {
    PreGameScreen& screen = MakeScreen<PreGameScreen>(kit, "PreGameScreen", 0, "Animators/Screen");
    // Unlike the header pictures further down, the tracks have no entries for the single regions,
    // only the one under "regions".
    const std::pair<const char*, const char*> musics[] = {
        {"capitalcities", "CapitalCities"}, {"countries", "Countries"}, {"currency", "Currency"}, {"flags", "Flags"},
        {"landmarks", "Landmarks"},         {"people", "People"},       {"globe", "Globe"},       {"regions", "Regions"},
    };
    for (const auto& [guid, track] : musics) {
        screen.gameModeMusics[guid] = kit.Music(std::string("Audio/Music/") + track);
    }
    screen.gameStatesToShowIn = {"GameStates.PreGameState"};
    GameObject& root = screen.GetGameObject();

    // The mode header: its picture above its name and, below, what the mode asks.
    GameObject& headerObject = GameObject::CreateUI("GameHeader", root.GetTransform());
    Stretch(headerObject);
    auto& header = headerObject.AddComponent<GameHeader>();
    GameObject& picture = GameObject::CreateUI("Icon", headerObject.GetTransform());
    // The header is stacked down from the top edge, each offset being the centre of its box: the
    // picture takes 32 to 128, the name 144 to 216 and the info 224 to 296. A change to one height
    // shifts the sums of those below it.
    Place(picture, {0.5f, 1}, {0.5f, 1}, {120, 96}, {0, -(32 + 48)});
    // The picture starts without a sprite, as the mode isn't known while the screen is built. The
    // candidates are stored by identifier in header.icons at the end of this function.
    Engine::Image& pictureImage = AddImage(picture, nullptr, Engine::Color::White(), false);
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    header.icon = &pictureImage;
    Korvo::UI::LabelHelper& name = AddLabel(kit, headerObject, "Title", TitleSize, Palette::TextPrimary);
    Place(name.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {900, 72}, {0, -(32 + 96 + 16 + 36)});
    header.titleLabel = &name;
    Korvo::UI::LabelHelper& info = AddLabel(kit, headerObject, "Info", BodySize, Palette::TextSecondary);
    Place(info.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {640, 72}, {0, -(32 + 96 + 16 + 72 + 8 + 36)});
    // The info box is narrower than the name's, 640 against 900, but 72 high for body text, so a
    // long sentence can go on in a second line instead of running out at the sides.
    info.Label()->SetWordWrapping(true);
    header.infoLabel = &info;
    screen.gameHeader = &header;

    Korvo::UI::LabelHelper& highScore = AddLabel(kit, root, "HighScore", TitleSize, Palette::Gold);
    // The middle block hangs from the window's centre: the score spans 52 down to -20, the
    // practice row -50 to -110 and the review button -130 to -190. Hiding the review button
    // therefore moves nothing else.
    Place(highScore.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 16});
    highScore.SetLocalisationKey("PreGameScreen_HighScore");
    screen.highScore = &highScore;

    Engine::Toggle& practice = AddToggleRow(kit, root, "PracticeRow", "PreGameScreen_Practice");
    // AddToggleRow returns the toggle inside the row, so the row is reached through its parent.
    // Placing the toggle itself would shift it within the row and leave the row where it was.
    Place(practice.GetTransform().Parent()->GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 60}, {0, -80});
    screen.practiceToggle = &practice;

    // Shown by the screen while questions of the mode missed in earlier games are kept.
    Korvo::UI::KorvoButton& review = AddTextButton(kit, root, "ReviewButton", Palette::NeutralGrey, "PostGameScreen_Review");
    Place(review.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, -160});
    review.GetGameObject().SetActive(false);
    screen.reviewButton = &review;

    Korvo::UI::KorvoButton& play = AddTextButton(kit, root, "PlayButton", Palette::NeutralYellow, "PreGameScreen_Play");
    // The button's centre is 94 above the bottom edge, so it covers 56 to 132.
    Place(play.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {360, 76}, {0, 32 + 38 + 24});
    screen.playButton = &play;
    screen.firstSelectedButton = &play;
    screen.backButton = &AddBackButton(kit, root);

    const std::pair<const char*, const char*> icons[] = {
        {"capitalcities", "ModeCapitals"}, {"countries", "ModeCountries"}, {"currency", "ModeCurrencies"}, {"flags", "ModeFlags"},
        {"landmarks", "ModeLandmarks"},    {"people", "ModePeople"},       {"globe", "ModeGlobe"},
    };
    for (const auto& [guid, icon] : icons) {
        header.icons[guid] = kit.Sprite(*kit.icons, icon);
    }
    // The regions' flags go into the same map as the mode icons, so that one lookup by identifier
    // finds the picture of either kind. "regions" itself has no entry, as the header's pictures
    // are for single regions.
    for (const RegionCard& region : RegionCards) {
        header.icons[region.guid] = kit.Sprite(*kit.flags, region.flag);
    }
    root.SetActive(true);
}

void BuildAgeRequest(const LayoutKit& kit) {
    auto& screen = MakeScreen<NeutralUserAgeRequestScreen>(kit, "NeutralUserAgeRequestScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.NeutralUserAgeRequestState"};
    GameObject& root = screen.GetGameObject();

    Korvo::UI::LabelHelper& question = AddLabel(kit, root, "Question", TitleSize, Palette::TextPrimary);
    Place(question.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 72}, {0, 140});
    question.SetLocalisationKey("AgeRequestScreen_Question");

    // The value field between its two arrows.
    GameObject& row = GameObject::CreateUI("AgeRow", root.GetTransform());
    // The row is 352 wide: the field of 200 and, on each side, a gap of 16 and an arrow of 60.
    Place(row, {0.5f, 0.5f}, {0.5f, 0.5f}, {200 + 2 * (16 + 60), 76}, {0, 20});
    Korvo::UI::KorvoScroller& scroller = AddScroller(kit, row, "Age", {200, 76}, TitleSize);
    screen.ageScroller = &scroller;
    screen.firstSelectedButton = &scroller;

    Korvo::UI::KorvoButton& confirm = AddTextButton(kit, root, "ConfirmButton", Palette::Positive, "AgeRequestScreen_Confirm");
    Place(confirm.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 76}, {0, -120});
    screen.confirmButton = &confirm;
    root.SetActive(true);
}

// A side screen's heading in the top row, between the back button and the end corner.
void AddHeading(const LayoutKit& kit, GameObject& root, const char* key) {
    Korvo::UI::LabelHelper& heading = AddLabel(kit, root, "Heading", TitleSize, Palette::TextPrimary);
    // The label is anchored across the window, so the negative width is what is taken off: 120 at
    // each side, the back button's margin, width and gap. Taking the same off the other side keeps
    // the heading centred; a window 720 wide leaves it 480.
    Place(heading.GetGameObject(), {0, 1}, {1, 1}, {-2 * (32 + 72 + 16), 72}, {0, -(32 + 36)});
    heading.SetLocalisationKey(key);
}

// The column of rows below the heading: each row keeps its size, centred across, hidden rows
// closing up; `alignment` places the rows in the column's height (the middle of it, so that a
// tall window has its space above and below the rows, not all below them).
GameObject& AddColumn(GameObject& root, float width, Engine::TextAnchor alignment) {
    GameObject& column = GameObject::CreateUI("Rows", root.GetTransform());
    // The column stretches with the window, 136 short at the top for the heading row and 32 at the
    // bottom. As these differ, the centre moves down by half the difference, 52. In a window 720
    // high the column is 552 high and runs from 136 to 688.
    Place(column, {0.5f, 0}, {0.5f, 1}, {width, -(32 + 72 + 32) - 32}, {0, -(32 + 72 + 32 - 32) / 2});
    auto& layout = column.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(16);
    // The group only positions its children and leaves their sizes alone, so whatever is added to
    // the column has to set its own size, as AddRowButton, AddColumnToggle and AddRowGrid do.
    layout.SetChildControl(false, false);
    layout.SetChildForceExpand(false, false);
    layout.SetChildAlignment(alignment);
    return column;
}

Korvo::UI::KorvoButton& AddRowButton(const LayoutKit& kit, GameObject& column, const std::string& name, const Palette::ButtonFamily& family,
                                     const char* key) {
    Korvo::UI::KorvoButton& button = AddTextButton(kit, column, name, family, key);
    // The size has to be set here, because the layout groups these buttons are put in don't size
    // their children. 480 is the width of the profile's column and of the information screen's
    // button box.
    RectOf(button.GetGameObject()).SetSizeDelta({480, 60});
    return button;
}

Engine::Toggle& AddColumnToggle(const LayoutKit& kit, GameObject& column, const std::string& name, const char* key) {
    Engine::Toggle& toggle = AddToggleRow(kit, column, name, key);
    // The column lays out the row and not the toggle in it, so the size goes to the toggle's
    // parent. The toggle is still what is returned, since that is what the screens keep.
    RectOf(toggle.GetTransform().Parent()->GetGameObject()).SetSizeDelta({480, 60});
    return toggle;
}

// A grid of rows of `cell` size: two columns in a wide window, one in a tall one, `rows` rows
// of it in each (hidden rows close up).
GameObject& AddRowGrid(GameObject& column, const std::string& name, Vector2 cell, int rows) {
    GameObject& grid = GameObject::CreateUI(name, column.GetTransform());
    auto& layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout.SetCellSize(cell);
    layout.SetSpacing({2 * 16, 16});
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto& shape = grid.AddComponent<WindowShapeLayout>();
    // Gaps lie only between rows, hence count - 1 of them: three rows of 60 come to 3 * 60 + 2 *
    // 16 = 212.
    const auto height = [&](int count) { return static_cast<float>(count) * cell.y + static_cast<float>(count - 1) * 16; };
    // The + 1 rounds up, so that an odd last cell gets a row of its own. The five toggles of 480 x
    // 60 need three rows in a wide window, 992 x 212, and five in a tall one, 480 x 364.
    shape.wide.size = {2 * cell.x + 2 * 16, height((rows + 1) / 2)};
    shape.tall.size = {cell.x, height(rows)};
    // The parent column doesn't size the grid, so it gets the tall size at once and has an extent
    // to be laid out with before the shape component sets one.
    RectOf(grid).SetSizeDelta(shape.tall.size);
    return grid;
}

// A heading over a value scroller, as one cell of a row grid.
Korvo::UI::KorvoScroller& AddScrollerCell(const LayoutKit& kit, GameObject& grid, const std::string& value, const char* key) {
    GameObject& cell = GameObject::CreateUI(value + "Cell", grid.GetTransform());
    Korvo::UI::LabelHelper& heading = AddLabel(kit, cell, value + "Heading", BodySize, Palette::TextSecondary);
    // The heading hangs from the cell's top edge and the scroller's row stands on its bottom edge.
    // The 8 between them exists only because BuildOptions makes the cells 44 + 8 + 76 high.
    Place(heading.GetGameObject(), {0, 1}, {1, 1}, {0, 44}, {0, -22});
    heading.SetLocalisationKey(key);
    GameObject& row = GameObject::CreateUI(value + "Row", cell.GetTransform());
    Place(row, {0, 0}, {1, 0}, {0, 76}, {0, 38});
    // With a gap of 16 and an arrow of 60 at each side, as in the age row, a field of 320 comes to
    // 472 and so fits the cell's 480.
    return AddScroller(kit, row, value, {320, 76}, BodySize);
}

void BuildOptions(const LayoutKit& kit) {
    auto& screen = MakeScreen<OptionsScreen>(kit, "OptionsScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.OptionsState"};
    GameObject& root = screen.GetGameObject();
    AddHeading(kit, root, "OptionsScreen_Title");
    // The toggles, then the two scrollers: side by side in a wide window, stacked in a tall one.
    GameObject& column = AddColumn(root, 480, Engine::TextAnchor::MiddleCenter);
    // In a wide window this grid is 992 wide in a column of 480. The column doesn't clip or size
    // it, and its centred alignment lets the grid stand out by 256 on each side.
    GameObject& toggles = AddRowGrid(column, "Toggles", {480, 60}, 5);
    // The plain AddToggleRow is enough here, without the size that AddColumnToggle sets, since the
    // grid gives its children the cell size.
    screen.musicToggle = &AddToggleRow(kit, toggles, "MusicRow", "OptionsScreen_Music");
    screen.sfxToggle = &AddToggleRow(kit, toggles, "SoundRow", "OptionsScreen_Sound");
    screen.vibrationToggle = &AddToggleRow(kit, toggles, "VibrationRow", "OptionsScreen_Vibration");
    screen.fullscreenToggle = &AddToggleRow(kit, toggles, "FullScreenRow", "OptionsScreen_FullScreen");
    screen.reduceMotionToggle = &AddToggleRow(kit, toggles, "ReduceMotionRow", "OptionsScreen_ReduceMotion");

    // Each cell is 128 high. The two take one row of 128 in a wide window and 2 * 128 + 16 = 272
    // in a tall one.
    GameObject& scrollers = AddRowGrid(column, "Scrollers", {480, 44 + 8 + 76}, 2);
    Korvo::UI::KorvoScroller& language = AddScrollerCell(kit, scrollers, "Language", "OptionsScreen_Language");
    screen.languageScroller = &language;
    // The arrows are made by AddScroller as parts of the scroller. The screen gets its own
    // references to them, so they have to be read after the scroller exists.
    screen.previousLanguageButton = language.prevButton.Get();
    screen.nextLanguageButton = language.nextButton.Get();
    Korvo::UI::KorvoScroller& textSize = AddScrollerCell(kit, scrollers, "TextSize", "OptionsScreen_TextSize");
    screen.textSizeScroller = &textSize;
    screen.previousTextSizeButton = textSize.prevButton.Get();
    screen.nextTextSizeButton = textSize.nextButton.Get();
    screen.firstSelectedButton = screen.musicToggle.Get();
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

// A label across the top of `parent`, `top` units below its top edge.
Korvo::UI::LabelHelper& AddTopLabel(const LayoutKit& kit, GameObject& parent, const std::string& name, float size, Engine::Color color,
                                   float top, float height) {
    Korvo::UI::LabelHelper& label = AddLabel(kit, parent, name, size, color);
    // The label is stretched across the parent less 32 at each side, and its centre lies half its
    // height below `top`. In the progress panel, 656 wide, a top of 148 and a height of 32 give a
    // label 592 wide with its centre 164 down.
    Place(label.GetGameObject(), {0, 1}, {1, 1}, {-2 * 32, height}, {0, -(top + height / 2)});
    return label;
}

// The progress panel's pages, in the order of the selection screens, each with its mode's icon
// or its country's flag.
void AddProgressModes(const LayoutKit& kit, ProfileScreen& screen) {
    // There is no entry for "regions" here: the nine regional modes follow with a page each, so
    // the scroller has 7 + 9 = 16 pages.
    const struct {
        const char* guid;
        const char* name;
        const char* icon;
    } modes[] = {
        {"capitalcities", "GameMode_Capitals", "ModeCapitals"}, {"countries", "GameMode_Countries", "ModeCountries"},
        {"currency", "GameMode_Currency", "ModeCurrencies"},    {"flags", "GameMode_Flags", "ModeFlags"},
        {"landmarks", "GameMode_Landmarks", "ModeLandmarks"},   {"people", "GameMode_People", "ModePeople"},
        {"globe", "GameMode_Globe", "ModeGlobe"},
    };
    for (const auto& mode : modes) {
        // The description's key is made from the name's, so "GameMode_Flags" needs a text under
        // "GameMode_Flags_Desc" as well. A mode added to the table needs both.
        screen.progressModes.push_back({mode.guid, mode.name, std::string(mode.name) + "_Desc", kit.Sprite(*kit.icons, mode.icon)});
    }
    for (const RegionCard& region : RegionCards) {
        // The regions share one description, as their names have no "_Desc" texts of their own in
        // use here.
        screen.progressModes.push_back({region.guid, region.name, "GameMode_Regions_Desc", kit.Sprite(*kit.flags, region.flag)});
    }
}

// The profile's progress panel: the mode scroller, the mode's description, its high score,
// games played and accuracy side by side, and the chart of its last scores. Beside the column in
// a wide window, below it in a tall one.
void AddProgressPanel(const LayoutKit& kit, GameObject& root, ProfileScreen& screen) {
    GameObject& panel = GameObject::CreateUI("Progress", root.GetTransform());
    Place(panel, {0.5f, 1}, {0.5f, 1});
    auto& shape = panel.AddComponent<WindowShapeLayout>();
    // Both shapes count down from the window's top edge. Wide: centred 280 left of the middle, the
    // panel spans -608 to 48 across and 136 to 688 down, the same height as the column in a window
    // 720 high. Tall: centred, it runs from 600 to 1248 and so leaves 136 to 600 for the rows
    // above it.
    shape.wide = {{656, 552}, {-(640 - 32 - 328), -(136 + 276)}};
    shape.tall = {{656, 648}, {0, -(600 + 324)}};
    GameObject& face = GameObject::CreateUI("Face", panel.GetTransform());
    // The face is the panel's first child, so that it is drawn beneath the labels and the chart
    // added after it.
    Stretch(face);
    AddImage(face, kit.Sprite(*kit.interface, "CardFace"), Palette::Surface, true).SetRaycastTarget(false);

    // The panel is filled from the top by fixed offsets: heading 16 to 56, mode row 64 to 140,
    // description 148 to 180, figures 192 to 288, chart caption 304 to 336, and the chart from
    // 344. Making one of them taller means moving all that follow.
    AddTopLabel(kit, panel, "ProgressHeading", BodySize, Palette::TextSecondary, 16, 40).SetLocalisationKey("ProfileScreen_Progress");
    GameObject& modeRow = GameObject::CreateUI("ModeRow", panel.GetTransform());
    Place(modeRow, {0, 1}, {1, 1}, {0, 76}, {0, -(64 + 38)});
    Korvo::UI::KorvoScroller& scroller = AddScroller(kit, modeRow, "Mode", {360, 76}, ButtonTextSize);
    screen.modeScroller = &scroller;
    // The page's picture at the start side of the field, the name centred in the rest.
    constexpr float pictureSlot = 12 + 48;
    // The scroller has two labels for its text, so both are narrowed; with only one done, the name
    // could run under the picture whenever the other is showing. The field of 360 keeps 240 for
    // the name.
    for (Korvo::UI::LabelHelper* label : {scroller.firstLabel.Get(), scroller.secondLabel.Get()}) {
        RectOf(label->GetGameObject()).SetSizeDelta({-2 * pictureSlot, 0});
    }
    GameObject& picture = GameObject::CreateUI("ModePicture", scroller.GetTransform());
    // The centre at 60 - 24 = 36 puts the picture from 12 to 60, so it ends where the name's room
    // begins.
    Place(picture, {0, 0.5f}, {0, 0.5f}, {48, 40}, {pictureSlot - 24, 0});
    Engine::Image& pictureImage = AddImage(picture, nullptr, Engine::Color::White(), false);
    pictureImage.SetPreserveAspect(true);
    pictureImage.SetRaycastTarget(false);
    picture.AddComponent<MirroredInRightToLeft>();
    screen.modePicture = &pictureImage;
    screen.previousModeButton = scroller.prevButton.Get();
    screen.nextModeButton = scroller.nextButton.Get();
    screen.modeDescriptionLabel = &AddTopLabel(kit, panel, "ModeDescription", CaptionSize, Palette::TextSecondary, 148, 32);

    // High score, games played and accuracy: a value above its caption, in thirds of the width.
    const struct {
        const char* name;
        const char* caption;
        Engine::Color color;
        Engine::Ref<Korvo::UI::LabelHelper>* slot;
    } figures[] = {
        {"HighScore", "ProfileScreen_HighScore", Palette::Gold, &screen.highScoreValue},
        {"GamesPlayed", "ProfileScreen_GamesPlayed", Palette::TextPrimary, &screen.gamesPlayedValue},
        {"Accuracy", "ProfileScreen_Accuracy", Palette::TextPrimary, &screen.accuracyValue},
    };
    for (int i = 0; i < 3; ++i) {
        GameObject& cell = GameObject::CreateUI(std::string(figures[i].name) + "Figure", panel.GetTransform());
        const float from = static_cast<float>(i) / 3;
        // Each cell is anchored to its third of the width and loses 16, 8 at each side: about 203
        // of the panel's 656. In its height of 96 the value takes the upper 60 and the caption the
        // lower 32.
        Place(cell, {from, 1}, {from + 1.0f / 3, 1}, {-16, 96}, {0, -(192 + 48)});
        Korvo::UI::LabelHelper& value = AddLabel(kit, cell, "Value", TitleSize, figures[i].color);
        Place(value.GetGameObject(), {0, 1}, {1, 1}, {0, 60}, {0, -30});
        *figures[i].slot = &value;
        Korvo::UI::LabelHelper& caption = AddLabel(kit, cell, "Caption", CaptionSize, Palette::TextSecondary);
        Place(caption.GetGameObject(), {0, 0}, {1, 0}, {0, 32}, {0, 16});
        caption.SetLocalisationKey(figures[i].caption);
    }

    AddTopLabel(kit, panel, "ChartCaption", CaptionSize, Palette::TextSecondary, 304, 32).SetLocalisationKey("ProfileScreen_RecentScores");
    // The chart fills the rest of the panel above its bottom margin, on a base line.
    constexpr float chartTop = 344;
    constexpr float chartBottom = 32;
    GameObject& chartObject = GameObject::CreateUI("Chart", panel.GetTransform());
    // The chart stretches with the panel, so it takes whatever height the shape leaves: 552 - 376
    // = 176 in a wide window and 648 - 376 = 272 in a tall one. The offset of -156, half the
    // difference of the two margins, puts its lower edge 32 above the panel's.
    Place(chartObject, {0, 0}, {1, 1}, {-2 * 40, -(chartTop + chartBottom)}, {0, (chartBottom - chartTop) / 2});
    auto& chart = chartObject.AddComponent<ScoreChart>();
    GameObject& baseLine = GameObject::CreateUI("BaseLine", chartObject.GetTransform());
    // The line is 2 high with its centre 1 below the chart, so its top edge meets the feet of the
    // bars. It stands out by 4 at each end.
    Place(baseLine, {0, 0}, {1, 0}, {8, 2}, {0, -1});
    AddImage(baseLine, nullptr, Palette::Divider, false).SetRaycastTarget(false);
    // One bar is made for each game the history keeps, so the chart never needs to add objects
    // later. The bars start inactive, without height and with both anchors in the lower left
    // corner. Once the anchors are spread apart, the -4 takes 4 off the width between them.
    for (std::size_t slot = 0; slot < GameHistory::GamesKeptPerMode; ++slot) {
        GameObject& bar = GameObject::CreateUI("Bar." + std::to_string(slot), chartObject.GetTransform());
        Place(bar, {0, 0}, {0, 0}, {-4, 0});
        Engine::Image& image = AddImage(bar, nullptr, Palette::Accent, false);
        image.SetRaycastTarget(false);
        chart.bars.emplace_back(&image);
        bar.SetActive(false);
    }
    Korvo::UI::LabelHelper& empty = AddLabel(kit, chartObject, "NoGamesYet", BodySize, Palette::TextSecondary);
    Stretch(empty.GetGameObject()).SetSizeDelta({-32, -16});
    empty.Label()->SetWordWrapping(true);
    empty.SetLocalisationKey("ProfileScreen_NoGamesYet");
    chart.emptyState = &empty.GetGameObject();
    screen.scoreChart = &chart;
    // The pages have to be added before front() is read on the next line. That gives the field the
    // first page's picture, the capital cities icon, to start with.
    AddProgressModes(kit, screen);
    pictureImage.SetSprite(screen.progressModes.front().picture);
}

void BuildProfile(const LayoutKit& kit) {
    auto& screen = MakeScreen<ProfileScreen>(kit, "ProfileScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.ProfileState"};
    GameObject& root = screen.GetGameObject();
    AddHeading(kit, root, "ProfileScreen_Title");
    GameObject& column = AddColumn(root, 480, Engine::TextAnchor::UpperCenter);
    // The privacy and service rows at the end side of a wide window, above the progress in a tall one.
    auto& columnShape = column.AddComponent<WindowShapeLayout>();
    // The tall shape is read back from what AddColumn has just set, so a change of the margins
    // there carries over. The wide shape keeps the size and height and only moves the column to x
    // = 368, where it spans 128 to 608, 80 to the right of the progress panel.
    columnShape.tall = {RectOf(column).SizeDelta(), RectOf(column).AnchoredPosition()};
    columnShape.wide = {columnShape.tall.size, {640 - 32 - 240, columnShape.tall.position.y}};
    AddProgressPanel(kit, root, screen);
    screen.isOverAgeToggle = &AddColumnToggle(kit, column, "OverAgeRow", "ProfileScreen_OverAge");
    screen.personalisedAdvertsToggle = &AddColumnToggle(kit, column, "PersonalisedAdvertsRow", "ProfileScreen_PersonalisedAdverts");
    screen.dataCollectionToggle = &AddColumnToggle(kit, column, "DataCollectionRow", "ProfileScreen_DataCollection");
    screen.achievementsButton = &AddRowButton(kit, column, "AchievementsButton", Palette::NeutralGrey, "ProfileScreen_Achievements");
    screen.leaderboardsButton = &AddRowButton(kit, column, "LeaderboardsButton", Palette::NeutralGrey, "ProfileScreen_Leaderboards");
    screen.resetHighScoresButton = &AddRowButton(kit, column, "ResetHighScoresButton", Palette::Negative, "ProfileScreen_ResetHighScores");
    screen.deleteCollectedDataButton =
        &AddRowButton(kit, column, "DeleteCollectedDataButton", Palette::Negative, "ProfileScreen_DeleteCollectedData");
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

void BuildInfo(const LayoutKit& kit) {
    auto& screen = MakeScreen<InfoScreen>(kit, "InfoScreen", 0, "Animators/Screen");
    screen.music = kit.Music("Audio/Music/FrontEnd");
    screen.gameStatesToShowIn = {"GameStates.InfoState"};
    const ContactAddresses contact = ContactAddresses::Load();
    // The addresses are copied to the screen before any label is made, because the choice of the
    // privacy text below depends on websiteUrl.
    screen.websiteUrl = contact.website;
    screen.supportEmail = contact.supportEmail;
    screen.bizDevEmail = contact.businessEmail;
    screen.privacyLocKey = "InfoScreen_Privacy";
    screen.privacyWithoutWebsiteLocKey = "InfoScreen_PrivacyOnDevice";
    screen.supportEmailSubjectLocKey = "InfoScreen_SupportSubject";
    screen.bizDevEmailSubjectLocKey = "InfoScreen_BusinessSubject";
    GameObject& root = screen.GetGameObject();
    AddHeading(kit, root, "InfoScreen_Title");
    // As wide as a tall window leaves within its outer margins.
    constexpr float columnWidth = 720 - 2 * 32;
    GameObject& column = AddColumn(root, columnWidth, Engine::TextAnchor::MiddleCenter);

    // The game's mark over what the screen tells.
    GameObject& emblem = GameObject::CreateUI("Emblem", column.GetTransform());
    RectOf(emblem).SetSizeDelta({96, 96});
    AddImage(emblem, kit.Sprite(*kit.icons, "ModeGlobe"), Palette::Accent, false).SetRaycastTarget(false);
    Korvo::UI::LabelHelper& name = AddLabel(kit, column, "GameName", TitleSize, Palette::TextPrimary);
    RectOf(name.GetGameObject()).SetSizeDelta({columnWidth, 64});
    name.SetLabelOriginalText("Zemlo");
    Korvo::UI::LabelHelper& privacy = AddLabel(kit, column, "PrivacyLabel", BodySize, Palette::TextPrimary);
    // The column doesn't size its children, so the wrapped text gets a fixed height. A longer
    // translation has to fit into these 150.
    RectOf(privacy.GetGameObject()).SetSizeDelta({columnWidth, 150});
    privacy.Label()->SetWordWrapping(true);
    // The screen holds both keys, and the label starts with the one that fits: the text without a
    // website when no address was loaded, otherwise the usual one.
    privacy.SetLocalisationKey(screen.websiteUrl.empty() ? screen.privacyWithoutWebsiteLocKey : screen.privacyLocKey);
    screen.privacyLabel = &privacy;
    const std::pair<const char*, const char*> addresses[] = {{"SupportLabel", "InfoScreen_SupportAddress"},
                                                             {"BizDevLabel", "InfoScreen_BusinessAddress"}};
    // Inside the loop `name` is the object's name and hides the GameName label above. The slot is
    // chosen by comparing that text, and whatever isn't "SupportLabel" goes to bizDevLabel, so a
    // third address would need a case of its own.
    for (const auto& [name, key] : addresses) {
        Korvo::UI::LabelHelper& label = AddLabel(kit, column, name, BodySize, Palette::TextSecondary);
        RectOf(label.GetGameObject()).SetSizeDelta({columnWidth, 44});
        label.SetLocalisationKey(key);
        (std::string_view(name) == "SupportLabel" ? screen.supportLabel : screen.bizDevLabel) = &label;
    }
    GameObject& buttons = GameObject::CreateUI("EmailButtons", column.GetTransform());
    // To the column this box is a single row, and its height isn't measured from its children. The
    // 136 is written out for two buttons of 60 and one gap of 16, and has to change with their
    // number.
    RectOf(buttons).SetSizeDelta({480, 60 * 2 + 16});
    auto& buttonLayout = buttons.AddComponent<Engine::VerticalLayoutGroup>();
    buttonLayout.SetSpacing(16);
    buttonLayout.SetChildControl(false, false);
    buttonLayout.SetChildForceExpand(false, false);
    buttonLayout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    screen.buttonContainer = &buttons.GetTransform();
    screen.supportButton = &AddRowButton(kit, buttons, "SupportButton", Palette::NeutralGrey, "InfoScreen_Support");
    screen.bizDevButton = &AddRowButton(kit, buttons, "BizDevButton", Palette::NeutralGrey, "InfoScreen_Business");
    screen.firstSelectedButton = screen.supportButton.Get();

    Korvo::UI::LabelHelper& version = AddLabel(kit, root, "VersionLabel", CaptionSize, Palette::TextDim);
    // The version is a child of the root and not of the column, so it stays 32 above the bottom
    // edge whatever the rows above it do.
    Place(version.GetGameObject(), {0.5f, 0}, {0.5f, 0}, {720, 32}, {0, 32 + 16});
    screen.appVersionLabel = &version;
    screen.backButton = &AddBackButton(kit, root);
    root.SetActive(true);
}

// The dialogs draw above every other screen and take the input from those below.
constexpr int DialogSortingOrder = 50;
constexpr int DialogPriority = 10;
// A panel fits the shorter side of both window shapes with the outer margins.
constexpr float DialogWidth = 720 - 2 * 32;

// A dialog's message across the top of its panel: best-fitting, wrapped.
Korvo::UI::LabelHelper& AddMessage(const LayoutKit& kit, GameObject& panel, float height) {
    Korvo::UI::LabelHelper& message = AddLabel(kit, panel, "Message", TitleSize, Palette::TextPrimary);
    // The message keeps 40 from the panel's top and sides. With a height of 180 it covers 40 to
    // 220 of a panel 368 high; after a gap of 32 the buttons take 252 to 328, with 40 left below
    // them.
    Place(message.GetGameObject(), {0, 1}, {1, 1}, {-2 * 40, height}, {0, -40 - height / 2});
    message.Label()->SetWordWrapping(true);
    return message;
}

// A dialog's row of buttons along the bottom of its panel, side by side.
GameObject& AddDialogButtons(GameObject& panel, int count) {
    GameObject& row = GameObject::CreateUI("Buttons", panel.GetTransform());
    Place(row, {0, 0}, {1, 0}, {-2 * 40, 76}, {0, 40 + 38});
    auto& layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(16);
    // With two or more buttons the row sets their widths and shares itself out: in a panel 656
    // wide each of two gets (576 - 16) / 2 = 280. A single button keeps its own width and isn't
    // stretched over the whole row. The height is controlled in both cases.
    layout.SetChildControl(count > 1, true);
    layout.SetChildForceExpand(count > 1, true);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    return row;
}

void BuildPause(const LayoutKit& kit) {
    auto& screen = MakeScreen<PauseScreen>(kit, "PauseScreen", DialogSortingOrder, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.PauseState"};
    screen.priority = DialogPriority;
    GameObject& root = screen.GetGameObject();
    // The height adds up to 436: margins of 40, a title of 72, a gap of 24, and three buttons of
    // 76 with two gaps of 16. A fourth button would need 92 more here.
    GameObject& panel = AddPanel(kit, root, {560, 40 + 72 + 24 + 3 * 76 + 2 * 16 + 40});
    Korvo::UI::LabelHelper& title = AddLabel(kit, panel, "Title", TitleSize, Palette::TextPrimary);
    Place(title.GetGameObject(), {0, 1}, {1, 1}, {-2 * 40, 72}, {0, -40 - 36});
    title.SetLocalisationKey("PauseScreen_Title");
    GameObject& column = GameObject::CreateUI("Buttons", panel.GetTransform());
    // Less the margins, title and gap, the column is 260 high, just what the three buttons and
    // their gaps need. The space taken at the top is larger by 96, so the centre lies 48 below the
    // panel's.
    Place(column, {0, 0}, {1, 1}, {-2 * 40, -(40 + 72 + 24 + 40)}, {0, -(72 + 24) / 2.0f});
    auto& layout = column.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(16);
    // The group sets the buttons' widths but not their heights, so of the 480 x 76 given to each
    // button below, the 76 is what counts. The width comes from the column, 560 - 80 = 480.
    layout.SetChildControl(true, false);
    layout.SetChildForceExpand(true, false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    const struct {
        const char* name;
        const Palette::ButtonFamily& family;
        const char* key;
        Engine::Ref<Korvo::UI::KorvoButton>* slot;
    } buttons[] = {
        {"ResumeButton", Palette::NeutralYellow, "PauseScreen_Resume", &screen.resumeButton},
        {"RestartButton", Palette::NeutralGrey, "PauseScreen_Restart", &screen.restartButton},
        {"QuitButton", Palette::Negative, "PauseScreen_Quit", &screen.quitButton},
    };
    for (const auto& button : buttons) {
        Korvo::UI::KorvoButton& made = AddTextButton(kit, column, button.name, button.family, button.key);
        RectOf(made.GetGameObject()).SetSizeDelta({480, 76});
        *button.slot = &made;
    }
    // This and the next line read the slot that the loop has filled through the table's pointers,
    // so they have to stay below it.
    screen.firstSelectedButton = screen.resumeButton.Get();
    // The back shortcut sits on the choice that changes nothing: Resume here, and No in the yes/no
    // dialog.
    screen.resumeButton->GetGameObject().AddComponent<BackShortcut>();
    root.SetActive(true);
}

void BuildAreYouSure(const LayoutKit& kit) {
    auto& screen = MakeScreen<AreYouSureScreen>(kit, "AreYouSureScreen", DialogSortingOrder, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.AreYouSureState"};
    screen.priority = DialogPriority;
    GameObject& root = screen.GetGameObject();
    // 368 is the sum of the margins, the message, the gap and the button row. The 180 has to match
    // the height passed to AddMessage.
    GameObject& panel = AddPanel(kit, root, {DialogWidth, 40 + 180 + 32 + 76 + 40});
    screen.titleLabelHelper = &AddMessage(kit, panel, 180);
    // The count has to agree with the buttons added to the row, since it decides whether the row
    // or the button sets the width.
    GameObject& row = AddDialogButtons(panel, 2);
    Korvo::UI::KorvoButton& yes = AddTextButton(kit, row, "YesButton", Palette::Positive, "ButtonPrompt_Yes");
    Korvo::UI::KorvoButton& no = AddTextButton(kit, row, "NoButton", Palette::NeutralGrey, "ButtonPrompt_No");
    screen.okButton = &yes;
    screen.cancelButton = &no;
    no.GetGameObject().AddComponent<BackShortcut>();
    // AddTextButton returns only the button, so its text is found through the child named "Label".
    // The result is used without a check, so that child has to keep its name. With the helpers the
    // screen can replace the plain Yes and No.
    screen.okLabelHelper = yes.GetTransform().Find("Label")->GetGameObject().GetComponent<Korvo::UI::LabelHelper>();
    screen.cancelLabelHelper = no.GetTransform().Find("Label")->GetGameObject().GetComponent<Korvo::UI::LabelHelper>();
    root.SetActive(true);
}

void BuildNotification(const LayoutKit& kit) {
    auto& screen = MakeScreen<NotificationScreen>(kit, "NotificationScreen", DialogSortingOrder, "Animators/Screen");
    screen.gameStatesToShowIn = {"GameStates.NotificationState"};
    screen.priority = DialogPriority;
    // Each kind of notice has a pair of keys, the message first and the button's text second. The
    // button is built with the loading error's text.
    screen.loadingErrorKeys = {"Notification_LoadingError_Title", "Notification_LoadingError_Ok"};
    screen.addNewPlayerErrorKeys = {"Notification_AddNewPlayerError_Title", "Notification_AddNewPlayerError_Ok"};
    GameObject& root = screen.GetGameObject();
    GameObject& panel = AddPanel(kit, root, {DialogWidth, 40 + 180 + 32 + 76 + 40});
    screen.titleLabelHelper = &AddMessage(kit, panel, 180);
    GameObject& row = AddDialogButtons(panel, 1);
    Korvo::UI::KorvoButton& ok = AddTextButton(kit, row, "OkButton", Palette::Positive, "Notification_LoadingError_Ok");
    // The width of 300 holds only because AddDialogButtons was called with a count of 1, which
    // leaves widths to the buttons.
    RectOf(ok.GetGameObject()).SetSizeDelta({300, 76});
    screen.okButton = &ok;
    screen.okLabelHelper = ok.GetTransform().Find("Label")->GetGameObject().GetComponent<Korvo::UI::LabelHelper>();
    screen.firstSelectedButton = &ok;
    root.SetActive(true);
}

} // namespace

void FrontendLayout::Build(Engine::DataAssetStore& store) {
    // The kit is a local that ends with this call, so the screens may keep the sprites and music
    // taken from it but no reference to the kit itself.
    const LayoutKit kit = LayoutKit::Load(store);
    // The builders share nothing but the kit, and what lies on top is set by the sorting order
    // each passes to MakeScreen, not by the order of these calls.
    BuildBackground(kit);
    BuildTitle(kit);
    BuildGameSelect(kit);
    BuildRegionSelect(kit);
    BuildPreGame(kit);
    BuildAgeRequest(kit);
    BuildOptions(kit);
    BuildProfile(kit);
    BuildInfo(kit);
    ExploreLayout::BuildScreen(kit);
    BuildPause(kit);
    BuildAreYouSure(kit);
    BuildNotification(kit);
}

} // namespace Zemlo::UI
