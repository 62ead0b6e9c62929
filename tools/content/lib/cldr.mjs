// Reads the installed CLDR packages, resolving a locale's values through its parent chain.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);
const packageRoot = (name) => path.dirname(require.resolve(`${name}/package.json`));

function readJson(name, relative) {
  return JSON.parse(readFileSync(path.join(packageRoot(name), relative), "utf8"));
}

export function cldrVersion() {
  return readJson("cldr-core", "package.json").version;
}

const supplementalCache = new Map();
export function supplemental(file) {
  if (!supplementalCache.has(file)) {
    supplementalCache.set(file, readJson("cldr-core", `supplemental/${file}.json`).supplemental);
  }
  return supplementalCache.get(file);
}

/** The locales a value is looked up in, nearest first (CLDR's parentLocales, else truncation). */
export function localeChain(locale) {
  const parents = supplemental("parentLocales").parentLocales.parentLocale;
  const chain = [];
  let current = locale;
  while (current && current !== "root" && current !== "und") {
    chain.push(current);
    if (parents[current]) current = parents[current];
    else if (current.includes("-")) current = current.slice(0, current.lastIndexOf("-"));
    else current = null;
  }
  return chain;
}

function mainFile(pkg, locale, file) {
  return readJson(pkg, `main/${locale}/${file}.json`).main[locale];
}

/** Territory display names of a locale (the packages ship them resolved). */
export function territoryNames(locale) {
  return mainFile("cldr-localenames-full", locale, "territories").localeDisplayNames.territories;
}

/** Currency display names of a locale (resolved in the package). */
export function currencyNames(locale) {
  const currencies = mainFile("cldr-numbers-full", locale, "currencies").numbers.currencies;
  const names = {};
  for (const [code, entry] of Object.entries(currencies)) {
    if (entry.displayName) names[code] = entry.displayName;
  }
  return names;
}

function flattenZones(tree, prefix, out) {
  for (const [key, value] of Object.entries(tree)) {
    if (value && typeof value === "object") {
      if (typeof value.exemplarCity === "string") out[prefix + key] = value.exemplarCity;
      flattenZones(value, `${prefix}${key}/`, out);
    }
  }
  return out;
}

const zoneCache = new Map();
function explicitExemplarCities(locale) {
  if (!zoneCache.has(locale)) {
    const zones = mainFile("cldr-dates-full", locale, "timeZoneNames").dates.timeZoneNames.zone;
    zoneCache.set(locale, flattenZones(zones, "", {}));
  }
  return zoneCache.get(locale);
}

/**
 * The exemplar city of a time zone in a locale: the nearest explicit value in the locale chain,
 * else CLDR's fallback, the zone identifier's last part with underscores as spaces.
 */
export function exemplarCity(locale, zone) {
  for (const candidate of localeChain(locale)) {
    const value = explicitExemplarCities(candidate)[zone];
    if (value !== undefined) return { text: value, explicit: true };
  }
  return { text: zone.slice(zone.lastIndexOf("/") + 1).replaceAll("_", " "), explicit: false };
}
