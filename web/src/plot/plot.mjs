// @ts-check
// The parabola y = a·x² + b·x + c drawn under the console, from the
// program's own numbers (values.mjs): a, b and c as its reader read them,
// the roots and the vertex as it computes them, and every number shown in
// its text form. The curve between them is computed from a, b and c in
// doubles.
import { Case } from "../values/values.mjs";

/**
 * @typedef {import("../values/values.mjs").Solution} Solution
 * @typedef {import("../values/values.mjs").Root} Root
 * @typedef {import("../values/values.mjs").Vertex} Vertex
 * @typedef {(x: number) => string} Format
 * @typedef {{ value: number, label: string }} Tick
 * @typedef {{ left: number, right: number, top: number, bottom: number }} Box
 * @typedef {{ text: string, x: number, baseline: number, anchor: string,
 *   class?: string, centre?: number, tick?: Tick, near?: boolean }} Place
 *   where a label may go
 * @typedef {Place & { box: Box }} Label a label placed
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
/** @param {number} n @param {number} e */
export function tickLabel(n, e) {
  if (n === 0) return "0";
  let digits = String(Math.abs(n));
  while (digits.length > 1 && digits.endsWith("0")) {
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

// The curve: a line from b and c, a parabola from its vertex form
// a·(x − h)² + k with the program's vertex, which holds its shape at every
// zoom (a·x² + b·x + c in doubles turns to steps near a double root) and
// crosses the axis just as the program's case says.
/** @type {(a: number, b: number, c: number, vertex: Vertex | null) => (x: number) => number} */
const curve = (a, b, c, vertex) =>
  vertex ? (x) => a * (x - vertex.x) * (x - vertex.x) + vertex.y : (x) => a * x * x + b * x + c;

const largest = Number.MAX_VALUE;
const clampReal = (/** @type {number} */ v) => Math.min(largest, Math.max(-largest, v));

// Where v falls in [low, high] (low < high) as a fraction. Both ends are
// first scaled by a power of two, exactly, so that neither their
// difference overflows nor a window of subnormals rounds to nothing.
/** @param {number} low @param {number} high @returns {(v: number) => number} */
function fractionIn(low, high) {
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
function xWindow(xs, a, y) {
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
  if (!(half > 0)) half = 1;
  /** @type {[number, number]} */
  const window = [clampReal(at - half), clampReal(at + half)];
  // A half lost against a far larger feature: half the feature's size.
  return window[1] > window[0] ? window : [at - Math.abs(at) / 2, at + Math.abs(at) / 2];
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
function yRange(values, vertex) {
  let low = Math.min(0, ...values, ...(vertex ? [vertex.y] : []));
  let high = Math.max(0, ...values, ...(vertex ? [vertex.y] : []));
  if (!(high > low)) [low, high] = [-1, 1];
  const margin = (high / 2 - low / 2) * 0.4;
  return [clampReal(low - margin), clampReal(high + margin)];
}

/** @type {Record<string, string>} */
const entities = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
const escape = (/** @type {string} */ text) => String(text).replace(/[&<>"]/g, (c) => entities[c]);

// The picture's text: 13 px monospace, whose characters are 0.6 em wide in
// every font it names; a little more is counted, so that a box holds its
// text in any of them.
const charWidth = 8.2;
const gap = 3;
const textWidth = (/** @type {string} */ text) => [...text].length * charWidth;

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
const overlap = (p, q) =>
  p.left < q.right + gap &&
  q.left < p.right + gap &&
  p.top < q.bottom + gap &&
  q.top < p.bottom + gap;

/** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
const captions = {
  [Case.two]: "Η παραβολή τέμνει τον άξονα x στις δύο ρίζες.",
  [Case.double]: "Η παραβολή εφάπτεται του άξονα x στη διπλή ρίζα.",
  [Case.complex]: "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x.",
  [Case.linear]: "Η ευθεία y = b·x + c τέμνει τον άξονα x στη ρίζα.",
  [Case.impossible]: "Η ευθεία y = c είναι παράλληλη στον άξονα x: δεν τον τέμνει, καμία λύση.",
  [Case.indeterminate]: "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x: κάθε x είναι λύση.",
};

/** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
const exactly = {
  [Case.two]: "έχει δύο πραγματικές ρίζες",
  [Case.double]: "έχει μια διπλή ρίζα",
  [Case.complex]: "δεν έχει πραγματικές ρίζες",
};

// The picture for a run that reached the report, `width` CSS pixels wide,
// from the program's solution (values.mjs) and its number format: { svg,
// caption }, with svg null and a caption that says why when there is
// nothing to draw. A unit of the picture is a pixel, so that its text reads
// at the page's size on a phone as on a desktop. No coordinate is ever
// infinite or not a number, and every mark and label lies inside the
// picture, every label clear of the others.
/**
 * `view`, where the reader has zoomed or moved the picture: the x window to
 * show instead of the one the features choose. `exactKind`, the case of the
 * equation as typed, solved exactly, where the working knows it: where it
 * is not the program's, the caption says which the picture draws.
 * @param {import("../values/values.mjs").Solution} equation
 * @param {(x: number) => string} format
 * @param {{ x: [number, number] } | null} view
 * @param {import("../values/values.mjs").CaseName | null} exactKind
 */
export function plotEquation(
  equation,
  width = 640,
  format = String,
  view = null,
  exactKind = null,
) {
  const nothing = (/** @type {string} */ caption) => ({ svg: null, caption });
  const overflow = nothing(
    "Δεν σχεδιάζεται γράφημα: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.",
  );
  const { kind, a, b, c } = equation;
  if (![a, b, c].every(Number.isFinite)) {
    return nothing("Δεν σχεδιάζεται γράφημα: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.");
  }
  // No root line (a discriminant that is not a number), or roots that
  // overflowed.
  if (!(kind in captions)) return overflow;
  const roots = equation.complex ? [] : equation.roots;
  if (roots.some((root) => !Number.isFinite(root.value))) return overflow;
  const vertex = equation.vertex;
  if (vertex && !(Number.isFinite(vertex.x) && Number.isFinite(vertex.y))) return overflow;
  const drawn = plotPicture(equation, roots, width, format, view);
  if (drawn && exactKind !== null && exactKind !== kind && exactKind in exactly) {
    drawn.caption += ` Η εικόνα δείχνει την περίπτωση του προγράμματος· ακριβώς, η εξίσωση ${exactly[exactKind]}, όπως εξηγεί η λύση βήμα βήμα.`;
  }
  return drawn ?? overflow;
}

// A coordinate that is not a finite number ends the picture: plotEquation
// gives the sentence on overflow instead.
const notFinite = new Error("a coordinate that is not finite");
const at = (/** @type {number} */ v) => {
  if (!Number.isFinite(v)) throw notFinite;
  return (Math.round(v * 100) / 100).toString();
};

// The picture, or null when some coordinate is not finite after all.
/**
 * @param {Solution} equation @param {Root[]} roots @param {number} width @param {Format} format
 * @param {{ x: [number, number] } | null} view
 */
function plotPicture(equation, roots, width, format, view) {
  try {
    return drawing(equation, roots, width, format, view);
  } catch (error) {
    if (error === notFinite) return null;
    throw error;
  }
}

// The curve, sampled evenly across [xLow, xHigh] and at each feature
// exactly, so that it passes through the roots and the vertex as drawn:
// more points than the widest picture has pixels to tell.
/**
 * @param {(x: number) => number} y @param {number} xLow @param {number} xHigh
 * @param {number[]} features
 */
function sampled(y, xLow, xHigh, features) {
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
function frame(width, height, widestLabel, [xLow, xHigh], [yLow, yHigh]) {
  const left = Math.min(Math.max(40, widestLabel + 12), Math.round(width * 0.5));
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

// A placed label's markup. A tick's y is its value's line, moved down by
// 0.35 em to the baseline, so that the text stands centred on the line.
/** @param {Label} label */
function labelMarkup(label) {
  const y =
    label.centre === undefined
      ? `y="${at(label.baseline)}"`
      : `y="${at(label.centre)}" dy="0.35em"`;
  return `<text class="${label.class}" x="${at(label.x)}" ${y} text-anchor="${label.anchor}">${escape(label.text)}</text>`;
}

// The y ticks' labels, each where it has room among those before it.
/** @param {(Tick & { text: string })[]} yTicks @param {Frame} f */
function yTickLabels(yTicks, f) {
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
// the picture's edge goes.
/** @param {[number, number]} xSpan @param {Format} format @param {Frame} f */
function xTickLabels([xLow, xHigh], format, f) {
  /** @type {Label[]} */
  let chosen = [];
  const most = Math.min(8, Math.floor((f.area.right - f.area.left) / 40));
  for (let count = most; count >= 2; --count) {
    /** @type {Label[]} */
    const placed = [];
    let crowded = false;
    for (const tick of ticks(xLow, xHigh, count)) {
      const text = format(tick.value);
      const where = { text, x: f.px(tick.value), baseline: f.area.bottom + 16, anchor: "middle" };
      const box = textBox(text, where.x, where.baseline, where.anchor);
      if (!f.inPicture(box)) continue;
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
function allLabels(roots, features, yLabels, xLabels, format, f) {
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
function featurePlaces(intercept, text, vertex, f) {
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

// What the plot area clips: the grid at the ticks, the axes, the axis of
// symmetry, the curve, the y-intercept, the vertex and the roots.
/**
 * @param {{ points: number[], values: number[] }} samples
 * @param {{ x: Label[], y: Label[] }} ticksShown
 * @param {[number, number]} xSpan @param {Vertex | null} vertex @param {Root[]} roots
 * @param {number | null} intercept @param {Frame} f
 */
function plotted({ points, values }, ticksShown, xSpan, vertex, roots, intercept, f) {
  const { area, px, py } = f;
  /** @type {(kind: string, x: string) => string} */
  const vertical = (kind, x) =>
    `<line class="${kind}" x1="${x}" y1="${area.top}" x2="${x}" y2="${area.bottom}"/>`;
  /** @type {(kind: string, y: string) => string} */
  const horizontal = (kind, y) =>
    `<line class="${kind}" x1="${area.left}" y1="${y}" x2="${area.right}" y2="${y}"/>`;
  const inside = [
    ...ticksShown.x.map((label) => vertical("grid", at(px(tickOf(label).value)))),
    ...ticksShown.y.map((label) => horizontal("grid", at(py(tickOf(label).value)))),
    horizontal("axis", at(py(0))),
  ];
  if (xSpan[0] <= 0 && xSpan[1] >= 0) inside.push(vertical("axis", at(px(0))));
  if (vertex) inside.push(vertical("symmetry", at(px(vertex.x))));
  inside.push(`<path class="curve" d="${curvePath(points, values, f)}"/>`);
  if (intercept !== null) {
    inside.push(
      `<circle class="intercept" cx="${at(px(0))}" cy="${at(f.clampY(py(intercept)))}" r="4"/>`,
    );
  }
  if (vertex) {
    const [x, y] = [px(vertex.x), py(vertex.y)];
    inside.push(
      `<rect class="vertex" x="${at(x - 4)}" y="${at(y - 4)}" width="8" height="8" transform="rotate(45 ${at(x)} ${at(y)})"/>`,
    );
  }
  for (const root of roots) {
    inside.push(
      `<circle class="root" data-x="${escape(root.text)}" cx="${at(px(root.value))}" cy="${at(py(0))}" r="4.5"/>`,
    );
  }
  return inside.join("");
}

// A tick label's tick.
const tickOf = (/** @type {Label} */ label) => /** @type {Tick} */ (label.tick);

// The curve as a path, lifted where a value is not finite.
/** @param {number[]} points @param {number[]} values @param {Frame} f */
function curvePath(points, values, f) {
  let path = "";
  let pen = "M";
  points.forEach((x, i) => {
    if (!Number.isFinite(values[i])) {
      pen = "M";
      return;
    }
    path += `${pen}${at(f.px(x))} ${at(f.clampY(f.py(values[i])))}`;
    pen = "L";
  });
  return path;
}

// The caption: the case; features a pixel apart or closer, which cannot be
// told apart at this scale; the roots and the vertex as printed.
/**
 * @param {import("../values/values.mjs").CaseName} kind @param {Root[]} roots
 * @param {Vertex | null} vertex @param {string | null} intercept the y-intercept's label
 * @param {[number, number]} xSpan @param {Frame} f
 */
function captionOf(kind, roots, vertex, intercept, [xLow, xHigh], f) {
  /** @type {string[]} */
  const apart = [];
  /** @type {(p: number, q: number) => boolean} */
  const near = (p, q) => Math.abs(f.px(p) - f.px(q)) < 1.5;
  roots.forEach((root, i) => {
    if (root.value !== 0 && xLow <= 0 && xHigh >= 0 && near(root.value, 0)) {
      apart.push(`η ρίζα ${root.name} = ${root.text} δεν ξεχωρίζει από το 0`);
    }
    roots.slice(i + 1).forEach((other) => {
      if (other.value !== root.value && near(root.value, other.value)) {
        apart.push(`οι ρίζες ${root.name} και ${other.name} δεν ξεχωρίζουν μεταξύ τους`);
      }
    });
  });
  let caption = captions[kind] ?? "";
  if (apart.length > 0) caption += ` Σε αυτή την κλίμακα ${apart.join(" και ")}.`;
  const named = [
    ...roots.map((root) => `${root.name} = ${root.text}`),
    ...(vertex ? [`κορυφή στο (${vertex.xText}, ${vertex.yText})`] : []),
    ...(intercept !== null ? [`τομή με τον άξονα y στο ${intercept}`] : []),
  ];
  // A sentence of its own: without a root's name to lead it, «Κορυφή στο …».
  const list = named.join("· ");
  const first = roots.length > 0 ? list.slice(0, 1) : list.slice(0, 1).toUpperCase();
  if (named.length > 0) caption += ` ${first}${list.slice(1)}.`;
  return caption;
}

// The picture: its window, the sampled curve, the frame, the labels, the
// marks and the caption; null when too few of the curve's values are finite.
/**
 * @param {Solution} equation @param {Root[]} roots @param {number} width @param {Format} format
 * @param {{ x: [number, number] } | null} view
 */
function drawing({ kind, a, b, c, vertex }, roots, width, format, view) {
  const height = Math.round(Math.min(360, Math.max(220, width * 0.6)));
  const xs = [...roots.map((root) => root.value), ...(vertex ? [vertex.x] : [])];
  const y = curve(a, b, c, vertex);
  const xSpan = view?.x ?? withYAxis(xWindow(xs.length > 0 ? xs : [0], a, y));
  const curveSamples = sampled(y, xSpan[0], xSpan[1], xs);
  const finiteValues = curveSamples.values.filter(Number.isFinite);
  if (finiteValues.length < curveSamples.points.length / 2) return null;
  const ySpan = yRange(finiteValues, vertex);
  // The y tick labels first: the widest sets the left margin.
  const yTicks = ticks(ySpan[0], ySpan[1], 5).map((tick) => ({
    ...tick,
    text: format(tick.value),
  }));
  const widest = Math.max(0, ...yTicks.map((tick) => textWidth(tick.text)));
  const f = frame(width, height, widest, xSpan, ySpan);
  const ticksShown = { y: yTickLabels(yTicks, f), x: xTickLabels(xSpan, format, f) };
  const shownRoots = roots.filter((root) => root.value >= xSpan[0] && root.value <= xSpan[1]);
  const intercept = xSpan[0] <= 0 && xSpan[1] >= 0 && c >= ySpan[0] && c <= ySpan[1] ? c : null;
  const interceptText = intercept === null ? null : `(0, ${format(intercept)})`;
  const features = featurePlaces(intercept, interceptText, vertex, f);
  const labels = allLabels(shownRoots, features, ticksShown.y, ticksShown.x, format, f);
  const inside = plotted(curveSamples, ticksShown, xSpan, vertex, roots, intercept, f);
  const caption = captionOf(kind, roots, vertex, interceptText, xSpan, f);
  const title = a !== 0 ? "Η παραβολή y = a·x² + b·x + c" : "Η ευθεία y = b·x + c";
  const { area } = f;
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" ` +
    `data-window="${xSpan[0]} ${xSpan[1]}" ` +
    `aria-labelledby="plot-title plot-description">` +
    `<title id="plot-title">${escape(title)}</title>` +
    `<desc id="plot-description">${escape(caption)}</desc>` +
    `<clipPath id="plot-area"><rect x="${area.left}" y="${area.top}" width="${area.right - area.left}" height="${area.bottom - area.top}"/></clipPath>` +
    `<g clip-path="url(#plot-area)">${inside}</g>${labels.map(labelMarkup).join("")}` +
    `</svg>`;
  return { svg, caption, x: xSpan };
}
