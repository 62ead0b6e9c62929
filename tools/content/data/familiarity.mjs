// How readily a player anywhere names the country from its flag, its capital or its currency, rated
// by hand from 1 to 100, in the spirit of the landmark table's rating: 100 for the countries every
// player knows (the largest, the most talked about), 90 for the very well known, whatever their
// size (Vatican City, Monaco, Iceland, Jamaica, Cuba: 95), 80 for the familiar, 70 for those most
// players have heard of, 60 for the little known, 50 and below for the least known, mostly small
// island states. It is one term of the recognisability factor (see build-countries.mjs and
// content/SOURCES.md); population and economy order the countries within one rating.
const RATINGS = {
  100: "US GB FR DE IT JP CN ES RU BR CA AU IN MX EG",
  95: "GR TR NL CH SE IE PT KR AR NO ZA NZ IL JM CU VA MC IS",
  90: "LU SM LI BE AT PL DK FI SA TH KE NG MA PE CL CO KP UA SG AE IR IQ AF PK VN PH ID",
  85: "VE HU CZ HR MT CY QA UY BO EC MY NP ET GH JO LB SY KW DZ TN RO BG RS MN LK BD MG PS",
  80: "KH LA MM HT DO BS BB PA CR GT HN NI SV PY SK SI BA ME AL MK EE LV LT BY MD GE AM AZ KZ UZ SN CM CI UG TZ ZW ZM AO MZ SD SO LY CD RW BT MV FJ YE OM BH AD TT NA BW",
  70: "ML NE TD BF MR GN SL LR GM CV TG BJ GA CG SS ER DJ BI MW LS SZ KG TJ TM BN TL PG SR GY BZ SC MU CF GQ GW",
  60: "SB VU WS TO GD LC VC KN AG DM KM ST",
  50: "KI TV NR PW MH FM",
};

export const FAMILIARITY = Object.fromEntries(
  Object.entries(RATINGS).flatMap(([rating, codes]) => codes.split(" ").map((code) => [code, Number(rating)])),
);
