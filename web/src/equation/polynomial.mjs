// @ts-check
// Polynomials in x with exact rational coefficients, as the equation's line
// builds them: [c₀, c₁, c₂, …], the coefficient of xᵏ at k, with no zero
// at the top (the zero polynomial is []).
import { add, div, isZero, mul, neg, rational } from "../exact/rational.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {Rational[]} Polynomial */

/** Without zeros at the top. @returns {Polynomial} */
const trimmed = (/** @type {Polynomial} */ p) => {
  let end = p.length;
  while (end > 0 && isZero(p[end - 1])) end -= 1;
  return p.slice(0, end);
};

/** The constant c. @returns {Polynomial} */
export const constant = (/** @type {Rational} */ c) => trimmed([c]);

/** x itself. */
export const unknown = () => [rational(0n), rational(1n)];

/** The degree: −1 for the zero polynomial. */
export const degree = (/** @type {Polynomial} */ p) => p.length - 1;

/** @returns {Polynomial} */
export function plus(/** @type {Polynomial} */ p, /** @type {Polynomial} */ q) {
  const sum = [];
  for (let k = 0; k < Math.max(p.length, q.length); k += 1) {
    sum.push(add(p[k] ?? rational(0n), q[k] ?? rational(0n)));
  }
  return trimmed(sum);
}

/** @returns {Polynomial} */
export const negated = (/** @type {Polynomial} */ p) => p.map(neg);

/** @returns {Polynomial} */
export function times(/** @type {Polynomial} */ p, /** @type {Polynomial} */ q) {
  if (p.length === 0 || q.length === 0) return [];
  const product = Array.from({ length: p.length + q.length - 1 }, () => rational(0n));
  p.forEach((x, i) => q.forEach((y, j) => (product[i + j] = add(product[i + j], mul(x, y)))));
  return trimmed(product);
}

/**
 * p to the natural power n by squaring, with the product and the one given.
 * @template T @param {(x: T, y: T) => T} product @param {T} one @param {T} p @param {number} n
 * @returns {T}
 */
export function powerBy(product, one, p, n) {
  let result = one;
  let base = p;
  for (let rest = n; rest > 0; rest = Math.floor(rest / 2)) {
    if (rest % 2 === 1) result = product(result, base);
    if (rest > 1) base = product(base, base);
  }
  return result;
}

/** The coefficient of xᵏ. */
export const coefficient = (/** @type {Polynomial} */ p, /** @type {number} */ k) =>
  p[k] ?? rational(0n);

/** p(x), by Horner's rule. */
export const valueAt = (/** @type {Polynomial} */ p, /** @type {Rational} */ x) =>
  p.reduceRight((sum, c) => add(mul(sum, x), c), rational(0n));

/** p = quotient·q + remainder, the remainder of a lower degree than q (q ≠ 0). */
export function divided(/** @type {Polynomial} */ p, /** @type {Polynomial} */ q) {
  let remainder = p;
  const quotient = Array.from({ length: Math.max(0, p.length - q.length + 1) }, () => rational(0n));
  const lead = q[q.length - 1];
  while (degree(remainder) >= degree(q)) {
    const shift = degree(remainder) - degree(q);
    const factor = div(remainder[remainder.length - 1], lead);
    quotient[shift] = factor;
    const step = [
      ...Array.from({ length: shift }, () => rational(0n)),
      ...q.map((x) => mul(x, factor)),
    ];
    remainder = plus(remainder, negated(step));
  }
  return { quotient: trimmed(quotient), remainder };
}

/** The greatest common divisor of p and q, monic; [] where both are 0. @returns {Polynomial} */
export function greatestCommon(/** @type {Polynomial} */ p, /** @type {Polynomial} */ q) {
  let [x, y] = [p, q];
  while (y.length) [x, y] = [y, divided(x, y).remainder];
  return x.length ? x.map((c) => div(c, x[x.length - 1])) : x;
}
