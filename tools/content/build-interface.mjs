// Draws the interface's components, icons and backdrop map (docs/ART.md) as SVG, rasterises them
// with resvg and writes them into content/Resources:
//   SpriteSheets/Interface.png, .json   components, white (tinted by the images that draw them)
//   SpriteSheets/InterfaceIcons.png, .json   interface and mode icons, white line drawings
//   Textures/WorldMap.png              Natural Earth's land, equirectangular, white on transparent
//   SpriteSheets/WorldMap.json         the map as one sprite, so it loads with the other sheets
// Sprites are drawn at PIXELS_PER_UNIT pixels per canvas unit, so they stay sharp on a window
// twice the reference size. The output is deterministic (fixed number formatting, no time stamps).
import { mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";
import { feature } from "topojson-client";
import { blit, createImage, encodePng, unpremultiply } from "./lib/png.mjs";

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));
const resources = path.join(here, "..", "..", "content", "Resources");

const PIXELS_PER_UNIT = 2;
const GAP = 2; // pixels between sprites, so that filtering never bleeds a neighbour in

const f = (n) => Number(n.toFixed(3)).toString();

function rasterise(svg, width) {
  const rendered = new Resvg(svg, {
    fitTo: { mode: "width", value: width },
    font: { loadSystemFonts: false },
    shapeRendering: 2,
  }).render();
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}

// ---------------------------------------------------------------------------------------------
// Components: each is drawn in canvas units; `border` (left, bottom, right, top) is what nine-slice
// drawing keeps at its size.

const roundedRect = (x, y, w, h, r) => `<rect x="${f(x)}" y="${f(y)}" width="${f(w)}" height="${f(h)}" rx="${f(r)}"/>`;

function shadowSvg(size, radius, blur) {
  const pad = blur * 2;
  return {
    width: size + 2 * pad,
    height: size + 2 * pad,
    body:
      `<defs><filter id="s" x="-50%" y="-50%" width="200%" height="200%">` +
      `<feGaussianBlur stdDeviation="${f(blur / 2)}"/></filter></defs>` +
      `<g filter="url(#s)" fill="#000">${roundedRect(pad, pad, size, size, radius)}</g>`,
    border: radius + pad,
  };
}

function focusRing(name, width, height, radius, border) {
  return {
    name,
    width,
    height,
    border,
    body:
      `<g fill="none"><rect x="5" y="5" width="${width - 10}" height="${height - 10}" rx="${radius + 1}" stroke="#0b1633" stroke-width="2"/>` +
      `<rect x="2" y="2" width="${width - 4}" height="${height - 4}" rx="${radius + 4}" stroke="#fff" stroke-width="4"/></g>`,
  };
}

const COMPONENTS = [
  // A button's face: tinted with its family's shade.
  { name: "ButtonFace", width: 64, height: 64, border: 20, body: `<g fill="#fff">${roundedRect(0, 0, 64, 64, 18)}</g>` },
  // The light along a button's top edge, drawn over the face.
  {
    name: "ButtonGloss",
    width: 64,
    height: 64,
    border: 20,
    body:
      `<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">` +
      `<stop offset="0" stop-color="#fff" stop-opacity="0.22"/><stop offset="0.45" stop-color="#fff" stop-opacity="0"/>` +
      `</linearGradient></defs><g fill="url(#g)">${roundedRect(0, 0, 64, 64, 18)}</g>`,
  },
  { name: "ButtonShadow", ...shadowSvg(64, 18, 10) },
  { name: "CardFace", width: 64, height: 64, border: 24, body: `<g fill="#fff">${roundedRect(0, 0, 64, 64, 22)}</g>` },
  { name: "CardShadow", ...shadowSvg(64, 22, 14) },
  { name: "PanelFace", width: 72, height: 72, border: 30, body: `<g fill="#fff">${roundedRect(0, 0, 72, 72, 28)}</g>` },
  { name: "PanelShadow", ...shadowSvg(72, 28, 24) },
  // Focus rings, each drawn over a rect 6 units larger on every side than its control: a 2-unit
  // gap of the backdrop's colour, then the 4-unit white ring. Around a button (18-unit corners),
  // a card (22), a pill switch (40 high) and a round button (72).
  focusRing("FocusRing", 76, 76, 18, 30),
  focusRing("FocusRingCard", 76, 76, 22, 34),
  focusRing("FocusRingPill", 64, 52, 20, 26),
  {
    name: "FocusRingCircle",
    width: 84,
    height: 84,
    border: 0,
    body:
      `<g fill="none"><circle cx="42" cy="42" r="37" stroke="#0b1633" stroke-width="2"/>` +
      `<circle cx="42" cy="42" r="40" stroke="#fff" stroke-width="4"/></g>`,
  },
  // Pills: toggle tracks and bars (the border is the whole end cap).
  { name: "Pill", width: 48, height: 40, border: 20, body: `<g fill="#fff">${roundedRect(0, 0, 48, 40, 20)}</g>` },
  { name: "Circle", width: 72, height: 72, border: 0, body: `<circle cx="36" cy="36" r="36" fill="#fff"/>` },
  { name: "CircleShadow", ...shadowSvg(72, 36, 10) },
  {
    name: "Glow",
    width: 128,
    height: 128,
    border: 0,
    body:
      `<defs><radialGradient id="r"><stop offset="0" stop-color="#fff" stop-opacity="1"/>` +
      `<stop offset="0.35" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>` +
      `</radialGradient></defs><circle cx="64" cy="64" r="64" fill="url(#r)"/>`,
  },
  {
    name: "Sparkle",
    width: 48,
    height: 48,
    border: 0,
    body: `<path fill="#fff" d="M24 0 C26 16 32 22 48 24 C32 26 26 32 24 48 C22 32 16 26 0 24 C16 22 22 16 24 0 Z"/>`,
  },
  { name: "Confetti", width: 12, height: 20, border: 0, body: `<g fill="#fff">${roundedRect(0, 0, 12, 20, 3)}</g>` },
];

// ---------------------------------------------------------------------------------------------
// Icons: line drawings on a 64-unit grid, 5-unit strokes with round caps and joins.

function gearPath() {
  const teeth = 8;
  const outer = 27;
  const inner = 21;
  const points = [];
  for (let i = 0; i < teeth; i++) {
    const a = (i / teeth) * 2 * Math.PI;
    const half = Math.PI / teeth;
    for (const [angle, radius] of [
      [a - half * 0.95, inner],
      [a - half * 0.45, outer],
      [a + half * 0.45, outer],
      [a + half * 0.95, inner],
    ]) {
      points.push(`${f(32 + radius * Math.cos(angle))} ${f(32 + radius * Math.sin(angle))}`);
    }
  }
  return `M${points.join(" L")} Z`;
}

const ICONS = {
  // interface
  Options: `<path d="${gearPath()}"/><circle cx="32" cy="32" r="8"/>`,
  Profile: `<circle cx="32" cy="32" r="26"/><circle cx="32" cy="26" r="8"/><path d="M18 49 C22 40 42 40 46 49"/>`,
  Information: `<circle cx="32" cy="32" r="26"/><path d="M32 30 V45"/><circle cx="32" cy="20" r="1.5" fill="#fff"/>`,
  Pause: `<path d="M23 16 V48 M41 16 V48"/>`,
  Back: `<path d="M48 32 H16 M30 17 L15 32 L30 47"/>`,
  Music: `<path d="M42 44 V12 L52 17"/><circle cx="34" cy="44" r="8" fill="#fff"/>`,
  Sound: `<path d="M10 25 H20 L32 15 V49 L20 39 H10 Z"/><path d="M41 24 C45 28 45 36 41 40 M48 17 C56 25 56 39 48 47"/>`,
  Vibration: `<rect x="22" y="11" width="20" height="42" rx="5"/><path d="M13 24 V40 M51 24 V40 M5 28 V36 M59 28 V36"/>`,
  FullScreen: `<path d="M12 25 V12 H25 M39 12 H52 V25 M52 39 V52 H39 M25 52 H12 V39"/>`,
  Tick: `<path d="M13 34 L26 47 L51 19"/>`,
  Cross: `<path d="M18 18 L46 46 M46 18 L18 46"/>`,
  Life: `<path fill="#fff" d="M32 53 C12 39 7 28 12 19 C17 11 27 12 32 20 C37 12 47 11 52 19 C57 28 52 39 32 53 Z"/>`,
  Streak: `<path fill="#fff" d="M32 6 C37 18 48 24 48 38 C48 48 41 56 32 56 C23 56 16 48 16 38 C16 30 21 26 24 18 C28 24 30 26 31 29 C35 21 34 13 32 6 Z"/>`,
  Trophy: `<path d="M20 11 H44 V25 C44 35 38 41 32 41 C26 41 20 35 20 25 Z M20 16 H11 C11 26 15 29 20 29 M44 16 H53 C53 26 49 29 44 29 M32 41 V51 M22 53 H42"/>`,
  Leaderboard: `<path d="M8 54 H56"/><rect x="11" y="32" width="12" height="22" rx="2"/><rect x="26" y="14" width="12" height="40" rx="2"/><rect x="41" y="38" width="12" height="16" rx="2"/>`,
  Play: `<path fill="#fff" d="M22 13 L50 32 L22 51 Z"/>`,
  // game modes
  ModeCapitals: `<path d="M6 54 H58 M11 54 V31 H21 V54 M24 54 V17 H36 V54 M30 17 V8 M39 54 V26 H49 V54 M52 54 V37 H58"/>`,
  ModeCountries: `<path d="M32 57 C32 57 13 37 13 25 A19 19 0 0 1 51 25 C51 37 32 57 32 57 Z"/><circle cx="32" cy="25" r="7"/>`,
  ModeCurrencies: `<circle cx="32" cy="32" r="26"/><circle cx="32" cy="32" r="9"/><path d="M20 20 L25.6 25.6 M44 20 L38.4 25.6 M20 44 L25.6 38.4 M44 44 L38.4 38.4"/>`,
  ModeFlags: `<path d="M14 7 V58"/><path d="M14 12 C24 6 34 18 50 12 V36 C34 42 24 30 14 36"/>`,
  ModeLandmarks: `<path d="M8 22 L32 8 L56 22 Z M15 28 V46 M26 28 V46 M38 28 V46 M49 28 V46 M8 52 H56"/>`,
  ModePeople: `<circle cx="32" cy="21" r="11"/><path d="M11 56 C11 41 53 41 53 56"/>`,
  ModeGlobe: `<circle cx="32" cy="32" r="26"/><ellipse cx="32" cy="32" rx="11" ry="26"/><path d="M6 32 H58 M11 19 C24 24 40 24 53 19 M11 45 C24 40 40 40 53 45"/>`,
  ModeRegions: `<path d="M10 20 L24 9 L40 14 L54 9 L57 30 L48 47 L30 55 L13 46 L7 31 Z"/><path d="M24 9 L28 33 L13 46 M28 33 L48 47"/>`,
};

const iconSvg = (body, size) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 64 64">` +
  `<g fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">${body}</g></svg>`;

// ---------------------------------------------------------------------------------------------
// Sheets: sprites packed in rows, in the order listed.

function packSheet(images, sheetWidth) {
  let x = GAP / 2;
  let y = GAP / 2;
  let rowHeight = 0;
  const placed = [];
  for (const image of images) {
    if (x + image.pixels.width + GAP / 2 > sheetWidth) {
      x = GAP / 2;
      y += rowHeight + GAP;
      rowHeight = 0;
    }
    placed.push({ ...image, x, y });
    x += image.pixels.width + GAP;
    rowHeight = Math.max(rowHeight, image.pixels.height);
  }
  const sheet = createImage(sheetWidth, y + rowHeight + GAP / 2);
  for (const image of placed) blit(sheet, image.pixels, image.x, image.y);
  return { sheet, placed };
}

function writeSheet(name, images, sheetWidth) {
  const { sheet, placed } = packSheet(images, sheetWidth);
  const dir = path.join(resources, "SpriteSheets");
  mkdirSync(dir, { recursive: true });
  writeFileSync(path.join(dir, `${name}.png`), encodePng(sheet));
  const lines = placed.map((image) => {
    const entry = { name: image.name, x: image.x, y: image.y, width: image.pixels.width, height: image.pixels.height };
    if (image.border) entry.border = [image.border, image.border, image.border, image.border].map((b) => b * PIXELS_PER_UNIT);
    return `    ${JSON.stringify(entry)}`;
  });
  writeFileSync(
    path.join(dir, `${name}.json`),
    `{\n  "texture": "${name}.png",\n  "pixelsPerUnit": ${PIXELS_PER_UNIT},\n  "sprites": [\n${lines.join(",\n")}\n  ]\n}\n`,
  );
  return sheet;
}

const components = COMPONENTS.map((c) => ({
  name: c.name,
  border: c.border,
  pixels: rasterise(
    `<svg xmlns="http://www.w3.org/2000/svg" width="${c.width}" height="${c.height}" viewBox="0 0 ${c.width} ${c.height}">${c.body}</svg>`,
    c.width * PIXELS_PER_UNIT,
  ),
}));
writeSheet("Interface", components, 512);

// Interface icons at 64 units; mode icons at 96 units, the size the mode cards show them.
const icons = Object.entries(ICONS).map(([name, body]) => {
  const size = (name.startsWith("Mode") ? 96 : 64) * PIXELS_PER_UNIT;
  return { name, pixels: rasterise(iconSvg(body, size), size) };
});
writeSheet("InterfaceIcons", icons, 1024);

// ---------------------------------------------------------------------------------------------
// The backdrop's world map: land from 84° N to 60° S (no Antarctica), equirectangular, so that it
// repeats seamlessly along the x axis.

const MAP_NORTH = 84;
const MAP_SOUTH = -60;
const MAP_WIDTH = 1280;
const MAP_HEIGHT = Math.round((MAP_WIDTH * (MAP_NORTH - MAP_SOUTH)) / 360);

function landSvg() {
  const topology = require("world-atlas/land-50m.json");
  const land = feature(topology, topology.objects.land);
  const project = ([lon, lat]) => [((lon + 180) / 360) * MAP_WIDTH, ((MAP_NORTH - lat) / (MAP_NORTH - MAP_SOUTH)) * MAP_HEIGHT];
  const rings = [];
  for (const polygon of land.features.flatMap((feat) =>
    feat.geometry.type === "Polygon" ? [feat.geometry.coordinates] : feat.geometry.coordinates,
  )) {
    for (const ring of polygon) {
      if (ring.every(([, lat]) => lat < MAP_SOUTH)) continue;
      // Rings that cross the antimeridian are unwrapped into one continuous shape, then drawn
      // again one map width over, so that each side shows its part.
      const unwrapped = [];
      for (const [lon, lat] of ring) {
        let x = lon;
        if (unwrapped.length) {
          const previous = unwrapped[unwrapped.length - 1][0];
          while (x - previous > 180) x -= 360;
          while (x - previous < -180) x += 360;
        }
        unwrapped.push([x, lat]);
      }
      const lons = unwrapped.map(([lon]) => lon);
      const shifts = [0];
      if (Math.max(...lons) > 180) shifts.push(-360);
      if (Math.min(...lons) < -180) shifts.push(360);
      for (const shift of shifts) {
        let last = null;
        const points = [];
        for (const [lon, lat] of unwrapped) {
          const [x, y] = project([lon + shift, lat]).map((v) => Math.round(v * 4) / 4);
          if (last && last[0] === x && last[1] === y) continue;
          points.push(`${f(x)} ${f(y)}`);
          last = [x, y];
        }
        if (points.length >= 3) rings.push(`M${points.join(" L")} Z`);
      }
    }
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${MAP_WIDTH}" height="${MAP_HEIGHT}" viewBox="0 0 ${MAP_WIDTH} ${MAP_HEIGHT}">` +
    `<path fill="#fff" fill-rule="evenodd" d="${rings.join(" ")}"/></svg>`
  );
}

const textures = path.join(resources, "Textures");
mkdirSync(textures, { recursive: true });
const worldMap = rasterise(landSvg(), MAP_WIDTH);
writeFileSync(path.join(textures, "WorldMap.png"), encodePng(worldMap));
writeFileSync(
  path.join(resources, "SpriteSheets", "WorldMap.json"),
  `{\n  "texture": "../Textures/WorldMap.png",\n  "sprites": [\n` +
    `    {"name":"WorldMap","x":0,"y":0,"width":${worldMap.width},"height":${worldMap.height}}\n  ]\n}\n`,
);

console.log(`interface: ${components.length} components, ${icons.length} icons, world map ${MAP_WIDTH}x${MAP_HEIGHT}`);
