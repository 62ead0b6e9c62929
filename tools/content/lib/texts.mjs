// Expands hand-written translation records into one text per language file.
import { LANGUAGES } from "../data/languages.mjs";

/** Shorthands for language files that usually share a text. */
export const LANGUAGE_GROUPS = {
  en: ["en-GB", "en-US", "en-AU"],
  fr: ["fr-FR", "fr-CA"],
  es: ["es-ES", "es"],
  pt: ["pt-BR", "pt-PT"],
};

const FILES = LANGUAGES.map((language) => language.file);

/**
 * Turns { en: "...", "fr-FR": "...", "fr-CA": "...", "pt-BR,pt-PT": "...", ... } into a map from
 * every language file to its text. A key is a group shorthand or a file name, or a comma list of
 * file names. A file named on its own (or in a list) takes that text, and a group gives its text
 * to those of its files that are not named: { es: "a", "es-ES": "b" } gives es-ES "b" and the
 * Latin American file es "a". Every file must get exactly one text, usable on one line.
 */
export function expandTexts(where, record) {
  const out = {};
  const groups = [];
  for (const [names, text] of Object.entries(record)) {
    if (LANGUAGE_GROUPS[names]) {
      groups.push([names, text]);
      continue;
    }
    for (const file of names.split(",")) {
      if (!FILES.includes(file)) throw new Error(`${where}: unknown language ${file}`);
      if (out[file] !== undefined) throw new Error(`${where}: ${file} given twice`);
      out[file] = text;
    }
  }
  for (const [group, text] of groups) {
    const open = LANGUAGE_GROUPS[group].filter((file) => out[file] === undefined);
    if (open.length === 0) throw new Error(`${where}: every file of the group ${group} is given on its own`);
    for (const file of open) out[file] = text;
  }
  for (const file of FILES) {
    const text = out[file];
    if (text === undefined) throw new Error(`${where}: no text for ${file}`);
    if (typeof text !== "string" || !text.trim()) throw new Error(`${where}: empty text for ${file}`);
    if (text !== text.trim() || /\s{2}/.test(text)) throw new Error(`${where}: stray spaces in the ${file} text "${text}"`);
    if (/[\n\t\\]/.test(text)) throw new Error(`${where}: the ${file} text holds a line break, tab or backslash`);
  }
  return Object.fromEntries(FILES.map((file) => [file, out[file]]));
}
