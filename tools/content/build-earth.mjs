// Builds the globe of the globe mode from Natural Earth (world-atlas) into content/Resources/Earth:
//   Globe.zmesh       "Stars", "Ocean", "Land", "Borders": the Earth of radius 5 at the origin
//   Highlights.zmesh  one mesh per country of the globe table, named by its bare country name
//   GlobeRim.png, GlobeShade.png   the atmosphere's rim and the day-side shading, drawn facing the
//                                  camera by the globe scene
// and the scene that shows them, content/Scenes/Earth.json ("Earth" in bundle earth_scenes_earth):
// the globe's layers, one switched-off highlight per country, the rim and shading quads, the main
// camera with its flight (GlobeCameraMovement, countryMapping naming every highlight) and the
// mini-map camera (GlobeMiniMap).
// Coordinates: +Y north, longitude 0 towards -Z, east towards +X (a camera at -Z looking along +Z
// sees Africa upright). Triangles run clockwise seen from where they are meant to be seen (the
// stars from inside, everything else from outside), as the engine's renderer expects. Every
// output is deterministic.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import earcut from "earcut";
import { Resvg } from "@resvg/resvg-js";
import { feature, mesh as topoMesh, neighbors } from "topojson-client";
import { encodePng, unpremultiply } from "./lib/png.mjs";
import { GLOBE_EXCLUDED } from "./data/globe.mjs";

const require = createRequire(import.meta.url);
const here = path.dirname(fileURLToPath(import.meta.url));
const contentRoot = path.join(here, "..", "..", "content");
const outDir = path.join(contentRoot, "Resources", "Earth");

const RADIUS = 5;
const LAND_RADIUS = 5.0;
const OCEAN_RADIUS = 4.99;
const BORDER_RADIUS = 5.004;
const HIGHLIGHT_RADIUS = 5.008;
const BORDER_HALF_WIDTH = 0.006;
const MAX_EDGE_DEGREES = 5; // longer triangle edges are split so that land follows the curve
const SMALL_COUNTRY_UNITS = 0.25; // below this size a highlight gets a ring that can be seen
const RING_INNER = 0.16;
const RING_OUTER = 0.22;
const STAR_COUNT = 700;
const STAR_RADIUS = 60;

const COLOURS = {
  ocean: [0x1d, 0x4a, 0x80, 255],
  land: [
    [0x4f, 0x8a, 0x5b, 255],
    [0x6e, 0x9e, 0x62, 255],
    [0x8d, 0xaa, 0x6a, 255],
    [0xa8, 0x9f, 0x6e, 255],
    [0x7c, 0x9a, 0x86, 255],
  ],
  border: [0x12, 0x22, 0x3a, 170],
  highlight: [0xf2, 0xbe, 0x3c, 255],
};

// ---------------------------------------------------------------------------------------------
// Geometry on the unit sphere

const RAD = Math.PI / 180;
const toUnit = ([lon, lat]) => [Math.cos(lat * RAD) * Math.sin(lon * RAD), Math.sin(lat * RAD), -Math.cos(lat * RAD) * Math.cos(lon * RAD)];
const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const scale = (a, s) => [a[0] * s, a[1] * s, a[2] * s];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const normalise = (a) => scale(a, 1 / Math.hypot(...a));
const angle = (a, b) => Math.acos(Math.max(-1, Math.min(1, dot(a, b))));
// Fixed precision, so that the same input always gives the same bytes.
const fixed = (v) => Math.round(v * 1e6) / 1e6;

/** A mesh under construction: vertices on the unit sphere (scaled on output), triangles. */
class MeshBuilder {
  constructor() {
    this.positions = [];
    this.colours = [];
    this.indices = [];
    this.uvs = null;
  }
  vertex(p, colour) {
    this.positions.push(p);
    this.colours.push(colour);
    return this.positions.length - 1;
  }
  /** A triangle turned to run clockwise as seen from `viewer` (a direction from the triangle). */
  triangle(a, b, c, viewer) {
    const [pa, pb, pc] = [a, b, c].map((i) => this.positions[i]);
    const facing = dot(cross(sub(pb, pa), sub(pc, pa)), viewer);
    if (facing === 0) return;
    if (facing > 0) this.indices.push(a, b, c);
    else this.indices.push(a, c, b);
  }
  append(other) {
    const base = this.positions.length;
    this.positions.push(...other.positions);
    this.colours.push(...other.colours);
    for (const i of other.indices) this.indices.push(base + i);
  }
}

/**
 * Splits triangles (vertex indices into `points`, unit vectors) until no edge spans more than
 * MAX_EDGE_DEGREES. An edge is split at its spherical midpoint, in both triangles that share it,
 * so no crack opens; an edge's splits depend only on its ends, so two countries sharing a border
 * split it the same way.
 */
function refine(points, triangles) {
  const limit = MAX_EDGE_DEGREES * RAD;
  const midpoints = new Map();
  const midpoint = (a, b) => {
    const key = a < b ? `${a},${b}` : `${b},${a}`;
    let m = midpoints.get(key);
    if (m === undefined) {
      points.push(normalise(add(points[a], points[b])));
      m = points.length - 1;
      midpoints.set(key, m);
    }
    return m;
  };
  const long = (a, b) => angle(points[a], points[b]) > limit;
  const out = [];
  const stack = [...triangles];
  while (stack.length) {
    const [a, b, c] = stack.pop();
    const ab = long(a, b);
    const bc = long(b, c);
    const ca = long(c, a);
    if (!ab && !bc && !ca) {
      out.push([a, b, c]);
      continue;
    }
    // Split every long edge at once: four, three or two triangles, always conforming because
    // the decision for an edge depends on that edge alone.
    if (ab && bc && ca) {
      const [m1, m2, m3] = [midpoint(a, b), midpoint(b, c), midpoint(c, a)];
      stack.push([a, m1, m3], [m1, b, m2], [m3, m2, c], [m1, m2, m3]);
    } else if (ab && bc) {
      const [m1, m2] = [midpoint(a, b), midpoint(b, c)];
      stack.push([a, m1, c], [m1, m2, c], [m1, b, m2]);
    } else if (bc && ca) {
      const [m2, m3] = [midpoint(b, c), midpoint(c, a)];
      stack.push([b, m2, a], [m2, m3, a], [m2, c, m3]);
    } else if (ca && ab) {
      const [m3, m1] = [midpoint(c, a), midpoint(a, b)];
      stack.push([c, m3, b], [m3, m1, b], [m3, a, m1]);
    } else if (ab) {
      const m = midpoint(a, b);
      stack.push([a, m, c], [m, b, c]);
    } else if (bc) {
      const m = midpoint(b, c);
      stack.push([b, m, a], [m, c, a]);
    } else {
      const m = midpoint(c, a);
      stack.push([c, m, b], [m, a, b]);
    }
  }
  return out;
}

/** Longitudes of a ring made continuous across the antimeridian. */
function unwrap(ring) {
  const out = [];
  for (const [lon, lat] of ring) {
    let x = lon;
    if (out.length) {
      const previous = out[out.length - 1][0];
      while (x - previous > 180) x -= 360;
      while (x - previous < -180) x += 360;
    }
    out.push([x, lat]);
  }
  return out;
}

const polygonsOf = (geometry) =>
  !geometry ? [] : geometry.type === "Polygon" ? [geometry.coordinates] : geometry.type === "MultiPolygon" ? geometry.coordinates : [];

/** Triangles of one polygon (outer ring and holes, lon/lat) on the unit sphere, refined. */
function triangulate(polygon) {
  const rings = polygon.map((ring) => unwrap(ring.slice(0, -1)));
  // Holes follow the outer ring's longitude range.
  const outerMid = rings[0].reduce((sum, [lon]) => sum + lon, 0) / rings[0].length;
  for (const ring of rings.slice(1)) {
    const mid = ring.reduce((sum, [lon]) => sum + lon, 0) / ring.length;
    const shift = Math.round((outerMid - mid) / 360) * 360;
    for (const point of ring) point[0] += shift;
  }
  // A ring that goes round a pole (Antarctica's coast) ends a full turn of longitude from where it
  // began once unwrapped; such a polygon is cut in a projection centred on that pole, any other in
  // longitude and latitude.
  const outer = rings[0];
  const aroundPole = Math.abs(outer[outer.length - 1][0] - outer[0][0]) > 180;
  const southern = outer.reduce((sum, [, lat]) => sum + lat, 0) < 0;
  const plane = ([lon, lat]) => {
    if (!aroundPole) return [lon, lat];
    const distance = southern ? 90 + lat : 90 - lat;
    return [distance * Math.cos(lon * RAD), distance * Math.sin(lon * RAD)];
  };
  const kept = rings;
  const flat = [];
  const lonLat = [];
  const holes = [];
  for (const ring of kept) {
    if (flat.length) holes.push(flat.length / 2);
    for (const point of ring) {
      flat.push(...plane(point));
      lonLat.push(point);
    }
  }
  const indices = earcut(flat, holes, 2);
  const points = lonLat.map(toUnit);
  const triangles = [];
  for (let i = 0; i < indices.length; i += 3) triangles.push([indices[i], indices[i + 1], indices[i + 2]]);
  return { points, triangles: refine(points, triangles) };
}

/** Adds the triangles of `geometry` to `builder` at `radius` in one colour, facing outwards. */
function addSurface(builder, geometry, radius, colour) {
  for (const polygon of polygonsOf(geometry)) {
    const { points, triangles } = triangulate(polygon);
    const base = builder.positions.length;
    for (const p of points) builder.vertex(scale(p, radius), colour);
    for (const [a, b, c] of triangles) {
      const centre = normalise(add(add(points[a], points[b]), points[c]));
      builder.triangle(base + a, base + b, base + c, centre);
    }
  }
}

/** A ribbon along a line (lon/lat points) lying on the sphere at `radius`, facing outwards. */
function addRibbon(builder, line, radius, halfWidth, colour) {
  const points = [];
  for (const [i, point] of line.entries()) {
    const p = toUnit(point);
    if (i > 0) {
      const q = points[points.length - 1];
      const steps = Math.ceil(angle(q, p) / (MAX_EDGE_DEGREES * RAD));
      for (let s = 1; s < steps; s++) points.push(normalise(add(scale(q, 1 - s / steps), scale(p, s / steps))));
    }
    points.push(p);
  }
  for (let i = 0; i + 1 < points.length; i++) {
    const [p, q] = [points[i], points[i + 1]];
    if (angle(p, q) === 0) continue;
    const side = scale(normalise(cross(p, sub(q, p))), halfWidth / radius);
    const corners = [add(p, side), sub(p, side), sub(q, side), add(q, side)].map((c) => scale(normalise(c), radius));
    const [a, b, c, d] = corners.map((corner) => builder.vertex(corner, colour));
    const outward = normalise(add(p, q));
    builder.triangle(a, b, c, outward);
    builder.triangle(a, c, d, outward);
  }
}

/** A flat ring (annulus) around `centre` (unit vector) on the sphere, for small countries. */
function addRing(builder, centre, inner, outer, radius, colour) {
  const up = Math.abs(centre[1]) < 0.99 ? [0, 1, 0] : [1, 0, 0];
  const u = normalise(cross(up, centre));
  const v = cross(centre, u);
  const segments = 32;
  const at = (r, k) => {
    const a = (k / segments) * 2 * Math.PI;
    const offset = add(scale(u, Math.cos(a) * r), scale(v, Math.sin(a) * r));
    return scale(normalise(add(centre, scale(offset, 1 / radius))), radius);
  };
  for (let k = 0; k < segments; k++) {
    const [a, b, c, d] = [at(inner, k), at(outer, k), at(outer, k + 1), at(inner, k + 1)].map((p) => builder.vertex(p, colour));
    builder.triangle(a, b, c, centre);
    builder.triangle(a, c, d, centre);
  }
}

// ---------------------------------------------------------------------------------------------
// The file form (see engine/render/MeshFile.h)

function meshFile(meshes) {
  const parts = [];
  const header = Buffer.alloc(12);
  header.write("ZMSH", 0, "ascii");
  header.writeUInt32LE(1, 4);
  header.writeUInt32LE(meshes.length, 8);
  parts.push(header);
  for (const { name, builder } of meshes) {
    const nameBytes = Buffer.from(name, "utf8");
    const head = Buffer.alloc(2 + nameBytes.length + 12);
    head.writeUInt16LE(nameBytes.length, 0);
    nameBytes.copy(head, 2);
    head.writeUInt32LE(builder.positions.length, 2 + nameBytes.length);
    head.writeUInt32LE(builder.indices.length, 6 + nameBytes.length);
    head.writeUInt32LE(1, 10 + nameBytes.length);
    parts.push(head);
    const positions = Buffer.alloc(builder.positions.length * 12);
    builder.positions.forEach((p, i) => p.forEach((v, k) => positions.writeFloatLE(fixed(v), i * 12 + k * 4)));
    const colours = Buffer.alloc(builder.colours.length * 4);
    builder.colours.forEach((c, i) => c.forEach((v, k) => colours.writeUInt8(v, i * 4 + k)));
    const indices = Buffer.alloc(builder.indices.length * 4);
    builder.indices.forEach((v, i) => indices.writeUInt32LE(v, i * 4));
    parts.push(positions, colours, indices);
  }
  return Buffer.concat(parts);
}

// ---------------------------------------------------------------------------------------------
// The Earth

const topology110 = require("world-atlas/countries-110m.json");
const topology50 = require("world-atlas/countries-50m.json");
const countries110 = feature(topology110, topology110.objects.countries).features;
const countries50 = feature(topology50, topology50.objects.countries).features;
const numericOf = require("cldr-core/supplemental/codeMappings.json").supplemental.codeMappings;

// Land: every country of the 1:110m set (and those only the 1:50m set has), in one of five
// colours chosen so that no two neighbours share one.
const neighbourLists = neighbors(topology110.objects.countries.geometries);
const colourIndex = [];
countries110.forEach((_, i) => {
  const taken = new Set(neighbourLists[i].map((n) => colourIndex[n]).filter((c) => c !== undefined));
  let c = 0;
  while (taken.has(c % COLOURS.land.length) && c < COLOURS.land.length) c++;
  colourIndex[i] = c % COLOURS.land.length;
});

const table = JSON.parse(readFileSync(path.join(contentRoot, "Resources", "Libraries", "CountryDataLibrary.json"), "utf8")).countryData;
const globeRows = table
  .map((row) => ({ name: row.country.replace(/CountryData_/g, ""), code: row.flagPath.match(/^Flags\/([A-Z]{2})\.png$/)[1] }))
  .filter((row) => !GLOBE_EXCLUDED.includes(row.name));
const ids110 = new Set(countries110.map((c) => c.id));
const onlyIn50 = globeRows.filter((row) => !ids110.has(numericOf[row.code]?._numeric));

const land = new MeshBuilder();
countries110.forEach((country, i) => addSurface(land, country.geometry, LAND_RADIUS, COLOURS.land[colourIndex[i]]));
for (const row of onlyIn50) {
  const country = countries50.find((c) => c.id === numericOf[row.code]._numeric);
  if (!country) throw new Error(`${row.name} (${row.code}): not in Natural Earth`);
  addSurface(land, country.geometry, LAND_RADIUS, COLOURS.land[0]);
}

const borders = new MeshBuilder();
const borderLines = topoMesh(topology110, topology110.objects.countries, (a, b) => a !== b);
for (const line of borderLines.coordinates) addRibbon(borders, line, BORDER_RADIUS, BORDER_HALF_WIDTH, COLOURS.border);

// Ocean: a sphere of quads by latitude and longitude.
const ocean = new MeshBuilder();
{
  const rings = 32;
  const segments = 64;
  const index = [];
  for (let r = 0; r <= rings; r++) {
    const lat = 90 - (180 * r) / rings;
    index.push([]);
    for (let s = 0; s <= segments; s++) index[r].push(ocean.vertex(scale(toUnit([-180 + (360 * s) / segments, lat]), OCEAN_RADIUS), COLOURS.ocean));
  }
  for (let r = 0; r < rings; r++) {
    for (let s = 0; s < segments; s++) {
      const [a, b, c, d] = [index[r][s], index[r][s + 1], index[r + 1][s + 1], index[r + 1][s]];
      const centre = normalise(add(ocean.positions[a], ocean.positions[c]));
      if (r > 0) ocean.triangle(a, b, c, centre);
      if (r < rings - 1) ocean.triangle(a, c, d, centre);
    }
  }
}

// Stars: small quads on a far sphere, facing its centre, placed by a fixed pseudo-random sequence.
const stars = new MeshBuilder();
{
  let seed = 20261226;
  const random = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed / 2 ** 32;
  };
  for (let i = 0; i < STAR_COUNT; i++) {
    const direction = toUnit([random() * 360 - 180, (Math.asin(random() * 2 - 1) * 180) / Math.PI]);
    const size = 0.08 + random() * random() * 0.22;
    const brightness = Math.round(150 + random() * 105);
    const colour = [brightness, brightness, Math.min(255, brightness + 20), 255];
    const up = Math.abs(direction[1]) < 0.99 ? [0, 1, 0] : [1, 0, 0];
    const u = scale(normalise(cross(up, direction)), size);
    const v = scale(normalise(cross(direction, u)), size);
    const c = scale(direction, STAR_RADIUS);
    const [a, b, cc, d] = [sub(sub(c, u), v), add(sub(c, u), v), add(add(c, u), v), sub(add(c, u), v)].map((p) => stars.vertex(p, colour));
    const inward = scale(direction, -1);
    stars.triangle(a, b, cc, inward);
    stars.triangle(a, cc, d, inward);
  }
}

/**
 * The polygons of `geometry` gathered into groups of islands whose centres lie within a ring's
 * width of each other, each with its centre (unit vector) and size (units at the globe's radius).
 */
function islandGroups(geometry) {
  const groups = [];
  for (const polygon of polygonsOf(geometry)) {
    const points = unwrap(polygon[0]).map(toUnit);
    const centre = normalise(points.reduce(add, [0, 0, 0]));
    const size = 2 * RADIUS * Math.max(...points.map((p) => angle(p, centre)));
    const near = groups.find((g) => RADIUS * angle(g.centre, centre) < 2 * RING_OUTER);
    if (near) {
      near.members.push({ centre, size });
      near.centre = normalise(near.members.reduce((sum, m) => add(sum, m.centre), [0, 0, 0]));
      near.size = Math.max(near.size, size + RADIUS * angle(near.centre, centre));
    } else {
      groups.push({ centre, size, members: [{ centre, size }] });
    }
  }
  return groups;
}

// Highlights: each globe country in gold, a little above the land, with a ring when it is small.
const highlights = [];
const smallCountries = [];
for (const row of globeRows) {
  const numeric = numericOf[row.code]?._numeric;
  const country = countries110.find((c) => c.id === numeric) ?? countries50.find((c) => c.id === numeric);
  if (!country) throw new Error(`${row.name} (${row.code}): not in Natural Earth`);
  const builder = new MeshBuilder();
  addSurface(builder, country.geometry, HIGHLIGHT_RADIUS, COLOURS.highlight);
  if (builder.positions.length === 0) throw new Error(`${row.name}: no highlight drawn`);
  const min = [Infinity, Infinity, Infinity];
  const max = [-Infinity, -Infinity, -Infinity];
  let centre = [0, 0, 0];
  for (const p of builder.positions) {
    for (let k = 0; k < 3; k++) {
      min[k] = Math.min(min[k], p[k]);
      max[k] = Math.max(max[k], p[k]);
    }
    centre = add(centre, p);
  }
  const size = Math.max(max[0] - min[0], max[1] - min[1], max[2] - min[2]);
  // A small country gets a ring; so does each island group of a country made only of small
  // islands spread over the ocean (Kiribati), whose box is large but whose land is not.
  const groups = islandGroups(country.geometry);
  if (size < SMALL_COUNTRY_UNITS || groups.every((g) => g.members.every((m) => m.size < SMALL_COUNTRY_UNITS))) {
    for (const group of size < SMALL_COUNTRY_UNITS ? [{ centre: normalise(centre) }] : groups) {
      addRing(builder, group.centre, RING_INNER, RING_OUTER, HIGHLIGHT_RADIUS, COLOURS.highlight);
    }
    smallCountries.push(row.name);
  }
  highlights.push({ name: row.name, builder });
}

mkdirSync(outDir, { recursive: true });
writeFileSync(
  path.join(outDir, "Globe.zmesh"),
  meshFile([
    { name: "Stars", builder: stars },
    { name: "Ocean", builder: ocean },
    { name: "Land", builder: land },
    { name: "Borders", builder: borders },
  ]),
);
writeFileSync(path.join(outDir, "Highlights.zmesh"), meshFile(highlights));

// The rim and the shading, drawn on camera-facing quads twice the globe's apparent size.
const texture = (body) =>
  unpremultiply(
    Buffer.from(
      new Resvg(`<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">${body}</svg>`, {
        fitTo: { mode: "width", value: 512 },
      }).render().pixels,
    ),
  );
const rim = texture(
  `<defs><radialGradient id="r" cx="256" cy="256" r="256" gradientUnits="userSpaceOnUse">` +
    `<stop offset="0.46" stop-color="#7fc8ff" stop-opacity="0"/><stop offset="0.5" stop-color="#7fc8ff" stop-opacity="0.55"/>` +
    `<stop offset="0.56" stop-color="#4f9bff" stop-opacity="0.18"/><stop offset="0.66" stop-color="#4f9bff" stop-opacity="0"/>` +
    `</radialGradient></defs><rect width="512" height="512" fill="url(#r)"/>`,
);
writeFileSync(path.join(outDir, "GlobeRim.png"), encodePng({ width: 512, height: 512, pixels: rim }));
const shade = texture(
  `<defs><radialGradient id="l" cx="176" cy="160" r="300" gradientUnits="userSpaceOnUse">` +
    `<stop offset="0" stop-color="#fff" stop-opacity="0.16"/><stop offset="0.45" stop-color="#fff" stop-opacity="0"/>` +
    `<stop offset="0.75" stop-color="#000814" stop-opacity="0.22"/><stop offset="1" stop-color="#000814" stop-opacity="0.5"/>` +
    `</radialGradient><clipPath id="c"><circle cx="256" cy="256" r="128"/></clipPath></defs>` +
    `<g clip-path="url(#c)"><rect x="128" y="128" width="256" height="256" fill="url(#l)"/></g>`,
);
writeFileSync(path.join(outDir, "GlobeShade.png"), encodePng({ width: 512, height: 512, pixels: shade }));

// The scene. Draw order before depth (the renderer has no depth buffer): stars, rim, ocean, land,
// borders, highlight, shading.
const ORDER = { Stars: -3, Rim: -2, Ocean: -1, Land: 0, Borders: 1, Highlight: 2, Shade: 3 };
const CAMERA = { fieldOfView: 40, farClipPlane: 200, backgroundColor: "#0B1633" };
const START_DISTANCE = 14; // the main camera's distance before the first flight
const MINI_MAP_DISTANCE = 16;
for (const h of highlights) {
  if (h.name.includes("/")) throw new Error(`${h.name}: a scene path cannot hold "/"`);
}
const meshRenderer = (file, mesh, sortingOrder, extra = {}) => ({
  type: "Engine.MeshRenderer",
  ...extra,
  mesh: { path: `Earth/${file}`, mesh },
  sortingOrder,
});
const quad = (name, texture, sortingOrder, placement) => ({
  name,
  components: [
    { type: "Engine.MeshRenderer", texture: { path: `Earth/${texture}` }, sortingOrder },
    { type: "GlobeSilhouetteQuad", viewer: { object: "Main Camera" }, placement },
  ],
});
const scene = {
  objects: [
    {
      name: "Globe",
      components: [meshRenderer("Globe.zmesh", "Ocean", ORDER.Ocean)],
      children: ["Stars", "Land", "Borders"].map((layer) => ({
        name: layer,
        components: [meshRenderer("Globe.zmesh", layer, ORDER[layer])],
      })),
    },
    {
      name: "Highlights",
      children: highlights.map((h) => ({
        name: h.name,
        components: [meshRenderer("Highlights.zmesh", h.name, ORDER.Highlight, { enabled: false })],
      })),
    },
    {
      name: "Main Camera",
      transform: { localPosition: [0, 0, -START_DISTANCE] },
      components: [
        { type: "Engine.Camera", ...CAMERA },
        {
          type: "GlobeCameraMovement",
          globe: { object: "Globe" },
          countryMapping: Object.fromEntries(highlights.map((h) => [h.name, { object: `Highlights/${h.name}` }])),
        },
      ],
    },
    quad("Rim", "GlobeRim.png", ORDER.Rim, 0),
    quad("Shade", "GlobeShade.png", ORDER.Shade, 1),
    {
      name: "Mini-map Camera",
      transform: { localPosition: [0, 0, -MINI_MAP_DISTANCE] },
      components: [
        { type: "Engine.Camera", ...CAMERA, depth: 1, enabled: false },
        { type: "GlobeMiniMap", earthCamera: { object: "Main Camera" } },
      ],
    },
  ],
};
// Two-space indentation; a value that fits in 120 characters stays on one line.
const oneLine = (value) => JSON.stringify(value).replaceAll(/":|,"/g, (m) => (m === '":' ? '": ' : ', "'));
const sceneText = (value, indent = "") => {
  const line = oneLine(value);
  if (line.length + indent.length <= 120 || value === null || typeof value !== "object") return line;
  const inner = indent + "  ";
  if (Array.isArray(value)) return `[\n${value.map((v) => inner + sceneText(v, inner)).join(",\n")}\n${indent}]`;
  const entries = Object.entries(value).map(([k, v]) => `${inner}${JSON.stringify(k)}: ${sceneText(v, inner)}`);
  return `{\n${entries.join(",\n")}\n${indent}}`;
};
writeFileSync(path.join(contentRoot, "Scenes", "Earth.json"), sceneText(scene) + "\n");

const triangles = (b) => b.indices.length / 3;
console.log(
  `earth: land ${triangles(land)} triangles, borders ${triangles(borders)}, ocean ${triangles(ocean)}, stars ${triangles(stars)}; ` +
    `${highlights.length} highlights (${highlights.reduce((n, h) => n + triangles(h.builder), 0)} triangles); ` +
    `rings for ${smallCountries.length} small countries: ${smallCountries.join(", ")}`,
);
