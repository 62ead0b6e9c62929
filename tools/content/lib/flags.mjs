// Rasterises flag-icons' 4:3 SVG flags, centring flags that do not fill their 4:3 box.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { Resvg } from "@resvg/resvg-js";
import { opaqueBounds, unpremultiply } from "./png.mjs";

const require = createRequire(import.meta.url);
const flagRoot = path.join(path.dirname(require.resolve("flag-icons/package.json")), "flags", "4x3");
const VIEW_WIDTH = 640;
const VIEW_HEIGHT = 480;

export function flagIconsVersion() {
  return JSON.parse(readFileSync(require.resolve("flag-icons/package.json"), "utf8")).version;
}

// resvg drops a path that has neither fill nor stroke before drawing its markers, so the stars of
// the US flag (markers on an unpainted path) vanish. Filling that path with the canton's own
// colour keeps it, and the markers, without changing what is seen: the path lies in the canton.
const SVG_PATCHES = {
  US: [['<path fill="none" marker-mid="url(#us-a)"', '<path fill="#192f5d" marker-mid="url(#us-a)"']],
};

function flagSvg(code) {
  let svg = readFileSync(path.join(flagRoot, `${code.toLowerCase()}.svg`), "utf8");
  for (const [from, to] of SVG_PATCHES[code] ?? []) {
    if (!svg.includes(from)) throw new Error(`flag ${code}: the patched text is gone from flag-icons`);
    svg = svg.replace(from, to);
  }
  if (!svg.includes(`viewBox="0 0 ${VIEW_WIDTH} ${VIEW_HEIGHT}"`)) {
    throw new Error(`flag ${code}: unexpected view box`);
  }
  return svg.replace(/^<\?xml[^>]*>\s*/, "");
}

function rasterise(svg, width) {
  const rendered = new Resvg(svg, {
    fitTo: { mode: "width", value: width },
    font: { loadSystemFonts: false },
    shapeRendering: 2,
    imageRendering: 0,
  }).render();
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}

/** Wraps a flag in an outer 4:3 canvas, moved by (dx, dy) in view-box units. */
function shifted(svg, dx, dy) {
  const inner = svg.replace("<svg ", `<svg x="${dx}" y="${dy}" width="${VIEW_WIDTH}" height="${VIEW_HEIGHT}" `);
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${VIEW_WIDTH} ${VIEW_HEIGHT}">${inner}</svg>`;
}

/**
 * Returns a renderer of one country's flag at any width. A flag whose drawing leaves transparent
 * margins (Nepal's pennants) is moved so that its drawing sits in the middle of the 4:3 box.
 */
export function loadFlag(code) {
  const svg = flagSvg(code);
  const probeWidth = 640;
  const bounds = opaqueBounds(rasterise(svg, probeWidth));
  if (!bounds) throw new Error(`flag ${code}: nothing drawn`);
  const probeHeight = (probeWidth * VIEW_HEIGHT) / VIEW_WIDTH;
  const dxPixels = (probeWidth - 1 - bounds.right - bounds.left) / 2;
  const dyPixels = (probeHeight - 1 - bounds.bottom - bounds.top) / 2;
  const dx = Math.round((dxPixels * VIEW_WIDTH) / probeWidth);
  const dy = Math.round((dyPixels * VIEW_HEIGHT) / probeHeight);
  const source = dx === 0 && dy === 0 ? svg : shifted(svg, dx, dy);
  return { code, shift: { dx, dy }, render: (width) => rasterise(source, width) };
}
