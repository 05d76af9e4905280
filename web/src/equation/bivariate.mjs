// @ts-check
// Polynomials in x whose coefficients are polynomials in a parameter λ, as
// the equation's line builds them where a parameter is written: [p₀, p₁,
// p₂, …], the coefficient of xᵏ at k, each a polynomial in λ
// (polynomial.mjs), with no zero at the top. A line without λ builds
// constants in λ, and reads as before.
import { rational } from "../exact/rational.mjs";
import * as poly from "./polynomial.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./polynomial.mjs").Polynomial} Polynomial */
/** @typedef {Polynomial[]} Bivariate */

/** @returns {Bivariate} */
const trimmed = (/** @type {Bivariate} */ p) => {
  let end = p.length;
  while (end > 0 && p[end - 1].length === 0) end -= 1;
  return p.slice(0, end);
};

/** The constant c. @returns {Bivariate} */
export const constant = (/** @type {Rational} */ c) => trimmed([poly.constant(c)]);

/** x itself. @returns {Bivariate} */
export const unknown = () => [[], poly.constant(rational(1n))];

/** The parameter itself. @returns {Bivariate} */
export const parameter = () => [poly.unknown()];

/** The degree in x: −1 for the zero polynomial. */
export const degree = (/** @type {Bivariate} */ p) => p.length - 1;

/** The highest power of λ in any coefficient: 0 where λ is not there. */
export const parameterDegree = (/** @type {Bivariate} */ p) => Math.max(0, ...p.map(poly.degree));

/** @returns {Bivariate} */
export function plus(/** @type {Bivariate} */ p, /** @type {Bivariate} */ q) {
  const sum = [];
  for (let k = 0; k < Math.max(p.length, q.length); k += 1)
    sum.push(poly.plus(p[k] ?? [], q[k] ?? []));
  return trimmed(sum);
}

/** @returns {Bivariate} */
export const negated = (/** @type {Bivariate} */ p) => p.map(poly.negated);

/** @returns {Bivariate} */
export function times(/** @type {Bivariate} */ p, /** @type {Bivariate} */ q) {
  if (p.length === 0 || q.length === 0) return [];
  /** @type {Bivariate} */
  const product = Array.from({ length: p.length + q.length - 1 }, () => []);
  p.forEach((x, i) =>
    q.forEach((y, j) => (product[i + j] = poly.plus(product[i + j], poly.times(x, y)))),
  );
  return trimmed(product);
}

/** The coefficient of xᵏ, a polynomial in λ. */
export const coefficient = (/** @type {Bivariate} */ p, /** @type {number} */ k) => p[k] ?? [];

/** The polynomial in x of a p without λ, its numbers alone. @returns {Polynomial} */
export const numeric = (/** @type {Bivariate} */ p) => p.map((c) => poly.coefficient(c, 0));

/** The rational numbers of p, for a measure of their size. */
export const numbersOf = (/** @type {Bivariate} */ p) => p.flat();
