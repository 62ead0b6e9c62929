// Date rules of the people table, shared by the build and the check.
//
// Dates are ISO 8601 calendar dates, "YYYY-MM-DD", or with reduced precision "YYYY-MM" or "YYYY"
// where the day or month is not known. Years before year 1 use ISO 8601's astronomical numbering
// with four digits: 1 BC is "0000", 384 BC is "-0383". Dates from 15 October 1582 on are in the
// Gregorian calendar; earlier dates are in the Julian calendar, as the records give them.

export const FIELDS = ["science", "arts", "politics", "sport", "exploration", "society"];

const GREGORIAN_START = [1582, 10, 15];
const DATE = /^(-?\d{4})(?:-(\d{2})(?:-(\d{2}))?)?$/;

/** [year, month or null, day or null], or null when the text is not a date of the form above. */
export function parseDate(text) {
  const match = DATE.exec(text);
  if (!match) return null;
  const year = Number(match[1]);
  const month = match[2] === undefined ? null : Number(match[2]);
  const day = match[3] === undefined ? null : Number(match[3]);
  if (month !== null && (month < 1 || month > 12)) return null;
  if (day !== null) {
    const julian = compare([year, month, day], GREGORIAN_START) < 0;
    const leap = julian ? year % 4 === 0 : (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
    const days = [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1];
    if (day < 1 || day > days) return null;
    if (year === 1582 && month === 10 && day > 4 && day < 15) return null; // the ten days dropped
  }
  return [year, month, day];
}

/** Orders two parsed dates; a missing month or day compares as equal to any. */
export function compare(a, b) {
  for (let i = 0; i < 3; i++) {
    if (a[i] === null || b[i] === null) return 0;
    if (a[i] !== b[i]) return a[i] - b[i];
  }
  return 0;
}

export function checkDate(where, text) {
  if (typeof text !== "string" || parseDate(text) === null) throw new Error(`${where}: "${text}" is not a date`);
}

/** The Gregorian "YYYY-MM-DD" of a Julian-calendar "YYYY-MM-DD" (years 1 and later). */
export function julianToGregorian(text) {
  const [year, month, day] = text.split("-").map(Number);
  const a = Math.floor((14 - month) / 12);
  const y = year + 4800 - a;
  const m = month + 12 * a - 3;
  const jdn = day + Math.floor((153 * m + 2) / 5) + 365 * y + Math.floor(y / 4) - 32083;
  const b0 = jdn + 32044;
  const b = Math.floor((4 * b0 + 3) / 146097);
  const c = b0 - Math.floor((146097 * b) / 4);
  const d = Math.floor((4 * c + 3) / 1461);
  const e = c - Math.floor((1461 * d) / 4);
  const mm = Math.floor((5 * e + 2) / 153);
  const outDay = e - Math.floor((153 * mm + 2) / 5) + 1;
  const outMonth = mm + 3 - 12 * Math.floor(mm / 10);
  const outYear = 100 * b + d - 4800 + Math.floor(mm / 10);
  const pad = (n, w) => String(n).padStart(w, "0");
  return `${pad(outYear, 4)}-${pad(outMonth, 2)}-${pad(outDay, 2)}`;
}
