// Country names written by hand where CLDR's display name is a disambiguating label rather than
// the name a player knows: CLDR names the two Congos after their capitals ("Congo - Kinshasa").
// Also a few names where CLDR gives an abbreviation (ru "КНДР", "ОАЭ"), a formal name instead of
// the common one (ru "Республика Корея"), a spaced dash (ar "تيمور - ليشتي"), a former name (fil
// "Swaziland") or the state's full title (fr "État de la Cité du Vatican").
// Keys are language files; English comes from the country table.
export const COUNTRY_NAMES = {
  AE: { ru: "Объединённые Арабские Эмираты" },
  KP: { ru: "Северная Корея" },
  KR: { ru: "Южная Корея" },
  SZ: { fil: "Eswatini" },
  TL: { ar: "تيمور الشرقية" },
  VA: { "fr-FR": "Cité du Vatican" },
  CD: {
    "fr-FR,fr-CA": "République démocratique du Congo", it: "Repubblica Democratica del Congo",
    de: "Demokratische Republik Kongo", "es-ES,es": "República Democrática del Congo",
    "pt-BR,pt-PT": "República Democrática do Congo", ja: "コンゴ民主共和国", "zh-CN": "刚果民主共和国",
    "zh-TW": "剛果民主共和國", ko: "콩고민주공화국", ar: "جمهورية الكونغو الديمقراطية",
    ru: "Демократическая Республика Конго", tr: "Kongo Demokratik Cumhuriyeti",
    nl: "Democratische Republiek Congo", hi: "कांगो लोकतान्त्रिक गणराज्य", fil: "Demokratikong Republika ng Congo",
  },
  CG: {
    "fr-FR,fr-CA": "République du Congo", it: "Repubblica del Congo", de: "Republik Kongo",
    "es-ES,es": "República del Congo", "pt-BR,pt-PT": "República do Congo", ja: "コンゴ共和国",
    "zh-CN": "刚果共和国", "zh-TW": "剛果共和國", ko: "콩고 공화국", ar: "جمهورية الكونغو",
    ru: "Республика Конго", tr: "Kongo Cumhuriyeti", nl: "Republiek Congo", hi: "कांगो गणराज्य",
    fil: "Republika ng Congo",
  },
};

// Countries whose CLDR short form ("alt-short") is the name to show: CLDR's main name for PS is
// "Palestinian Territories", its short form "Palestine".
export const USE_SHORT_NAME = ["PS"];

// Currency names written by hand where CLDR's is misspelt.
export const CURRENCY_NAMES = {
  BRL: { fil: "Real ng Brazil" /* "Real ng Barzil" */ },
};
