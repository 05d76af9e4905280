// @ts-check
// The parabola y = a·x² + b·x + c drawn under the console, from the
// program's own numbers (values.mjs): a, b and c as its reader read them,
// the roots and the vertex as it computes them, and every number shown in
// its text form. The curve between them is computed from a, b and c in
// doubles.
// The window, the ticks and the frame are scales.mjs's, the labels'
// places labels.mjs's; here the picture is drawn: its SVG and its caption.
import { Case } from "../values/values.mjs";
import { curve, frame, sampled, tickText, ticks, withYAxis, xWindow, yRange } from "./scales.mjs";
import {
  allLabels,
  featurePlaces,
  textWidth,
  tickOf,
  xTickLabels,
  yTickLabels,
} from "./labels.mjs";

/**
 * @typedef {import("../values/values.mjs").Solution} Solution
 * @typedef {import("../values/values.mjs").Root} Root
 * @typedef {import("../values/values.mjs").Vertex} Vertex
 * @typedef {(x: number) => string} Format
 * @typedef {import("./scales.mjs").Frame} Frame
 * @typedef {import("./labels.mjs").Label} Label
 * @typedef {import("./labels.mjs").Run} Run
 */

/** @type {Record<string, string>} */
const entities = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" };
export const escape = (/** @type {string} */ text) =>
  String(text).replace(/[&<>"]/g, (c) => entities[c]);

/** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
const captions = {
  [Case.two]: "Η παραβολή τέμνει τον άξονα x′x στις δύο ρίζες.",
  [Case.double]: "Η παραβολή εφάπτεται του άξονα x′x στη διπλή ρίζα.",
  [Case.complex]: "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x′x.",
  [Case.linear]: "Η ευθεία y = βx + γ τέμνει τον άξονα x′x στη ρίζα.",
  [Case.impossible]: "Η ευθεία y = γ είναι παράλληλη στον άξονα x′x: δεν τον τέμνει, καμία λύση.",
  [Case.indeterminate]: "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x′x: κάθε x ∈ ℝ είναι λύση.",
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
// picture, every label clear of the others and of the curve.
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
    "Δεν σχεδιάζεται γραφική παράσταση: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.",
  );
  const { kind, a, b, c } = equation;
  if (![a, b, c].every(Number.isFinite)) {
    return nothing(
      "Δεν σχεδιάζεται γραφική παράσταση: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.",
    );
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
    drawn.caption += ` Η εικόνα δείχνει την περίπτωση του προγράμματος· με ακριβείς πράξεις η εξίσωση ${exactly[exactKind]}, όπως εξηγεί η λύση βήμα βήμα.`;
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

// What the plot area clips: the grid at the ticks, the axes, the axis of
// symmetry, the curve, the y-intercept, the vertex and the roots.
/**
 * @param {Run[]} runs the curve as drawn
 * @param {{ x: Label[], y: Label[] }} ticksShown
 * @param {[number, number]} xSpan @param {Vertex | null} vertex @param {Root[]} roots
 * @param {number | null} intercept @param {Frame} f
 */
function plotted(runs, ticksShown, xSpan, vertex, roots, intercept, f) {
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
  inside.push(`<path class="curve" d="${curvePath(runs)}"/>`);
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

// The curve as drawn: its points in pixels, as the path writes them, in
// runs, the pen lifted between them where a value is not finite.
/** @param {number[]} points @param {number[]} values @param {Frame} f @returns {Run[]} */
function drawnRuns(points, values, f) {
  /** @type {Run[]} */
  const runs = [];
  let pen = "M";
  points.forEach((x, i) => {
    if (!Number.isFinite(values[i])) {
      pen = "M";
      return;
    }
    if (pen === "M") runs.push([]);
    runs[runs.length - 1].push([Number(at(f.px(x))), Number(at(f.clampY(f.py(values[i]))))]);
    pen = "L";
  });
  return runs;
}

// The curve as a path: a move to each run's first point, a line to the rest.
/** @param {Run[]} runs */
const curvePath = (runs) =>
  runs.map((run) => run.map(([x, y], i) => `${i === 0 ? "M" : "L"}${x} ${y}`).join("")).join("");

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
    ...(intercept !== null ? [`τομή με τον άξονα y′y στο ${intercept}`] : []),
  ];
  // A sentence of its own: without a root's name to lead it, «Κορυφή στο …».
  const list = named.join("· ");
  const first = roots.length > 0 ? list.slice(0, 1) : list.slice(0, 1).toUpperCase();
  if (named.length > 0) caption += ` ${first}${list.slice(1)}.`;
  return caption;
}

/** A coordinate's text, without the sign of a zero. */
const withoutZeroSign = (/** @type {number} */ x, /** @type {string} */ text) =>
  Object.is(x, -0) ? text.replace(/^-/, "") : text;

// The picture: its window, the sampled curve, the frame, the labels, the
// marks and the caption; null when too few of the curve's values are finite.
// The vertex's −0 (−b/(2a) with b = 0 and a > 0) is the point 0, and the
// console never prints it: caption and label show it as 0.0, as the working
// writes K(0, …).
/**
 * @param {Solution} equation @param {Root[]} roots @param {number} width @param {Format} format
 * @param {{ x: [number, number] } | null} view
 */
function drawing({ kind, a, b, c, vertex: computed }, roots, width, format, view) {
  const vertex = computed && {
    ...computed,
    xText: withoutZeroSign(computed.x, computed.xText),
    yText: withoutZeroSign(computed.y, computed.yText),
  };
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
    text: tickText(tick.value, format),
  }));
  const widest = Math.max(0, ...yTicks.map((tick) => textWidth(tick.text)));
  const f = frame(width, height, widest, xSpan, ySpan);
  const yLabels = yTickLabels(yTicks, f);
  const ticksShown = { y: yLabels, x: xTickLabels(xSpan, format, f, yLabels) };
  const shownRoots = roots.filter((root) => root.value >= xSpan[0] && root.value <= xSpan[1]);
  const intercept = xSpan[0] <= 0 && xSpan[1] >= 0 && c >= ySpan[0] && c <= ySpan[1] ? c : null;
  const interceptText = intercept === null ? null : `(0, ${format(intercept)})`;
  const features = featurePlaces(intercept, interceptText, vertex, f);
  const runs = drawnRuns(curveSamples.points, curveSamples.values, f);
  const labels = allLabels(shownRoots, features, ticksShown, runs, format, f);
  const inside = plotted(runs, ticksShown, xSpan, vertex, roots, intercept, f);
  const caption = captionOf(kind, roots, vertex, interceptText, xSpan, f);
  const title = a !== 0 ? "Η παραβολή y = αx² + βx + γ" : "Η ευθεία y = βx + γ";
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
  return { svg, caption, x: xSpan, points: keyPoints(roots, vertex, c, format) };
}

/**
 * The picture's key points, as a table beside its caption tells them to a
 * reader who does not see the picture: each root, the vertex, the
 * y-intercept and the axis of symmetry, with the program's numbers.
 * @param {Root[]} roots @param {Vertex | null} vertex @param {number} c @param {Format} format
 * @returns {[string, string][]}
 */
function keyPoints(roots, vertex, c, format) {
  return [
    ...roots.map((root) => /** @type {[string, string]} */ ([`Ρίζα ${root.name}`, root.text])),
    ...(vertex
      ? /** @type {[string, string][]} */ ([
          ["Κορυφή", `(${vertex.xText}, ${vertex.yText})`],
          ["Άξονας συμμετρίας", `x = ${vertex.xText}`],
        ])
      : []),
    ["Τομή με τον άξονα y′y", `(0, ${format(c)})`],
  ];
}
