// Exact fractions of the tests' own, and the sets of values the page
// writes (λ = 1 ή λ = 2, x ∈ (−∞, 1) ∪ [2, 3], λ ∈ ℝ − {0}), read back as
// whether they hold a rational: the arithmetic the page's answers are held
// to, none of it the page's.
/** @typedef {{ n: bigint, d: bigint }} Fraction */
export const gcd = (/** @type {bigint} */ a, /** @type {bigint} */ b) => {
  let [x, y] = [a < 0n ? -a : a, b < 0n ? -b : b];
  while (y) [x, y] = [y, x % y];
  return x;
};
/** @returns {Fraction} */
export const fraction = (/** @type {bigint} */ n, d = 1n) => {
  const g = gcd(n, d) || 1n;
  return d < 0n ? { n: -n / g, d: -d / g } : { n: n / g, d: d / g };
};
export const minus = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x.n * y.d - y.n * x.d, x.d * y.d);
export const times = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x.n * y.n, x.d * y.d);
export const over = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x.n * y.d, x.d * y.n);
export const sign = (/** @type {Fraction} */ x) => (x.n > 0n ? 1 : x.n < 0n ? -1 : 0);
export const float = (/** @type {Fraction} */ x) => Number(x.n) / Number(x.d);

/** A value as the table writes it: exact where rational, else approximately. */
export function valueOf(/** @type {string} */ text) {
  const rational = /^(−?)(\d+)(?:\/(\d+))?$/.exec(text);
  if (rational) {
    const [, negative, top, bottom = "1"] = rational;
    return { exact: fraction(BigInt(negative ? `-${top}` : top), BigInt(bottom)) };
  }
  const js = text
    .replace(/−/g, "-")
    .replace(/(\d)√/g, "$1*√")
    .replace(/√(\d+)/g, "Math.sqrt($1)");
  return { approximate: Number(new Function(`return ${js};`)()) };
}

/** x − value at a rational x: its sign, or null too near an irrational value to tell by floats. */
export function against(/** @type {Fraction} */ x, /** @type {string} */ text) {
  const value = valueOf(text);
  if (value.exact) return sign(minus(x, value.exact));
  const gap = float(x) - value.approximate;
  return Math.abs(gap) < 1e-9 ? null : Math.sign(gap);
}

/** Whether a set of λ (or x) as the page writes it holds x: true, false, or null (too near to tell). */
/** @returns {boolean | null} */
export function holds(/** @type {string} */ set, /** @type {Fraction} */ x) {
  // λ = 1 ή λ = 2: one of them.
  if (set.includes(" ή ")) {
    const each = set.split(" ή ").map((one) => holds(one, x));
    return each.includes(true) ? true : each.includes(null) ? null : false;
  }
  const [, relation, rest] = /** @type {RegExpExecArray} */ (/^. ([=≠∈]) (.*)$/u.exec(set));
  const at = (/** @type {string} */ text) => against(x, text);
  if (relation === "=") return at(rest) === null ? null : at(rest) === 0;
  if (relation === "≠") return at(rest) === null ? null : at(rest) !== 0;
  if (rest === "ℝ") return true;
  const without = /^ℝ − \{(.*)\}$/.exec(rest);
  if (without) {
    const each = without[1].split(", ").map(at);
    return each.includes(null) ? null : !each.includes(0);
  }
  const results = rest.split(" ∪ ").map((interval) => {
    // A point alone: {3}.
    if (interval.startsWith("{"))
      return at(interval.slice(1, -1)) === null ? null : at(interval.slice(1, -1)) === 0;
    const [, open, from, to, close] = /** @type {RegExpExecArray} */ (
      /^([([])(.*), (.*)([)\]])$/.exec(interval)
    );
    const left = from === "−∞" ? 1 : at(from);
    const right = to === "+∞" ? -1 : at(to);
    if (left === null || right === null) return null;
    return (
      (left > 0 || (left === 0 && open === "[")) && (right < 0 || (right === 0 && close === "]"))
    );
  });
  return results.includes(null) ? null : results.includes(true);
}
