// Assigns each country one of the game's ten world regions from its UN M49 sub-region (CLDR's
// territory containment), with a few overrides where the common grouping differs.

// M49 sub-region → region key.
export const SUBREGION_TO_REGION = {
  "011": "Region_Africa", // Western Africa
  "014": "Region_Africa", // Eastern Africa
  "015": "Region_Africa", // Northern Africa
  "017": "Region_Africa", // Middle Africa
  "018": "Region_Africa", // Southern Africa
  "005": "Region_SouthAmerica",
  "013": "Region_CentralAmerica",
  "021": "Region_NorthAmerica", // Northern America
  "029": "Region_Caribbean",
  "030": "Region_Asia", // Eastern Asia
  "034": "Region_Asia", // Southern Asia
  "143": "Region_Asia", // Central Asia
  "035": "Region_SoutheastAsia",
  "145": "Region_MiddleEast", // Western Asia
  "039": "Region_Europe", // Southern Europe
  "151": "Region_Europe", // Eastern Europe
  "154": "Region_Europe", // Northern Europe
  "155": "Region_Europe", // Western Europe
  "053": "Region_Oceania", // Australia and New Zealand
  "054": "Region_Oceania", // Melanesia
  "057": "Region_Oceania", // Micronesia
  "061": "Region_Oceania", // Polynesia
};

export const REGION_OVERRIDES = {
  MX: { region: "Region_NorthAmerica", reason: "M49 counts Mexico in Central America; it is commonly grouped with North America" },
  IR: { region: "Region_MiddleEast", reason: "M49 counts Iran in Southern Asia; it is commonly counted in the Middle East (as the Factbook does)" },
  CY: { region: "Region_Europe", reason: "M49 counts Cyprus in Western Asia; it is an EU member and the Factbook lists it under Europe" },
};
