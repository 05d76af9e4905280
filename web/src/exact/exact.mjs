// @ts-check
// Exact arithmetic for the working on the page: rationals of BigInts, the
// numbers p + q·√r that a quadratic's roots are, square roots taken apart
// into k·√r with r free of squares, and the double nearest to such a
// number, found by exact comparison with the midpoints between doubles.
//
// Every coefficient the program reads is a decimal, so an exact rational.
// Their sizes are bounded (`exactDecimal`), so that all of this finishes
// well within a frame.

/** @typedef {{ n: bigint, d: bigint }} Rational  n/d, d > 0, in lowest terms */
/** @typedef {{ p: Rational, q: Rational, r: bigint }} Surd  p + q·√r, r ≥ 1 and free of squares */

// A coefficient is worked exactly while its numerator and denominator have
// at most this many digits: 1e300 and a 300-digit coefficient have more.
export const mostDigits = 40;

const abs = (/** @type {bigint} */ x) => (x < 0n ? -x : x);

export function gcd(/** @type {bigint} */ a, /** @type {bigint} */ b) {
  a = abs(a);
  b = abs(b);
  while (b) [a, b] = [b, a % b];
  return a;
}

/** @returns {Rational} */
export function rational(/** @type {bigint} */ n, /** @type {bigint} */ d = 1n) {
  if (d === 0n) throw new RangeError("a rational with denominator zero");
  if (d < 0n) [n, d] = [-n, -d];
  const g = gcd(n, d) || 1n;
  return { n: n / g, d: d / g };
}

/** @typedef {(x: Rational, y: Rational) => Rational} Operation */
/** @type {Operation} */
export const add = (x, y) => rational(x.n * y.d + y.n * x.d, x.d * y.d);
/** @type {Operation} */
export const sub = (x, y) => rational(x.n * y.d - y.n * x.d, x.d * y.d);
/** @type {Operation} */
export const mul = (x, y) => rational(x.n * y.n, x.d * y.d);
/** @type {Operation} */
export const div = (x, y) => rational(x.n * y.d, x.d * y.n);
/** @returns {Rational} */
export const neg = (/** @type {Rational} */ x) => ({ n: -x.n, d: x.d });
export const isZero = (/** @type {Rational} */ x) => x.n === 0n;
export const sign = (/** @type {Rational} */ x) => (x.n > 0n ? 1 : x.n < 0n ? -1 : 0);
export const absolute = (/** @type {Rational} */ x) => (sign(x) < 0 ? neg(x) : x);

// A coefficient as the program writes what it read: sign, whole digits,
// fraction digits, exponent.
const decimalPattern = /^([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$/;

/**
 * The exact value of a coefficient as the program's reader saw it ("-12.5e3"),
 * or null for inf and nan, and "too big" past `mostDigits`.
 * @returns {Rational | null | "too big"}
 */
export function exactDecimal(/** @type {string} */ text) {
  const match = decimalPattern.exec(text);
  if (!match || (!match[2] && !match[3])) return null;
  const [, signText, whole, fraction = "", exponentText = "0"] = match;
  const digits = (whole + fraction).replace(/^0+/, "");
  // Zero is 0 whatever its exponent (0e400).
  if (!digits) return rational(0n);
  // Sizes from the texts first: 1e999999999 is not turned into a BigInt.
  const scale = Number(exponentText) - fraction.length;
  if (digits.length + Math.max(scale, 0) > mostDigits || Math.max(-scale, 0) > mostDigits)
    return "too big";
  const n = BigInt(digits) * 10n ** BigInt(Math.max(scale, 0));
  return rational(signText === "-" ? -n : n, 10n ** BigInt(Math.max(-scale, 0)));
}

/**
 * Coefficients too small or too large for exact work as typed, but small
 * in shape (1e-320, 1e-320, -1e-320): each as an integer once a common
 * power of ten and then a common factor are taken out, with that power and
 * factor; null where some is inf or nan, or the integers would still be
 * past `mostDigits`.
 * @returns {{ values: Rational[], power: number, factor: bigint } | null}
 */
export function scaledDecimals(/** @type {string[]} */ texts) {
  const parts = [];
  for (const text of texts) {
    const match = decimalPattern.exec(text);
    if (!match || (!match[2] && !match[3])) return null;
    const [, signText, whole, fraction = "", exponentText = "0"] = match;
    if (exponentText.replace(/^[+-]?0*/, "").length > 6) return null;
    const digits = (whole + fraction).replace(/^0+/, "");
    const trimmed = digits.replace(/0+$/, "");
    const exponent = Number(exponentText) - fraction.length + (digits.length - trimmed.length);
    parts.push({ negative: signText === "-", digits: trimmed, exponent });
  }
  const present = parts.filter((part) => part.digits !== "");
  const power = Math.min(...present.map((part) => part.exponent));
  if (present.some((part) => part.exponent - power + part.digits.length > mostDigits)) return null;
  const integers = parts.map((part) =>
    part.digits === ""
      ? 0n
      : (part.negative ? -1n : 1n) * BigInt(part.digits) * 10n ** BigInt(part.exponent - power),
  );
  const factor = integers.reduce((g, x) => gcd(g, x), 0n) || 1n;
  return {
    values: integers.map((x) => rational(x / factor)),
    power: present.length ? power : 0,
    factor,
  };
}

/**
 * The decimal text of a rational with a terminating expansion of at most
 * `most` places ("-0.25"), else null.
 */
export function decimalText(/** @type {Rational} */ x, most = 20) {
  let d = x.d;
  let twos = 0;
  let fives = 0;
  while (d % 2n === 0n) [d, twos] = [d / 2n, twos + 1];
  while (d % 5n === 0n) [d, fives] = [d / 5n, fives + 1];
  if (d !== 1n) return null;
  const places = Math.max(twos, fives);
  if (places > most) return null;
  const scaled = abs(x.n) * (10n ** BigInt(places) / x.d);
  const digits = scaled.toString().padStart(places + 1, "0");
  const whole = digits.slice(0, digits.length - places);
  const fraction = digits.slice(digits.length - places);
  return `${x.n < 0n ? "-" : ""}${whole}${fraction ? `.${fraction}` : ""}`;
}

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
  for (let i = 2; i < trialPrimesBelow; i += 1) {
    if (composite[i]) continue;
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
  for (let c = 1n; c < 8n && budget.steps > 0; c += 1n) {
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
      for (let k = 0; k < r && g === 1n && budget.steps > 0; k += 64) {
        ys = y;
        const run = Math.min(64, r - k);
        for (let i = 0; i < run; i += 1) {
          y = f(y);
          q = (q * abs(x - y)) % n;
        }
        budget.steps -= run;
        g = gcd(q, n);
      }
    }
    if (g === n) {
      do {
        ys = f(ys);
        g = gcd(abs(x - ys), n);
      } while (g === 1n);
    }
    if (g !== 1n && g !== n) return g;
  }
  return null;
}

/**
 * √n = k·√r, n ≥ 0, and whether r is proven free of squares: every square
 * of a prime below 8192 is taken out, a rest that is a square too, and a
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
    if (p * p > n) break;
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

// The parts, each split by its greatest common divisor with `factor`.
function refined(/** @type {bigint[]} */ parts, /** @type {bigint} */ factor) {
  return parts.flatMap((part) => {
    const g = gcd(part, factor);
    return g === 1n || g === part ? [part] : [g, part / g];
  });
}

// Parts kept whole may share primes with each other (p·q and p·s, kept as
// each is free of squares): two parts with a common divisor g are replaced
// by g and what is left of each, until all are coprime, so that a square
// shared between parts shows.
function coprimeParts(/** @type {Map<bigint, number>} */ parts) {
  const list = [...parts];
  for (let pair = sharing(list); pair; pair = sharing(list)) {
    const [i, j, g] = pair;
    const [[m, mCount], [n, nCount]] = [list[i], list[j]];
    list.splice(j, 1);
    list.splice(i, 1, [g, mCount + nCount], [m / g, mCount], [n / g, nCount]);
  }
  /** @type {Map<bigint, number>} */
  const coprime = new Map();
  for (const [m, count] of list) if (m > 1n) coprime.set(m, (coprime.get(m) ?? 0) + count);
  return coprime;
}

// Two of the parts with a common divisor above 1, and that divisor; or null.
function sharing(/** @type {[bigint, number][]} */ list) {
  for (let i = 0; i < list.length; i += 1) {
    for (let j = i + 1; j < list.length; j += 1) {
      const g = gcd(list[i][0], list[j][0]);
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

// ---- Doubles, exactly ----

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
  bits.setBigUint64(0, x > 0 === direction > 0 ? word + 1n : word - 1n);
  return bits.getFloat64(0);
}

/** The sign of p + q·√r − m, exactly. */
export function compareSurd(/** @type {Surd} */ x, /** @type {Rational} */ m) {
  const left = sub(x.p, m);
  const sl = sign(left);
  const sq = sign(x.q);
  if (sl >= 0 && sq >= 0) return sl + sq > 0 ? 1 : 0;
  if (sl <= 0 && sq <= 0) return -1;
  // Opposite signs: compare left² with q²·r.
  const l2 = mul(left, left);
  const q2 = mul(mul(x.q, x.q), rational(x.r));
  const c = sign(sub(l2, q2));
  return sl > 0 ? c : -c;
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
