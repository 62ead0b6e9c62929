// Draws the button prompts' glyphs (an Xbox controller's, a PlayStation controller's and the
// keyboard's) as SVG, rasterises them with resvg and writes the sheet and the icon sets:
//   SpriteSheets/InputPrompts.png, .json          every glyph, 64 canvas units square
//   Libraries/InputDeviceIconSetLibrary.json      which glyph each control of each style shows
// Letters are drawn with strokes (no font is needed). Sprites are drawn at PIXELS_PER_UNIT pixels
// per canvas unit. The output is deterministic (fixed number formatting, no time stamps).
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { Resvg } from "@resvg/resvg-js";
import { blit, createImage, encodePng, unpremultiply } from "./lib/png.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const resources = path.join(here, "..", "..", "content", "Resources");

const SIZE = 64;
const PIXELS_PER_UNIT = 2;
const GAP = 2;
const SHEET = "InputPrompts";

const f = (n) => Number(n.toFixed(3)).toString();

// ---------------------------------------------------------------------------------------------
// Stroke letters on an 8 x 12 cell, y down.
const LETTERS = {
  A: "M0 12L4 0L8 12M1.5 7.5L6.5 7.5",
  B: "M0 0L0 12L5 12Q8 12 8 9Q8 6 5 6L0 6M0 0L4.5 0Q7.5 0 7.5 3Q7.5 6 4.5 6",
  C: "M8 1.5Q6.5 0 4 0Q0 0 0 6Q0 12 4 12Q6.5 12 8 10.5",
  E: "M8 0L0 0L0 12L8 12M0 6L6 6",
  L: "M0 0L0 12L8 12",
  R: "M0 12L0 0L5 0Q8 0 8 3Q8 6 5 6L0 6M4 6L8 12",
  S: "M8 1.5Q7 0 4 0Q0.5 0 0.5 3Q0.5 6 4 6Q7.5 6 7.5 9Q7.5 12 4 12Q1 12 0 10.5",
  T: "M0 0L8 0M4 0L4 12",
  X: "M0 0L8 12M8 0L0 12",
  Y: "M0 0L4 6L8 0M4 6L4 12",
  Q: "M4 0Q0 0 0 6Q0 12 4 12Q8 12 8 6Q8 0 4 0M5 9L8.5 12.5",
  W: "M0 0L2 12L4 4L6 12L8 0",
  D: "M0 0L0 12L3.5 12Q8 12 8 6Q8 0 3.5 0Z",
  1: "M2 2.5L5 0L5 12M2 12L8 12",
  2: "M0.5 2.5Q1.5 0 4 0Q7.5 0 7.5 3.5Q7.5 6 0 12L8 12",
  3: "M0.5 1.5Q1.5 0 4 0Q7.5 0 7.5 3Q7.5 6 4 6Q8 6 8 9Q8 12 4 12Q1 12 0 10.5",
};

// `text` centred on (cx, cy), `height` units tall, in `colour`.
function text(value, cx, cy, height, colour, weight = 1.6) {
  const scale = height / 12;
  const advance = 8 * scale + 2.5 * scale;
  const width = value.length * advance - 2.5 * scale;
  const x0 = cx - width / 2;
  const y0 = cy - height / 2;
  const paths = [...value].map((ch, i) => {
    const d = LETTERS[ch];
    if (!d) throw new Error(`no stroke letter for '${ch}'`);
    return `<path transform="translate(${f(x0 + i * advance)} ${f(y0)}) scale(${f(scale)})" d="${d}"/>`;
  });
  return `<g fill="none" stroke="${colour}" stroke-width="${f(weight / scale)}" stroke-linecap="round" stroke-linejoin="round">${paths.join("")}</g>`;
}

const DARK = "#2b2f36";
const LIGHT = "#ffffff";
const disk = (fill) => `<circle cx="32" cy="32" r="29" fill="${fill}"/>`;
const ring = (stroke) => `<circle cx="32" cy="32" r="27.5" fill="none" stroke="${stroke}" stroke-width="3"/>`;
const pill = (fill) => `<rect x="3" y="14" width="58" height="36" rx="14" fill="${fill}"/>`;
const trigger = (fill) => `<path d="M8 50L8 26Q8 10 32 10Q56 10 56 26L56 50Z" fill="${fill}"/>`;
const keycap = (width = 58) =>
  `<rect x="${f(32 - width / 2)}" y="6" width="${f(width)}" height="52" rx="9" fill="#e9ebef" stroke="#9aa1ab" stroke-width="2.5"/>` +
  `<rect x="${f(32 - width / 2 + 4)}" y="9" width="${f(width - 8)}" height="40" rx="6" fill="#f7f8fa"/>`;
const chevronDown = (colour) => `<path d="M24 50L32 57L40 50" fill="none" stroke="${colour}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>`;
const arrow = (angle, cx, cy, colour) =>
  `<path transform="translate(${f(cx)} ${f(cy)}) rotate(${angle})" d="M0 -7L6 1L2 1L2 7L-2 7L-2 1L-6 1Z" fill="${colour}"/>`;

const stick = (letter) => disk(DARK) + `<circle cx="32" cy="32" r="17" fill="none" stroke="#8d96a3" stroke-width="3"/>` + text(letter, 32, 32, 14, LIGHT);
const stickClick = (letter) => disk(DARK) + `<circle cx="32" cy="29" r="14" fill="none" stroke="#8d96a3" stroke-width="3"/>` + text(letter, 32, 29, 11, LIGHT) + chevronDown(LIGHT);
const dpad = (fill, mark) =>
  `<path d="M24 4H40V24H60V40H40V60H24V40H4V24H24Z" fill="${fill}" stroke-linejoin="round"/>` +
  arrow(0, 32, 14, mark) + arrow(180, 32, 50, mark) + arrow(-90, 14, 32, mark) + arrow(90, 50, 32, mark);
const lines = (colour) => [24, 32, 40].map((y) => `<path d="M20 ${y}H44" stroke="${colour}" stroke-width="3.5" stroke-linecap="round"/>`).join("");

const GLYPHS = {
  // Xbox: coloured face buttons with their letters.
  Xbox_A: disk("#3c9c3c") + text("A", 32, 32, 26, LIGHT, 3),
  Xbox_B: disk("#d0343a") + text("B", 32, 32, 26, LIGHT, 3),
  Xbox_X: disk("#2f6fd0") + text("X", 32, 32, 26, LIGHT, 3),
  Xbox_Y: disk("#d9a800") + text("Y", 32, 32, 26, LIGHT, 3),
  Xbox_LB: pill(DARK) + text("LB", 32, 32, 16, LIGHT, 2.2),
  Xbox_RB: pill(DARK) + text("RB", 32, 32, 16, LIGHT, 2.2),
  Xbox_LT: trigger(DARK) + text("LT", 32, 32, 16, LIGHT, 2.2),
  Xbox_RT: trigger(DARK) + text("RT", 32, 32, 16, LIGHT, 2.2),
  Xbox_LS: stick("L"),
  Xbox_RS: stick("R"),
  Xbox_LSClick: stickClick("L"),
  Xbox_RSClick: stickClick("R"),
  Xbox_DPad: dpad(DARK, "#8d96a3"),
  Xbox_Menu: disk(DARK) + lines(LIGHT),
  Xbox_View: disk(DARK) + `<rect x="18" y="20" width="17" height="14" rx="2" fill="none" stroke="${LIGHT}" stroke-width="3"/><rect x="27" y="29" width="17" height="14" rx="2" fill="${DARK}" stroke="${LIGHT}" stroke-width="3"/>`,
  // PlayStation: the four shapes in their colours on dark buttons.
  PS_Cross: disk(DARK) + `<path d="M20 20L44 44M44 20L20 44" stroke="#7fa6e6" stroke-width="5" stroke-linecap="round"/>`,
  PS_Circle: disk(DARK) + `<circle cx="32" cy="32" r="14" fill="none" stroke="#e36b6b" stroke-width="5"/>`,
  PS_Square: disk(DARK) + `<rect x="19" y="19" width="26" height="26" rx="1.5" fill="none" stroke="#d98cc7" stroke-width="5"/>`,
  PS_Triangle: disk(DARK) + `<path d="M32 16L47 42H17Z" fill="none" stroke="#4fc0a0" stroke-width="5" stroke-linejoin="round"/>`,
  PS_L1: pill(DARK) + text("L1", 32, 32, 16, LIGHT, 2.2),
  PS_R1: pill(DARK) + text("R1", 32, 32, 16, LIGHT, 2.2),
  PS_L2: trigger(DARK) + text("L2", 32, 32, 16, LIGHT, 2.2),
  PS_R2: trigger(DARK) + text("R2", 32, 32, 16, LIGHT, 2.2),
  PS_LS: stick("L"),
  PS_RS: stick("R"),
  PS_L3: stickClick("L"),
  PS_R3: stickClick("R"),
  PS_DPad: dpad(DARK, "#8d96a3"),
  PS_Options: disk(DARK) + lines(LIGHT),
  PS_Share: disk(DARK) + `<path d="M32 44V20M22 29L32 19L42 29" fill="none" stroke="${LIGHT}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>`,
  // The keyboard: key caps.
  Key_Space: keycap(62) + `<path d="M14 30V38H50V30" fill="none" stroke="${DARK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>`,
  Key_Return: keycap() + `<path d="M44 18V34H20M27 27L20 34L27 41" fill="none" stroke="${DARK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>`,
  Key_Escape: keycap() + text("ESC", 32, 29, 12, DARK, 2.2),
  Key_Ctrl: keycap() + text("CTRL", 32, 29, 10, DARK, 2),
  Key_X: keycap() + text("X", 32, 29, 18, DARK, 2.8),
  Key_Q: keycap() + text("Q", 32, 29, 18, DARK, 2.8),
  Key_E: keycap() + text("E", 32, 29, 18, DARK, 2.8),
  Key_Arrows: keycap() + arrow(0, 32, 18, DARK) + arrow(180, 32, 40, DARK) + arrow(-90, 20, 29, DARK) + arrow(90, 44, 29, DARK),
  Key_WASD: keycap() + text("W", 32, 18, 9, DARK, 1.8) + text("ASD", 32, 38, 9, DARK, 1.8),
};

// ControlType numbers, in the framework's order.
const CONTROL = {
  LeftAnalogStick: 0, RightAnalogStick: 1, DPad: 2, FaceButtonSouth: 3, FaceButtonEast: 4, FaceButtonWest: 5,
  FaceButtonNorth: 6, Start: 7, Select: 8, LeftAnalogStickClick: 9, RightAnalogStickClick: 10, LeftBumper: 11,
  RightBumper: 12, LeftTrigger: 13, RightTrigger: 14,
};
// DeviceType numbers.
const STYLE = { Unknown: 0, Xbox: 1, PlayStation: 2 };

const SETS = [
  {
    deviceStyles: [STYLE.Xbox],
    glyphs: {
      LeftAnalogStick: "Xbox_LS", RightAnalogStick: "Xbox_RS", DPad: "Xbox_DPad", FaceButtonSouth: "Xbox_A",
      FaceButtonEast: "Xbox_B", FaceButtonWest: "Xbox_X", FaceButtonNorth: "Xbox_Y", Start: "Xbox_Menu", Select: "Xbox_View",
      LeftAnalogStickClick: "Xbox_LSClick", RightAnalogStickClick: "Xbox_RSClick", LeftBumper: "Xbox_LB",
      RightBumper: "Xbox_RB", LeftTrigger: "Xbox_LT", RightTrigger: "Xbox_RT",
    },
  },
  {
    deviceStyles: [STYLE.PlayStation],
    glyphs: {
      LeftAnalogStick: "PS_LS", RightAnalogStick: "PS_RS", DPad: "PS_DPad", FaceButtonSouth: "PS_Cross",
      FaceButtonEast: "PS_Circle", FaceButtonWest: "PS_Square", FaceButtonNorth: "PS_Triangle", Start: "PS_Options",
      Select: "PS_Share", LeftAnalogStickClick: "PS_L3", RightAnalogStickClick: "PS_R3", LeftBumper: "PS_L1",
      RightBumper: "PS_R1", LeftTrigger: "PS_L2", RightTrigger: "PS_R2",
    },
  },
  // The keyboard is no controller style: its set answers for Unknown, the keys bound to the UI actions.
  {
    deviceStyles: [STYLE.Unknown],
    glyphs: {
      LeftAnalogStick: "Key_WASD", DPad: "Key_Arrows", FaceButtonSouth: "Key_Space", FaceButtonEast: "Key_Escape",
      FaceButtonWest: "Key_Ctrl", FaceButtonNorth: "Key_X", LeftBumper: "Key_Q", RightBumper: "Key_E",
    },
  },
];

// ---------------------------------------------------------------------------------------------

function rasterise(body) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${SIZE}" height="${SIZE}" viewBox="0 0 ${SIZE} ${SIZE}">${body}</svg>`;
  const rendered = new Resvg(svg, {
    fitTo: { mode: "width", value: SIZE * PIXELS_PER_UNIT },
    font: { loadSystemFonts: false },
    shapeRendering: 2,
  }).render();
  return { width: rendered.width, height: rendered.height, pixels: unpremultiply(Buffer.from(rendered.pixels)) };
}

const names = Object.keys(GLYPHS);
const cell = SIZE * PIXELS_PER_UNIT + GAP;
const perRow = 8;
const sheet = createImage(perRow * cell, Math.ceil(names.length / perRow) * cell);
const sprites = names.map((name, i) => {
  const x = (i % perRow) * cell + GAP / 2;
  const y = Math.floor(i / perRow) * cell + GAP / 2;
  blit(sheet, rasterise(GLYPHS[name]), x, y);
  return `    ${JSON.stringify({ name, x, y, width: SIZE * PIXELS_PER_UNIT, height: SIZE * PIXELS_PER_UNIT })}`;
});
mkdirSync(path.join(resources, "SpriteSheets"), { recursive: true });
writeFileSync(path.join(resources, "SpriteSheets", `${SHEET}.png`), encodePng(sheet));
writeFileSync(
  path.join(resources, "SpriteSheets", `${SHEET}.json`),
  `{\n  "texture": "${SHEET}.png",\n  "pixelsPerUnit": ${PIXELS_PER_UNIT},\n  "sprites": [\n${sprites.join(",\n")}\n  ]\n}\n`,
);

const sets = SETS.map((set) => {
  const entries = Object.entries(set.glyphs).map(([control, glyph]) => {
    if (!(control in CONTROL)) throw new Error(`unknown control ${control}`);
    if (!(glyph in GLYPHS)) throw new Error(`no glyph ${glyph}`);
    return `        {"controlType": ${CONTROL[control]}, "characterName": "${glyph}"}`;
  });
  return (
    `    {\n      "spriteAsset": "${SHEET}",\n      "deviceStyles": [${set.deviceStyles.join(", ")}],\n      "restrictToPlatforms": 0,\n` +
    `      "controlProperties": [\n${entries.join(",\n")}\n      ]\n    }`
  );
});
writeFileSync(
  path.join(resources, "Libraries", "InputDeviceIconSetLibrary.json"),
  `{\n  "type": "Korvo.Input.InputDeviceIconSetLibrary",\n  "iconSettings": [\n${sets.join(",\n")}\n  ]\n}\n`,
);
