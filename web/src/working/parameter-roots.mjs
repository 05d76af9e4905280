// @ts-check
// The real roots of a polynomial in the parameter λ with rational
// coefficients, exactly, and its sign between them: what the discussion of
// an equation with a parameter signs (α(λ) and Δ(λ)). A polynomial is taken
// where it is of degree two at most, or where its rational roots, divided
// out, leave a factor of degree two at most; past that, null.
import { compareSurds as compare } from "../exact/surds.mjs";
import { add, div, gcd, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { sqrtRational } from "../exact/square-roots.mjs";
import { coefficient, degree } from "../equation/polynomial.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/**
 * @typedef {{ value: Surd, multiplicity: number }} Root
 * a real root p + q·√r (q = 0 for a rational one), as often as it is one
 * @typedef {{ roots: Root[], signs: (1 | -1)[], lead: Rational, quadratic: Polynomial | null }} RootsAndSigns
 * the distinct real roots in increasing order and the sign on each open
 * interval between them (one more than the roots); the leading coefficient;
 * and the factor of the second degree left whole, without rational roots,
 * where there is one
 */

/** The degree past which the rational roots are not searched for. */
export const mostDegree = 4;
// The rational roots' candidates p/q are the divisors of the last and the
// first integer coefficients, found by trial division up to their square
// roots; both are kept below `mostTried`, and the pairs tried below
// `mostPairs`, within a frame (bench/working.mjs).
const mostTried = 10 ** 10;
const mostPairs = 1024;

const zero = rational(0n);

/** A rational root as a surd with no square root. @returns {Surd} */
const rationalRoot = (/** @type {Rational} */ x) => ({ p: x, q: zero, r: 1n });

/** p(x)/(x − root), by Horner's rule, for a root of p. @returns {Polynomial} */
function dividedByRoot(/** @type {Polynomial} */ p, /** @type {Rational} */ root) {
  const quotient = [];
  let carry = zero;
  for (let k = p.length - 1; k >= 1; k -= 1) {
    carry = add(mul(carry, root), p[k]);
    quotient.unshift(carry);
  }
  return quotient;
}

/** The divisors of a positive integer below `mostTried`, by trial. */
function divisorsOf(/** @type {bigint} */ n) {
  const m = Number(n);
  const small = [];
  const large = [];
  for (let d = 1; d * d <= m; d += 1) {
    if (m % d !== 0) continue;
    small.push(BigInt(d));
    if (d * d !== m) large.unshift(BigInt(m / d));
  }
  return [...small, ...large];
}

/**
 * Whether the polynomial with these integer coefficients vanishes at t/u:
 * Σ cₖ·tᵏ·uⁿ⁻ᵏ = 0, in integers, by Horner's rule.
 */
function vanishesAt(/** @type {bigint[]} */ c, /** @type {bigint} */ t, /** @type {bigint} */ u) {
  let sum = c[c.length - 1];
  let power = 1n;
  for (let k = c.length - 2; k >= 0; k -= 1) {
    power *= u;
    sum = sum * t + c[k] * power;
  }
  return sum === 0n;
}

/**
 * One rational root of p (of degree one at least, p(0) ≠ 0); null where it
 * has none, or where its coefficients are past the search.
 * @returns {Rational | null}
 */
function rationalRootOf(/** @type {Polynomial} */ p) {
  const search = searchOf(p);
  if (search === null) return null;
  const { integers, tops, bottoms } = search;
  for (const top of tops) {
    for (const bottom of bottoms) {
      if (gcd(top, bottom) !== 1n) continue;
      for (const t of [top, -top]) if (vanishesAt(integers, t, bottom)) return rational(t, bottom);
    }
  }
  return null;
}

/**
 * p's coefficients as integers, over one common denominator, and the
 * divisors of its last and first ones that its rational roots p/q are
 * tried among; null where they are past the search.
 */
function searchOf(/** @type {Polynomial} */ p) {
  const common = p.reduce((l, c) => (l * c.d) / gcd(l, c.d), 1n);
  const integers = p.map((c) => (c.n * common) / c.d);
  const ends = integers.filter((x) => x !== 0n);
  const [last, first] = [ends[0], ends[ends.length - 1]].map((x) => (x < 0n ? -x : x));
  if (last >= BigInt(mostTried) || first >= BigInt(mostTried)) return null;
  const [tops, bottoms] = [divisorsOf(last), divisorsOf(first)];
  return tops.length * bottoms.length > mostPairs ? null : { integers, tops, bottoms };
}

/**
 * The real roots of a·λ² + b·λ + c (a ≠ 0), with how often each is one:
 * −b/(2a) twice, p ∓ q√r, or none.
 * @returns {Root[]}
 */
function quadraticRoots(
  /** @type {Rational} */ a,
  /** @type {Rational} */ b,
  /** @type {Rational} */ c,
) {
  const d = sub(mul(b, b), mul(mul(rational(4n), a), c));
  const p = div(neg(b), mul(rational(2n), a));
  if (sign(d) < 0) return [];
  if (isZero(d)) return [{ value: rationalRoot(p), multiplicity: 2 }];
  const { q: rootQ, r } = sqrtRational(d);
  const q = div(rootQ, mul(rational(2n), a));
  // The smaller first: p − |q|√r.
  const magnitude = sign(q) < 0 ? neg(q) : q;
  if (r === 1n) {
    return [sub(p, magnitude), add(p, magnitude)].map((x) => ({
      value: rationalRoot(x),
      multiplicity: 1,
    }));
  }
  return [neg(magnitude), magnitude].map((x) => ({ value: { p, q: x, r }, multiplicity: 1 }));
}

/**
 * The real roots of p and its sign between them; null where p is past what
 * is taken here. The zero polynomial has no sign, and is null too.
 * @returns {RootsAndSigns | null}
 */
export function rootsAndSigns(/** @type {Polynomial} */ p) {
  if (degree(p) < 0) return null;
  /** @type {Root[]} */
  const found = [];
  let rest = p;
  // x = 0 as often as it divides p, then the other rational roots.
  while (degree(rest) > 0 && isZero(rest[0])) {
    found.push({ value: rationalRoot(zero), multiplicity: 1 });
    rest = rest.slice(1);
  }
  while (degree(rest) > 2) {
    if (degree(rest) > mostDegree) return null;
    const root = rationalRootOf(rest);
    if (root === null) return null;
    found.push({ value: rationalRoot(root), multiplicity: 1 });
    rest = dividedByRoot(rest, root);
  }
  if (degree(rest) === 1)
    found.push({ value: rationalRoot(div(neg(rest[0]), rest[1])), multiplicity: 1 });
  const second = degree(rest) === 2 ? quadraticRoots(rest[2], rest[1], rest[0]) : [];
  found.push(...second);
  // A factor of the second degree without rational roots stays whole.
  const irrational = degree(rest) === 2 && second.every((root) => !isZero(root.value.q));
  const roots = merged(found);
  const lead = coefficient(p, degree(p));
  // Right of every root, the sign of the leading coefficient; each root of
  // odd multiplicity changes it.
  /** @type {(1 | -1)[]} */
  const signs = [sign(lead) > 0 ? 1 : -1];
  for (let k = roots.length - 1; k >= 0; k -= 1) {
    signs.unshift(roots[k].multiplicity % 2 === 1 ? /** @type {1 | -1} */ (-signs[0]) : signs[0]);
  }
  return { roots, signs, lead, quadratic: irrational ? rest : null };
}

/** The roots in increasing order, each once with its multiplicity. @returns {Root[]} */
function merged(/** @type {Root[]} */ found) {
  const sorted = [...found].sort((x, y) => compare(x.value, y.value));
  /** @type {Root[]} */
  const roots = [];
  for (const root of sorted) {
    const last = roots[roots.length - 1];
    if (last && compare(last.value, root.value) === 0) last.multiplicity += root.multiplicity;
    else roots.push({ ...root });
  }
  return roots;
}

/** p(x) for x = s + t√r, as s' + t'√r. @returns {{ p: Rational, q: Rational }} */
export function valueAtSurd(/** @type {Polynomial} */ poly, /** @type {Surd} */ { p: s, q: t, r }) {
  let value = { p: zero, q: zero };
  for (let k = poly.length - 1; k >= 0; k -= 1) {
    // value·x + c, with √r·√r = r.
    value = {
      p: add(add(mul(value.p, s), mul(mul(value.q, t), rational(r))), poly[k]),
      q: add(mul(value.p, t), mul(value.q, s)),
    };
  }
  return value;
}

/**
 * p(x)/q(x) for x = s + t√r (q(x) ≠ 0), as a surd in √r: times the
 * conjugate over and under. @returns {Surd}
 */
export function quotientAt(
  /** @type {Polynomial} */ p,
  /** @type {Polynomial} */ q,
  /** @type {Surd} */ at,
) {
  const top = valueAtSurd(p, at);
  const bottom = valueAtSurd(q, at);
  const r = rational(at.r);
  const norm = sub(mul(bottom.p, bottom.p), mul(mul(bottom.q, bottom.q), r));
  const real = div(sub(mul(top.p, bottom.p), mul(mul(top.q, bottom.q), r)), norm);
  const root = div(sub(mul(top.q, bottom.p), mul(top.p, bottom.q)), norm);
  return { p: real, q: root, r: isZero(root) ? 1n : at.r };
}

/**
 * Why rootsAndSigns takes p no further: its degree past `mostDegree`, its
 * first or last coefficient past the rational roots' search, or no
 * rational root leaving a factor of degree two at most.
 * @returns {"degree" | "search" | "roots"}
 */
export function pastReason(/** @type {Polynomial} */ p) {
  if (degree(p) > mostDegree) return "degree";
  return searchOf(p) === null ? "search" : "roots";
}
