// Checks the built landmark and people tables against the LandmarkData and PersonData field
// lists, the country table, the sprite sheet, the pictures and the translations. Exits with
// status 1 and lists every problem found.
import { existsSync, readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { LANGUAGES } from "./data/languages.mjs";
import { PEOPLE } from "./data/people.mjs";
import { compare, parseDate } from "./lib/people.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const content = path.join(repo, "content");
const libraries = path.join(content, "Resources", "Libraries");
const problems = [];
const problem = (text) => problems.push(text);

const MIN_ROWS = 80;
const MIN_LANDMARK_COUNTRIES = 40;
const MIN_PEOPLE_COUNTRIES = 35;
const MAX_COUNTRY_SHARE = 0.15;
const MIN_WOMEN_SHARE = 0.25;
const DESCRIPTION_LIMIT = 60;
const PICTURE_LIMIT = 512;
const LANDMARK_FIELDS = [
  ["landmark", "key"], ["imagePath", "string"], ["region", "key"], ["regionSpriteSheetIndex", "int32"],
  ["recognisabilityFactor", "float"],
];
const PERSON_FIELDS = [
  ["name", "key"], ["imagePath", "string"], ["description", "key"], ["dateOfBirth", "string"],
  ["dateOfDeath", "string"], ["birthCountry", "key"], ["birthCountrySpriteSheetIndex", "int32"],
];
// The game's world regions grouped into continents; every continent must have someone born there.
const CONTINENTS = {
  Africa: ["Region_Africa"],
  Asia: ["Region_Asia", "Region_SoutheastAsia", "Region_MiddleEast"],
  Europe: ["Region_Europe"],
  "North America": ["Region_NorthAmerica", "Region_CentralAmerica", "Region_Caribbean"],
  "South America": ["Region_SouthAmerica"],
  Oceania: ["Region_Oceania"],
};

function checkValue(where, value, type) {
  const ok = {
    key: typeof value === "string" && !/\s/.test(value),
    string: typeof value === "string",
    int32: Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31,
    float: typeof value === "number" && Number.isFinite(value) && Math.abs(value) < 3.4e38,
  }[type];
  if (!ok) problem(`${where}: ${JSON.stringify(value)} is not a valid ${type}`);
}

function pngSize(file) {
  const bytes = readFileSync(file);
  if (bytes.toString("latin1", 1, 4) !== "PNG" || bytes.toString("latin1", 12, 16) !== "IHDR") return null;
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

function readLibrary(file, type, field, fields) {
  const library = JSON.parse(readFileSync(path.join(libraries, file), "utf8"));
  if (library.type !== type) problem(`${file}: type is ${library.type}, not ${type}`);
  const rows = library[field] ?? [];
  rows.forEach((row, i) => {
    if (JSON.stringify(Object.keys(row)) !== JSON.stringify(fields.map(([name]) => name))) {
      problem(`${file} row ${i}: fields are not the record's fields in order`);
    }
    for (const [name, kind] of fields) checkValue(`${file} row ${i}.${name}`, row[name], kind);
  });
  return rows;
}

// Country table and sprite sheet
const countryRows = JSON.parse(readFileSync(path.join(libraries, "CountryDataLibrary.json"), "utf8")).countryData;
const countries = new Map(countryRows.map((row) => [row.country, row]));
const sprites = JSON.parse(readFileSync(path.join(content, "Resources", "SpriteSheets", "CountryFlagsSmall.json"), "utf8")).sprites;

function checkCountry(where, key, index) {
  const row = countries.get(key);
  if (!row) return problem(`${where}: ${key} is not a country of the country table`);
  if (index !== row.flagSpriteSheetIndex) problem(`${where}: sprite index ${index}, but ${key} has ${row.flagSpriteSheetIndex}`);
  const sprite = sprites[index];
  if (!sprite || `Flags/${sprite.name}.png` !== row.flagPath) problem(`${where}: sprite ${index} is not the flag of ${key}`);
}

const referenced = { Landmarks: new Set(), People: new Set() };
function checkPicture(where, imagePath, folder, key) {
  if (imagePath === "") return;
  if (imagePath !== `${folder}/${key.split("_")[1]}.png`) problem(`${where}: image path ${imagePath} is not ${folder}/<name>.png`);
  const file = path.join(content, "Addressable", imagePath);
  if (!existsSync(file)) return problem(`${where}: ${imagePath} does not exist`);
  const size = pngSize(file);
  if (!size || Math.max(size.width, size.height) > PICTURE_LIMIT) problem(`${where}: ${imagePath} is not a PNG of at most ${PICTURE_LIMIT} px`);
  referenced[folder].add(path.basename(imagePath));
}

function checkUniqueKeys(kind, keys) {
  const seen = new Set();
  for (const key of keys) {
    if (seen.has(key)) problem(`${kind}: key ${key} is used twice`);
    seen.add(key);
  }
}

// Landmarks
const landmarks = readLibrary("LandmarksDataLibrary.json", "LandmarksDataLibrary", "landmarksData", LANDMARK_FIELDS);
if (landmarks.length < MIN_ROWS) problem(`landmarks: ${landmarks.length} rows, fewer than ${MIN_ROWS}`);
checkUniqueKeys("landmarks", landmarks.map((row) => row.landmark));
landmarks.forEach((row, i) => {
  const where = `landmark ${i} (${row.landmark})`;
  if (!/^Landmark_[A-Za-z0-9]+$/.test(row.landmark)) problem(`${where}: bad key`);
  checkCountry(where, row.region, row.regionSpriteSheetIndex);
  checkPicture(where, row.imagePath, "Landmarks", row.landmark);
  if (!Number.isInteger(row.recognisabilityFactor) || row.recognisabilityFactor < 1 || row.recognisabilityFactor > 100) {
    problem(`${where}: recognisabilityFactor ${row.recognisabilityFactor} is not a rating 1..100`);
  }
  if (i > 0 && row.recognisabilityFactor > landmarks[i - 1].recognisabilityFactor) problem(`${where}: rows are not stored from the easiest`);
});
const landmarkCountries = new Set(landmarks.map((row) => row.region));
if (landmarkCountries.size < MIN_LANDMARK_COUNTRIES) problem(`landmarks: ${landmarkCountries.size} countries, fewer than ${MIN_LANDMARK_COUNTRIES}`);

// People
const people = readLibrary("PeopleDataLibrary.json", "PeopleDataLibrary", "peopleData", PERSON_FIELDS);
if (people.length < MIN_ROWS) problem(`people: ${people.length} rows, fewer than ${MIN_ROWS}`);
checkUniqueKeys("people", people.map((row) => row.name));
const ratings = new Map(PEOPLE.map((record) => [`Person_${record.key}`, record.rating]));
const women = new Set(PEOPLE.filter((record) => record.woman).map((record) => `Person_${record.key}`));
people.forEach((row, i) => {
  const where = `person ${i} (${row.name})`;
  if (!/^Person_[A-Za-z0-9]+$/.test(row.name)) problem(`${where}: bad key`);
  if (row.description !== `${row.name}_Desc`) problem(`${where}: description key ${row.description}`);
  checkCountry(where, row.birthCountry, row.birthCountrySpriteSheetIndex);
  checkPicture(where, row.imagePath, "People", row.name);
  const born = parseDate(row.dateOfBirth);
  const died = row.dateOfDeath === "" ? null : parseDate(row.dateOfDeath);
  if (!born) problem(`${where}: date of birth "${row.dateOfBirth}" does not parse`);
  if (row.dateOfDeath !== "" && !died) problem(`${where}: date of death "${row.dateOfDeath}" does not parse`);
  if (born && died && compare(died, born) < 0) problem(`${where}: dies before being born`);
  if (!ratings.has(row.name)) problem(`${where}: not in data/people.mjs`);
  else if (i > 0 && ratings.get(row.name) > ratings.get(people[i - 1].name)) problem(`${where}: rows are not stored from the easiest`);
});
const byCountry = new Map();
for (const row of people) byCountry.set(row.birthCountry, (byCountry.get(row.birthCountry) ?? 0) + 1);
if (byCountry.size < MIN_PEOPLE_COUNTRIES) problem(`people: ${byCountry.size} countries of birth, fewer than ${MIN_PEOPLE_COUNTRIES}`);
for (const [key, count] of byCountry) {
  if (count > MAX_COUNTRY_SHARE * people.length) problem(`people: ${count} of ${people.length} born in ${key}, more than ${MAX_COUNTRY_SHARE * 100} %`);
}
const womenCount = people.filter((row) => women.has(row.name)).length;
if (womenCount < MIN_WOMEN_SHARE * people.length) problem(`people: ${womenCount} women of ${people.length}, fewer than a quarter`);
for (const [continent, regions] of Object.entries(CONTINENTS)) {
  if (!people.some((row) => regions.includes(countries.get(row.birthCountry)?.region))) problem(`people: nobody born in ${continent}`);
}

// Pictures nobody uses
for (const folder of Object.keys(referenced)) {
  const dir = path.join(content, "Addressable", folder);
  for (const file of existsSync(dir) ? readdirSync(dir) : []) {
    if (!referenced[folder].has(file)) problem(`Addressable/${folder}/${file} belongs to no row`);
  }
}

// Translations
const landmarkKeys = landmarks.map((row) => row.landmark);
const personKeys = people.map((row) => row.name);
const descriptionKeys = people.map((row) => row.description);
const countryOf = new Map([
  ...landmarks.map((row) => [row.landmark, row.region]),
  ...people.flatMap((row) => [[row.name, row.birthCountry], [row.description, row.birthCountry]]),
]);
for (const language of LANGUAGES) {
  const file = `${language.file}.txt`;
  const lines = readFileSync(path.join(content, "Resources", "LocalisationData", file), "utf8").split("\n");
  const texts = new Map();
  for (const line of lines) {
    if (line.trimStart().startsWith("#") || !line.includes(" = ")) continue;
    const at = line.indexOf(" = ");
    const key = line.slice(0, at).trim();
    if (!texts.has(key)) texts.set(key, line.slice(at + 3));
  }
  for (const subject of ["landmarks", "people"]) {
    const starts = lines.filter((line) => line === `# --- generated by tools/content (${subject}): do not edit by hand ---`).length;
    const ends = lines.filter((line) => line === `# --- end of generated block (${subject}) ---`).length;
    if (starts !== 1 || ends !== 1) problem(`${file}: the (${subject}) block markers are not there exactly once`);
  }
  for (const key of [...landmarkKeys, ...personKeys, ...descriptionKeys]) {
    const text = texts.get(key);
    if (!text?.trim()) {
      problem(`${file}: no text for ${key}`);
      continue;
    }
    const countryName = texts.get(countryOf.get(key));
    if (countryName && text.toLowerCase().includes(countryName.toLowerCase())) problem(`${file}: ${key} "${text}" names ${countryName}`);
  }
  if (language.english) {
    for (const key of descriptionKeys) {
      const text = texts.get(key) ?? "";
      if ([...text].length > DESCRIPTION_LIMIT) problem(`${file}: ${key} has ${[...text].length} characters, more than ${DESCRIPTION_LIMIT}`);
    }
  }
  // Two answers or prompts of one table with the same text could not be told apart.
  for (const [kind, keys] of [["landmark", landmarkKeys], ["person", personKeys]]) {
    const byText = new Map();
    for (const key of keys) {
      const text = texts.get(key)?.toLowerCase();
      if (text === undefined) continue;
      if (byText.has(text)) problem(`${file}: ${kind}s ${byText.get(text)} and ${key} are both "${texts.get(key)}"`);
      byText.set(text, key);
    }
  }
}

for (const text of problems) console.log(`error: ${text}`);
if (problems.length) {
  console.log(`${problems.length} problem(s) found`);
  process.exit(1);
}
console.log(`${landmarks.length} landmarks in ${landmarkCountries.size} countries and ${people.length} people born in ` +
  `${byCountry.size} countries (${womenCount} women, every continent, at most ${Math.max(...byCountry.values())} from one country): ` +
  `fields, sprite indexes, pictures, dates and order checked; ${landmarkKeys.length + personKeys.length + descriptionKeys.length} keys ` +
  `translated in ${LANGUAGES.length} language files with distinct names`);
