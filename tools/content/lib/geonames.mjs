// Reads GeoNames place names from the gettext catalogues of Debian's libgeonames-common.
import { existsSync, readFileSync } from "node:fs";

export const geonamesRoot = "/usr/share/locale";

function parseMo(buffer) {
  let read = (offset) => buffer.readUInt32LE(offset);
  if (read(0) === 0xde120495) read = (offset) => buffer.readUInt32BE(offset);
  else if (read(0) !== 0x950412de) throw new Error("not a gettext catalogue");
  const count = read(8);
  const keysAt = read(12);
  const valuesAt = read(16);
  const catalogue = new Map();
  for (let i = 0; i < count; i++) {
    const keyLength = read(keysAt + 8 * i);
    const keyOffset = read(keysAt + 8 * i + 4);
    const valueLength = read(valuesAt + 8 * i);
    const valueOffset = read(valuesAt + 8 * i + 4);
    const key = buffer.toString("utf8", keyOffset, keyOffset + keyLength);
    if (key) catalogue.set(key, buffer.toString("utf8", valueOffset, valueOffset + valueLength));
  }
  return catalogue;
}

const cache = new Map();
/** The id → name catalogue of one GeoNames locale (empty when the package has none for it). */
export function geonamesCatalogue(locale) {
  if (!cache.has(locale)) {
    const file = `${geonamesRoot}/${locale}/LC_MESSAGES/geonames.mo`;
    cache.set(locale, existsSync(file) ? parseMo(readFileSync(file)) : new Map());
  }
  return cache.get(locale);
}

export function requireGeonames() {
  if (!existsSync(`${geonamesRoot}/en/LC_MESSAGES/geonames.mo`)) {
    throw new Error("GeoNames catalogues not found: install Debian's libgeonames-common");
  }
}

/** The first name the id has in the given GeoNames locales, or null. */
export function geonamesName(locales, id) {
  for (const locale of locales) {
    const name = geonamesCatalogue(locale).get(id);
    if (name !== undefined) return name;
  }
  return null;
}
