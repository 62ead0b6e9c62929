// Writes one contact sheet per region table to build/regions-contact-sheet-<Country>.png (repo
// root): every map at half size in stored order, with its English division and capital names, for
// looking over the pictures. Needs a built checkout; the sheets are not content.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";
import { REGION_COUNTRIES } from "./data/regions/index.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const content = path.join(repo, "content");
const COLUMNS = 6;
const THUMB_WIDTH = 256;
const THUMB_HEIGHT = 192;
const LABEL_HEIGHT = 34;

function englishTexts() {
  const texts = new Map();
  for (const line of readFileSync(path.join(content, "Resources", "LocalisationData", "en-GB.txt"), "utf8").split("\n")) {
    const at = line.indexOf(" = ");
    if (at > 0 && !line.startsWith("#")) texts.set(line.slice(0, at), line.slice(at + 3));
  }
  return texts;
}

const xml = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;");
const texts = englishTexts();
const outDir = path.join(repo, "build");
mkdirSync(outDir, { recursive: true });
for (const { data } of REGION_COUNTRIES) {
  const library = JSON.parse(readFileSync(path.join(content, "Resources", "Libraries", `${data.library}.json`), "utf8"));
  const rows = library.regionData;
  const height = Math.ceil(rows.length / COLUMNS) * (THUMB_HEIGHT + LABEL_HEIGHT);
  const cells = rows.map((row, i) => {
    const x = (i % COLUMNS) * THUMB_WIDTH;
    const y = Math.floor(i / COLUMNS) * (THUMB_HEIGHT + LABEL_HEIGHT);
    const png = readFileSync(path.join(content, "Addressable", row.regionFlagPath)).toString("base64");
    return `<image x="${x}" y="${y}" width="${THUMB_WIDTH}" height="${THUMB_HEIGHT}" href="data:image/png;base64,${png}"/>` +
      `<text x="${x + 4}" y="${y + THUMB_HEIGHT + 14}" font-family="sans-serif" font-size="12">${i + 1}. ${xml(texts.get(row.region) ?? row.region)}</text>` +
      `<text x="${x + 4}" y="${y + THUMB_HEIGHT + 29}" font-family="sans-serif" font-size="12" fill="#a0201c">${xml(texts.get(row.capitalCity) ?? row.capitalCity)}</text>`;
  });
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${COLUMNS * THUMB_WIDTH}" height="${height}">` +
    `<rect width="100%" height="100%" fill="#ffffff"/>${cells.join("")}</svg>`;
  const file = path.join(outDir, `regions-contact-sheet-${data.country}.png`);
  writeFileSync(file, new Resvg(svg, { font: { loadSystemFonts: true } }).render().asPng());
  console.log(`wrote ${path.relative(repo, file)} (${rows.length} maps)`);
}
