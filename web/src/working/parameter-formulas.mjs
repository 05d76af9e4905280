// @ts-check
// Polynomials in a parameter λ as the book writes them, and the formulas
// of the discussion made of them: the equation with its coefficients in
// λ, −2(λ − 1) with its integers' common factor before the parenthesis, Δ
// worked out step by step, and a polynomial as a product of its factors.
import { div, gcd, isZero, neg, rational, sign } from "../exact/rational.mjs";
import { degree, negated, plus, times } from "../equation/polynomial.mjs";
import { i, linearText, minus, n, o, row, sup, words } from "./formula.mjs";
import { numberOf, surdOf } from "./numbers.mjs";
import { rootsAndSigns } from "./parameter-roots.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {{ negative: boolean, body: Formula }} Term */

/** The signed terms of a polynomial in λ, highest power first. @returns {Term[]} */
export function termsOf(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = [];
  for (let k = p.length - 1; k >= 0; k -= 1) {
    if (isZero(p[k])) continue;
    const magnitude = sign(p[k]) < 0 ? neg(p[k]) : p[k];
    const power = k === 1 ? i(name) : sup(i(name), n(String(k)));
    const unit = magnitude.n === 1n && magnitude.d === 1n;
    const body = k === 0 ? numberOf(magnitude) : unit ? power : row(numberOf(magnitude), power);
    terms.push({ negative: sign(p[k]) < 0, body });
  }
  return terms;
}

/** Signed terms in a row: the first with its minus alone, unless it follows others. @returns {Formula[]} */
export const signed = (/** @type {Term[]} */ terms, first = true) =>
  terms.flatMap(({ negative, body }, at) =>
    at === 0 && first ? (negative ? [o(minus), body] : [body]) : [o(negative ? minus : "+"), body],
  );

/** A polynomial in λ as the book writes it: λ² + λ − 1, −2λ, 0. @returns {Formula} */
export function polynomialFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  return terms.length ? row(...signed(terms)) : n("0");
}

/** In parentheses where it is a sum, or starts with a minus: (λ − 1), (−2λ), and 2λ as it is. */
export function grouped(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  if (terms.length === 1 && !terms[0].negative) return terms[0].body;
  return row(o("("), polynomialFormula(p, name), o(")"));
}

/**
 * A sum with the common factor of its integers, and its leading sign, taken
 * before the parenthesis, as the book writes a coefficient: −2(λ − 1),
 * −(λ + 1), 2(λ + 1); a single term, or a sum with nothing to take out,
 * as it is (λ − 1). @returns {{ negative: boolean, body: Formula, taken: boolean }}
 */
export function contentForm(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  if (terms.length <= 1) {
    return { negative: terms[0]?.negative ?? false, body: terms[0]?.body ?? n("0"), taken: false };
  }
  const negative = sign(p[p.length - 1]) < 0;
  const common = p.some((x) => x.d !== 1n) ? 1n : p.reduce((g, x) => gcd(g, x.n), 0n);
  const inside = p.map((x) => div(negative ? neg(x) : x, rational(common)));
  if (!negative && common === 1n)
    return { negative, body: polynomialFormula(p, name), taken: false };
  const factor = common > 1n ? [n(String(common))] : [];
  return {
    negative,
    body: row(...factor, o("("), polynomialFormula(inside, name), o(")")),
    taken: true,
  };
}

/** A coefficient as a value on its own: −2(λ − 1), λ − 1, −2λ. */
const coefficientValue = (/** @type {Polynomial} */ p, /** @type {string} */ name) => {
  const { negative, body } = contentForm(p, name);
  return negative ? row(o(minus), body) : body;
};

/**
 * The equation with its coefficients in λ: (λ − 1)x² − 2(λ + 1)x + λ + 2 = 0.
 * A sum before a power of x is in parentheses, its common factor and sign
 * before them; a single term merges its sign; the constant term is
 * written out.
 */
export function parameterEquation(/** @type {Parameter} */ { name, a, b, c }) {
  /** @type {Formula[]} */
  const parts = [];
  for (const [p, power] of /** @type {[Polynomial, Formula | null][]} */ ([
    [a, sup(i("x"), n("2"))],
    [b, i("x")],
    [c, null],
  ])) {
    const terms = termsOf(p, name);
    if (terms.length === 0) continue;
    const first = parts.length === 0;
    if (power === null) {
      parts.push(...signed(terms, first));
      continue;
    }
    const { negative, body, taken } = contentForm(p, name);
    const factor = terms.length > 1 && !taken ? row(o("("), body, o(")")) : body;
    const unit = factor.t === "n" && factor.v === "1";
    parts.push(...(first ? (negative ? [o(minus)] : []) : [o(negative ? minus : "+")]));
    parts.push(unit ? power : row(factor, power));
  }
  return row(...(parts.length ? parts : [n("0")]), o("="), n("0"));
}

/** α = λ − 1, β = −2(λ + 1), γ = λ + 2. */
export const coefficientsFormula = (/** @type {Parameter} */ { name, a, b, c }) =>
  row(
    ...[
      ["α", a],
      ["β", b],
      ["γ", c],
    ].flatMap(([letter, p], at) => [
      ...(at ? [o(",")] : []),
      i(/** @type {string} */ (letter)),
      o("="),
      coefficientValue(/** @type {Polynomial} */ (p), name),
    ]),
  );

/** A root as a value: 1, −2/3, (1 + √5)/2; `inPair` as an interval's end writes it. */
export const rootFormula = (/** @type {Surd} */ { p, q, r }, inPair = false) =>
  surdOf(p, q, r, false, false, inPair);

/** λ = 1, or λ = 1 ή λ = 2. @returns {Formula[]} */
export const valuesFormula = (/** @type {Surd[]} */ values, /** @type {string} */ name) =>
  values.flatMap((value, at) => [...(at ? [words("ή")] : []), i(name), o("="), rootFormula(value)]);

/** p², as substituted into β²: λ², 5², (2λ)², (−2λ)², (λ + 1)², [−2(λ − 1)]², 0². */
function squaredFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  if (terms.length === 0) return sup(n("0"), n("2"));
  const bare = terms.length === 1 && !terms[0].negative;
  if (bare && (terms[0].body.t === "n" || terms[0].body.t === "i"))
    return sup(terms[0].body, n("2"));
  const { negative, body, taken } = contentForm(p, name);
  const value = negative ? row(o(minus), body) : body;
  return sup(taken ? row(o("["), value, o("]")) : row(o("("), value, o(")")), n("2"));
}

/**
 * 4αγ, as substituted: 4(λ − 1)(λ + 2), 4·λ·10, 4·1·(λ + 2), 4·(−2)·λ: a
 * parenthesis stands beside the 4 or another parenthesis, anything else
 * after a dot. @returns {Formula[]}
 */
function fourAlphaGamma(
  /** @type {Polynomial} */ a,
  /** @type {Polynomial} */ c,
  /** @type {string} */ name,
) {
  /** @type {Formula[]} */
  const parts = [n("4")];
  for (const p of [a, c]) {
    const terms = termsOf(p, name);
    const single = terms.length === 1 && !terms[0].negative;
    if (single) parts.push(o("·"), terms[0].body);
    else if (terms.length === 0) parts.push(o("·"), n("0"));
    else {
      const previous = parts[parts.length - 1];
      const beside = parts.length === 1 || previous.t === "row";
      parts.push(...(beside ? [] : [o("·")]), row(o("("), polynomialFormula(p, name), o(")")));
    }
  }
  return parts;
}

/** −4αγ expanded, as it follows β² expanded: − 4(λ² + λ − 2), or merged: − 4λ. @returns {Formula[]} */
function lessFourAlphaGamma(/** @type {Polynomial} */ product, /** @type {string} */ name) {
  const terms = termsOf(product, name);
  if (terms.length === 0) return [];
  if (terms.length > 1)
    return [o(minus), n("4"), row(o("("), polynomialFormula(product, name), o(")"))];
  return signed(termsOf(times([rational(-4n)], product), name), false);
}

/**
 * Δ worked out: substituted, the products expanded, gathered, and factored:
 * Δ = (−2λ)² − 4(λ − 1)(λ + 2) = 4λ² − 4(λ² + λ − 2) = −4λ + 8; each side once.
 * @param {Parameter} e @param {Polynomial} d @returns {Formula}
 */
export function discriminantChain({ name, a, b, c }, d) {
  const square = termsOf(times(b, b), name);
  /** @type {Formula[][]} */
  const sides = [
    [sup(i("β"), n("2")), o(minus), n("4"), i("α"), i("γ")],
    [squaredFormula(b, name), o(minus), ...fourAlphaGamma(a, c, name)],
  ];
  // β² expanded beside 4αγ, where β² has something to expand.
  if (square.length) sides.push([...signed(square), ...lessFourAlphaGamma(times(a, c), name)]);
  sides.push([polynomialFormula(d, name)]);
  const factored = factoredFormula(d, name);
  if (factored !== null) sides.push([factored]);
  return row(i("Δ"), ...eachOnce(sides).flatMap((side) => [o("="), ...side]));
}

/** The sides of a chain, each once: a step that changes nothing is not written. */
export function eachOnce(/** @type {Formula[][]} */ sides) {
  const texts = new Set();
  return sides.filter((side) => {
    const text = linearText(row(...side));
    if (texts.has(text)) return false;
    texts.add(text);
    return true;
  });
}

/**
 * A polynomial of degree two at least with a rational root, as its factors
 * with integer coefficients and the number before them: the root p/q as
 * qλ − p, a factor of the second degree without rational roots left whole,
 * each primitive with a positive lead; null where it has no rational root.
 * @returns {{ lead: Rational, factors: { p: Polynomial, multiplicity: number }[] } | null}
 */
export function factorsOf(/** @type {Polynomial} */ p) {
  const found = rootsAndSigns(p);
  if (found === null || degree(p) < 2) return null;
  const rationalRoots = found.roots.filter((root) => isZero(root.value.q));
  if (rationalRoots.length === 0) return null;
  // The rational roots divided out leave the factor of the second degree
  // with p's own lead, or p's lead alone.
  let lead = found.quadratic ? rational(1n) : found.lead;
  const factors = rationalRoots.map(({ value, multiplicity }) => {
    const { n: top, d: bottom } = value.p;
    lead = div(lead, rational(bottom ** BigInt(multiplicity)));
    return { p: [rational(-top), rational(bottom)], multiplicity };
  });
  if (found.quadratic) {
    const primitive = primitiveOf(found.quadratic);
    lead = div(lead, div(primitive[2], found.quadratic[2]));
    factors.push({ p: primitive, multiplicity: 1 });
  }
  return { lead, factors };
}

/**
 * A polynomial as the product of its factors: −(λ + 2)(3λ − 2), (λ − 1)²,
 * −4(λ − 1)²(λ² + 1); null where it has no rational root, or the product
 * is the polynomial as written.
 */
export function factoredFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const found = factorsOf(p);
  if (found === null) return null;
  const factors = found.factors.map((f) => ({
    factor: polynomialFormula(f.p, name),
    multiplicity: f.multiplicity,
  }));
  const formula = productFormula(found.lead, factors);
  return linearText(formula) === linearText(polynomialFormula(p, name)) ? null : formula;
}

/** A polynomial times the number that makes its coefficients coprime integers, its lead positive. */
export function primitiveOf(/** @type {Polynomial} */ p) {
  const denominators = p.reduce((l, x) => (l * x.d) / gcd(l, x.d), 1n);
  const integers = p.map((x) => (x.n * denominators) / x.d);
  const common = integers.reduce((g, x) => gcd(g, x), 0n);
  const positive = integers[integers.length - 1] < 0n ? -common : common;
  return integers.map((x) => rational(x / positive));
}

/** lead·(factor)ᵐ·…, the lead left out where it is 1 and a bare − where −1. */
function productFormula(
  /** @type {Rational} */ lead,
  /** @type {{ factor: Formula, multiplicity: number }[]} */ factors,
) {
  /** @type {Formula[]} */
  const parts = [];
  if (lead.n === -1n && lead.d === 1n) parts.push(o(minus));
  else if (lead.n !== 1n || lead.d !== 1n) parts.push(numberOf(lead));
  const lone = factors.length === 1 && factors[0].multiplicity === 1 && parts.length === 0;
  for (const { factor, multiplicity } of factors) {
    const bare = factor.t === "row" && factor.c.length === 1;
    const bracketed = lone || bare ? factor : row(o("("), factor, o(")"));
    parts.push(multiplicity > 1 ? sup(bracketed, n(String(multiplicity))) : bracketed);
  }
  return row(...parts);
}

/** Δ = β² − 4αγ, a polynomial in λ. */
export const discriminantOf = (
  /** @type {{ a: Polynomial, b: Polynomial, c: Polynomial }} */ { a, b, c },
) => plus(times(b, b), negated(times(times([rational(4n)], a), c)));
