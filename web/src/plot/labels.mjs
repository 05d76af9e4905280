// @ts-check
// The picture's labels, pure: each placed by one placer at the first of its
// places whose box is inside the picture and clear of the labels placed
// before it; the ticks' labels, the roots' (shortened where the printed
// digits have no room), the y-intercept's and the axis of symmetry's.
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

// The one label placer: the first of a label's places, each { text, x,
// baseline, anchor, class }, whose box is inside the picture and clear of
// every label in `taken`; the label, or null when none is.
/** @param {Place[]} places @param {Label[]} taken @param {Frame} f @returns {Label | null} */
function place(places, taken, f) {
  for (const where of places) {
    const box = textBox(where.text, where.x, where.baseline, where.anchor);
    if (f.inPicture(box) && taken.every((label) => !overlap(label.box, box))) {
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
// their root (by at most a quarter of their width) first.
/** @param {Root} root @param {string | null} short @param {Frame} f @returns {Place[]} */
function rootPlaces(root, short, f) {
  const texts = [`${root.name} = ${root.text}`];
  if (short !== null) texts.push(`${root.name} ≈ ${short}`);
  const x = Math.min(Math.max(f.px(root.value), f.area.left), f.area.right);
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
// symmetry's, each clear of the ticks' where it can be; a tick label in
// their way goes.
/**
 * @param {Root[]} roots @param {Place[][]} features @param {Label[]} yLabels
 * @param {Label[]} xLabels @param {Format} format @param {Frame} f
 */
export function allLabels(roots, features, yLabels, xLabels, format, f) {
  /** @type {Label[]} */
  const rootLabels = [];
  // The numbers already shown, which no root's shortened value may repeat.
  const taken = [...yLabels, ...xLabels].map((label) => label.text);
  taken.push(...roots.map((root) => root.text));
  for (const root of roots) {
    const short = shortened(root, taken, format);
    if (short !== null) taken.push(short);
    const places = rootPlaces(root, short, f);
    const label =
      place(places, [...rootLabels, ...yLabels, ...xLabels], f) ?? place(places, rootLabels, f);
    if (label) rootLabels.push(label);
  }
  for (const places of features) {
    const label =
      place(places, [...rootLabels, ...yLabels, ...xLabels], f) ?? place(places, rootLabels, f);
    if (label) rootLabels.push(label);
  }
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
    features.push(
      [
        [x + 8, y - 8, "start"],
        [x - 8, y - 8, "end"],
        [x + 8, y + 18, "start"],
        [x - 8, y + 18, "end"],
      ].map(([px, baseline, anchor]) => ({
        text,
        x: /** @type {number} */ (px),
        baseline: /** @type {number} */ (baseline),
        anchor: /** @type {string} */ (anchor),
        class: "label intercept",
      })),
    );
  }
  if (vertex) {
    const x = f.px(vertex.x);
    const text = `x = ${vertex.xText}`;
    features.push(
      [f.area.top + 12, f.area.bottom - 6].flatMap((baseline) => [
        { text, x: x + 6, baseline, anchor: "start", class: "label symmetry-label" },
        { text, x: x - 6, baseline, anchor: "end", class: "label symmetry-label" },
      ]),
    );
  }
  return features;
}

// A tick label's tick.
export const tickOf = (/** @type {Label} */ label) => /** @type {Tick} */ (label.tick);
