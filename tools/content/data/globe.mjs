// The countries the globe mode leaves out (the game's GlobeCountryFilter holds the same list):
// too small to find on a globe.
export const GLOBE_EXCLUDED = [
  "Singapore", "Luxembourg", "Lebanon", "Bahrain", "TrinidadandTobago", "Mauritius", "Malta", "VaticanCity",
  "Liechtenstein", "Monaco", "Barbados", "Maldives", "Andorra", "CapeVerde", "SaintLucia", "SanMarino",
  "AntiguaandBarbuda", "Seychelles", "Gambia", "Grenada", "SaintKittsandNevis", "Samoa",
  "SaintVincentandGrenadines", "Comoros", "Dominica", "Tonga", "SaoTomeandPrincipe",
  "FederatedStatesofMicronesia", "Palau", "MarshallIslands", "Nauru", "Tuvalu",
];
