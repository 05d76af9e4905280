// @ts-check
// Exact arithmetic for the working on the page: rationals of BigInts, and
// the decimals that the program reads and writes as rationals.

// Every coefficient the program reads is a decimal, so an exact rational.
// Their sizes are bounded (`exactDecimal`), so that all of this finishes
// well within a frame.

/** @typedef {{ n: bigint, d: bigint }} Rational  n/d, d > 0, in lowest terms */
/** @typedef {{ p: Rational, q: Rational, r: bigint }} Surd  p + q·√r, r ≥ 1 and free of squares */

// A coefficient is worked exactly while its numerator and denominator have
// at most this many digits: 1e300 and a 300-digit coefficient have more.
export const mostDigits = 40;

export const abs = (/** @type {bigint} */ x) => (x < 0n ? -x : x);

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
 * A rational as a link or a slider writes it: a decimal, or a fraction
 * 3/2 or -1/3; null for anything else, a zero denominator and decimals past
 * `mostDigits` included.
 * @returns {Rational | null}
 */
export function rationalOfText(/** @type {string} */ text) {
  const fraction = /^(-?[0-9]{1,40})\/([0-9]{1,40})$/.exec(text);
  if (fraction)
    return BigInt(fraction[2]) === 0n ? null : rational(BigInt(fraction[1]), BigInt(fraction[2]));
  const decimal = /^[+-]?[0-9.]+$/.test(text) ? exactDecimal(text) : null;
  return decimal === "too big" ? null : decimal;
}

/**
 * Digits without their zeros at the end, by a loop, not /0+$/, which tries
 * every run of zeros to the end: a coefficient may have millions of digits.
 */
export function withoutTrailingZeros(/** @type {string} */ digits) {
  let end = digits.length;
  while (end > 0 && digits[end - 1] === "0") end -= 1;
  return digits.slice(0, end);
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
    const trimmed = withoutTrailingZeros(digits);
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
