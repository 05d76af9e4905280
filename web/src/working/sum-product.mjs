// @ts-check
// What the roots' sum S and product P tell without the roots themselves,
// as the book asks it of an equation with two real roots: their signs, and
// whether they are opposite or reciprocal.
import { add, div, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { sqrtRational } from "../exact/square-roots.mjs";
import { Case } from "../values/values.mjs";
import { frac, i, linearText, minus, n, o, row, sqrt, subscript, sup } from "./formula.mjs";
import {
  constantTerm,
  plusTerms,
  readRootsExpression,
  timesTerms,
} from "../equation/roots-expression.mjs";
import { equationFormula, numberOf, sentenceText, surdOf } from "./numbers.mjs";
import { eachOnce } from "./parameter-formulas.mjs";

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

export const first = subscript(i("x"), n("1"));
export const second = subscript(i("x"), n("2"));
export const S = i("S");
export const P = i("P");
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
    const [one, other] = e.sumProduct.roots.map(said);
    const equation = sentenceText(equationFormula(e.texts));
    return {
      text:
        one === other
          ? `Άρα μια ζητούμενη εξίσωση είναι η ${equation}· πράγματι, έχει διπλή ρίζα το ${one}.`
          : `Άρα μια ζητούμενη εξίσωση είναι η ${equation}· πράγματι, έχει ρίζες τους αριθμούς ${one} και ${other}.`,
      formulas: [],
    };
  }
  const text = told[e.exact.kind];
  return text ? { text, formulas: [] } : null;
}

/**
 * A symmetric polynomial in x₁, x₂ as one in S = x₁ + x₂ and P = x₁x₂, by
 * taking off its leading monomial x₁ⁱx₂ʲ (i ≥ j) as S^(i−j)·P^j, again and
 * again; null where it is not symmetric.
 * @param {import("../equation/roots-expression.mjs").Polynomial2} p
 * @returns {import("../equation/roots-expression.mjs").Polynomial2 | null} the coefficient of SᵃPᵇ at "a,b"
 */
export function bySumAndProduct(p) {
  for (const [key, c] of p) {
    const [i, j] = key.split(",");
    const mirror = p.get(`${j},${i}`);
    if (!mirror || mirror.n * c.d !== c.n * mirror.d) return null;
  }
  const sum = new Map([
    ["1,0", rational(1n)],
    ["0,1", rational(1n)],
  ]);
  const product = new Map([["1,1", rational(1n)]]);
  /** @type {import("../equation/roots-expression.mjs").Polynomial2} */
  let result = new Map();
  let rest = new Map(p);
  while (rest.size) {
    // The leading monomial: the highest degree, then the highest power of x₁.
    const [key, c] = [...rest].sort(([k1], [k2]) => {
      const [a1, b1] = k1.split(",").map(Number);
      const [a2, b2] = k2.split(",").map(Number);
      return a2 + b2 - (a1 + b1) || a2 - a1;
    })[0];
    const [i, j] = key.split(",").map(Number);
    result = plusTerms(result, new Map([[`${i - j},${j}`, c]]));
    let taken = constantTerm(c);
    for (let k = 0; k < i - j; k += 1) taken = timesTerms(taken, sum);
    for (let k = 0; k < j; k += 1) taken = timesTerms(taken, product);
    rest = plusTerms(rest, timesTerms(taken, constantTerm(rational(-1n))));
  }
  return result;
}

/**
 * cᵢ·uᵃ·vᵇ summed, highest first by `weight`, as the book writes it: S² −
 * 2P, x₁² + x₂²; with `dots`, a dot between the factors (numbers put in).
 * @param {import("../equation/roots-expression.mjs").Polynomial2} p
 * @param {[Formula, Formula]} letters @param {(a: number, b: number) => number} weight
 * @returns {Formula}
 */
export function monomialsFormula(p, [u, v], weight, dots = false) {
  const terms = [...p].sort(([k1], [k2]) => {
    const [a1, b1] = k1.split(",").map(Number);
    const [a2, b2] = k2.split(",").map(Number);
    return weight(a2, b2) - weight(a1, b1) || a2 - a1;
  });
  /** @type {Formula[]} */
  const parts = [];
  terms.forEach(([key, c], at) => {
    const [a, b] = key.split(",").map(Number);
    const magnitude = sign(c) < 0 ? neg(c) : c;
    const powers = [
      ...(a ? [a > 1 ? sup(u, n(String(a))) : u] : []),
      ...(b ? [b > 1 ? sup(v, n(String(b))) : v] : []),
    ];
    const unit = magnitude.n === magnitude.d && powers.length > 0;
    const factors = [...(unit ? [] : [numberOf(magnitude)]), ...powers];
    parts.push(...(at ? [o(sign(c) < 0 ? minus : "+")] : sign(c) < 0 ? [o(minus)] : []));
    parts.push(...(dots ? factors.flatMap((f, k) => (k ? [o("·"), f] : [f])) : factors));
  });
  return parts.length ? row(...parts) : n("0");
}

/** The value of cᵢ·Sᵃ·Pᵇ summed at the numbers S and P. */
function valueOfSp(
  /** @type {import("../equation/roots-expression.mjs").Polynomial2} */ bySp,
  /** @type {Rational} */ s,
  /** @type {Rational} */ p,
) {
  let value = rational(0n);
  for (const [key, c] of bySp) {
    const [a, b] = key.split(",").map(Number);
    let term = c;
    for (let k = 0; k < a; k += 1) term = mul(term, s);
    for (let k = 0; k < b; k += 1) term = mul(term, p);
    value = add(value, term);
  }
  return value;
}

/** An expression as typed, in the book's signs: x₁² + x₂², (x₁ − 2)(x₂ − 2). */
export function bookWritten(/** @type {string} */ typed) {
  return typed
    .replace(/[xχ]\s*(?:₁|_?1)/gi, "x₁")
    .replace(/[xχ]\s*(?:₂|_?2)/gi, "x₂")
    .replace(/\^2/g, "²")
    .replace(/\^3/g, "³")
    .replace(/\^4/g, "⁴")
    .replace(/[-–]/g, "−")
    .replace(/\*/g, "·")
    .replace(/\s*([+−])\s*/g, " $1 ")
    .replace(/([(]) ([+−]) /g, "$1$2")
    .replace(/^ ([+−]) /, "$1")
    .trim();
}

/** The sides of a chain, each once, with = between: x₁ + x₂ = S = 5, not S = 5 = 5. */
const eachOnceIn = (/** @type {Formula[][]} */ sides) =>
  eachOnce(sides).flatMap((side, at) => [...(at ? [o("=")] : []), ...side]);

/**
 * A symmetric expression in the roots typed by the student, worked without
 * the roots: written with S and P, then with their values. For two real
 * roots or for two in ℂ alike; an equation of the first degree has one.
 * @param {{ a: Rational, b: Rational, c: Rational, decimal?: boolean }} e
 * @param {string} typed @returns {import("./steps.mjs").Step[]}
 */
export function typedExpression(e, typed) {
  const read = readRootsExpression(typed);
  if (!read.ok) return [{ text: read.message, formulas: [] }];
  if (isZero(e.a))
    return [
      { text: "Η εξίσωση δεν είναι δευτέρου βαθμού: δεν έχει δύο ρίζες x₁, x₂.", formulas: [] },
    ];
  const bySp = bySumAndProduct(read.value);
  if (bySp === null) {
    return [
      {
        text: "Η παράσταση δεν είναι συμμετρική ως προς x₁ και x₂: η τιμή της εξαρτάται από το ποια ρίζα λέγεται x₁, και δεν βρίσκεται από τα S και P μόνο.",
        formulas: [],
      },
    ];
  }
  const { s, p } = vietaOf(e);
  const decimal = Boolean(e.decimal);
  const given = monomialsFormula(read.value, [first, second], (a, b) => a + b);
  // S² before P: by the degree in the roots.
  const letters = monomialsFormula(bySp, [S, P], (a, b) => a + 2 * b);
  const numbers = monomialsFormula(
    bySp,
    [putIn(s, decimal), putIn(p, decimal)],
    (a, b) => a + 2 * b,
    true,
  );
  // With Δ < 0 the roots are complex, and the value is found in ℂ.
  const d = sub(mul(e.b, e.b), mul(mul(rational(4n), e.a), e.c));
  const complex =
    sign(d) < 0 ? " Αφού Δ < 0, οι ρίζες είναι μιγαδικές, και η τιμή βρίσκεται στο ℂ:" : "";
  return [
    {
      text: `Η παράσταση ${bookWritten(typed)} είναι συμμετρική ως προς x₁ και x₂: γράφεται με τα S = x₁ + x₂ και P = x₁x₂, και βρίσκεται χωρίς να λύσουμε την εξίσωση${complex ? "." : ":"}${complex}`,
      formulas: [
        row(
          ...eachOnceIn([
            [given],
            [letters],
            // S or P alone is its value at once.
            ...(bySp.size === 1 &&
            [...bySp.values()][0].n === [...bySp.values()][0].d &&
            ["1,0", "0,1"].includes([...bySp.keys()][0])
              ? []
              : [[numbers]]),
            [numberOf(valueOfSp(bySp, s, p), decimal)],
          ]),
        ),
      ],
    },
  ];
}
