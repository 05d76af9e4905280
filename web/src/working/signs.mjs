// @ts-check
// The sign of a·x² + b·x + c over ℝ, as the textbook tabulates it, and the
// four inequalities read off that table in interval notation.
//
// The sign is a list of the real roots in increasing order and the sign on
// each open interval between them (one more than the roots); at a root the
// value is 0. A constant has no roots and one sign for the whole line.
import { sign } from "../exact/rational.mjs";
import { Case } from "../values/values.mjs";
import { annotated, i, minus, n, o, row, words } from "./formula.mjs";

/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {"+" | "−" | "0"} Sign */
/**
 * @typedef {{ points: Formula[], pairs: Formula[], signs: Sign[] }} Signs
 * pairs: the points as an interval's ends write them, fractions where a
 * decimal comma would read as the interval's
 */
/** @typedef {">" | "≥" | "<" | "≤"} Relation */

/** @type {(s: number) => Sign} */
const signOf = (s) => (s > 0 ? "+" : s < 0 ? minus : "0");
/** @type {(s: Sign) => Sign} */
const flip = (s) => (s === "+" ? minus : s === minus ? "+" : "0");

/**
 * The roots in increasing order and the signs between them.
 * @param {{ a: import("../exact/rational.mjs").Rational, b: import("../exact/rational.mjs").Rational,
 *   c: import("../exact/rational.mjs").Rational, exact: import("./roots.mjs").Exact }} e
 * @returns {Signs}
 */
export function signsOf({ a, b, c, exact }) {
  const formulas = exact.roots.map((root) => root.formula);
  const pairs = exact.roots.map((root) => root.inPair);
  switch (exact.kind) {
    case Case.indeterminate:
    case Case.impossible:
      return { points: [], pairs: [], signs: [signOf(sign(c))] };
    case Case.linear: {
      const right = signOf(sign(b));
      return { points: formulas, pairs, signs: [flip(right), right] };
    }
    case Case.complex:
      return { points: [], pairs: [], signs: [signOf(sign(a))] };
    case Case.double:
      return { points: formulas, pairs, signs: [signOf(sign(a)), signOf(sign(a))] };
  }
  // x₁ = (−b − √Δ)/(2a) is the smaller root exactly when a > 0.
  const outside = signOf(sign(a));
  return {
    points: sign(a) > 0 ? formulas : [...formulas].reverse(),
    pairs: sign(a) > 0 ? pairs : [...pairs].reverse(),
    signs: [outside, flip(outside), outside],
  };
}

/** @type {Record<Relation, (s: Sign) => boolean>} */
const holds = {
  ">": (s) => s === "+",
  "≥": (s) => s !== minus,
  "<": (s) => s === minus,
  "≤": (s) => s !== "+",
};
export const relations = /** @type {Relation[]} */ (Object.keys(holds));

/** Whether a sign, −1, 0 or 1, holds a relation to 0. */
export const signHolds = (/** @type {number} */ s, /** @type {Relation} */ relation) =>
  relation === ">" ? s > 0 : relation === "≥" ? s >= 0 : relation === "<" ? s < 0 : s <= 0;

/**
 * Where the expression stands in the relation to 0: the runs of the line
 * that hold it, each from one end to the other, with whether each end is
 * included. The line is read as interval, root, interval, …, interval.
 * @param {Signs} signs @param {Relation} relation
 * @returns {{ from: number, to: number, fromClosed: boolean, toClosed: boolean }[]}
 * ends as indices into points, −1 for −∞ and points.length for +∞
 */
export function solutionRuns({ points, signs }, relation) {
  const parts = signs.flatMap((s, at) => (at < points.length ? [s, "0"] : [s]));
  return runsOf(parts.map((part) => holds[relation](/** @type {Sign} */ (part))));
}

/**
 * The runs of a line where something holds, given for each of its places
 * in order: interval, point, interval, …, interval.
 * @param {boolean[]} held
 * @returns {{ from: number, to: number, fromClosed: boolean, toClosed: boolean }[]}
 */
export function runsOf(held) {
  const runs = [];
  for (let at = 0; at < held.length;) {
    if (!held[at]) {
      at += 1;
      continue;
    }
    let end = at;
    while (end + 1 < held.length && held[end + 1]) end += 1;
    // Even places are intervals, bounded by the points either side; odd
    // places are the points themselves.
    runs.push({
      from: at % 2 === 0 ? at / 2 - 1 : (at - 1) / 2,
      fromClosed: at % 2 === 1,
      to: end % 2 === 0 ? end / 2 : (end - 1) / 2,
      toClosed: end % 2 === 1,
    });
    at = end + 1;
  }
  return runs;
}

/**
 * A sign as the table shows it, said as what it tells of f(x): a lone + or
 * − there is the sign of a value, not an operation.
 * @returns {Formula}
 */
export const signCell = (/** @type {Sign | "‖"} */ s) =>
  s === "0"
    ? n("0")
    : s === "‖"
      ? annotated(o(s), { intent: "_δεν-ορίζεται" })
      : annotated(o(s), { intent: s === "+" ? "_θετικό" : "_αρνητικό" });

export const minusInfinity = row(o(minus), i("∞"));
export const plusInfinity = row(o("+"), i("∞"));

/**
 * The solution of the expression's relation to 0, in the textbook's words
 * or as x ∈ a union of intervals.
 * @param {Signs} signs @param {Relation} relation @returns {Formula[]}
 */
export function solutionOf(signs, relation) {
  const { points } = signs;
  const runs = solutionRuns(signs, relation);
  const whole = (/** @type {typeof runs[number]} */ r) => r.from === -1 && r.to === points.length;
  if (runs.length === 0) return [words("αδύνατη στο ℝ")];
  if (runs.length === 1 && whole(runs[0]))
    return [words("αληθεύει για κάθε"), i("x"), o("∈"), i("ℝ")];
  if (runs.length === 1 && runs[0].from === runs[0].to) {
    return [i("x"), o("="), points[runs[0].from]];
  }
  // Everything but one root: x ≠ x₀.
  if (
    points.length === 1 &&
    runs.length === 2 &&
    runs[0].from === -1 &&
    runs[1].to === 1 &&
    !runs[0].toClosed
  ) {
    return [words("αληθεύει για κάθε"), i("x"), o("≠"), points[0]];
  }
  return [i("x"), o("∈"), ...unionOf(signs, runs)];
}

/**
 * The runs of the line as a union of intervals and points, as the book
 * writes a set: (−∞, 1) ∪ (1, 2] ∪ {3}.
 * @param {Signs} signs @param {ReturnType<typeof solutionRuns>} runs @returns {Formula[]}
 */
export function unionOf({ points, pairs }, runs) {
  const end = (/** @type {number} */ at) =>
    at < 0 ? minusInfinity : at >= points.length ? plusInfinity : pairs[at];
  const intervals = runs.map((r) =>
    r.from === r.to
      ? row(o("{"), pairs[r.from], o("}"))
      : annotated(
          row(
            o(r.fromClosed ? "[" : "("),
            annotated(end(r.from), { arg: "from" }),
            o(","),
            annotated(end(r.to), { arg: "to" }),
            o(r.toClosed ? "]" : ")"),
          ),
          { intent: `${intervalKind(r.fromClosed, r.toClosed)}($from,$to)` },
        ),
  );
  return intervals.flatMap((interval, at) => (at ? [o("∪"), interval] : [interval]));
}

/**
 * What an interval's brackets say, for a screen reader: (a, b) is open,
 * [a, b] closed, (a, b] open at a and closed at b.
 */
const intervalKind = (/** @type {boolean} */ fromClosed, /** @type {boolean} */ toClosed) =>
  `${fromClosed ? "closed" : "open"}${fromClosed === toClosed ? "" : toClosed ? "-closed" : "-open"}-interval`;

/**
 * The four inequalities, each with its solution: P(x) > 0 ⇔ x ∈ …, or in
 * words, P(x) < 0: αδύνατη στο ℝ.
 */
export function inequalitiesOf(/** @type {Signs} */ signs, /** @type {Formula} */ expression) {
  return relations.map((relation) => {
    const solution = solutionOf(signs, relation);
    return row(expression, o(relation), n("0"), o(solution[0].t === "s" ? ":" : "⇔"), ...solution);
  });
}
