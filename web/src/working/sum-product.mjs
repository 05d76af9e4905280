// @ts-check
// What the roots' sum S and product P tell without the roots themselves,
// as the book asks it of an equation with two real roots: their signs, and
// whether they are opposite or reciprocal.
import { div, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { sqrtRational } from "../exact/square-roots.mjs";
import { Case } from "../values/values.mjs";
import { frac, i, linearText, minus, n, o, row, sqrt, subscript, sup } from "./formula.mjs";
import { equationFormula, numberOf, sentenceText, surdOf } from "./numbers.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./formula.mjs").Formula} Formula */

/** S = −β/α and P = γ/α. */
export function vietaOf(/** @type {{ a: Rational, b: Rational, c: Rational }} */ { a, b, c }) {
  return { s: div(neg(b), a), p: div(c, a) };
}

/**
 * The signs of two real and unequal roots, from S and P, in the book's
 * words: P < 0, opposite signs (the larger in absolute value the one of S's
 * sign); P > 0, one sign, S's; P = 0, a root 0 and the other S. Then S = 0,
 * opposite roots; P = 1, reciprocal ones.
 * @param {{ s: Rational, p: Rational }} vieta @param {boolean} decimal
 * @returns {string}
 */
export function signsFromVieta({ s, p }, decimal) {
  const one = rational(1n);
  if (isZero(p)) {
    return `αφού P = 0, η μία ρίζα είναι 0 και η άλλη ίση με S = ${linearText(numberOf(s, decimal))}`;
  }
  if (sign(p) < 0) {
    const larger =
      sign(s) > 0
        ? " και, αφού S > 0, μεγαλύτερη απόλυτη τιμή έχει η θετική"
        : sign(s) < 0
          ? " και, αφού S < 0, μεγαλύτερη απόλυτη τιμή έχει η αρνητική"
          : "";
    const opposite = isZero(s) ? "· αφού και S = 0, είναι αντίθετες" : "";
    return `αφού P < 0, οι ρίζες είναι ετερόσημες${larger}${opposite}`;
  }
  const both = sign(s) > 0 ? "θετικές, αφού S > 0" : "αρνητικές, αφού S < 0";
  const reciprocal = isZero(sub(p, one)) ? "· αφού P = 1, είναι αντίστροφες" : "";
  return `αφού Δ > 0 και P > 0, οι ρίζες είναι ομόσημες, και οι δύο ${both}${reciprocal}`;
}

/**
 * The step, for an equation with two real and unequal roots.
 * @param {{ a: Rational, b: Rational, c: Rational, decimal?: boolean,
 *   exact: import("./roots.mjs").Exact }} e
 * @returns {import("./steps.mjs").Step | null}
 */
export function rootSigns(e) {
  if (e.exact.kind !== Case.two) return null;
  const told = signsFromVieta(vietaOf(e), Boolean(e.decimal));
  return {
    text: `Χωρίς να λύσουμε την εξίσωση, από τα S και P βρίσκουμε τα πρόσημα των ριζών: ${told}.`,
    formulas: [],
  };
}

const first = subscript(i("x"), n("1"));
const second = subscript(i("x"), n("2"));
const S = i("S");
const P = i("P");
/** Numbers multiplied, as the book writes them, with a dot between each two. */
const times = (/** @type {Formula[]} */ ...parts) =>
  parts.flatMap((part, at) => (at ? [o("·"), part] : [part]));

/** The numbers put in, then the value, which is one formula where they are the same. */
const worked = (/** @type {Formula} */ put, /** @type {Formula} */ result) =>
  linearText(put) === linearText(result) ? [result] : [put, o("="), result];

/** A value put into a formula: in parentheses where negative or a fraction, as (−3)² and (1/2)². */
function putIn(/** @type {Rational} */ x, /** @type {boolean} */ decimal) {
  const value = numberOf(x, decimal);
  return sign(x) < 0 || value.t === "frac" ? row(o("("), value, o(")")) : value;
}

/**
 * The roots' symmetric expressions the book asks for without the roots,
 * each by S and P: x₁² + x₂² = S² − 2P, 1/x₁ + 1/x₂ = S/P (P ≠ 0),
 * (x₁ − x₂)² = S² − 4P, x₁³ + x₂³ = S³ − 3SP, and with real roots
 * |x₁ − x₂| = √(S² − 4P); the numbers put in, and the value.
 * @param {{ s: Rational, p: Rational }} vieta @param {boolean} real @param {boolean} decimal
 * @returns {Formula[]}
 */
export function expressionsOf({ s, p }, real, decimal) {
  const [sIn, pIn] = [putIn(s, decimal), putIn(p, decimal)];
  const two = n("2");
  const sq = (/** @type {Formula} */ f) => sup(f, two);
  const value = (/** @type {Rational} */ x) => numberOf(x, decimal);
  const squares = sub(mul(s, s), mul(rational(2n), p));
  const gap = sub(mul(s, s), mul(rational(4n), p));
  const cubes = sub(mul(mul(s, s), s), mul(rational(3n), mul(s, p)));
  const lines = [
    row(
      sq(first),
      o("+"),
      sq(second),
      o("="),
      sq(S),
      o(minus),
      two,
      P,
      o("="),
      sq(sIn),
      o(minus),
      ...times(two, pIn),
      o("="),
      value(squares),
    ),
    ...(isZero(p)
      ? []
      : [
          row(
            frac(n("1"), first),
            o("+"),
            frac(n("1"), second),
            o("="),
            frac(S, P),
            o("="),
            ...worked(frac(value(s), value(p)), value(div(s, p))),
          ),
        ]),
    row(
      sq(row(o("("), first, o(minus), second, o(")"))),
      o("="),
      sq(S),
      o(minus),
      n("4"),
      P,
      o("="),
      sq(sIn),
      o(minus),
      ...times(n("4"), pIn),
      o("="),
      value(gap),
    ),
    row(
      sup(first, n("3")),
      o("+"),
      sup(second, n("3")),
      o("="),
      sup(S, n("3")),
      o(minus),
      n("3"),
      S,
      P,
      o("="),
      sup(sIn, n("3")),
      o(minus),
      ...times(n("3"), sIn, pIn),
      o("="),
      value(cubes),
    ),
  ];
  if (real) {
    const { q, r } = sqrtRational(gap);
    lines.push(
      row(
        o("|"),
        first,
        o(minus),
        second,
        o("|"),
        o("="),
        sqrt(row(sq(S), o(minus), n("4"), P)),
        o("="),
        sqrt(value(gap)),
        o("="),
        surdOf(rational(0n), q, r, false, decimal),
      ),
    );
  }
  return lines;
}

/**
 * The step of the expressions, for an equation with two roots, real or in
 * ℂ: a question the book asks, kept folded until it is opened.
 * @param {{ a: Rational, b: Rational, c: Rational, decimal?: boolean,
 *   exact: import("./roots.mjs").Exact }} e
 * @returns {import("./steps.mjs").Step | null}
 */
export function expressions(e) {
  if (e.exact.kind !== Case.two && e.exact.kind !== Case.complex) return null;
  return {
    text: `Παραστάσεις των ριζών${e.exact.kind === Case.complex ? " στο ℂ" : ""} με τα S και P, χωρίς να λύσουμε την εξίσωση`,
    formulas: expressionsOf(vietaOf(e), e.exact.kind === Case.two, Boolean(e.decimal)),
    folded: true,
  };
}

/**
 * Two numbers asked for by their sum and product: the roots found, equal
 * for a double root, or none in ℝ where Δ < 0.
 * @param {{ sumProduct?: { s: Rational, p: Rational, roots?: Rational[] }, decimal?: boolean,
 *   texts: { a: string, b: string, c: string }, exact: import("./roots.mjs").Exact }} e
 * @returns {import("./steps.mjs").Step | null}
 */
export function theNumbers(e) {
  if (!e.sumProduct) return null;
  const said = (/** @type {Rational} */ x) => linearText(numberOf(x, Boolean(e.decimal)));
  const { s, p } = e.sumProduct;
  /** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
  const told = {
    [Case.two]: `Οι ζητούμενοι αριθμοί είναι οι ρίζες, ${e.exact.roots.map((root) => `το ${root.text}`).join(" και ")}.`,
    [Case.double]: `Οι ζητούμενοι αριθμοί είναι ίσοι: και οι δύο ίσοι με ${e.exact.roots[0]?.text}.`,
    [Case.complex]: `Αφού Δ < 0, δεν υπάρχουν πραγματικοί αριθμοί με άθροισμα ${said(s)} και γινόμενο ${said(p)}.`,
  };
  // Asked for by its roots: the equation is the answer, and its roots check it.
  if (e.sumProduct.roots) {
    const [x1, x2] = e.sumProduct.roots.map(said);
    const equation = sentenceText(equationFormula(e.texts));
    return {
      text: `Η ζητούμενη εξίσωση είναι η ${equation}, και οι ρίζες της είναι πράγματι οι ${x1} και ${x2}.`,
      formulas: [],
    };
  }
  const text = told[e.exact.kind];
  return text ? { text, formulas: [] } : null;
}
