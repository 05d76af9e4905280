// @ts-check
// Square roots taken apart: √n as k·√r with r free of squares, proven
// where the search can prove it within a frame (the squares of the small
// primes by trial, Pollard's rho and Miller–Rabin on what is left).
import { abs, gcd, rational } from "./rational.mjs";

/** @typedef {import("./rational.mjs").Rational} Rational */

/** The integer square root: the largest s with s² ≤ n. */
export function isqrt(/** @type {bigint} */ n) {
  if (n < 0n) throw new RangeError("isqrt of a negative number");
  if (n < 2n) return n;
  // Newton's steps from a start above √n come down to its floor.
  let x = 1n << BigInt((n.toString(2).length >> 1) + 1);
  for (;;) {
    const y = (x + n / x) >> 1n;
    if (y >= x) return x;
    x = y;
  }
}

// Every prime below `trialPrimesBelow` is tried as a factor of √'s
// radicand (the README says so).
export const trialPrimesBelow = 8192;
const smallPrimes = (() => {
  const composite = new Uint8Array(trialPrimesBelow);
  const primes = [];
  for (const [i, marked] of composite.entries()) {
    if (i < 2 || marked) continue;
    primes.push(BigInt(i));
    for (let j = i * i; j < trialPrimesBelow; j += i) composite[j] = 1;
  }
  return primes;
})();
const trialLimit = BigInt(trialPrimesBelow);

// The steps of Pollard's rho for one square root, on a rest below
// `splitLimit`, within a few milliseconds (bench/working.mjs): enough to
// find almost every prime factor below 10⁶, and about a third of those
// near 10⁷ (of a hundred primes past each, 95 and 35 are found).
export const factorSteps = 10_000;
export const splitLimit = 10n ** 24n;

function powMod(
  /** @type {bigint} */ base,
  /** @type {bigint} */ exponent,
  /** @type {bigint} */ modulus,
) {
  let result = 1n;
  base %= modulus;
  while (exponent > 0n) {
    if (exponent & 1n) result = (result * base) % modulus;
    base = (base * base) % modulus;
    exponent >>= 1n;
  }
  return result;
}

// Miller–Rabin with the first thirteen primes as bases: certain below
// 3,317,044,064,679,887,385,961,981 (about 3.3·10²⁴), so for every number
// splitSquare asks about, all below `splitLimit`. (The first twelve are
// not: 318665857834031151167461 passes them all.)
const witnesses = smallPrimes.slice(0, 13);
export function isPrime(/** @type {bigint} */ n) {
  if (n >= 3317044064679887385961981n) throw new RangeError("past what thirteen bases prove");
  if (n < 2n) return false;
  for (const p of witnesses) if (n % p === 0n) return n === p;
  let d = n - 1n;
  let s = 0;
  while ((d & 1n) === 0n) {
    d >>= 1n;
    s += 1;
  }
  next: for (const a of witnesses) {
    let x = powMod(a, d, n);
    if (x === 1n || x === n - 1n) continue;
    for (let i = 1; i < s; i += 1) {
      x = (x * x) % n;
      if (x === n - 1n) continue next;
    }
    return false;
  }
  return true;
}

// One factor of a composite n by Pollard's rho (Brent's cycle search, the
// gcd taken every 64 steps), or null once the budget's steps run out; each
// step of f is charged once.
function rhoFactor(/** @type {bigint} */ n, /** @type {{ steps: number }} */ budget) {
  // A c tried once the budget is spent takes no step: null at the end.
  for (let c = 1n; c < 8n; c += 1n) {
    const f = (/** @type {bigint} */ v) => (v * v + c) % n;
    let y = 2n;
    let x = y;
    let ys = y;
    let g = 1n;
    let q = 1n;
    for (let r = 1; g === 1n && budget.steps > 0; r *= 2) {
      x = y;
      for (let i = 0; i < r; i += 1) y = f(y);
      budget.steps -= r;
      // r is a power of two: runs of 64 steps, or a single run below 64.
      const run = Math.min(64, r);
      for (let k = 0; k < r && g === 1n && budget.steps > 0; k += 64) {
        ys = y;
        for (let i = 0; i < run; i += 1) {
          y = f(y);
          q = (q * abs(x - y)) % n;
        }
        budget.steps -= run;
        g = gcd(q, n);
      }
    }
    if (g === n) {
      // The run whose product met n, again step by step from its start:
      // one of its at most 64 steps meets a factor, or n itself.
      g = 1n;
      for (let i = 0; i < 64 && g === 1n; i += 1) {
        ys = f(ys);
        g = gcd(abs(x - ys), n);
      }
    }
    if (g !== 1n && g !== n) return g;
  }
  return null;
}

/**
 * √n = k·√r, n ≥ 0, and whether r is proven free of squares: every square
 * of a prime below `trialPrimesBelow` is taken out, a rest that is a square too, and a
 * rest below 10²⁴ is split by Pollard's rho into parts that a prime test
 * proves, each factor found dividing every part pending. A rest that is
 * larger, or that the bounded search cannot split, stays whole under the
 * root: the form is exact, only perhaps not the simplest (proven: false).
 */
export function splitSquare(/** @type {bigint} */ n) {
  if (n < 0n) throw new RangeError("splitSquare of a negative number");
  if (n === 0n) return { k: 0n, r: 1n, proven: true };
  let k = 1n;
  let r = 1n;
  for (const p of smallPrimes) {
    let count = 0;
    while (n % p === 0n) {
      n /= p;
      count += 1;
    }
    k *= p ** BigInt(count >> 1);
    if (count & 1) r *= p;
  }
  // What is left has no prime factor below the trial limit.
  const { parts, proven } = squareFreeParts(n);
  for (const [p, count] of parts) {
    k *= p ** BigInt(count >> 1);
    if (count & 1) r *= p;
  }
  return { k, r, proven };
}

// n, with no prime factor below the trial limit, as parts and their counts:
// primes, or numbers proven free of squares, or (proven: false) a rest the
// search could not split.
function squareFreeParts(/** @type {bigint} */ n) {
  const pending = [n];
  /** @type {Map<bigint, number>} */
  const parts = new Map();
  const budget = { steps: factorSteps };
  let proven = true;
  const keep = (/** @type {bigint} */ m) => parts.set(m, (parts.get(m) ?? 0) + 1);
  while (pending.length) {
    const m = /** @type {bigint} */ (pending.pop());
    if (m === 1n) continue;
    const root = isqrt(m);
    if (root * root === m) {
      pending.push(root, root);
      continue;
    }
    // Below the limit cubed, a composite m with no small factor is p·q or
    // p², and p² is a square: m is free of squares. Past `splitLimit` the
    // search would take longer than a frame and could still not reach the
    // factors that matter (a p² with p up to m's cube root): m stays whole.
    if (m < trialLimit ** 3n || (m < splitLimit && isPrime(m))) {
      keep(m);
      continue;
    }
    const factor = m < splitLimit ? rhoFactor(m, budget) : null;
    if (factor === null) {
      keep(m);
      proven = false;
      continue;
    }
    // The factor divides out of every part pending, and out of m.
    pending.push(...refined(pending.splice(0), factor), factor, m / factor);
  }
  return { parts: coprimeParts(parts), proven };
}

// The parts, each split by its greatest common divisor with `factor` (a
// part 1 that this leaves is passed over).
function refined(/** @type {bigint[]} */ parts, /** @type {bigint} */ factor) {
  return parts.flatMap((part) => {
    const g = gcd(part, factor);
    return [g, part / g];
  });
}

// Parts kept whole may share primes with each other (p·q and p·s, kept as
// each is free of squares): two parts with a common divisor g are replaced
// by g and what is left of each, until all are coprime, so that a square
// shared between parts shows. Coprime, no two parts above 1 are alike; a
// part 1 left over counts for nothing.
function coprimeParts(/** @type {Map<bigint, number>} */ parts) {
  const list = [...parts];
  for (let pair = sharing(list); pair; pair = sharing(list)) {
    const [i, j, g] = pair;
    const [[m, mCount], [n, nCount]] = [list[i], list[j]];
    list.splice(j, 1);
    list.splice(i, 1, [g, mCount + nCount], [m / g, mCount], [n / g, nCount]);
  }
  return list;
}

// Two of the parts with a common divisor above 1, and that divisor; or null.
function sharing(/** @type {[bigint, number][]} */ list) {
  for (const [i, [m]] of list.entries()) {
    for (let j = i + 1; j < list.length; j += 1) {
      const g = gcd(m, list[j][0]);
      if (g > 1n) return /** @type {const} */ ([i, j, g]);
    }
  }
  return null;
}

/** √x for a rational x ≥ 0 as q·√r: √(n/d) = √(n·d)/d; proven as splitSquare's. */
export function sqrtRational(/** @type {Rational} */ x) {
  const { k, r, proven } = splitSquare(x.n * x.d);
  return { q: rational(k, x.d), r, proven };
}
