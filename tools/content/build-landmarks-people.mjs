// Builds the landmark and people tables, their pictures and their generated translations from the
// hand-written records in data/, looking every country up in the built country table. Run from
// tools/content after build-countries.mjs.
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { LANGUAGES } from "./data/languages.mjs";
import { LANDMARKS } from "./data/landmarks.mjs";
import { PEOPLE } from "./data/people.mjs";
import { PICTURES } from "./data/pictures.mjs";
import { checkDate, compare, FIELDS, julianToGregorian, parseDate } from "./lib/people.mjs";
import { replaceGeneratedBlock, writeSourcesBlock } from "./lib/output.mjs";
import { renderClipart, requireOpenclipart } from "./lib/pictures.mjs";
import { encodePng } from "./lib/png.mjs";
import { expandTexts } from "./lib/texts.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const contentRoot = path.join(repo, "content");
const libraryDir = path.join(contentRoot, "Resources", "Libraries");
const languageDir = path.join(contentRoot, "Resources", "LocalisationData");
const PICTURE_SIZE = 512;
const DESCRIPTION_LIMIT = 60; // characters of the English description
const ENGLISH = LANGUAGES.filter((language) => language.english).map((language) => language.file);

const byKey = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
const escape = (text) => text.replaceAll("\\", "\\\\").replaceAll("\n", "\\n").replaceAll("\t", "\\t");

// ---------------------------------------------------------------------------------------------
// The country table and each language's country names, which descriptions must not contain

const countryTable = JSON.parse(readFileSync(path.join(libraryDir, "CountryDataLibrary.json"), "utf8")).countryData;
const countries = new Map(countryTable.map((row) => [row.country.replace(/^CountryData_/, ""), row]));

function readTexts(file) {
  const texts = new Map();
  for (const line of readFileSync(path.join(languageDir, `${file}.txt`), "utf8").split("\n")) {
    if (line.trimStart().startsWith("#") || !line.includes(" = ")) continue;
    const at = line.indexOf(" = ");
    const key = line.slice(0, at).trim();
    if (!texts.has(key)) texts.set(key, line.slice(at + 3));
  }
  return texts;
}
const languageTexts = Object.fromEntries(LANGUAGES.map((language) => [language.file, readTexts(language.file)]));

function country(where, name) {
  const row = countries.get(name);
  if (!row) throw new Error(`${where}: ${name} is not in the country table`);
  return row;
}

/** Fails when a text names the country in that language (the quiz asks for the country). */
function checkNoCountryName(where, texts, countryKey) {
  for (const [file, text] of Object.entries(texts)) {
    const name = languageTexts[file].get(countryKey);
    if (!name) throw new Error(`${file}.txt has no text for ${countryKey}; run build-countries.mjs first`);
    if (text.toLowerCase().includes(name.toLowerCase())) throw new Error(`${where}: the ${file} text "${text}" names ${name}`);
  }
}

function checkUnique(kind, rows, textsOf) {
  for (const file of LANGUAGES.map((language) => language.file)) {
    const seen = new Map();
    for (const row of rows) {
      const text = textsOf(row)[file].toLowerCase();
      if (seen.has(text)) throw new Error(`${kind}: ${seen.get(text)} and ${row.key} share the ${file} text "${textsOf(row)[file]}"`);
      seen.set(text, row.key);
    }
  }
}

/** Rows from the most widely known to the least; equal ratings in key order. */
const easiestFirst = (a, b) => b.rating - a.rating || byKey(a.key, b.key);

function checkRating(where, rating) {
  if (!Number.isInteger(rating) || rating < 1 || rating > 100) throw new Error(`${where}: rating ${rating} is not 1..100`);
}

// ---------------------------------------------------------------------------------------------
// Records

const landmarks = LANDMARKS.map((record) => {
  const key = `Landmark_${record.key}`;
  const where = key;
  checkRating(where, record.rating);
  if (!["natural", "built"].includes(record.kind)) throw new Error(`${where}: kind ${record.kind}`);
  const row = country(where, record.country);
  const names = expandTexts(where, record.name);
  checkNoCountryName(where, names, row.country);
  return { ...record, key, names, countryRow: row };
});
landmarks.sort(easiestFirst);
checkUnique("landmarks", landmarks, (row) => row.names);

const people = PEOPLE.map((record) => {
  const key = `Person_${record.key}`;
  const where = key;
  checkRating(where, record.rating);
  if (!FIELDS.includes(record.field)) throw new Error(`${where}: field ${record.field}`);
  if (typeof record.woman !== "boolean") throw new Error(`${where}: woman is not true or false`);
  const row = country(where, record.country);
  const names = expandTexts(where, record.name);
  const descriptions = expandTexts(`${key}_Desc`, record.description);
  for (const file of ENGLISH) {
    if ([...descriptions[file]].length > DESCRIPTION_LIMIT) {
      throw new Error(`${where}: the ${file} description has more than ${DESCRIPTION_LIMIT} characters`);
    }
  }
  checkNoCountryName(where, names, row.country);
  checkNoCountryName(`${key}_Desc`, descriptions, row.country);
  checkDate(`${where} born`, record.born);
  if (record.died !== "") checkDate(`${where} died`, record.died);
  const born = parseDate(record.born);
  const end = record.died === "" ? [new Date().getUTCFullYear(), null, null] : parseDate(record.died);
  if (compare(end, born) < 0 || end[0] - born[0] > 122) throw new Error(`${where}: ${record.born} to ${record.died || "now"} is no lifetime`);
  for (const [event, julian] of Object.entries(record.julian ?? {})) {
    if (julianToGregorian(julian) !== record[event]) {
      throw new Error(`${where}: ${julian} (Julian) is ${julianToGregorian(julian)} (Gregorian), not ${record[event]}`);
    }
  }
  return { ...record, key, names, descriptions, countryRow: row };
});
people.sort(easiestFirst);
checkUnique("people", people, (row) => row.names);

// ---------------------------------------------------------------------------------------------
// Pictures

requireOpenclipart();
const keys = new Set([...landmarks, ...people].map((row) => row.key));
for (const key of Object.keys(PICTURES)) if (!keys.has(key)) throw new Error(`picture for unknown row ${key}`);
const pictureFolders = { Landmark: "Landmarks", Person: "People" };
const written = { Landmarks: new Set(), People: new Set() };
function picturePath(row) {
  const picture = PICTURES[row.key];
  if (!picture) return "";
  const folder = pictureFolders[row.key.split("_")[0]];
  const name = `${row.key.split("_")[1]}.png`;
  const dir = path.join(contentRoot, "Addressable", folder);
  mkdirSync(dir, { recursive: true });
  writeFileSync(path.join(dir, name), encodePng(renderClipart(picture.file, PICTURE_SIZE)));
  written[folder].add(name);
  return `${folder}/${name}`;
}
for (const row of [...landmarks, ...people]) row.imagePath = picturePath(row);
for (const folder of Object.values(pictureFolders)) {
  const dir = path.join(contentRoot, "Addressable", folder);
  mkdirSync(dir, { recursive: true });
  for (const file of readdirSync(dir)) {
    if (file.endsWith(".png") && !written[folder].has(file)) rmSync(path.join(dir, file));
  }
}

// ---------------------------------------------------------------------------------------------
// Libraries

function writeLibrary(file, type, field, records) {
  const lines = records.map((record) => `    ${JSON.stringify(record)}`);
  writeFileSync(path.join(libraryDir, file), `{\n  "type": "${type}",\n  "${field}": [\n${lines.join(",\n")}\n  ]\n}\n`);
}
writeLibrary("LandmarksDataLibrary.json", "LandmarksDataLibrary", "landmarksData", landmarks.map((row) => ({
  landmark: row.key,
  imagePath: row.imagePath,
  region: row.countryRow.country,
  regionSpriteSheetIndex: row.countryRow.flagSpriteSheetIndex,
  recognisabilityFactor: row.rating,
})));
writeLibrary("PeopleDataLibrary.json", "PeopleDataLibrary", "peopleData", people.map((row) => ({
  name: row.key,
  imagePath: row.imagePath,
  description: `${row.key}_Desc`,
  dateOfBirth: row.born,
  dateOfDeath: row.died,
  birthCountry: row.countryRow.country,
  birthCountrySpriteSheetIndex: row.countryRow.flagSpriteSheetIndex,
})));

// ---------------------------------------------------------------------------------------------
// Translations: one block per table in every language file, keys in key order

const landmarkEntries = [...landmarks].sort((a, b) => byKey(a.key, b.key));
const personEntries = [...people].sort((a, b) => byKey(a.key, b.key));
for (const language of LANGUAGES) {
  const file = language.file;
  const landmarkLines = ["# Landmarks", ...landmarkEntries.map((row) => `${row.key} = ${escape(row.names[file])}`)];
  const personLines = ["# Famous people: names and descriptions"];
  for (const row of personEntries) {
    personLines.push(`${row.key} = ${escape(row.names[file])}`, `${row.key}_Desc = ${escape(row.descriptions[file])}`);
  }
  const target = path.join(languageDir, `${file}.txt`);
  replaceGeneratedBlock(target, "landmarks", landmarkLines);
  replaceGeneratedBlock(target, "people", personLines);
}

// ---------------------------------------------------------------------------------------------
// The generated part of content/SOURCES.md

const countBy = (values) => {
  const counts = new Map();
  for (const value of values) counts.set(value, (counts.get(value) ?? 0) + 1);
  return [...counts].sort(([a, m], [b, n]) => n - m || byKey(a, b));
};
const countryName = (row) => languageTexts["en-GB"].get(row.countryRow.country);
const regionName = (row) => languageTexts["en-GB"].get(row.countryRow.region);
const list = (pairs) => pairs.map(([name, n]) => `${name} ${n}`).join(", ");
const report = [];
report.push("### Figures of this build", "");
report.push(`- Landmarks: ${landmarks.length} rows in ${new Set(landmarks.map(countryName)).size} countries; ` +
  `${landmarks.filter((row) => row.kind === "natural").length} natural, ${landmarks.filter((row) => row.kind === "built").length} built; ` +
  `ratings ${landmarks[0].rating} to ${landmarks.at(-1).rating}.`);
report.push(`- Landmarks by world region: ${list(countBy(landmarks.map(regionName)))}.`);
report.push(`- Landmarks by country: ${list(countBy(landmarks.map(countryName)))}.`);
report.push(`- People: ${people.length} rows born in ${new Set(people.map(countryName)).size} countries; ` +
  `${people.filter((row) => row.woman).length} women; ${people.filter((row) => row.died === "").length} living; ` +
  `the largest share of one country ${(100 * countBy(people.map(countryName))[0][1] / people.length).toFixed(1)} %.`);
report.push(`- People by field: ${list(countBy(people.map((row) => row.field)))}.`);
report.push(`- People by world region of birth: ${list(countBy(people.map(regionName)))}.`);
report.push(`- People by country of birth: ${list(countBy(people.map(countryName)))}.`);
report.push("", "### Order of the rows (easiest first)", "");
report.push(`- Landmarks: ${landmarks.map((row) => `${row.names["en-GB"]} (${row.rating})`).join(", ")}.`);
report.push(`- People: ${people.map((row) => `${row.names["en-GB"]} (${row.rating})`).join(", ")}.`);
report.push("", "### Dates converted from the Julian calendar", "");
report.push("| Person | Julian | Gregorian (stored) |", "|---|---|---|");
for (const row of [...people].sort((a, b) => byKey(a.key, b.key))) {
  for (const [event, julian] of Object.entries(row.julian ?? {})) {
    report.push(`| ${row.names["en-GB"]}, ${event === "born" ? "birth" : "death"} | ${julian} | ${row[event]} |`);
  }
}
report.push("", "### Pictures", "");
report.push("| Row | Image | File in openclipart-svg (below /usr/share/openclipart/svg/) | Drawn by | What it shows |", "|---|---|---|---|---|");
for (const row of [...landmarks, ...people].filter((r) => r.imagePath)) {
  const picture = PICTURES[row.key];
  report.push(`| ${row.key} | ${row.imagePath} | ${picture.file} | ${picture.author} | ${picture.shows} |`);
}
writeSourcesBlock(path.join(contentRoot, "SOURCES.md"), "landmarks and people", report);

console.log(`${landmarks.length} landmarks in ${new Set(landmarks.map(countryName)).size} countries, ` +
  `${people.length} people from ${new Set(people.map(countryName)).size} countries, ` +
  `${Object.keys(PICTURES).length} pictures; wrote both libraries and ${LANGUAGES.length} language files`);
