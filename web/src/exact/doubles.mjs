// @ts-check
// Doubles, exactly: a double as the rational it is, the sign of
// p + q·√r − m, and the double nearest a number p + q·√r, found by exact
// comparison with the midpoints between doubles; a double's exact decimal.
import { abs, add, div, mul, rational, sign, sub } from "./rational.mjs";

/**
 * @typedef {import("./rational.mjs").Rational} Rational
 * @typedef {import("./rational.mjs").Surd} Surd
 */

const bits = new DataView(new ArrayBuffer(8));

/** A finite double as the exact rational it is. */
export function rationalOfDouble(/** @type {number} */ x) {
  bits.setFloat64(0, x);
  const word = bits.getBigUint64(0);
  const exponent = Number((word >> 52n) & 0x7ffn);
  let significand = word & ((1n << 52n) - 1n);
  if (exponent) significand |= 1n << 52n;
  const power = (exponent || 1) - 1075;
  const n = word >> 63n ? -significand : significand;
  return power >= 0 ? rational(n << BigInt(power)) : rational(n, 1n << BigInt(-power));
}

function nextDouble(/** @type {number} */ x, /** @type {1 | -1} */ direction) {
  if (x === 0) return direction * Number.MIN_VALUE;
  bits.setFloat64(0, x);
  const word = bits.getBigUint64(0);
  bits.setBigUint64(0, Math.sign(x) === direction ? word + 1n : word - 1n);
  return bits.getFloat64(0);
}

/** The sign of p + q·√r − m, exactly. */
export function compareSurd(/** @type {Surd} */ x, /** @type {Rational} */ m) {
  const left = sub(x.p, m);
  const sl = sign(left);
  const sq = sign(x.q);
  // left = 0, or both terms of one sign: the sign of q·√r.
  if (sl === 0 || sl === sq) return sq;
  // Opposite signs, or q = 0: compare left² with q²·r.
  const l2 = mul(left, left);
  const q2 = mul(mul(x.q, x.q), rational(x.r));
  return sl * sign(sub(l2, q2));
}

// A rational as a double, to within a few units in the last place. The
// power of two is applied in two factors: below 2^-1010 one factor would
// round to nothing (2^-1124 is 0) where the number itself is subnormal.
function roughDouble(/** @type {Rational} */ x) {
  const shift = x.d.toString(2).length - abs(x.n).toString(2).length + 64;
  const scaled = shift >= 0 ? (x.n << BigInt(shift)) / x.d : x.n / (x.d << BigInt(-shift));
  const half = Math.trunc(shift / 2);
  return Number(scaled) * 2 ** -half * 2 ** -(shift - half);
}

// √x for a rational x ≥ 0, to within a few units in the last place, also
// where x itself is past the doubles' range either way (a huge Δ whose
// root is not, or a Δ below the subnormals whose root is a double).
function roughSqrt(/** @type {Rational} */ x) {
  const v = roughDouble(x);
  if (Number.isFinite(v) && v > 1e-290) return Math.sqrt(v);
  // x = y·4^k with y near 1: √x = √y·2^k, 2^k in two factors.
  const k = Math.trunc((abs(x.n).toString(2).length - x.d.toString(2).length) / 2);
  const y = k >= 0 ? rational(x.n, x.d << BigInt(2 * k)) : rational(x.n << BigInt(-2 * k), x.d);
  const half = Math.trunc(k / 2);
  return Math.sqrt(roughDouble(y)) * 2 ** half * 2 ** (k - half);
}

/**
 * The double nearest to p + q·√r (ties to even), or ±Infinity past the
 * largest. A first guess from floating point, written so that it does not
 * cancel (p − q·√r as (p² − q²r)/(p + q·√r) when the terms' signs differ),
 * is then moved one double at a time until the number lies between the
 * midpoints around it, each compared exactly.
 */
export function nearestDouble(/** @type {Surd} */ x) {
  const p = roughDouble(x.p);
  const t = Math.sign(Number(x.q.n)) * roughSqrt(mul(mul(x.q, x.q), rational(x.r)));
  let guess = p + t;
  if (p !== 0 && t !== 0 && Math.sign(p) !== Math.sign(t)) {
    // Divided as rationals: p² − q²·r may be past the doubles' range.
    const conjugate = sub(mul(x.p, x.p), mul(mul(x.q, x.q), rational(x.r)));
    guess = Number.isFinite(t)
      ? roughDouble(div(conjugate, sub(x.p, rationalOfDouble(t))))
      : roughDouble(conjugate) / (p - t);
  }
  if (!Number.isFinite(guess)) guess = Math.sign(guess) * Number.MAX_VALUE;
  for (let step = 0; step < 10_000; step += 1) {
    const below = nextDouble(guess, -1);
    const above = nextDouble(guess, 1);
    const exact = rationalOfDouble(guess);
    if (Number.isFinite(below)) {
      const low = compareSurd(x, mul(add(rationalOfDouble(below), exact), rational(1n, 2n)));
      if (low < 0 || (low === 0 && isOdd(guess))) {
        guess = below;
        continue;
      }
    } else {
      // Past the most negative double and half its step: −infinity.
      const step = sub(rationalOfDouble(nextDouble(guess, 1)), exact);
      const limit = sub(exact, mul(step, rational(1n, 2n)));
      if (compareSurd(x, limit) <= 0) return -Infinity;
    }
    if (!Number.isFinite(above)) {
      // Past the largest double and half its step: infinity.
      const step = sub(exact, rationalOfDouble(nextDouble(guess, -1)));
      const limit = add(exact, mul(step, rational(1n, 2n)));
      return compareSurd(x, limit) >= 0 ? Infinity : guess;
    }
    const high = compareSurd(x, mul(add(rationalOfDouble(above), exact), rational(1n, 2n)));
    if (high > 0 || (high === 0 && isOdd(guess))) {
      guess = above;
      continue;
    }
    // An exact zero is +0, whatever the guess's sign.
    return guess === 0 ? 0 : guess;
  }
  throw new Error("nearestDouble did not settle");
}

function isOdd(/** @type {number} */ x) {
  bits.setFloat64(0, x);
  return (bits.getBigUint64(0) & 1n) === 1n;
}

/** The exact decimal digits of a finite double (0.1 → 0.1000000000000000055511151231257827021181583404541015625). */
export function exactDecimalOfDouble(/** @type {number} */ x) {
  const { n, d } = rationalOfDouble(x);
  // d is a power of two, 2^k: n/2^k = n·5^k / 10^k.
  const k = d.toString(2).length - 1;
  const digits = (abs(n) * 5n ** BigInt(k)).toString().padStart(k + 1, "0");
  const whole = digits.slice(0, digits.length - k);
  // n is odd where k > 0, so n·5^k ends in 5: no zeros to trim.
  const fraction = digits.slice(digits.length - k);
  return `${n < 0n || Object.is(x, -0) ? "-" : ""}${whole}${fraction ? `.${fraction}` : ""}`;
}
