// Reads the hand-written region tables of data/regions/: "|"-separated rows, one name per
// language column, "=" for "the same as the English text".
import { LANGUAGES } from "../data/languages.mjs";

/** The name columns of the tables, in order, and the language files each one supplies. */
export const NAME_COLUMNS = [
  ["en", ["en-GB", "en-US", "en-AU"]],
  ["fr", ["fr-FR", "fr-CA"]],
  ["it", ["it"]],
  ["de", ["de"]],
  ["es", ["es-ES", "es"]],
  ["pt", ["pt-BR", "pt-PT"]],
  ["ja", ["ja"]],
  ["zh-CN", ["zh-CN"]],
  ["zh-TW", ["zh-TW"]],
  ["ko", ["ko"]],
  ["ar", ["ar"]],
  ["ru", ["ru"]],
  ["tr", ["tr"]],
  ["nl", ["nl"]],
  ["hi", ["hi"]],
  ["fil", ["fil"]],
];

const FILES = LANGUAGES.map((language) => language.file);
{
  const covered = NAME_COLUMNS.flatMap(([, files]) => files).sort();
  if (JSON.stringify(covered) !== JSON.stringify([...FILES].sort())) throw new Error("name columns do not cover the language files");
}

function rows(text, where) {
  return text
    .split("\n")
    .map((line, index) => ({ line: line.trim(), number: index }))
    .filter(({ line }) => line && !line.startsWith("#"))
    .map(({ line, number }) => {
      const cells = line.split("|").map((cell) => cell.trim());
      if (cells.some((cell) => cell === "")) throw new Error(`${where}, line ${number}: empty cell`);
      return cells;
    });
}

/** Turns the name cells of one row into a text per language file. */
function namesOf(cells, where) {
  if (cells.length !== NAME_COLUMNS.length) {
    throw new Error(`${where}: ${cells.length} name cells, expected ${NAME_COLUMNS.length}`);
  }
  const english = cells[0];
  if (english === "=") throw new Error(`${where}: the English name cannot be "="`);
  const names = {};
  NAME_COLUMNS.forEach(([, files], i) => {
    const text = cells[i] === "=" ? english : cells[i];
    for (const file of files) names[file] = text;
  });
  return names;
}

/**
 * Parses one country's tables into divisions ({ iso, familiarity, capital, names }) and capitals
 * ({ geo, names }, keyed by English name), with the per-file variants applied.
 */
export function parseCountry(data) {
  const where = data.country;
  const capitals = new Map();
  for (const cells of rows(data.capitals, `${where} capitals`)) {
    const [geo, ...nameCells] = cells;
    const names = namesOf(nameCells, `${where} capital ${nameCells[0]}`);
    if (capitals.has(names["en-GB"])) throw new Error(`${where}: capital ${names["en-GB"]} listed twice`);
    let location;
    if (/^\d+$/.test(geo)) location = { geonamesId: geo };
    else if (/^-?\d+(\.\d+)?,-?\d+(\.\d+)?$/.test(geo)) {
      const [latitude, longitude] = geo.split(",").map(Number);
      location = { latitude, longitude };
    } else throw new Error(`${where}: capital ${names["en-GB"]}: "${geo}" is neither a GeoNames id nor "lat,lon"`);
    capitals.set(names["en-GB"], { location, names });
  }
  const divisions = rows(data.divisions, `${where} divisions`).map((cells) => {
    const [iso, familiarity, capital, ...nameCells] = cells;
    const names = namesOf(nameCells, `${where} division ${nameCells[0]}`);
    const rating = Number(familiarity);
    if (!Number.isInteger(rating) || rating < 1 || rating > 100) throw new Error(`${where}: ${names["en-GB"]}: familiarity ${familiarity}`);
    if (!capitals.has(capital)) throw new Error(`${where}: ${names["en-GB"]}: capital ${capital} is not in the capital table`);
    return { iso: iso === "-" ? null : iso, familiarity: rating, capital, names };
  });
  const used = new Set(divisions.map((division) => division.capital));
  for (const name of capitals.keys()) if (!used.has(name)) throw new Error(`${where}: capital ${name} belongs to no division`);

  for (const [target, file, text] of rows(data.variants ?? "", `${where} variants`)) {
    if (!FILES.includes(file)) throw new Error(`${where}: variant for unknown language file ${file}`);
    const [kind, name] = target.split(/:(.*)/s);
    const entry = kind === "region" ? divisions.find((division) => division.names["en-GB"] === name)
      : kind === "capital" ? capitals.get(name) : undefined;
    if (!entry) throw new Error(`${where}: variant target ${target} not found`);
    if (entry.names[file] === text) throw new Error(`${where}: variant ${target} ${file} repeats the table's text`);
    entry.names[file] = text;
  }
  return { divisions, capitals };
}
