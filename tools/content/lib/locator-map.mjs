// Draws locator maps: a country from Natural Earth (world-atlas) among its neighbours, in an
// Albers equal-area conic projection, with optional inset panels, and one division marked on it
// by its own shape or by a dot at its capital. Output is SVG text with fixed number formatting,
// rasterised by resvg, so the same input always gives the same pixels.
import { createRequire } from "node:module";
import { Resvg } from "@resvg/resvg-js";
import { feature } from "topojson-client";
import { unpremultiply } from "./png.mjs";

const require = createRequire(import.meta.url);
const RADIANS = Math.PI / 180;

export const MAP_WIDTH = 512;
export const MAP_HEIGHT = 384;
const COLOURS = {
  sea: "#c6dcec",
  land: "#e2ded3",
  landEdge: "#b3ada0",
  country: "#fbf8ef",
  countryEdge: "#7f7a6c",
  mark: "#d1342f",
  markEdge: "#ffffff",
  frame: "#6f6a5e",
};
const PADDING = 14;
const SIMPLIFY_PX = 0.35;

let worldFeatures = null;
/** Every country shape of Natural Earth 1:10m (world-atlas), as GeoJSON features. */
export function worldCountries() {
  if (!worldFeatures) {
    const topology = require("world-atlas/countries-10m.json");
    worldFeatures = feature(topology, topology.objects.countries).features;
  }
  return worldFeatures;
}

let stateFeatures = null;
/** The US states of us-atlas (Census 2017, 1:10m), by name. */
export function usStates() {
  if (!stateFeatures) {
    const topology = require("us-atlas/states-10m.json");
    stateFeatures = new Map(feature(topology, topology.objects.states).features.map((f) => [f.properties.name, f]));
  }
  return stateFeatures;
}

function polygonsOf(geometry) {
  if (!geometry) return [];
  if (geometry.type === "Polygon") return [geometry.coordinates];
  if (geometry.type === "MultiPolygon") return geometry.coordinates;
  throw new Error(`unexpected geometry ${geometry.type}`);
}

/** Albers equal-area conic on the sphere; longitudes are taken relative to the central meridian. */
function albers({ meridian, parallels: [p1, p2] }) {
  const s1 = Math.sin(p1 * RADIANS);
  const n = (s1 + Math.sin(p2 * RADIANS)) / 2;
  const c = Math.cos(p1 * RADIANS) ** 2 + 2 * n * s1;
  const rho0 = Math.sqrt(c - 2 * n * Math.sin(((p1 + p2) / 2) * RADIANS)) / n;
  return (dl, lat) => {
    const rho = Math.sqrt(c - 2 * n * Math.sin(lat * RADIANS)) / n;
    const theta = n * dl * RADIANS;
    return [rho * Math.sin(theta), rho0 - rho * Math.cos(theta)];
  };
}

function normalise(dl) {
  return dl - 360 * Math.floor((dl + 180) / 360);
}

/**
 * One map panel: a projection fitted so that the country's points inside `view` (west, south,
 * east, north; east may pass 180) fill `box` (x, y, width, height, in pixels) less a margin.
 */
function createPanel({ projection, view, box, fitView = false }, countryPolygons) {
  const raw = albers(projection);
  const [west, south, east, north] = view;
  const inView = (lon, lat) => {
    const l = lon < west ? lon + 360 : lon;
    return l <= east && lat >= south && lat <= north;
  };
  // Projects a ring, keeping consecutive longitudes continuous so that rings never wrap.
  const projectRing = (ring) => {
    const out = [];
    let previous = null;
    for (const [lon, lat] of ring) {
      let dl = normalise(lon - projection.meridian);
      if (previous !== null) dl = previous + normalise(dl - previous);
      previous = dl;
      out.push(raw(dl, lat));
    }
    return out;
  };
  let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
  const extend = (lon, lat) => {
    const [x, y] = raw(normalise(lon - projection.meridian), lat);
    minX = Math.min(minX, x); maxX = Math.max(maxX, x);
    minY = Math.min(minY, y); maxY = Math.max(maxY, y);
  };
  if (fitView) {
    // The view's own outline, sampled along its edges (parallels are curves in the projection).
    for (let i = 0; i <= 16; i++) {
      const lon = west + ((east - west) * i) / 16;
      const lat = south + ((north - south) * i) / 16;
      extend(lon, south); extend(lon, north); extend(west, lat); extend(east, lat);
    }
  } else {
    for (const polygon of countryPolygons) {
      for (const [lon, lat] of polygon[0]) if (inView(lon, lat)) extend(lon, lat);
    }
  }
  if (minX === Infinity) throw new Error(`no part of the country lies in the view ${view}`);
  const [bx, by, bw, bh] = box;
  const padding = fitView ? 0 : Math.min(PADDING, 0.08 * Math.min(bw, bh));
  const scale = Math.min((bw - 2 * padding) / (maxX - minX), (bh - 2 * padding) / (maxY - minY));
  const offsetX = bx + bw / 2 - (scale * (minX + maxX)) / 2;
  const offsetY = by + bh / 2 + (scale * (minY + maxY)) / 2;
  const toPixels = ([x, y]) => [offsetX + scale * x, offsetY - scale * y];
  return {
    box,
    inView,
    point(lon, lat) {
      return toPixels(raw(normalise(lon - projection.meridian), lat));
    },
    /** SVG path data of polygons, rings outside the panel or smaller than a pixel left out. */
    path(polygons) {
      const parts = [];
      for (const polygon of polygons) {
        for (const ring of polygon) {
          const points = projectRing(ring).map(toPixels);
          let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
          for (const [x, y] of points) {
            left = Math.min(left, x); right = Math.max(right, x);
            top = Math.min(top, y); bottom = Math.max(bottom, y);
          }
          if (right < bx - 50 || left > bx + bw + 50 || bottom < by - 50 || top > by + bh + 50) continue;
          if (right - left < 0.6 && bottom - top < 0.6) continue;
          const kept = [points[0]];
          for (const p of points.slice(1)) {
            const [qx, qy] = kept[kept.length - 1];
            if (Math.hypot(p[0] - qx, p[1] - qy) >= SIMPLIFY_PX) kept.push(p);
          }
          if (kept.length < 3) continue;
          parts.push(`M${kept.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join("L")}Z`);
        }
      }
      return parts.join("");
    },
  };
}

const fmt = (value) => value.toFixed(1);

/**
 * Prepares the maps of one country. `config`: { country: world-atlas ids drawn in the country's
 * colour, notGoverned (optional: boxes whose parts of those shapes are drawn as a neighbour's),
 * projection, view, box (optional, default the whole picture), insets: [{ projection, view, box }],
 * zoom (optional: degrees of longitude of the zoom inset drawn with a dot mark) }. Returns { svg(mark) } where mark is { dot: [lon, lat] } or { shape: polygons }
 * or { inset: index } (the whole inset's part of the country is the division); a dot mark may add
 * zoom: [[lon, lat], ...], the other capitals shown in the zoom inset.
 */
export function prepareCountryMap(config) {
  const ids = new Set(config.country);
  const world = worldCountries();
  const own = world.filter((f) => ids.has(f.id));
  if (own.length !== ids.size) throw new Error(`world-atlas has not every id of ${[...ids]}`);
  // Parts of the country's shape wholly inside one of `notGoverned` (west, south, east, north)
  // are drawn as land of a neighbour instead.
  const outside = (polygon) => (config.notGoverned ?? []).some(([west, south, east, north]) =>
    polygon[0].every(([lon, lat]) => lon >= west && lon <= east && lat >= south && lat <= north));
  const allOwn = own.flatMap((f) => polygonsOf(f.geometry));
  const ownPolygons = allOwn.filter((polygon) => !outside(polygon));
  const moved = allOwn.filter(outside);
  if (moved.length !== (config.notGoverned ?? []).length) throw new Error(`${moved.length} parts of the shape lie in the ${(config.notGoverned ?? []).length} areas not governed`);
  // Each neighbour is a path of its own, so that one country's rings never cut holes in another's.
  // Antarctica, whose outline runs round the pole, would cover any conic map: it is left out.
  const others = world.filter((f) => !ids.has(f.id) && f.properties.name !== "Antarctica").map((f) => polygonsOf(f.geometry));
  others.push(...moved.map((polygon) => [polygon]));
  const extra = config.extraShapes ?? [];
  const panels = [
    { spec: { ...config, box: config.box ?? [0, 0, MAP_WIDTH, MAP_HEIGHT] }, clip: false },
    ...(config.insets ?? []).map((inset) => ({ spec: inset, clip: true })),
  ].map(({ spec, clip }) => ({ ...createPanel(spec, ownPolygons), clip }));

  const layers = panels.map((panel, index) => {
    const [x, y, w, h] = panel.box;
    const clipId = `p${index}`;
    const body = [
      `<rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(w)}" height="${fmt(h)}" fill="${COLOURS.sea}"/>`,
      `<g fill="${COLOURS.land}" stroke="${COLOURS.landEdge}" stroke-width="0.8" stroke-linejoin="round" fill-rule="evenodd">`,
      ...others.map((polygons) => panel.path(polygons)).filter(Boolean).map((d) => `<path d="${d}"/>`),
      "</g>",
      `<path d="${panel.path(ownPolygons)}" fill="${COLOURS.country}" stroke="${COLOURS.countryEdge}" stroke-width="1.2" stroke-linejoin="round" fill-rule="evenodd"/>`,
      ...extra.map((polygons) => `<path d="${panel.path(polygons)}" fill="none" stroke="${COLOURS.landEdge}" stroke-width="0.7" stroke-linejoin="round"/>`),
    ];
    return { panel, clipId, body };
  });

  const wrapPanel = ({ panel, clipId }, content) => {
    if (!panel.clip) return content.join("");
    const [x, y, w, h] = panel.box;
    return `<clipPath id="${clipId}"><rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(w)}" height="${fmt(h)}"/></clipPath>` +
      `<g clip-path="url(#${clipId})">${content.join("")}</g>`;
  };
  const frame = (panel, highlighted) => {
    const [x, y, w, h] = panel.box;
    return `<rect x="${fmt(x + 0.75)}" y="${fmt(y + 0.75)}" width="${fmt(w - 1.5)}" height="${fmt(h - 1.5)}" fill="none" ` +
      `stroke="${highlighted ? COLOURS.mark : COLOURS.frame}" stroke-width="${highlighted ? 3 : 1.5}"/>`;
  };
  // Zoom inset: the neighbourhood of a point, `config.zoom` degrees of longitude wide, in a framed
  // box in the corner of the picture farthest from the point that no other inset takes; the
  // other capitals of the table are grey dots in it, and the main map outlines its area.
  const ZOOM_BOX = [176, 132];
  const ZOOM_MARGIN = 6;
  const insetBoxes = panels.slice(1).map((panel) => panel.box);
  const overlaps = ([ax, ay, aw, ah], [bx, by, bw, bh]) => ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
  const boundsOf = (polygon) => {
    let west = Infinity, south = Infinity, east = -Infinity, north = -Infinity;
    for (const [lon, lat] of polygon[0]) {
      west = Math.min(west, lon); east = Math.max(east, lon);
      south = Math.min(south, lat); north = Math.max(north, lat);
    }
    return { west, south, east, north };
  };
  const ownBounds = ownPolygons.map((polygon) => ({ polygon, bounds: boundsOf(polygon) }));
  const otherBounds = others.map((polygons) => polygons.map((polygon) => ({ polygon, bounds: boundsOf(polygon) })));
  const within = (entries, [west, south, east, north]) => entries.filter(({ bounds }) =>
    [0, 360, -360].some((shift) => bounds.west + shift <= east && bounds.east + shift >= west) && bounds.south <= north && bounds.north >= south)
    .map(({ polygon }) => polygon);
  const zoomInset = (center, capitals) => {
    const [lon, lat] = center;
    const [w, h] = ZOOM_BOX;
    const [px, py] = panels[0].point(lon, lat);
    const corners = [
      [ZOOM_MARGIN, ZOOM_MARGIN], [MAP_WIDTH - w - ZOOM_MARGIN, ZOOM_MARGIN],
      [ZOOM_MARGIN, MAP_HEIGHT - h - ZOOM_MARGIN], [MAP_WIDTH - w - ZOOM_MARGIN, MAP_HEIGHT - h - ZOOM_MARGIN],
    ].map(([x, y]) => [x, y, w, h]).filter((box) => !insetBoxes.some((taken) => overlaps(box, taken)));
    const box = corners.reduce((best, candidate) => {
      const distance = ([x, y, bw, bh]) => Math.hypot(x + bw / 2 - px, y + bh / 2 - py);
      return distance(candidate) > distance(best) ? candidate : best;
    });
    const lonSpan = config.zoom;
    const latSpan = (lonSpan * (h / w)) * Math.cos(lat * RADIANS);
    const view = [lon - lonSpan / 2, lat - latSpan / 2, lon + lonSpan / 2, lat + latSpan / 2];
    const panel = createPanel({ projection: { meridian: lon, parallels: [lat - latSpan / 4, lat + latSpan / 4] }, view, box, fitView: true }, ownPolygons);
    const area = [view[0] - lonSpan, view[1] - latSpan, view[2] + lonSpan, view[3] + latSpan];
    const clipId = "zoom";
    const [x, y] = box;
    const content = [
      `<rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(w)}" height="${fmt(h)}" fill="${COLOURS.sea}"/>`,
      `<g fill="${COLOURS.land}" stroke="${COLOURS.landEdge}" stroke-width="0.8" stroke-linejoin="round" fill-rule="evenodd">`,
      ...otherBounds.map((entries) => panel.path(within(entries, area))).filter(Boolean).map((d) => `<path d="${d}"/>`),
      "</g>",
      `<path d="${panel.path(within(ownBounds, area))}" fill="${COLOURS.country}" stroke="${COLOURS.countryEdge}" stroke-width="1.2" stroke-linejoin="round" fill-rule="evenodd"/>`,
      ...capitals.filter(([clon, clat]) => panel.inView(clon, clat)).map(([clon, clat]) => {
        const [cx, cy] = panel.point(clon, clat);
        return `<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="3.5" fill="${COLOURS.frame}" stroke="${COLOURS.markEdge}" stroke-width="1.2"/>`;
      }),
      dot(panel.point(lon, lat), 0.6),
    ];
    // The inset's area on the main map.
    const outline = [[view[0], view[1]], [view[2], view[1]], [view[2], view[3]], [view[0], view[3]]]
      .map(([a, b]) => panels[0].point(a, b)).map(([ox, oy]) => `${fmt(ox)} ${fmt(oy)}`).join("L");
    return `<path d="M${outline}Z" fill="none" stroke="${COLOURS.frame}" stroke-width="1.5"/>` +
      `<clipPath id="${clipId}"><rect x="${fmt(x)}" y="${fmt(y)}" width="${fmt(w)}" height="${fmt(h)}"/></clipPath>` +
      `<g clip-path="url(#${clipId})">${content.join("")}</g>` + frame({ box }, false);
  };
  const dot = ([px, py], scale = 1) =>
    `<circle cx="${fmt(px)}" cy="${fmt(py)}" r="${fmt(14 * scale)}" fill="${COLOURS.mark}" fill-opacity="0.28"/>` +
    `<circle cx="${fmt(px)}" cy="${fmt(py)}" r="${fmt(7.5 * scale)}" fill="${COLOURS.mark}" stroke="${COLOURS.markEdge}" stroke-width="2.5"/>`;

  return {
    /** The panel index whose view holds the point: the first inset that does, else the main map. */
    panelOf(lon, lat) {
      const inset = panels.findIndex((panel, i) => i > 0 && panel.inView(lon, lat));
      return inset > 0 ? inset : 0;
    },
    /** The length in pixels of the parallel `lat` from `west` to `east` in the given panel. */
    pixelWidth(index, west, east, lat) {
      const [ax, ay] = panels[index].point(west, lat);
      const [bx, by] = panels[index].point(east, lat);
      return Math.hypot(bx - ax, by - ay);
    },
    svg(mark) {
      const parts = layers.map((layer, index) => {
        const content = [...layer.body];
        const { panel } = layer;
        if (mark.shape) {
          content.push(`<path d="${panel.path(mark.shape)}" fill="${COLOURS.mark}" stroke="${COLOURS.markEdge}" stroke-width="1" stroke-linejoin="round" fill-rule="evenodd"/>`);
        }
        if (mark.inset === index) {
          const inside = ownPolygons.filter((polygon) => polygon[0].some(([lon, lat]) => panel.inView(lon, lat)));
          content.push(`<path d="${panel.path(inside)}" fill="${COLOURS.mark}" stroke="${COLOURS.markEdge}" stroke-width="1" stroke-linejoin="round" fill-rule="evenodd"/>`);
        }
        let out = wrapPanel(layer, content);
        if (panel.clip) out += frame(panel, mark.inset === index);
        return out;
      });
      if (mark.dot) {
        const index = this.panelOf(...mark.dot);
        parts.push(dot(panels[index].point(...mark.dot)));
        if (mark.zoom && index === 0) parts.push(zoomInset(mark.dot, mark.zoom));
      }
      if (mark.ring) {
        const [px, py] = panels[this.panelOf(...mark.ring)].point(...mark.ring);
        parts.push(`<circle cx="${fmt(px)}" cy="${fmt(py)}" r="12" fill="none" stroke="${COLOURS.mark}" stroke-width="3"/>`);
      }
      return `<svg xmlns="http://www.w3.org/2000/svg" width="${MAP_WIDTH}" height="${MAP_HEIGHT}" viewBox="0 0 ${MAP_WIDTH} ${MAP_HEIGHT}">${parts.join("")}</svg>`;
    },
  };
}

/** Rasterises a map's SVG to straight RGBA pixels. */
export function renderMap(svg) {
  const rendered = new Resvg(svg, { font: { loadSystemFonts: false }, shapeRendering: 2 }).render();
  if (rendered.width !== MAP_WIDTH || rendered.height !== MAP_HEIGHT) throw new Error("map rendered at the wrong size");
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}
