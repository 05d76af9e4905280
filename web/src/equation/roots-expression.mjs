// @ts-check
// An expression in the roots x₁ and x₂ as a student types it: x₁² + x₂²,
// x1^2·x2 + x1·x2^2, (x₁ − x₂)²; a polynomial only (1/x₁ + 1/x₂ is not
// taken). Read into a polynomial in two variables, exactly, or refused
// with one sentence; sums and products of such polynomials.
import { add, div, mul, rational } from "../exact/rational.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/**
 * @typedef {Map<string, Rational>} Polynomial2
 * the coefficient of x₁ⁱx₂ʲ at "i,j", none zero
 */

/** The largest degree read. */
export const largestRootsDegree = 4;

export const plusTerms = (/** @type {Polynomial2} */ p, /** @type {Polynomial2} */ q) => {
  const sum = new Map(p);
  for (const [k, c] of q) {
    const s = add(sum.get(k) ?? rational(0n), c);
    if (s.n === 0n) sum.delete(k);
    else sum.set(k, s);
  }
  return sum;
};
export const timesTerms = (/** @type {Polynomial2} */ p, /** @type {Polynomial2} */ q) => {
  /** @type {Polynomial2} */
  let product = new Map();
  for (const [k1, c1] of p) {
    for (const [k2, c2] of q) {
      const [i1, j1] = k1.split(",").map(Number);
      const [i2, j2] = k2.split(",").map(Number);
      product = plusTerms(product, new Map([[`${i1 + i2},${j1 + j2}`, mul(c1, c2)]]));
    }
  }
  return product;
};
export const constantTerm = (/** @type {Rational} */ c) =>
  c.n === 0n ? new Map() : new Map([["0,0", c]]);
/** The degree: the largest i + j. */
export const degreeOf = (/** @type {Polynomial2} */ p) =>
  Math.max(
    -1,
    ...[...p.keys()].map((k) =>
      k
        .split(",")
        .map(Number)
        .reduce((x, y) => x + y),
    ),
  );

/**
 * The expression read, or why not.
 * @param {string} text @returns {{ ok: true, value: Polynomial2 } | { ok: false, message: string }}
 */
export function readRootsExpression(text) {
  // Each root as one letter: x₁ → a, x₂ → b; the rest as the line writes it.
  const source = text
    .replace(/[xχ]\s*(?:₁|_?1)/gi, "a")
    .replace(/[xχ]\s*(?:₂|_?2)/gi, "b")
    .replace(/[−–]/g, "-")
    .replace(/[·×*]/g, "*")
    .replace(/²/g, "^2")
    .replace(/³/g, "^3")
    .replace(/⁴/g, "^4")
    .replace(/,/g, ".")
    .replace(/\s+/g, "");
  if (/[^ab0-9.+\-*^/()]/.test(source)) {
    return {
      ok: false,
      message: "Γράψτε την παράσταση με τις ρίζες x₁, x₂, αριθμούς και πράξεις, όπως x₁² + x₂².",
    };
  }
  try {
    const reader = { source, at: 0 };
    const value = sumOf(reader);
    if (reader.at < source.length) throw new Error("rest");
    if (degreeOf(value) > largestRootsDegree) {
      return {
        ok: false,
        message: `Η παράσταση είναι βαθμού μεγαλύτερου του ${largestRootsDegree}.`,
      };
    }
    return { ok: true, value };
  } catch (error) {
    const high = error instanceof Error && error.message === "too high";
    return {
      ok: false,
      message: high
        ? `Η παράσταση είναι βαθμού μεγαλύτερου του ${largestRootsDegree}.`
        : "Η παράσταση δεν διαβάζεται: γράψτε την όπως x₁² + x₂² ή (x₁ − x₂)².",
    };
  }
}

/** @typedef {{ source: string, at: number }} Reader */

/** Signed terms. @returns {Polynomial2} */
function sumOf(/** @type {Reader} */ r) {
  /** @type {Polynomial2} */
  let sum = new Map();
  let first = true;
  for (;;) {
    const char = r.source[r.at];
    const negative = char === "-";
    if (char === "+" || char === "-") r.at += 1;
    else if (!first) return sum;
    const term = termOf(r);
    sum = plusTerms(sum, negative ? timesTerms(term, constantTerm(rational(-1n))) : term);
    first = false;
  }
}

/** Factors multiplied, side by side or with *, and divided by numbers. @returns {Polynomial2} */
function termOf(/** @type {Reader} */ r) {
  let value = factorOf(r);
  for (;;) {
    const char = r.source[r.at];
    if (char === "/") {
      r.at += 1;
      const under = factorOf(r);
      const only = under.get("0,0");
      if (under.size !== 1 || !only) throw new Error("a root in a denominator");
      value = timesTerms(value, constantTerm(div(rational(1n), only)));
    } else if (
      char === "*" ||
      char === "a" ||
      char === "b" ||
      char === "(" ||
      /[0-9.]/.test(char ?? "")
    ) {
      if (char === "*") r.at += 1;
      value = timesTerms(value, factorOf(r));
    } else return value;
    if (degreeOf(value) > largestRootsDegree) throw new Error("too high");
  }
}

/** A number, a root or a parenthesis, to a natural power. @returns {Polynomial2} */
function factorOf(/** @type {Reader} */ r) {
  const char = r.source[r.at];
  /** @type {Polynomial2} */
  let value;
  if (char === "a" || char === "b") {
    r.at += 1;
    value = new Map([[char === "a" ? "1,0" : "0,1", rational(1n)]]);
  } else if (char === "(") {
    r.at += 1;
    value = sumOf(r);
    if (r.source[r.at] !== ")") throw new Error("unclosed");
    r.at += 1;
  } else {
    const number = /^[0-9]*\.?[0-9]+|^[0-9]+\./.exec(r.source.slice(r.at));
    if (!number) throw new Error("no factor");
    r.at += number[0].length;
    const [whole, fraction = ""] = number[0].split(".");
    value = constantTerm(rational(BigInt(whole + fraction || "0"), 10n ** BigInt(fraction.length)));
  }
  if (r.source[r.at] === "^") {
    const power = /^\^([0-9])/.exec(r.source.slice(r.at));
    if (!power) throw new Error("no power");
    r.at += 2;
    let raised = constantTerm(rational(1n));
    for (let k = 0; k < Number(power[1]); k += 1) raised = timesTerms(raised, value);
    if (degreeOf(raised) > largestRootsDegree) throw new Error("too high");
    return raised;
  }
  return value;
}
