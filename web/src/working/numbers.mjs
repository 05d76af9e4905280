// @ts-check
// The working's numbers as formulas: coefficients as typed, rationals as
// integers, decimals or fractions, roots as (p ± q√r)/s or p ± q·i, and the
// few formulas every working shows (the equation, Δ's terms, x − root).
import {
  add,
  decimalText,
  gcd,
  isZero,
  neg,
  rational,
  sign,
  withoutTrailingZeros,
} from "../exact/rational.mjs";
import { superscriptOf } from "../equation/equation.mjs";
import { frac, i, linearText, minus, n, o, row, sqrt, subscript, sup } from "./formula.mjs";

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
  const over = /^([0-9]+)\/([0-9]+)$/.exec(magnitude);
  const digits = /^[0-9]*\.?[0-9]*$/.test(mantissa || magnitude)
    ? digitsOf(mantissa || magnitude, Number(exponent || 0))
    : null;
  let body;
  if (over) body = frac(n(over[1]), n(over[2]));
  else if (digits === null) body = n(magnitude.replace(".", ","));
  else if (exponent && /^0*1(\.0*)?$/.test(mantissa) && Math.abs(Number(exponent)) > 1)
    body = tenTo(Number(exponent));
  else if (plainLength(digits) <= plainDigits) body = n(plainOf(digits).replace(".", ","));
  else if (exponent)
    body = row(n(mantissa.replace(".", ",").replace(/,$/, "")), o("·"), tenTo(Number(exponent)));
  else body = scientific(digits);
  return plain.startsWith("-") ? row(o(minus), body) : body;
}

// A number of up to this many digits is written out (9100, 0,0025); a
// longer one that is mostly zeros as a power of ten (10⁻⁴⁰, 2,5·10⁻³¹⁰).
const plainDigits = 15;

/** 10^power. */
const tenTo = (/** @type {number} */ power) =>
  sup(n("10"), power < 0 ? row(o(minus), n(String(-power))) : n(String(power)));

/**
 * A decimal's significant digits and where they stand: its value is
 * digits·10^power, digits without zeros at either end ("" for 0).
 * @returns {{ digits: string, power: number }}
 */
function digitsOf(/** @type {string} */ text, /** @type {number} */ exponent) {
  const [whole, part = ""] = text.split(".");
  const all = `${whole}${part}`.replace(/^0+/, "");
  const trimmed = withoutTrailingZeros(all);
  return { digits: trimmed, power: exponent - part.length + (all.length - trimmed.length) };
}

/** How many digits the number takes written out: 9100 four, 0,0025 five. */
const plainLength = (/** @type {{ digits: string, power: number }} */ { digits, power }) =>
  power >= 0 ? digits.length + power : Math.max(digits.length, -power) + 1;

/** The number written out, with a decimal point. */
function plainOf(/** @type {{ digits: string, power: number }} */ { digits, power }) {
  if (digits === "") return "0";
  if (power >= 0) return `${digits}${"0".repeat(power)}`;
  const padded = digits.padStart(-power + 1, "0");
  return `${padded.slice(0, power)}.${padded.slice(power)}`;
}

/**
 * d,ddd·10^k, or 10^k for a single 1; digits written out where the zeros
 * are few. `inPair`: within a pair's brackets, where a decimal comma would
 * read as the pair's, the digits whole, dddd·10^j.
 */
function scientific(
  /** @type {{ digits: string, power: number }} */ { digits, power },
  inPair = false,
) {
  const zeros = power >= 0 ? power : Math.max(0, -power - digits.length + 1);
  if (zeros <= plainDigits) return n(plainOf({ digits, power }).replace(".", ","));
  const top = power + digits.length - 1;
  if (digits === "1") return tenTo(top);
  if (inPair) return row(n(digits), o("·"), tenTo(power));
  const mantissa = digits.length > 1 ? `${digits[0]},${digits.slice(1)}` : digits;
  return row(n(mantissa), o("·"), tenTo(top));
}

export const isNegativeText = (/** @type {string} */ text) =>
  text.startsWith("-") && !isZeroText(text);
/** A typed number as a factor: in parentheses when negative, as students write (−3)². */
export const factor = (/** @type {string} */ text) =>
  isNegativeText(text) ? row(o("("), bookNumber(text), o(")")) : bookNumber(text);
/** The opposite of a typed number, as the book writes it: −3 for 3, 10⁵ for −1e5. */
export const negatedTyped = (/** @type {string} */ text) =>
  bookNumber(text.startsWith("-") ? text.slice(1) : `-${text.replace(/^\+/, "")}`);
/** −(typed number), as put into −β or −γ: −(−3), −0,5, and 0 for −0. */
export const minusTyped = (/** @type {string} */ text) =>
  isZeroText(text) ? n("0") : row(o(minus), factor(text));
/** A typed number squared: (−3)², and (10⁸)² and (1/3)², which 10⁸² and 1/3² would misread. */
export const squared = (/** @type {string} */ text) =>
  sup(
    bookNumber(text).t === "n" ? bookNumber(text) : row(o("("), bookNumber(text), o(")")),
    n("2"),
  );

/** A rational: an integer, a decimal when `decimal` and it terminates, else a fraction. */
export function numberOf(
  /** @type {import("../exact/rational.mjs").Rational} */ x,
  decimal = false,
  inPair = false,
) {
  const magnitude = x.n < 0n ? -x.n : x.n;
  const decimalForm = decimal && x.d !== 1n ? decimalText({ n: magnitude, d: x.d }) : null;
  let body;
  if (x.d === 1n) body = scientific(digitsOf(magnitude.toString(), 0), inPair);
  else if (decimalForm !== null) body = n(decimalForm.replace(".", ","));
  else body = frac(n(magnitude.toString()), n(x.d.toString()));
  return x.n < 0n ? row(o(minus), body) : body;
}

/**
 * p + q·√r · (i when imaginary), written as a student would: (P + Q√r)/S
 * over one denominator, √r alone when its factor is 1; a rational value as
 * a decimal where `decimal` and it ends.
 */
/** @returns {Formula} */
export function surdOf(
  /** @type {import("../exact/rational.mjs").Rational} */ p,
  /** @type {import("../exact/rational.mjs").Rational} */ q,
  /** @type {bigint} */ r,
  imaginary = false,
  decimal = false,
  inPair = false,
) {
  if (isZero(q)) return numberOf(p, decimal, inPair);
  if (imaginary) {
    // p ± q·i, as Greek textbooks write it: −1 + 2i, −1 + i√3, −1/2 − (√3/2)i.
    const qi = timesI(surdOf(rational(0n), sign(q) < 0 ? neg(q) : q, r));
    const signed = sign(q) < 0 ? [o(minus), qi] : isZero(p) ? [qi] : [o("+"), qi];
    // Fractions both: a decimal real part beside (3√5/10)i would be two ways.
    return isZero(p) ? row(...signed) : row(numberOf(p), ...signed);
  }
  if (r === 1n) return numberOf(add(p, q), decimal, inPair);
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

/** A formula in a sentence, its powers raised as on paper: −10⁵. */
export const sentenceText = (/** @type {Formula} */ f) =>
  linearText(f).replace(/\^\(?(−?[0-9]+)\)?/g, (_, power) => superscriptOf(power));
