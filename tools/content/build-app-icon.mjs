// Draws the game's icon, a globe seen over Africa and Europe (Natural Earth's land, orthographic),
// as SVG, rasterises it with resvg and writes:
//   app/desktop/icons/zemlo.svg            the scalable icon the desktop installs
//   app/desktop/icons/<N>/zemlo.png        N = 16, 24, 32, 48, 64, 128, 256, 512 (hicolor sizes)
//   content/Resources/Icons/Zemlo.png      the window's icon, 128 pixels
// Colours follow docs/ART.md. The output is deterministic.
import { mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";
import { feature } from "topojson-client";
import { encodePng, unpremultiply } from "./lib/png.mjs";

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, "..", "..");
const icons = path.join(root, "app", "desktop", "icons");

const SIZE = 256; // canvas units of the SVG
const CENTRE = SIZE / 2;
const RADIUS = 112;
const LON0 = (15 * Math.PI) / 180; // the point the globe faces
const LAT0 = (22 * Math.PI) / 180;
const HICOLOR = [16, 24, 32, 48, 64, 128, 256, 512];

const f = (n) => Number(n.toFixed(2)).toString();

// Orthographic projection; a point on the far side is pulled onto the rim, so that a far part of
// a coast runs along the edge (hidden under the rim) instead of crossing the globe.
function project([lonDeg, latDeg]) {
  const lon = (lonDeg * Math.PI) / 180 - LON0;
  const lat = (latDeg * Math.PI) / 180;
  let x = Math.cos(lat) * Math.sin(lon);
  let y = Math.cos(LAT0) * Math.sin(lat) - Math.sin(LAT0) * Math.cos(lat) * Math.cos(lon);
  const facing = Math.sin(LAT0) * Math.sin(lat) + Math.cos(LAT0) * Math.cos(lat) * Math.cos(lon);
  if (facing < 0) {
    const length = Math.hypot(x, y) || 1;
    x /= length;
    y /= length;
  }
  return [CENTRE + RADIUS * x, CENTRE - RADIUS * y, facing >= 0];
}

function ringPath(ring) {
  const points = ring.map(project);
  if (!points.some((p) => p[2])) {
    return "";
  }
  return "M" + points.map(([x, y]) => `${f(x)} ${f(y)}`).join("L") + "Z";
}

function landPath() {
  const topology = require("world-atlas/land-110m.json");
  const land = feature(topology, topology.objects.land);
  const parts = [];
  for (const item of land.features) {
    const polygons = item.geometry.type === "Polygon" ? [item.geometry.coordinates] : item.geometry.coordinates;
    for (const polygon of polygons) {
      for (const ring of polygon) {
        parts.push(ringPath(ring));
      }
    }
  }
  return parts.join("");
}

// Lines of the graticule on the near side, every 30 degrees.
function graticulePath() {
  const lines = [];
  const addLine = (points) => {
    let run = [];
    const flush = () => {
      if (run.length > 1) {
        lines.push("M" + run.map(([x, y]) => `${f(x)} ${f(y)}`).join("L"));
      }
      run = [];
    };
    for (const point of points) {
      const projected = project(point);
      if (projected[2]) {
        run.push(projected);
      } else {
        flush();
      }
    }
    flush();
  };
  for (let lon = -180; lon < 180; lon += 30) {
    addLine(Array.from({ length: 61 }, (_, i) => [lon, -90 + i * 3]));
  }
  for (let lat = -60; lat <= 60; lat += 30) {
    addLine(Array.from({ length: 121 }, (_, i) => [-180 + i * 3, lat]));
  }
  return lines.join("");
}

function iconSvg() {
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">` +
    `<defs>` +
    `<radialGradient id="sea" cx="0.38" cy="0.32" r="0.75">` +
    `<stop offset="0" stop-color="#4FC3F7"/><stop offset="0.55" stop-color="#1F5FB8"/>` +
    `<stop offset="1" stop-color="#13244F"/></radialGradient>` +
    `<radialGradient id="light" cx="0.35" cy="0.28" r="0.6">` +
    `<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>` +
    `</radialGradient>` +
    `<clipPath id="disc"><circle cx="${CENTRE}" cy="${CENTRE}" r="${RADIUS}"/></clipPath>` +
    `</defs>` +
    `<circle cx="${CENTRE}" cy="${CENTRE + 6}" r="${RADIUS + 4}" fill="#0B1633" opacity="0.35"/>` +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="${RADIUS}" fill="url(#sea)"/>` +
    `<g clip-path="url(#disc)">` +
    `<path d="${landPath()}" fill="#3DDC84" stroke="#1C8247" stroke-width="1.5" stroke-linejoin="round"/>` +
    `<path d="${graticulePath()}" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"/>` +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="${RADIUS}" fill="url(#light)"/>` +
    `</g>` +
    `<circle cx="${CENTRE}" cy="${CENTRE}" r="${RADIUS}" fill="none" stroke="#0B1633" stroke-width="6"/>` +
    `</svg>\n`
  );
}

function rasterise(svg, width) {
  const rendered = new Resvg(svg, { fitTo: { mode: "width", value: width }, font: { loadSystemFonts: false } }).render();
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}

const svg = iconSvg();
mkdirSync(icons, { recursive: true });
writeFileSync(path.join(icons, "zemlo.svg"), svg);
for (const size of HICOLOR) {
  mkdirSync(path.join(icons, String(size)), { recursive: true });
  writeFileSync(path.join(icons, String(size), "zemlo.png"), encodePng(rasterise(svg, size)));
}
writeFileSync(path.join(root, "content", "Resources", "Icons", "Zemlo.png"), encodePng(rasterise(svg, 128)));
