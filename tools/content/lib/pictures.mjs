// Rasterises drawings from Debian's openclipart-svg package: cropped to what is drawn, centred on
// an opaque white ground with a small margin, the longer side a fixed number of pixels.
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { Resvg } from "@resvg/resvg-js";
import { createImage, opaqueBounds, unpremultiply } from "./png.mjs";

export const OPENCLIPART_ROOT = "/usr/share/openclipart/svg";
const PROBE_WIDTH = 2048;
const MARGIN = 0.04; // of the longer side, on each edge

export function requireOpenclipart() {
  if (!existsSync(OPENCLIPART_ROOT)) {
    throw new Error(`${OPENCLIPART_ROOT} is missing: apt-get install -y openclipart-svg`);
  }
}

function render(svg, width) {
  const rendered = new Resvg(svg, {
    fitTo: { mode: "width", value: width },
    font: { loadSystemFonts: false },
    shapeRendering: 2,
    imageRendering: 0,
  }).render();
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}

/** Renders the package file (a path below OPENCLIPART_ROOT) with its longer side `size` pixels. */
export function renderClipart(file, size) {
  const where = `openclipart ${file}`;
  const svg = readFileSync(path.join(OPENCLIPART_ROOT, file), "utf8");
  const margin = Math.round(size * MARGIN);
  const inner = size - 2 * margin;

  // Find the drawn part on a large rendering, then render again so that it is `inner` pixels long.
  const probe = render(svg, PROBE_WIDTH);
  const probeBounds = opaqueBounds(probe);
  if (!probeBounds) throw new Error(`${where}: nothing drawn`);
  const probeLonger = Math.max(probeBounds.right - probeBounds.left, probeBounds.bottom - probeBounds.top) + 1;
  const image = render(svg, Math.round((PROBE_WIDTH * inner) / probeLonger));
  const b = opaqueBounds(image);
  const cropWidth = Math.min(b.right - b.left + 1, inner);
  const cropHeight = Math.min(b.bottom - b.top + 1, inner);

  const width = cropWidth >= cropHeight ? size : cropWidth + 2 * margin;
  const height = cropHeight > cropWidth ? size : cropHeight + 2 * margin;
  const out = createImage(width, height);
  out.pixels.fill(255);
  const left = Math.floor((width - cropWidth) / 2);
  const top = Math.floor((height - cropHeight) / 2);
  for (let y = 0; y < cropHeight; y++) {
    for (let x = 0; x < cropWidth; x++) {
      const from = ((b.top + y) * image.width + b.left + x) * 4;
      const to = ((top + y) * width + left + x) * 4;
      const alpha = image.pixels[from + 3];
      for (let c = 0; c < 3; c++) {
        out.pixels[to + c] = Math.round((image.pixels[from + c] * alpha + 255 * (255 - alpha)) / 255);
      }
      out.pixels[to + 3] = 255;
    }
  }
  return out;
}
