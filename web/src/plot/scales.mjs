// @ts-check
// The picture's scales, pure: the x window the features choose and the y
// range the curve takes, the ticks at round values and their labels, the
// curve sampled, and the frame that maps values to pixels. No coordinate
// they give is infinite or not a number.

/**
 * @typedef {import("../values/values.mjs").Vertex} Vertex
 * @typedef {{ value: number, label: string }} Tick
 * @typedef {{ left: number, right: number, top: number, bottom: number }} Box
 * @typedef {ReturnType<typeof frame>} Frame
 */

// Ticks at round values, 1, 2 or 5 times a power of ten, about `count`
// across [low, high]; none where the window is narrower than its values'
// precision.
/** @param {number} low @param {number} high @returns {Tick[]} */
export function ticks(low, high, count = 6) {
  // An empty, reversed or endless span gives a step (0, NaN, ∞) whose
  // multiples are not safe integers below: no ticks.
  const rough = high / count - low / count;
  let power = Math.floor(Math.log10(rough));
  let unit = 10 ** power;
  let multiple = [1, 2, 5, 10].find((m) => m * unit >= rough * 0.999999) ?? 10;
  if (multiple === 10) {
    multiple = 1;
    power += 1;
    unit = 10 ** power;
  }
  const step = multiple * unit;
  const first = Math.ceil(low / step);
  const last = Math.floor(high / step);
  if (!Number.isSafeInteger(first) || !Number.isSafeInteger(last) || last - first > 4 * count) {
    return [];
  }
  const list = [];
  for (let k = first; k <= last; ++k) {
    // The value is the double nearest the exact decimal, not k·step with
    // its rounding.
    const label = tickLabel(k * multiple, power);
    list.push({ value: Number(label), label });
  }
  return list;
}

// n·10^e written compactly: positional for modest sizes, else d.ddeN.
/**
 * A tick's label as the book writes a number: the decimal comma, a true
 * minus and no ".0" (0,25, −0,25, 2); a number in the exponent form as the
 * program writes it, whole (-2.5e-05). The labels of the roots and the vertex, the program's own
 * values, keep its form.
 */
export function tickText(/** @type {number} */ x, /** @type {(x: number) => string} */ format) {
  const text = format(x === 0 ? 0 : x);
  // The exponent form stays the program's whole, not half the book's.
  if (/e/.test(text)) return text;
  return text.replace(/\.0$/, "").replace(/^-/, "−").replace(".", ",");
}

/** @param {number} n @param {number} e */
export function tickLabel(n, e) {
  if (n === 0) return "0";
  let digits = String(Math.abs(n));
  // n is not 0: its leading digit ends the stripping.
  while (digits.endsWith("0")) {
    digits = digits.slice(0, -1);
    e += 1;
  }
  const sign = n < 0 ? "-" : "";
  const exponent = e + digits.length - 1; // of the leading digit
  if (exponent >= -4 && exponent < 7) {
    if (e >= 0) return sign + digits + "0".repeat(e);
    const padded = digits.padStart(-e + 1, "0");
    return `${sign}${padded.slice(0, padded.length + e)}.${padded.slice(padded.length + e)}`;
  }
  const mantissa = digits.length > 1 ? `${digits[0]}.${digits.slice(1)}` : digits;
  return `${sign}${mantissa}e${exponent}`;
}

// The curve: a line from b and c (the program gives a vertex exactly when
// a is not 0), a parabola from its vertex form a·(x − h)² + k with the
// program's vertex, which holds its shape at every zoom (a·x² + b·x + c in
// doubles turns to steps near a double root) and crosses the axis just as
// the program's case says.
/** @type {(a: number, b: number, c: number, vertex: Vertex | null) => (x: number) => number} */
export const curve = (a, b, c, vertex) =>
  vertex ? (x) => a * (x - vertex.x) * (x - vertex.x) + vertex.y : (x) => b * x + c;

const largest = Number.MAX_VALUE;
export const clampReal = (/** @type {number} */ v) => Math.min(largest, Math.max(-largest, v));

// Where v falls in [low, high] (low < high) as a fraction. Both ends are
// first scaled by a power of two, exactly, so that neither their
// difference overflows nor a window of subnormals rounds to nothing.
/** @param {number} low @param {number} high @returns {(v: number) => number} */
export function fractionIn(low, high) {
  const size = Math.max(Math.abs(low), Math.abs(high));
  const power = -Math.floor(Math.log2(size));
  // 2^power in two factors: 2^1074 is past the largest double.
  const [first, second] = [2 ** Math.trunc(power / 2), 2 ** (power - Math.trunc(power / 2))];
  const scaled = (/** @type {number} */ v) => v * first * second;
  const [from, span] = [scaled(low), scaled(high) - scaled(low)];
  return (v) => (scaled(v) - from) / span;
}

// The x window: the features with a margin, or, around a single feature, a
// width that shows the curve's shape; always low < high, both finite.
/**
 * @param {number[]} xs @param {number} a @param {(x: number) => number} y
 * @returns {[number, number]}
 */
export function xWindow(xs, a, y) {
  const low = Math.min(...xs);
  const high = Math.max(...xs);
  if (high > low) {
    const margin = (high / 2 - low / 2) * 0.5;
    return [clampReal(low - margin), clampReal(high + margin)];
  }
  const at = low;
  let half = Math.abs(at) / 2;
  if (a !== 0) {
    // Far enough that the curve rises from its vertex by as much again.
    const rise = Math.abs(y(at));
    const wide = (Math.sqrt(rise) / Math.sqrt(Math.abs(a))) * 1.5;
    half = Math.max(half, Number.isFinite(wide) ? wide : largest);
  }
  // Half is at least half the feature's size, or 1 at 0: at ± half never
  // rounds back to at, and the two ends never clamp to one.
  if (!(half > 0)) half = 1;
  return [clampReal(at - half), clampReal(at + half)];
}

// The window widened to show the y-axis, and so the y-intercept, where
// that takes at most twice its width again: features far from 0 keep a
// window of their own.
/** @param {[number, number]} window @returns {[number, number]} */
export function withYAxis([low, high]) {
  const width = high / 2 - low / 2;
  if (low > 0 && low / 2 <= width) return [-0.15 * width, high];
  if (high < 0 && -high / 2 <= width) return [low, 0.15 * width];
  return [low, high];
}

// The y range: zero (the x-axis), the curve and the vertex, with a margin.
/** @param {number[]} values @param {Vertex | null} vertex @returns {[number, number]} */
export function yRange(values, vertex) {
  let low = Math.min(0, ...values, ...(vertex ? [vertex.y] : []));
  let high = Math.max(0, ...values, ...(vertex ? [vertex.y] : []));
  if (!(high > low)) [low, high] = [-1, 1];
  const margin = (high / 2 - low / 2) * 0.4;
  return [clampReal(low - margin), clampReal(high + margin)];
}

// The curve, sampled evenly across [xLow, xHigh] and at each feature
// exactly, so that it passes through the roots and the vertex as drawn:
// more points than the widest picture has pixels to tell.
/**
 * @param {(x: number) => number} y @param {number} xLow @param {number} xHigh
 * @param {number[]} features
 */
export function sampled(y, xLow, xHigh, features) {
  const samples = 480;
  const points = [];
  for (let i = 0; i <= samples; ++i) {
    const t = i / samples;
    points.push(clampReal(xLow * (1 - t) + xHigh * t));
  }
  points.push(...features.filter((x) => x > xLow && x < xHigh));
  points.sort((p, q) => p - q);
  return { points, values: points.map(y) };
}

// The plot area inside a picture of width × height, its left margin room
// for the widest y label, and the maps from values to pixels.
/**
 * @param {number} width @param {number} height @param {number} widestLabel
 * @param {[number, number]} xSpan @param {[number, number]} ySpan
 */
export function frame(width, height, widestLabel, [xLow, xHigh], [yLow, yHigh]) {
  const left = Math.round(Math.min(Math.max(40, widestLabel + 12), width * 0.5));
  const area = { left, right: width - 16, top: 16, bottom: height - 36 };
  const xAt = fractionIn(xLow, xHigh);
  const yAt = fractionIn(yLow, yHigh);
  return {
    width,
    height,
    area,
    px: (/** @type {number} */ x) => area.left + xAt(x) * (area.right - area.left),
    py: (/** @type {number} */ v) => area.bottom - yAt(v) * (area.bottom - area.top),
    // Off the area by far stays just off it, where the clip hides it.
    clampY: (/** @type {number} */ v) => Math.min(Math.max(v, area.top - 50), area.bottom + 50),
    inPicture: (/** @type {Box} */ box) =>
      box.left >= 1 && box.right <= width - 1 && box.top >= 1 && box.bottom <= height - 1,
  };
}
