// @ts-check
// The working's numbers as formulas: coefficients as typed, rationals as
// integers, decimals or fractions, roots as (p ± q√r)/s or p ± q·i, and the
// few formulas every working shows (the equation, Δ's terms, x − root).
import { add, decimalText, gcd, isZero, neg, rational, sign } from "../exact/rational.mjs";
import { frac, i, minus, n, o, row, sqrt, subscript, sup } from "./formula.mjs";

/** @typedef {import("./formula.mjs").Formula} Formula */

/**
 * A number as typed ("-0.3"), its minus the typeset one; a fraction from
 * the equation's line ("1/3") as a fraction.
 */
export function asTyped(/** @type {string} */ text) {
  const plain = text.replace(/^\+/, "");
  const magnitude = plain.replace(/^-/, "");
  const over = /^([0-9]+)\/([0-9]+)$/.exec(magnitude);
  const body = over ? frac(n(over[1]), n(over[2])) : n(magnitude);
  return plain.startsWith("-") ? row(o(minus), body) : body;
}

/**
 * A typed coefficient as the book writes it: the decimal comma, a power of
 * ten for an exponent (2.5e-3 as 2,5·10⁻³, 1e8 as 10⁸), a fraction stacked.
 * The program's own printed values are quoted with asTyped instead.
 */
export function bookNumber(/** @type {string} */ text) {
  // −0 is 0: a teacher never writes its sign.
  const plain = isZeroText(text) ? "0" : text.replace(/^\+/, "");
  // .5 is 0,5 and 2. is 2.
  const magnitude = plain
    .replace(/^-/, "")
    .replace(/^\./, "0.")
    .replace(/\.(?=$|[eE])/, "");
  const [, mantissa = "", exponent = ""] = /^([^eE]*)[eE]([+-]?[0-9]+)$/.exec(magnitude) ?? [];
  let body;
  if (exponent) {
    const power = Number(exponent);
    const digits = String(Math.abs(power));
    const ten = sup(n("10"), power < 0 ? row(o(minus), n(digits)) : n(digits));
    const shown = mantissa.replace(".", ",").replace(/,$/, "");
    body = /^0*1(,0*)?$/.test(shown) ? ten : row(n(shown), o("·"), ten);
  } else {
    const over = /^([0-9]+)\/([0-9]+)$/.exec(magnitude);
    body = over ? frac(n(over[1]), n(over[2])) : n(magnitude.replace(".", ","));
  }
  return plain.startsWith("-") ? row(o(minus), body) : body;
}

export const isNegativeText = (/** @type {string} */ text) =>
  text.startsWith("-") && !isZeroText(text);
/** A typed number as a factor: in parentheses when negative, as students write (−3)². */
export const factor = (/** @type {string} */ text) =>
  isNegativeText(text) ? row(o("("), bookNumber(text), o(")")) : bookNumber(text);
/** −(typed number), as put into −β or −γ: −(−3), −0,5, and 0 for −0. */
export const minusTyped = (/** @type {string} */ text) =>
  isZeroText(text) ? n("0") : row(o(minus), factor(text));
/** A typed number squared: (−3)², and (10⁸)² and (1/3)², which 10⁸² and 1/3² would misread. */
export const squared = (/** @type {string} */ text) =>
  sup(/[eE/]/.test(text) ? row(o("("), bookNumber(text), o(")")) : factor(text), n("2"));

/** A rational: an integer, a decimal when `decimal` and it terminates, else a fraction. */
export function numberOf(
  /** @type {import("../exact/rational.mjs").Rational} */ x,
  decimal = false,
) {
  const magnitude = x.n < 0n ? -x.n : x.n;
  const decimalForm = decimal && x.d !== 1n ? decimalText({ n: magnitude, d: x.d }) : null;
  let body;
  if (x.d === 1n) body = n(magnitude.toString());
  else if (decimalForm !== null) body = n(decimalForm.replace(".", ","));
  else body = frac(n(magnitude.toString()), n(x.d.toString()));
  return x.n < 0n ? row(o(minus), body) : body;
}

/**
 * p + q·√r · (i when imaginary), written as a student would: (P + Q√r)/S
 * over one denominator, √r alone when its factor is 1.
 */
/** @returns {Formula} */
export function surdOf(
  /** @type {import("../exact/rational.mjs").Rational} */ p,
  /** @type {import("../exact/rational.mjs").Rational} */ q,
  /** @type {bigint} */ r,
  imaginary = false,
) {
  if (isZero(q)) return numberOf(p);
  if (imaginary) {
    // p ± q·i, as Greek textbooks write it: −1 + 2i, −1 + i√3, −1/2 − (√3/2)i.
    const qi = timesI(surdOf(rational(0n), sign(q) < 0 ? neg(q) : q, r));
    const signed = sign(q) < 0 ? [o(minus), qi] : isZero(p) ? [qi] : [o("+"), qi];
    return isZero(p) ? row(...signed) : row(numberOf(p), ...signed);
  }
  if (r === 1n) return numberOf(add(p, q));
  // One denominator for both terms.
  const s = (p.d * q.d) / gcd(p.d, q.d);
  const bigP = (p.n * s) / p.d;
  const bigQ = (q.n * s) / q.d;
  const qMagnitude = bigQ < 0n ? -bigQ : bigQ;
  const parts = [];
  if (qMagnitude !== 1n || r === 1n) parts.push(n(qMagnitude.toString()));
  if (r !== 1n) parts.push(sqrt(n(r.toString())));
  const qPart = parts.length === 1 ? parts[0] : row(...parts);
  const top = [];
  if (bigP !== 0n)
    top.push(...(bigP < 0n ? [o(minus), n((-bigP).toString())] : [n(bigP.toString())]));
  top.push(...(bigQ < 0n ? [o(minus), qPart] : bigP !== 0n ? [o("+"), qPart] : [qPart]));
  if (s === 1n) return top.length === 1 ? top[0] : row(...top);
  // −(√2/2) reads better with the minus outside the fraction.
  if (bigP === 0n && bigQ < 0n) return row(o(minus), frac(qPart, n(s.toString())));
  return frac(top.length === 1 ? top[0] : row(...top), n(s.toString()));
}

/**
 * A positive q√r times i, i before the root as in i√(−Δ): i, 2i, i√3,
 * 2i√3; a fraction in parentheses, (√3/2)i.
 * @returns {Formula}
 */
function timesI(/** @type {Formula} */ magnitude) {
  const unit = i("i");
  if (magnitude.t === "n") return magnitude.v === "1" ? unit : row(magnitude, unit);
  if (magnitude.t === "sqrt") return row(unit, magnitude);
  if (magnitude.t === "row") return row(magnitude.c[0], unit, ...magnitude.c.slice(1));
  return row(o("("), magnitude, o(")"), unit);
}

/** x − root, as in a·(x − x₁)·(x − x₂): x + 3 for −3. */
export function minusRoot(/** @type {Formula} */ root) {
  if (root.t === "n" && root.v === "0") return i("x");
  if (root.t === "row" && root.c[0].t === "o" && root.c[0].v === minus && root.c.length === 2) {
    return row(i("x"), o("+"), root.c[1]);
  }
  // A product such as 10007√10009 is one term, which needs no parentheses.
  const product = root.t === "row" && root.c.every((part) => part.t === "n" || part.t === "sqrt");
  const simple = root.t === "n" || root.t === "frac" || root.t === "sqrt" || product;
  return row(i("x"), o(minus), simple ? root : row(o("("), root, o(")")));
}

/** Δ = β² − 4αγ, the formula's terms, in the book's letters. */
export const discriminant = [i("Δ"), o("="), sup(i("β"), n("2")), o(minus), n("4"), i("α"), i("γ")];

/** x, x₁, x₂ */
export const rootName = (/** @type {string} */ name) =>
  name === "x" ? i("x") : subscript(i("x"), n(name.slice(1)));

/** a·x² + b·x + c with the typed coefficients, signs merged: 1·x² − 3·x + 2. */
/** @param {{ a: string, b: string, c: string }} texts */
export function expressionFormula(texts) {
  /** @type {Formula[]} */
  const terms = [];
  for (const [text, power] of /** @type {[string, number][]} */ ([
    [texts.a, 2],
    [texts.b, 1],
    [texts.c, 0],
  ])) {
    // 0·x and + 0 are left out, 1·x² is x², and a number stands before x
    // with no dot.
    if (isZeroText(text)) continue;
    const negative = isNegativeText(text);
    const magnitude = text.replace(/^[+-]/, "");
    const x = power === 2 ? sup(i("x"), n("2")) : i("x");
    const unit = power > 0 && /^0*1(\.0*)?$/.test(magnitude);
    const body = power === 0 ? bookNumber(magnitude) : unit ? x : row(bookNumber(magnitude), x);
    if (terms.length === 0) terms.push(...(negative ? [o(minus), body] : [body]));
    else terms.push(o(negative ? minus : "+"), body);
  }
  return terms.length ? row(...terms) : n("0");
}

/**
 * A typed number that is zero: 0, -0, 0.0, .0, 0e5; in time linear in its
 * length (a coefficient may have millions of digits).
 */
const isZeroText = (/** @type {string} */ text) =>
  /^[+-]?(0+(\.0*)?|\.0+)([eE][+-]?[0-9]+)?$/.test(text);

/** The equation: the expression = 0. */
export const equationFormula = (/** @type {{ a: string, b: string, c: string }} */ texts) =>
  row(expressionFormula(texts), o("="), n("0"));
