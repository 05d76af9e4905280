// @ts-check
// The picture's labels, pure: each placed by one placer at the first of its
// places whose box is inside the picture and clear of the labels placed
// before it and of the curve as drawn; the ticks' labels, the roots'
// (shortened where the printed digits have no room), the y-intercept's and
// the axis of symmetry's. A label with no such place is left out.
import { tickText, ticks } from "./scales.mjs";

/**
 * @typedef {import("../values/values.mjs").Root} Root
 * @typedef {import("../values/values.mjs").Vertex} Vertex
 * @typedef {(x: number) => string} Format
 * @typedef {import("./scales.mjs").Tick} Tick
 * @typedef {import("./scales.mjs").Box} Box
 * @typedef {import("./scales.mjs").Frame} Frame
 * @typedef {{ text: string, x: number, baseline: number, anchor: string,
 *   class?: string, centre?: number, tick?: Tick, near?: boolean }} Place
 *   where a label may go
 * @typedef {Place & { box: Box }} Label a label placed
 * @typedef {[number, number][]} Run points of the curve in pixels, joined by
 *   straight lines
 */

// The picture's text: 13 px monospace, whose characters are 0.6 em wide in
// every font it names; a little more is counted, so that a box holds its
// text in any of them.
const charWidth = 8.2;
const gap = 3;
export const textWidth = (/** @type {string} */ text) => [...text].length * charWidth;

// The box a text takes, written at (x, baseline) with an anchor.
/**
 * @param {string} text @param {number} x @param {number} baseline @param {string} anchor
 * @returns {Box}
 */
function textBox(text, x, baseline, anchor) {
  const width = textWidth(text);
  const left = anchor === "middle" ? x - width / 2 : anchor === "end" ? x - width : x;
  return { left, right: left + width, top: baseline - 11, bottom: baseline + 4 };
}
/** @type {(p: Box, q: Box) => boolean} */
export const overlap = (p, q) =>
  p.left < q.right + gap &&
  q.left < p.right + gap &&
  p.top < q.bottom + gap &&
  q.top < p.bottom + gap;

// Whether the curve as drawn, `runs` clipped to the plot area, comes
// within the gap of a box. Each of its lines, over the x range of the box
// and the gap, spans the heights between its ends there.
/** @param {Box} box @param {Run[]} runs @param {Box} area */
function crossesCurve(box, runs, area) {
  const near = {
    left: Math.max(box.left - gap, area.left),
    right: Math.min(box.right + gap, area.right),
    top: Math.max(box.top - gap, area.top),
    bottom: Math.min(box.bottom + gap, area.bottom),
  };
  if (near.left > near.right || near.top > near.bottom) return false;
  return runs.some((run) => {
    // The run's points go left to right: its lines over the box only.
    for (let i = Math.max(1, firstFrom(run, near.left)); i < run.length; ++i) {
      if (run[i - 1][0] > near.right) return false;
      if (lineMeets(run[i - 1], run[i], near)) return true;
    }
    return false;
  });
}

// The first of a run's points at x or right of it (their count where none is).
/** @param {Run} run @param {number} x */
function firstFrom(run, x) {
  let [low, high] = [0, run.length];
  while (low < high) {
    const middle = (low + high) >> 1;
    if (run[middle][0] < x) low = middle + 1;
    else high = middle;
  }
  return low;
}

// Whether the line from p to q (p left of q, or above it) meets a box.
/** @param {[number, number]} p @param {[number, number]} q @param {Box} box */
function lineMeets([px, py], [qx, qy], box) {
  if (qx < box.left || px > box.right) return false;
  const yAt = (/** @type {number} */ x) => py + ((qy - py) * (x - px)) / (qx - px);
  const [from, to] =
    qx === px ? [py, qy] : [yAt(Math.max(px, box.left)), yAt(Math.min(qx, box.right))];
  return Math.max(from, to) >= box.top && Math.min(from, to) <= box.bottom;
}

// The one label placer: the first of a label's places, each { text, x,
// baseline, anchor, class }, whose box is inside the picture and clear of
// every label in `taken` and of the curve; the label, or null when none is.
/**
 * @param {Place[]} places @param {Label[]} taken @param {Frame} f @param {Run[]} curve
 * @returns {Label | null}
 */
function place(places, taken, f, curve = []) {
  for (const where of places) {
    const box = textBox(where.text, where.x, where.baseline, where.anchor);
    if (
      f.inPicture(box) &&
      taken.every((label) => !overlap(label.box, box)) &&
      !crossesCurve(box, curve, f.area)
    ) {
      return { ...where, box };
    }
  }
  return null;
}

// The y ticks' labels, each where it has room among those before it.
/** @param {(Tick & { text: string })[]} yTicks @param {Frame} f */
export function yTickLabels(yTicks, f) {
  /** @type {Label[]} */
  const labels = [];
  for (const tick of yTicks) {
    const centre = f.py(tick.value);
    const where = {
      text: tick.text,
      x: f.area.left - 6,
      baseline: centre + 0.35 * 13,
      anchor: "end",
    };
    const label = place([{ ...where, centre, tick, class: "tick y" }], labels, f);
    if (label) labels.push(label);
  }
  return labels;
}

// As many x ticks as have room for their labels side by side; a label past
// the picture's edge, or on a y tick's label, goes.
/**
 * @param {[number, number]} xSpan @param {Format} format @param {Frame} f
 * @param {Label[]} yLabels
 */
export function xTickLabels([xLow, xHigh], format, f, yLabels = []) {
  /** @type {Label[]} */
  let chosen = [];
  const most = Math.min(8, Math.floor((f.area.right - f.area.left) / 40));
  for (let count = most; count >= 2; --count) {
    /** @type {Label[]} */
    const placed = [];
    let crowded = false;
    for (const tick of ticks(xLow, xHigh, count)) {
      const text = tickText(tick.value, format);
      const where = { text, x: f.px(tick.value), baseline: f.area.bottom + 16, anchor: "middle" };
      const box = textBox(text, where.x, where.baseline, where.anchor);
      if (!f.inPicture(box) || yLabels.some((label) => overlap(box, label.box))) continue;
      crowded ||= place([where], placed, f) === null;
      placed.push({ ...where, box, tick, class: "tick x" });
    }
    if (!crowded) {
      chosen = placed;
      if (placed.length >= 2) break;
    }
  }
  return chosen;
}

// A root label's places: the printed digits, else six significant digits
// after ≈ (the printed ones stand in the caption); below the axis, else
// above, else a row further; shifted sideways into the picture, those near
// their root (by at most a quarter of their width) first. Then, where the
// curve runs through all of those, beside the root: in the quarters round
// it that a curve through the root leaves free.
/** @param {Root} root @param {string | null} short @param {Frame} f @returns {Place[]} */
function rootPlaces(root, short, f) {
  const texts = [`${root.name} = ${root.text}`];
  if (short !== null) texts.push(`${root.name} ≈ ${short}`);
  const x = Math.min(Math.max(f.px(root.value), f.area.left), f.area.right);
  // Rows a label's height and the gap apart; in each, the printed digits,
  // then the fewer.
  const beside = [20, -10, 38, -28, 56, -46].flatMap((offset) =>
    texts.flatMap((text) =>
      [
        [x - 6, "end"],
        [x + 6, "start"],
      ].map(([at, anchor]) => ({
        text,
        x: /** @type {number} */ (at),
        baseline: f.py(0) + offset,
        anchor: /** @type {string} */ (anchor),
        class: "label",
      })),
    ),
  );
  return [...centredRootPlaces(texts, x, f), ...beside];
}

// A root label's places centred over it, those near it first.
/** @param {string[]} texts @param {number} x @param {Frame} f @returns {Place[]} */
function centredRootPlaces(texts, x, f) {
  return texts
    .flatMap((text) =>
      [20, -10, 36, -26].map((offset) => {
        const half = textWidth(text) / 2;
        const centre = Math.min(Math.max(x, half + 2), f.width - half - 2);
        const near = Math.abs(centre - x) <= half / 2;
        return {
          text,
          x: centre,
          baseline: f.py(0) + offset,
          anchor: "middle",
          class: "label",
          near,
        };
      }),
    )
    .sort((p, q) => Number(q.near) - Number(p.near));
}

// A root's value in fewer digits: six significant ones, or more where six
// would read as a number the picture shows already (a tick, the other
// root); null where only the printed digits tell it apart.
/** @param {Root} root @param {string[]} taken @param {Format} format */
function shortened(root, taken, format) {
  for (let digits = 6; digits < 17; digits += 1) {
    const short = format(Number(root.value.toPrecision(digits)));
    if (short === root.text) return null;
    if (!taken.includes(short)) return short;
  }
  return null;
}

// Every label: the roots' first, then the y-intercept's and the axis of
// symmetry's, each clear of the curve, and of the ticks' where it can be; a
// tick label in their way goes. (The ticks' labels stand in the margins,
// where the plot area's clip leaves no curve.)
/**
 * @param {Root[]} roots @param {Place[][]} features
 * @param {{ x: Label[], y: Label[] }} ticksShown @param {Run[]} curve the curve as drawn
 * @param {Format} format @param {Frame} f
 */
export function allLabels(roots, features, { x: xLabels, y: yLabels }, curve, format, f) {
  /** @type {Label[]} */
  const rootLabels = [];
  // The numbers already shown, which no root's shortened value may repeat.
  const taken = [...yLabels, ...xLabels].map((label) => label.text);
  taken.push(...roots.map((root) => root.text));
  const placed = (/** @type {Place[]} */ places) => {
    const label =
      place(places, [...rootLabels, ...yLabels, ...xLabels], f, curve) ??
      place(places, rootLabels, f, curve);
    if (label) rootLabels.push(label);
  };
  for (const root of roots) {
    const short = shortened(root, taken, format);
    if (short !== null) taken.push(short);
    placed(rootPlaces(root, short, f));
  }
  features.forEach(placed);
  const clear = (/** @type {Label} */ label) =>
    rootLabels.every((root) => !overlap(root.box, label.box));
  return [...rootLabels, ...yLabels.filter(clear), ...xLabels.filter(clear)];
}

// The places of the y-intercept's label, (0, c), beside its mark, and of
// the axis of symmetry's, x = −b/(2a) as the program computes it, at the
// top of its line.
/**
 * @param {number | null} intercept @param {string | null} text its label
 * @param {Vertex | null} vertex @param {Frame} f @returns {Place[][]}
 */
export function featurePlaces(intercept, text, vertex, f) {
  const features = [];
  if (intercept !== null && text !== null) {
    const [x, y] = [f.px(0), f.py(intercept)];
    // Beside the mark, right then left, above it then below; and, where
    // the curve passes close by it, right over or under it, or a row
    // further out.
    /** @type {(above: number, below: number) => [number, number, string][]} */
    const beside = (above, below) => [
      [x + 8, y + above, "start"],
      [x - 8, y + above, "end"],
      [x + 8, y + below, "start"],
      [x - 8, y + below, "end"],
    ];
    /** @type {(above: number, below: number) => [number, number, string][]} */
    const over = (above, below) => [
      [x, y + above, "middle"],
      [x, y + below, "middle"],
    ];
    features.push(
      [
        ...beside(-8, 18),
        ...over(-8, 18),
        ...beside(-26, 36),
        ...over(-26, 36),
        ...beside(-44, 54),
      ].map(([px, baseline, anchor]) => ({
        text,
        x: px,
        baseline,
        anchor,
        class: "label intercept",
      })),
    );
  }
  if (vertex) {
    const x = f.px(vertex.x);
    const text = `x = ${vertex.xText}`;
    features.push(
      // A row in from the top or the bottom, where the curve runs there.
      [f.area.top + 12, f.area.bottom - 6, f.area.top + 30, f.area.bottom - 24].flatMap(
        (baseline) => [
          { text, x: x + 6, baseline, anchor: "start", class: "label symmetry-label" },
          { text, x: x - 6, baseline, anchor: "end", class: "label symmetry-label" },
        ],
      ),
    );
  }
  return features;
}

// A tick label's tick.
export const tickOf = (/** @type {Label} */ label) => /** @type {Tick} */ (label.tick);
