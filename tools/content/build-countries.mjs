// Builds the country table, the flag images, the small-flag sprite sheet and the generated country,
// capital and currency translations from the installed data packages. Run from tools/content.
import { mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { currencyNames, exemplarCity, supplemental, territoryNames } from "./lib/cldr.mjs";
import { factbookEntries, field, parseArea, parseCo2, parseCoordinates, parseDollars, parseKilometres } from "./lib/factbook.mjs";
import { loadFlag } from "./lib/flags.mjs";
import { geonamesName, requireGeonames } from "./lib/geonames.mjs";
import { blit, createImage, encodePng } from "./lib/png.mjs";
import { replaceGeneratedBlock, writeSourcesBlock } from "./lib/output.mjs";
import { CAPITAL_NAMES } from "./data/capital-names.mjs";
import { COUNTRY_NAMES, CURRENCY_NAMES, USE_SHORT_NAME } from "./data/names.mjs";
import { FAMILIARITY } from "./data/familiarity.mjs";
import { CAPITAL_OVERRIDES, COUNTRIES, CURRENCY_OVERRIDES, FACTBOOK_CODE_OVERRIDES, KEY_NAME_OVERRIDES } from "./data/countries.mjs";
import { LANGUAGES } from "./data/languages.mjs";
import { REGION_OVERRIDES, SUBREGION_TO_REGION } from "./data/regions.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const contentRoot = path.join(repo, "content");
const FLAG_WIDTH = 512;
const FLAG_HEIGHT = 384;
const SPRITE_WIDTH = 64;
const SPRITE_HEIGHT = 48;
const SPRITE_GAP = 2; // transparent pixels between sprites, so that filtering never bleeds
const SPRITE_COLUMNS = 16;
const CARBON_PER_CO2 = 12 / 44; // mass of carbon in a mass of CO2
const EXONYM_LOCALES = ["fr", "it", "de", "es", "pt", "tr", "nl", "fil"];

/** "Côte d'Ivoire" → "CotedIvoire": letters and digits only, diacritics dropped, case kept. */
function keyName(name) {
  return name.normalize("NFD").replace(/[\u0300-\u036f]/g, "").replace(/[^A-Za-z0-9]/g, "");
}

function comparable(name) {
  return name.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");
}

/** Expands "fr-FR,fr-CA" style keys of a hand table into one entry per language file. */
function perLanguage(table) {
  const out = {};
  for (const [code, entries] of Object.entries(table)) {
    out[code] = {};
    for (const [files, text] of Object.entries(entries)) {
      for (const file of files.split(",")) {
        if (!LANGUAGES.some((language) => language.file === file)) throw new Error(`${code}: unknown language ${file}`);
        if (out[code][file] !== undefined) throw new Error(`${code}: ${file} given twice`);
        out[code][file] = text;
      }
    }
  }
  return out;
}

/** Tidies a CLDR display name: no soft hyphens, no trailing alternative name in brackets. */
function tidyCldrName(text, language) {
  let out = text.replaceAll("\u00ad", "").replace(/\s*\([^)]*\)$/, "");
  if (language.file === "fil") out = out.replaceAll(" & ", " at ").replace(/^St\. /, "Saint ");
  if (language.file === "ru") out = out.replace(/ о-ва$/, " Острова");
  return out;
}

/** CLDR currency names without a trailing "(ISO code)" and with "&" written as a word. */
function tidyCurrencyName(text, code, language) {
  const out = text.replace(` (${code})`, "");
  if (language.english) return out.replaceAll(" & ", " and ");
  return language.file === "fil" ? out.replaceAll(" & ", " at ") : out;
}

// A figure that no recorded source gives, or that is below the integer column's unit (Vatican
// City's 0.44 km²), is stored as GAP rather than as a 0 that would read as a value.
const GAP = -1;
function wholeFigure(value) {
  if (value === null || value === undefined) return GAP;
  const rounded = Math.round(value);
  return rounded === 0 && value > 0 ? GAP : rounded;
}

// Weight of the hand-given familiarity rating in the recognisability factor; the rest is size.
const FAMILIARITY_WEIGHT = 0.8;

function formatFloat(value, digits) {
  return Number(value.toPrecision(digits));
}

// ---------------------------------------------------------------------------------------------
// Sources

requireGeonames();
const containment = supplemental("territoryContainment").territoryContainment;
const territoryInfo = supplemental("territoryInfo").territoryInfo;
const codeMappings = supplemental("codeMappings").codeMappings;
const currencyRegions = supplemental("currencyData").currencyData.region;
const factbook = factbookEntries();

const unMembers = new Set(containment.UN._contains);
const expected = [...unMembers, "VA", "PS"].sort();
const listed = COUNTRIES.map(([code]) => code);
if (JSON.stringify(expected) !== JSON.stringify([...listed].sort())) {
  throw new Error("the country table is not the 193 UN members plus VA and PS");
}

const gaps = []; // { code, column, note }
const notes = []; // derived values worth listing

function subregionOf(code) {
  const found = Object.keys(SUBREGION_TO_REGION).filter((subregion) => containment[subregion]._contains.includes(code));
  if (found.length !== 1) throw new Error(`${code}: not in exactly one M49 sub-region`);
  return found[0];
}

function factbookCodes(code) {
  return FACTBOOK_CODE_OVERRIDES[code] ?? [(codeMappings[code]?._fips10 ?? code).toLowerCase()];
}

function yearOf(node) {
  const text = [node?.text, node?.note?.text].filter(Boolean).join(" ");
  const match = text.match(/\((?:[A-Za-z]+ )?(\d{4})(?: est\.)?\)/);
  return match ? match[1] : null;
}

function landBoundaries(entry) {
  const node = field(entry, "Geography", "Land boundaries");
  if (!node) return null;
  if (node.total) return parseKilometres(node.total.text)?.value ?? null;
  if (node.text) return parseKilometres(node.text)?.value ?? null;
  const parts = Object.entries(node).filter(([name]) => name.endsWith("- total"));
  return parts.length ? parts.reduce((sum, [, part]) => sum + parseKilometres(part.text).value, 0) : null;
}

function coastline(code, entry) {
  const node = field(entry, "Geography", "Coastline");
  const parsed = parseKilometres(node?.text ?? node?.total?.text);
  if (parsed?.summed) notes.push({ code, column: "coastlineKm", note: `sum of the parts listed ("${node.text}")` });
  return parsed?.value ?? null;
}

function factbookFigures(code) {
  const entries = factbookCodes(code).map((fips) => {
    const entry = factbook.get(fips);
    if (!entry) throw new Error(`${code}: no Factbook entry ${fips}`);
    return entry;
  });
  const sum = (values) => (values.some((v) => v === null) ? null : values.reduce((a, b) => a + b, 0));
  const area = (kind) => sum(entries.map((e) => parseArea(field(e, "Geography", "Area", kind, "text"))));
  const totalArea = area("total");
  let landArea = area("land");
  let waterArea = area("water");
  if (totalArea !== null && (landArea === null) !== (waterArea === null)) {
    const column = landArea === null ? "landAreaSqKm" : "waterAreaSqKm";
    if (landArea === null) landArea = totalArea - waterArea;
    else waterArea = totalArea - landArea;
    notes.push({ code, column, note: "not in the Factbook: the total area minus the other part" });
  }
  const main = entries[0];
  const gdpNode = field(main, "Economy", "GDP (official exchange rate)");
  const perCapitaNode = field(main, "Economy", "GDP - per capita (PPP)");
  const co2Node = field(main, "Energy", "Carbon dioxide emissions from consumption of energy");
  return {
    totalArea,
    landArea,
    waterArea,
    landBoundaries: sum(entries.map(landBoundaries)),
    coastline: sum(entries.map((e) => coastline(code, e))),
    gdp: parseDollars(gdpNode?.text),
    gdpYear: yearOf(gdpNode),
    perCapita: parseDollars(perCapitaNode?.text),
    co2: parseCo2(co2Node?.text),
    capitalName: field(main, "Government", "Capital", "name", "text") ?? null,
    coordinates: parseCoordinates(field(main, "Government", "Capital", "geographic coordinates", "text")),
  };
}

function currencyOf(code) {
  if (CURRENCY_OVERRIDES[code]) return CURRENCY_OVERRIDES[code].code;
  const current = currencyRegions[code]
    .map((entry) => Object.entries(entry)[0])
    .filter(([, info]) => !info._to && info._tender !== "false");
  if (!current.length) throw new Error(`${code}: no current currency`);
  return current[0][0];
}

// ---------------------------------------------------------------------------------------------
// Rows

const capitalNames = perLanguage(CAPITAL_NAMES);
const countryNames = perLanguage(COUNTRY_NAMES);
const currencyOverrides = perLanguage(CURRENCY_NAMES);
const territories = Object.fromEntries(LANGUAGES.map((l) => [l.file, territoryNames(l.cldr)]));
const currencies = Object.fromEntries(LANGUAGES.map((l) => [l.file, currencyNames(l.cldr)]));
const capitalSources = Object.fromEntries(LANGUAGES.map((l) => [l.file, { cldr: 0, geonames: 0, hand: 0, english: 0 }]));

const rows = COUNTRIES.map(([code, englishName, capitalEnglish, zone, geonamesId]) => {
  const figures = factbookFigures(code);
  const info = territoryInfo[code];
  const region = REGION_OVERRIDES[code]?.region ?? SUBREGION_TO_REGION[subregionOf(code)];
  const capitalOverride = CAPITAL_OVERRIDES[code];
  const coordinates = capitalOverride ? parseCoordinates(capitalOverride.coordinates) : figures.coordinates;
  if (!coordinates) throw new Error(`${code}: no capital coordinates`);
  if (zone && exemplarCity("en", zone).text !== capitalEnglish) {
    throw new Error(`${code}: CLDR's English exemplar city of ${zone} is ${exemplarCity("en", zone).text}, not ${capitalEnglish}`);
  }

  const names = {};
  const capitals = {};
  for (const language of LANGUAGES) {
    const file = language.file;
    const cldrName = territories[file][USE_SHORT_NAME.includes(code) ? `${code}-alt-short` : code];
    names[file] = language.english ? englishName : countryNames[code]?.[file] ?? tidyCldrName(cldrName, language);
    let capital = null;
    if (language.english) {
      capital = capitalEnglish;
      capitalSources[file].english++;
    } else if (capitalNames[code]?.[file] !== undefined) {
      capital = capitalNames[code][file];
      capitalSources[file].hand++;
    } else if (zone) {
      capital = tidyCldrName(exemplarCity(language.cldr, zone).text, language);
      capitalSources[file].cldr++;
    } else if (geonamesId && (capital = geonamesName(language.geonames, geonamesId)) !== null) {
      capitalSources[file].geonames++;
    }
    if (!capital) throw new Error(`${code}: no capital name in ${file}`);
    capitals[file] = capital;
  }

  const population = Number(info?._population ?? 0);
  const ppp = Number(info?._gdp ?? 0);
  let perCapita = figures.perCapita?.value ?? null;
  if (perCapita === null && population > 0 && ppp > 0) {
    perCapita = Math.round(ppp / population);
    notes.push({ code, column: "purchasingPowerParityPerCapitaUSD", note: "not in the Factbook: CLDR's PPP GDP divided by CLDR's population" });
  }
  const co2 = figures.co2?.value ?? null;

  const row = {
    code,
    englishName,
    names,
    capitals,
    currency: currencyOf(code),
    totalArea: figures.totalArea ?? 0,
    years: {
      gdp: figures.gdpYear,
      perCapita: perCapita === null ? null : figures.perCapita?.year ?? "CLDR",
      co2: figures.co2?.year ?? null,
    },
    record: {
      country: `CountryData_${KEY_NAME_OVERRIDES[code] ?? keyName(englishName)}`,
      flagPath: `Flags/${code}.png`,
      flagSpriteSheetIndex: 0,
      region,
      capitalCity: `CapitalCity_${keyName(capitalEnglish)}`,
      capitalCityImagePath: "",
      capitalCityLatitude: coordinates.latitude,
      capitalCityLongitude: coordinates.longitude,
      population,
      totalAreaSqKm: wholeFigure(figures.totalArea),
      landAreaSqKm: wholeFigure(figures.landArea),
      waterAreaSqKm: wholeFigure(figures.waterArea),
      landBoundariesKm: wholeFigure(figures.landBoundaries),
      coastlineKm: wholeFigure(figures.coastline),
      currencyGroup: `Currency_${currencyOf(code)}`,
      grossDomesticProductUSD: wholeFigure(figures.gdp?.value),
      purchasingPowerParityUSD: ppp,
      purchasingPowerParityPerCapitaUSD: wholeFigure(perCapita),
      carbonEmissionsMillionTonnesPerYear: co2 === null ? GAP : Math.round(co2 * CARBON_PER_CO2),
      cO2EmissionsMillionTonnesPerYear: co2 === null ? GAP : formatFloat(co2, 6),
      recognisabilityFactor: 0,
    },
  };
  for (const [column, value] of [["totalAreaSqKm", figures.totalArea], ["landAreaSqKm", figures.landArea], ["landBoundariesKm", figures.landBoundaries]]) {
    if (value > 0 && Math.round(value) === 0) gaps.push({ code, column, note: `the Factbook's ${value} is below the column's unit` });
  }
  const missing = {
    population: !population, totalAreaSqKm: figures.totalArea === null, landAreaSqKm: figures.landArea === null,
    waterAreaSqKm: figures.waterArea === null, landBoundariesKm: figures.landBoundaries === null,
    coastlineKm: figures.coastline === null, grossDomesticProductUSD: figures.gdp === null,
    purchasingPowerParityUSD: !ppp, purchasingPowerParityPerCapitaUSD: perCapita === null,
    cO2EmissionsMillionTonnesPerYear: co2 === null,
  };
  for (const [column, isMissing] of Object.entries(missing)) {
    if (isMissing) gaps.push({ code, column });
  }
  return row;
});

// ---------------------------------------------------------------------------------------------
// Recognisability: R = 0.30·P + 0.30·G + 0.20·N + 0.10·A + 0.10·E, where P, G, N and A are log10
// of the population, PPP GDP, GDP at exchange rates (PPP GDP where the Factbook has none) and
// total area, each scaled to 0..1 over the 195 rows, and E is the share of eight Latin-script
// languages (fr, it, de, es, pt, tr, nl, fil) whose name for the country is its own word rather
// than a respelling of the English one: lower-case letters without accents differ in more than a
// third of the longer name's letters (Levenshtein distance). Rows go from the highest R (easiest).

function scaled(values) {
  const logs = values.map((v) => Math.log10(Math.max(v, 1)));
  const min = Math.min(...logs);
  const max = Math.max(...logs);
  return logs.map((v) => (v - min) / (max - min));
}

function levenshtein(a, b) {
  let previous = Array.from({ length: b.length + 1 }, (_, j) => j);
  for (let i = 1; i <= a.length; i++) {
    const current = [i];
    for (let j = 1; j <= b.length; j++) {
      current[j] = Math.min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    }
    previous = current;
  }
  return previous[b.length];
}

function isExonym(name, english) {
  const a = comparable(name);
  const b = comparable(english);
  return levenshtein(a, b) / Math.max(a.length, b.length) > 1 / 3;
}

const exonymFile = { fr: "fr-FR", it: "it", de: "de", es: "es-ES", pt: "pt-BR", tr: "tr", nl: "nl", fil: "fil" };
const P = scaled(rows.map((r) => r.record.population));
const G = scaled(rows.map((r) => r.record.purchasingPowerParityUSD));
const N = scaled(rows.map((r) => (r.record.grossDomesticProductUSD > 0 ? r.record.grossDomesticProductUSD : r.record.purchasingPowerParityUSD)));
const A = scaled(rows.map((r) => r.totalArea));
rows.forEach((row, i) => {
  row.exonyms = EXONYM_LOCALES.filter((locale) => isExonym(row.names[exonymFile[locale]], row.englishName)).length;
  row.size = 0.3 * P[i] + 0.3 * G[i] + 0.2 * N[i] + 0.1 * A[i] + 0.1 * (row.exonyms / EXONYM_LOCALES.length);
  const familiarity = FAMILIARITY[row.code];
  if (!familiarity) throw new Error(`${row.code}: no familiarity rating`);
  row.familiarity = familiarity;
  const value = FAMILIARITY_WEIGHT * (familiarity / 100) + (1 - FAMILIARITY_WEIGHT) * row.size;
  row.record.recognisabilityFactor = Number(value.toFixed(4));
});
rows.sort((a, b) => b.record.recognisabilityFactor - a.record.recognisabilityFactor || a.code.localeCompare(b.code));

// Sprite indexes follow the ISO codes, so that the sheet does not change when the order does.
const spriteOrder = [...rows].sort((a, b) => a.code.localeCompare(b.code));
spriteOrder.forEach((row, index) => { row.record.flagSpriteSheetIndex = index; });

const keys = new Map();
for (const row of rows) {
  for (const key of [row.record.country]) {
    if (keys.has(key)) throw new Error(`duplicate key ${key}`);
    keys.set(key, row.code);
  }
}

// ---------------------------------------------------------------------------------------------
// Library

const libraryLines = rows.map((row) => `    ${JSON.stringify(row.record)}`);
const library = `{\n  "type": "CountryDataLibrary",\n  "countryData": [\n${libraryLines.join(",\n")}\n  ]\n}\n`;
const libraryDir = path.join(contentRoot, "Resources", "Libraries");
mkdirSync(libraryDir, { recursive: true });
writeFileSync(path.join(libraryDir, "CountryDataLibrary.json"), library);

// ---------------------------------------------------------------------------------------------
// Flags and the small-flag sprite sheet

const flagDir = path.join(contentRoot, "Addressable", "Flags");
mkdirSync(flagDir, { recursive: true });
const flagFiles = new Set(rows.map((row) => `${row.code}.png`));
for (const file of readdirSync(flagDir)) {
  if (file.endsWith(".png") && !flagFiles.has(file)) rmSync(path.join(flagDir, file));
}
const sheetRows = Math.ceil(spriteOrder.length / SPRITE_COLUMNS);
const sheet = createImage(SPRITE_COLUMNS * (SPRITE_WIDTH + SPRITE_GAP), sheetRows * (SPRITE_HEIGHT + SPRITE_GAP));
const sprites = [];
const shiftedFlags = [];
spriteOrder.forEach((row, index) => {
  const flag = loadFlag(row.code);
  if (flag.shift.dx || flag.shift.dy) shiftedFlags.push(`${row.code} (${flag.shift.dx}, ${flag.shift.dy})`);
  const large = flag.render(FLAG_WIDTH);
  const small = flag.render(SPRITE_WIDTH);
  if (large.height !== FLAG_HEIGHT || small.height !== SPRITE_HEIGHT) throw new Error(`${row.code}: flag is not 4:3`);
  writeFileSync(path.join(flagDir, `${row.code}.png`), encodePng(large));
  const x = (index % SPRITE_COLUMNS) * (SPRITE_WIDTH + SPRITE_GAP) + SPRITE_GAP / 2;
  const y = Math.floor(index / SPRITE_COLUMNS) * (SPRITE_HEIGHT + SPRITE_GAP) + SPRITE_GAP / 2;
  blit(sheet, small, x, y);
  sprites.push({ name: row.code, x, y, width: SPRITE_WIDTH, height: SPRITE_HEIGHT });
});
const sheetDir = path.join(contentRoot, "Resources", "SpriteSheets");
mkdirSync(sheetDir, { recursive: true });
writeFileSync(path.join(sheetDir, "CountryFlagsSmall.png"), encodePng(sheet));
const spriteLines = sprites.map((sprite) => `    ${JSON.stringify(sprite)}`);
writeFileSync(
  path.join(sheetDir, "CountryFlagsSmall.json"),
  `{\n  "texture": "CountryFlagsSmall.png",\n  "sprites": [\n${spriteLines.join(",\n")}\n  ]\n}\n`,
);

// ---------------------------------------------------------------------------------------------
// Translations

const byKey = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
const countryEntries = [...rows].sort((a, b) => byKey(a.record.country, b.record.country));
const capitalEntries = new Map();
for (const row of [...rows].sort((a, b) => byKey(a.record.capitalCity, b.record.capitalCity))) {
  const known = capitalEntries.get(row.record.capitalCity);
  if (known && JSON.stringify(known.capitals) !== JSON.stringify(row.capitals)) {
    throw new Error(`${row.record.capitalCity}: two capitals share a key but not their names`);
  }
  capitalEntries.set(row.record.capitalCity, row);
}
const currencyCodes = [...new Set(rows.map((row) => row.currency))].sort(byKey);

const escape = (text) => text.replaceAll("\\", "\\\\").replaceAll("\n", "\\n").replaceAll("\t", "\\t");
for (const language of LANGUAGES) {
  const file = language.file;
  const lines = ["# Countries"];
  for (const row of countryEntries) lines.push(`${row.record.country} = ${escape(row.names[file])}`);
  lines.push("", "# Capital cities");
  for (const [key, row] of capitalEntries) lines.push(`${key} = ${escape(row.capitals[file])}`);
  lines.push("", "# Currencies");
  for (const code of currencyCodes) {
    const override = currencyOverrides[code]?.[file];
    if (override !== undefined && override === currencies[file][code]) throw new Error(`${code}: the ${file} override repeats CLDR`);
    const name = override ?? currencies[file][code];
    if (!name) throw new Error(`${code}: no currency name in ${file}`);
    lines.push(`Currency_${code} = ${escape(tidyCurrencyName(name, code, language))}`);
  }
  for (const line of lines) {
    if (line.includes(" = ") && line.split(" = ")[1].trim() !== line.split(" = ").slice(1).join(" = ")) {
      throw new Error(`${file}: text with surrounding spaces in ${line}`);
    }
  }
  replaceGeneratedBlock(path.join(contentRoot, "Resources", "LocalisationData", `${file}.txt`), "countries", lines);
}

// ---------------------------------------------------------------------------------------------
// The generated part of content/SOURCES.md: years, gaps and coverage as found in this run.

const countBy = (values) => {
  const counts = {};
  for (const v of values) counts[v ?? "none"] = (counts[v ?? "none"] ?? 0) + 1;
  return Object.entries(counts).sort(([a], [b]) => byKey(b, a)).map(([k, n]) => `${k}: ${n}`).join(", ");
};
const englishOf = (code) => rows.find((row) => row.code === code).englishName;
const report = [];
report.push("### Figures of this build", "");
report.push(`- Rows: ${rows.length}; regions: ${countBy(rows.map((r) => r.record.region))}.`);
report.push(`- Currencies: ${currencyCodes.length} codes.`);
report.push(`- Years of the Factbook figures — GDP: ${countBy(rows.map((r) => r.years.gdp))}; PPP per capita: ${countBy(rows.map((r) => r.years.perCapita))}; CO2: ${countBy(rows.map((r) => r.years.co2))}.`);
report.push(`- Flags moved to the middle of their 4:3 box (shift in view-box units): ${shiftedFlags.join(", ") || "none"}.`);
report.push("", `### Gaps (stored as ${GAP})`, "");
report.push("| Country | Column | Why |", "|---|---|---|");
for (const gap of [...gaps].sort((a, b) => byKey(a.code, b.code) || byKey(a.column, b.column))) {
  const why = gap.note ?? (gap.column === "cO2EmissionsMillionTonnesPerYear" ? "not in the Factbook 2015; the carbon column too" : "not in the sources");
  report.push(`| ${englishOf(gap.code)} (${gap.code}) | ${gap.column} | ${why} |`);
}
report.push("", "### Recognisability order of this build", "");
const ranked = (list) => list.map((row) => `${row.englishName} (${row.familiarity}, ${row.record.recognisabilityFactor.toFixed(3)})`).join(", ");
report.push(`- First 30 (familiarity, factor): ${ranked(rows.slice(0, 30))}.`);
report.push(`- Last 20: ${ranked(rows.slice(-20))}.`);
report.push("", "### Derived values", "");
for (const note of [...notes].sort((a, b) => byKey(a.code, b.code))) {
  report.push(`- ${englishOf(note.code)} (${note.code}), ${note.column}: ${note.note}.`);
}
report.push("", "### Capital names by source", "");
report.push("| Language file | CLDR exemplar city | GeoNames | by hand | English table |", "|---|---|---|---|---|");
for (const language of LANGUAGES) {
  const s = capitalSources[language.file];
  report.push(`| ${language.file}.txt | ${s.cldr} | ${s.geonames} | ${s.hand} | ${s.english} |`);
}
writeSourcesBlock(path.join(contentRoot, "SOURCES.md"), "countries", report);

console.log(`${rows.length} countries, ${currencyCodes.length} currencies, ${gaps.length} gaps; wrote the library, ${flagFiles.size} flags, the sprite sheet and ${LANGUAGES.length} language files`);
