// The nine region tables, in the order of their blocks in the language files, with the number of
// rows each must have (null: any number of at least MIN_ROWS).
import china from "./china.mjs";
import france from "./france.mjs";
import germany from "./germany.mjs";
import india from "./india.mjs";
import italy from "./italy.mjs";
import russia from "./russia.mjs";
import switzerland from "./switzerland.mjs";
import uk from "./uk.mjs";
import usa from "./usa.mjs";

export const MIN_ROWS = 15;

export const REGION_COUNTRIES = [
  { data: china, rows: 33 },
  { data: france, rows: 18 },
  { data: germany, rows: 16 },
  { data: india, rows: 36 },
  { data: italy, rows: 20 },
  { data: russia, rows: 83 },
  { data: switzerland, rows: 26 },
  { data: uk, rows: null },
  { data: usa, rows: 50 },
];
