// Checks the built country table against the CountryData field list, the flag images, the sprite
// sheet and the translations. Exits with status 1 and lists every problem found.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { LANGUAGES } from "./data/languages.mjs";
import { GLOBE_EXCLUDED } from "./data/globe.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const content = path.join(repo, "content");
const problems = [];
const problem = (text) => problems.push(text);

const FIELDS = [
  ["country", "key"], ["flagPath", "string"], ["flagSpriteSheetIndex", "int32"], ["region", "key"],
  ["capitalCity", "key"], ["capitalCityImagePath", "string"], ["capitalCityLatitude", "string"],
  ["capitalCityLongitude", "string"], ["population", "int64"], ["totalAreaSqKm", "int32"],
  ["landAreaSqKm", "int32"], ["waterAreaSqKm", "int32"], ["landBoundariesKm", "int32"],
  ["coastlineKm", "int32"], ["currencyGroup", "key"], ["grossDomesticProductUSD", "int64"],
  ["purchasingPowerParityUSD", "int64"], ["purchasingPowerParityPerCapitaUSD", "int64"],
  ["carbonEmissionsMillionTonnesPerYear", "int32"], ["cO2EmissionsMillionTonnesPerYear", "float"],
  ["recognisabilityFactor", "float"],
];
const REGIONS = [
  "Region_Asia", "Region_Europe", "Region_Africa", "Region_CentralAmerica", "Region_Caribbean",
  "Region_SouthAmerica", "Region_Oceania", "Region_MiddleEast", "Region_SoutheastAsia", "Region_NorthAmerica",
];

function checkValue(where, value, type) {
  const ok = {
    key: typeof value === "string" && !/\s/.test(value),
    string: typeof value === "string",
    int32: Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31,
    int64: Number.isSafeInteger(value),
    float: typeof value === "number" && Number.isFinite(value) && Math.abs(value) < 3.4e38,
  }[type];
  if (!ok) problem(`${where}: ${JSON.stringify(value)} is not a valid ${type}`);
}

const ZERO_IS_A_VALUE = ["waterAreaSqKm", "landBoundariesKm", "coastlineKm", "carbonEmissionsMillionTonnesPerYear"];

function pngSize(file) {
  const bytes = readFileSync(file);
  if (bytes.toString("latin1", 1, 4) !== "PNG" || bytes.toString("latin1", 12, 16) !== "IHDR") return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

// Library
const library = JSON.parse(readFileSync(path.join(content, "Resources", "Libraries", "CountryDataLibrary.json"), "utf8"));
if (library.type !== "CountryDataLibrary") problem(`library type is ${library.type}`);
const rows = library.countryData ?? [];
if (rows.length !== 195) problem(`${rows.length} rows, expected 195`);
const seen = { country: new Set(), flagSpriteSheetIndex: new Set(), flagPath: new Set() };
rows.forEach((row, i) => {
  const where = `row ${i} (${row.country})`;
  const names = Object.keys(row);
  if (JSON.stringify(names) !== JSON.stringify(FIELDS.map(([name]) => name))) problem(`${where}: fields are not the CountryData fields in order`);
  for (const [name, type] of FIELDS) checkValue(`${where}.${name}`, row[name], type);
  if (!/^CountryData_[A-Za-z0-9]+$/.test(row.country)) problem(`${where}: bad country key`);
  if (!/^CapitalCity_[A-Za-z0-9]+$/.test(row.capitalCity)) problem(`${where}: bad capital key`);
  if (!/^Currency_[A-Z]{3}$/.test(row.currencyGroup)) problem(`${where}: bad currency key`);
  if (!REGIONS.includes(row.region)) problem(`${where}: region ${row.region} is not a valid region key`);
  if (row.capitalCityImagePath !== "") problem(`${where}: capitalCityImagePath is not empty`);
  if (!/^\d+ \d\d [NS]$/.test(row.capitalCityLatitude) || !/^\d+ \d\d [EW]$/.test(row.capitalCityLongitude)) {
    problem(`${where}: capital coordinates ${row.capitalCityLatitude}, ${row.capitalCityLongitude}`);
  }
  if (row.population <= 0 || row.purchasingPowerParityUSD <= 0) problem(`${where}: population or PPP GDP missing`);
  // A gap is -1; 0 is a value only where it can be true (no coast, no land border, no water).
  for (const [name] of FIELDS.filter(([, type]) => type !== "string")) {
    if (name === "flagSpriteSheetIndex" || name === "recognisabilityFactor") continue;
    if (row[name] < -1) problem(`${where}.${name}: ${row[name]} is negative`);
    if (row[name] === 0 && !ZERO_IS_A_VALUE.includes(name)) problem(`${where}.${name}: 0 (a gap is -1)`);
  }
  for (const field of ["country", "flagSpriteSheetIndex", "flagPath"]) {
    if (seen[field].has(row[field])) problem(`${where}: ${field} ${row[field]} is used twice`);
    seen[field].add(row[field]);
  }
  if (i > 0 && row.recognisabilityFactor > rows[i - 1].recognisabilityFactor) problem(`${where}: rows are not sorted from the easiest`);
  const flag = path.join(content, "Addressable", row.flagPath);
  if (!existsSync(flag)) problem(`${where}: ${row.flagPath} does not exist`);
  else {
    const size = pngSize(flag);
    if (!size || size.width !== 512 || size.height !== 384) problem(`${where}: ${row.flagPath} is not a 512×384 PNG`);
  }
});
const indexes = [...seen.flagSpriteSheetIndex].sort((a, b) => a - b);
if (indexes.some((index, i) => index !== i)) problem("flag sprite indexes are not 0..194");
const bareNames = new Set(rows.map((row) => row.country.replaceAll("CountryData_", "")));
for (const name of GLOBE_EXCLUDED) if (!bareNames.has(name)) problem(`globe filter name ${name} has no row`);

// Sprite sheet
const sheetDir = path.join(content, "Resources", "SpriteSheets");
const sheet = JSON.parse(readFileSync(path.join(sheetDir, "CountryFlagsSmall.json"), "utf8"));
const sheetSize = pngSize(path.join(sheetDir, sheet.texture));
if (!sheetSize) problem(`sprite sheet texture ${sheet.texture} is not a PNG`);
if (sheet.sprites.length !== rows.length) problem(`${sheet.sprites.length} sprites for ${rows.length} rows`);
for (const row of rows) {
  const sprite = sheet.sprites[row.flagSpriteSheetIndex];
  const code = path.basename(row.flagPath, ".png");
  if (!sprite || sprite.name !== code) problem(`${row.country}: sprite ${row.flagSpriteSheetIndex} is not ${code}`);
}
for (const sprite of sheet.sprites) {
  if (sprite.width !== 64 || sprite.height !== 48 || sprite.x < 0 || sprite.y < 0 ||
      sprite.x + sprite.width > sheetSize.width || sprite.y + sprite.height > sheetSize.height) {
    problem(`sprite ${sprite.name}: rectangle outside the sheet or not 64×48`);
  }
}

// Translations
const keys = new Set(rows.flatMap((row) => [row.country, row.capitalCity, row.currencyGroup, row.region]));
for (const language of LANGUAGES) {
  const file = path.join(content, "Resources", "LocalisationData", `${language.file}.txt`);
  const texts = new Map();
  for (const line of readFileSync(file, "utf8").split("\n")) {
    if (!line.trim() || line.trimStart().startsWith("#") || !line.includes(" = ")) continue;
    const at = line.indexOf(" = ");
    const key = line.slice(0, at).trim();
    if (!texts.has(key)) texts.set(key, line.slice(at + 3));
  }
  for (const key of keys) {
    if (!texts.get(key)?.trim()) problem(`${language.file}.txt: no text for ${key}`);
  }
  // Two answers of one kind with the same text could not be told apart in a question.
  for (const column of ["country", "capitalCity", "currencyGroup"]) {
    const byText = new Map();
    for (const key of new Set(rows.map((row) => row[column]))) {
      const text = texts.get(key);
      if (byText.has(text)) problem(`${language.file}.txt: ${byText.get(text)} and ${key} are both "${text}"`);
      byText.set(text, key);
    }
  }
}

for (const text of problems) console.log(`error: ${text}`);
if (problems.length) {
  console.log(`${problems.length} problem(s) found`);
  process.exit(1);
}
console.log(`${rows.length} rows with all ${FIELDS.length} fields, sprite indexes 0..${rows.length - 1}, ${rows.length} flags, ` +
  `${keys.size} keys translated in ${LANGUAGES.length} language files, all ${GLOBE_EXCLUDED.length} globe-filter names present`);
