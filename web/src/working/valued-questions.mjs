// @ts-check
// The question bank's questions that come with a number: a given number as
// a root (put in for x, the equation in λ solved, and the other root found
// from S), and a relation of the roots, x₁² + x₂² = k or x₁ = m·x₂, turned
// into an equation in λ through S and P and checked against Δ.
import { add, div, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import {
  degree,
  divided,
  greatestCommon,
  negated,
  plus,
  powerBy,
  times,
} from "../equation/polynomial.mjs";
import { readRootsExpression } from "../equation/roots-expression.mjs";
import {
  bookWritten,
  bySumAndProduct,
  first as rootOne,
  monomialsFormula,
  P,
  S,
  second as secondRoot,
} from "./sum-product.mjs";
import { frac, i, minus, n, o, row, sup, words } from "./formula.mjs";
import { numberOf, sentenceText } from "./numbers.mjs";
import { pastWhy, rootFormula, tooLong, withinReach } from "./parameter.mjs";
import {
  eachOnce,
  factoredFormula,
  polynomialFormula,
  primitiveOf,
  signed,
  termsOf,
} from "./parameter-formulas.mjs";
import { quotientAt, rootsAndSigns } from "./parameter-roots.mjs";
import { answerStep, checkedAt, questionSteps, systemSteps, valuesOf } from "./questions.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */

/**
 * The questions with a number, each by the name its link gives it
 * (#eq=…&q=root:2): what the page's list says before the number, and
 * what the equation is to have.
 * @type {{ id: string, lead: string, asks: (k: Rational) => string }[]}
 */
export const valuedQuestions = [
  { id: "root", lead: "Να έχει ρίζα τον αριθμό", asks: (k) => `ρίζα τον αριθμό ${text(k)}` },
  {
    id: "squares",
    lead: "Να ισχύει x₁² + x₂² =",
    asks: (k) => `ρίζες με x₁² + x₂² = ${text(k)}`,
  },
  {
    id: "ratio",
    lead: "Να ισχύει x₁ = m·x₂, με m =",
    asks: (k) => `ρίζες με x₁ = ${times_(k, "x₂")}`,
  },
];

const text = (/** @type {Rational} */ k) => sentenceText(numberOf(k));
const constant = (/** @type {Rational} */ k) => (isZero(k) ? [] : [k]);

/**
 * The steps of a question asked of the equation: one of the book's list,
 * or one with its number, "root:2"; none for a question this page does not know.
 * @param {Parameter} e @param {string} asked @param {(text: string) => Rational | null} read
 * @returns {Step[]}
 */
export function askedSteps(e, asked, read) {
  const [id, given] = asked.split(":");
  if (id === "expression") return withinReach(e) ? expressionSteps(e, asked.slice(11)) : [];
  const question = valuedQuestions.find((q) => q.id === id);
  if (!question) return questionSteps(e, asked);
  const k = read(given ?? "");
  if (k === null || degree(e.a) < 0) return [];
  if (!withinReach(e)) return [tooLong];
  return id === "root" ? rootSteps(e, k) : relationSteps(e, id, k);
}

/** k·letter as the book writes a coefficient: x₂ for 1, −x₂ for −1, (1/2)x₂, 2x₂, 0. */
function times_(/** @type {Rational} */ k, /** @type {string} */ letter) {
  if (isZero(k)) return "0";
  if (k.n === k.d) return letter;
  if (k.n === -k.d) return `−${letter}`;
  const number = text(k);
  return k.d === 1n ? `${number}${letter}` : `(${number})${letter}`;
}

/** An equation in λ, = 0, as the book tidies it: integers, a positive lead (−8λ² + 18λ − 6 as 4λ² − 9λ + 3). */
function tidied(/** @type {Polynomial} */ p) {
  return degree(p) > 0 ? primitiveOf(p) : p;
}

/**
 * The chain of an equation in λ: each side once, then the tidied equation
 * and its roots: (λ − 1)·2² − 2λ·2 + λ + 2 = 0 ⇔ λ − 2 = 0 ⇔ λ = 2.
 * @param {Formula[][]} sides @param {Polynomial} equal @param {string} name @param {Surd[] | null} roots
 */
function chainOf(sides, equal, name, roots) {
  const all = [
    ...sides,
    [polynomialFormula(equal, name), o("="), n("0")],
    [polynomialFormula(tidied(equal), name), o("="), n("0")],
  ];
  if (roots) all.push(valuesOf(roots, name));
  return row(...eachOnce(all).flatMap((side, at) => [...(at ? [o("⇔")] : []), ...side]));
}

/**
 * A given number ρ as a root: put in for x, the equation in λ solved, and
 * for each λ the other root, S − ρ, or the equation of the first degree.
 * @param {Parameter} e @param {Rational} k @returns {Step[]}
 */
function rootSteps(e, k) {
  const { name, a, b, c } = e;
  const equal = plus(plus(times(a, constant(mul(k, k))), times(b, constant(k))), c);
  const put = [...substituted(e, k), o("="), n("0")];
  const question = { asks: `ρίζα τον αριθμό ${text(k)}` };
  const first = {
    text: `Ο αριθμός ${text(k)} είναι ρίζα της εξίσωσης αν και μόνο αν την επαληθεύει. Για x = ${text(k)}:`,
    formulas: /** @type {Formula[]} */ ([]),
  };
  const solved = solvedIn(equal, name);
  if (solved === "every") {
    first.formulas.push(
      row(chainOf([put], equal, name, null), o(","), words("που ισχύει για κάθε " + name)),
    );
    return [
      first,
      { text: `Άρα η εξίσωση έχει ${question.asks} για κάθε ${name} ∈ ℝ.`, formulas: [] },
    ];
  }
  if (solved === "none") {
    first.formulas.push(row(chainOf([put], equal, name, null), o(","), words("αδύνατη")));
    return [first, answerStep(question, name, null)];
  }
  if (!Array.isArray(solved)) return [first, solved];
  first.formulas.push(
    chainOf([put], equal, name, solved),
    ...solved.map((at) => otherRoot(e, at, k)),
  );
  return [first, answerStep(question, name, solved.length ? row(...valuesOf(solved, name)) : null)];
}

/** αρ² + βρ + γ with the numbers put in, signs merged: (λ − 1)·2² − 2λ·2 + λ + 2. @returns {Formula[]} */
function substituted(/** @type {Parameter} */ { name, a, b, c }, /** @type {Rational} */ k) {
  /** @type {Formula[]} */
  const parts = [];
  // A single term merges its sign; a sum stands in parentheses before its number.
  [a, b].forEach((p, at) => {
    const terms = termsOf(p, name);
    if (!terms.length) return;
    const single = terms.length === 1;
    const negative = single && terms[0].negative;
    const body = single ? terms[0].body : row(o("("), polynomialFormula(p, name), o(")"));
    const leading = parts.length ? [o(negative ? minus : "+")] : negative ? [o(minus)] : [];
    parts.push(...leading, body, ...power(k, 2 - at));
  });
  const last = termsOf(c, name);
  if (last.length) parts.push(...signed(last, parts.length === 0));
  return parts.length ? parts : [n("0")];
}

/** ·ρ², ·ρ or nothing, as the number put in for x is written after its coefficient. */
function power(/** @type {Rational} */ k, /** @type {number} */ p) {
  if (p === 0) return [];
  const value = sign(k) < 0 ? row(o("("), numberOf(k), o(")")) : numberOf(k);
  return [o("·"), p === 2 ? sup(value, n("2")) : value];
}

/**
 * The λ solving an equation in λ: "every" where it holds for every λ,
 * "none" where for none, or the step that ends the question past the
 * reach here.
 * @returns {Surd[] | "every" | "none" | Step}
 */
function solvedIn(/** @type {Polynomial} */ equal, /** @type {string} */ name) {
  if (degree(equal) < 0) return "every";
  if (degree(equal) === 0) return "none";
  const found = rootsAndSigns(equal);
  if (found === null) {
    const written = sentenceText(polynomialFormula(equal, name));
    return {
      text: `Το ερώτημα δεν λύνεται εδώ: η εξίσωση ${written} = 0 ${pastWhy(equal, name)}.`,
      formulas: [],
    };
  }
  return found.roots.map((root) => root.value);
}

/**
 * At a λ where ρ is a root: the other root, S − ρ = −β/α − ρ; or, where
 * α = 0, the equation of the first degree, whose only solution ρ is.
 */
function otherRoot(/** @type {Parameter} */ e, /** @type {Surd} */ at, /** @type {Rational} */ k) {
  const given = [words("για"), i(e.name), o("="), rootFormula(at), o(":")];
  const alpha = quotientAt(e.a, [rational(1n)], at);
  if (isZero(alpha.p) && isZero(alpha.q)) {
    const beta = quotientAt(e.b, [rational(1n)], at);
    const told =
      isZero(beta.p) && isZero(beta.q)
        ? "α = β = γ = 0, και η εξίσωση αληθεύει για κάθε x (ταυτότητα)"
        : `α = 0, και η εξίσωση είναι πρώτου βαθμού, με μοναδική λύση x = ${text(k)}`;
    return row(...given, words(told));
  }
  const s = quotientAt(negated(e.b), e.a, at);
  const other = { ...s, p: sub(s.p, k) };
  const less = sign(k) < 0 ? row(o("("), numberOf(k), o(")")) : numberOf(k);
  return row(
    ...given,
    i("S"),
    o("="),
    row(o(minus), i("β")),
    o("/"),
    i("α"),
    o("="),
    rootFormula(s),
    o(","),
    words("οπότε η άλλη ρίζα είναι"),
    secondRoot,
    o("="),
    i("S"),
    o(minus),
    less,
    o("="),
    rootFormula(other),
  );
}

/**
 * x₁² + x₂² = k (S² − 2P = k, so β² − 2αγ = kα²) or x₁ = m·x₂ (S = (m + 1)x₂
 * and P = m·x₂², so m·S² = (m + 1)²·P, m·β² = (m + 1)²·αγ, and back, since
 * m·S² − (m + 1)²·P = (m·x₁ − x₂)(x₁ − m·x₂)): the equation in λ, each
 * root checked against α ≠ 0 and Δ ≥ 0 (Δ > 0 for opposite roots, as the
 * book asks them); where it holds for every λ, those conditions alone.
 * @param {Parameter} e @param {string} id @param {Rational} k @returns {Step[]}
 */
function relationSteps(e, id, k) {
  const { name, a, b, c } = e;
  const squares = id === "squares";
  const square = mul(plus1(k), plus1(k));
  const [left, right] = squares
    ? [plus(times(b, b), times([rational(-2n)], times(a, c))), times(constant(k), times(a, a))]
    : [times(constant(k), times(b, b)), times(constant(square), times(a, c))];
  const equal = plus(left, negated(right));
  const relation = !squares && k.n === -k.d ? ">" : "≥";
  const asks = squares ? `ρίζες με x₁² + x₂² = ${text(k)}` : `ρίζες με x₁ = ${times_(k, "x₂")}`;
  const question = { asks };
  const why = squares
    ? `Πρέπει α ≠ 0 και Δ ≥ 0. Τότε x₁² + x₂² = (x₁ + x₂)² − 2x₁x₂ = S² − 2P, οπότε x₁² + x₂² = ${text(k)} ⇔ β²/α² − 2γ/α = ${text(k)} ⇔ β² − 2αγ = ${times_(k, "α²")}:`
    : k.n === -k.d
      ? "Πρέπει α ≠ 0 και Δ > 0. Με x₁ = −x₂ είναι S = 0, και αντίστροφα· S = 0 ⇔ β = 0 ⇔ β² = 0:"
      : `Πρέπει α ≠ 0 και Δ ${relation} 0. Με x₁ = ${times_(k, "x₂")} είναι S = ${times_(plus1(k), "x₂")} και P = ${times_(k, "x₂²")}, οπότε ${times_(k, "S²")} = ${times_(square, "P")} ⇔ ${times_(k, "β²")} = ${times_(square, "αγ")} (και αντίστροφα, αφού ${times_(k, "S²")} − ${times_(square, "P")} = (${times_(k, "x₁")} − x₂)(x₁ ${sign(k) < 0 ? "+" : "−"} ${times_(sign(k) < 0 ? neg(k) : k, "x₂")})):`;
  const sides = [[polynomialFormula(left, name), o("="), polynomialFormula(right, name)]];
  const solved = solvedIn(equal, name);
  if (solved === "every") {
    const [conditions, ...rest] = systemSteps(e, { id: "", asks, conditions: [["Δ", relation]] });
    return [
      {
        text: why,
        formulas: [
          row(chainOf(sides, equal, name, null), o(","), words(`που ισχύει για κάθε ${name}`)),
        ],
      },
      { ...conditions, text: `Μένουν οι συνθήκες α ≠ 0 και Δ ${relation} 0:` },
      ...rest,
    ];
  }
  const first = {
    text: why,
    formulas: [chainOf(sides, equal, name, Array.isArray(solved) ? solved : null)],
  };
  if (solved === "none") return [first, answerStep(question, name, null)];
  if (!Array.isArray(solved)) return [first, solved];
  const checked = solved.map((at) => checkedAt(e, at, relation));
  first.formulas.push(...checked.map((check) => check.formula));
  const accepted = solved.filter((_, j) => checked[j].accepted);
  return [
    first,
    answerStep(question, name, accepted.length ? row(...valuesOf(accepted, name)) : null),
  ];
}

const plus1 = (/** @type {Rational} */ k) => add(k, rational(1n));

/**
 * A symmetric expression in the roots typed by the student, as a function
 * of λ: written with S and P, then with S = −β/α and P = γ/α over one
 * denominator, simplified; for α ≠ 0. Nothing where it cannot be read or
 * is not symmetric (the working at the value says why).
 * @param {Parameter} e @param {string} typed @returns {Step[]}
 */
function expressionSteps(e, typed) {
  const { name, a, b, c } = e;
  const read = readRootsExpression(typed);
  const bySp = read.ok ? bySumAndProduct(read.value) : null;
  if (!read.ok || bySp === null || degree(a) < 0) return [];
  // Σ cᵢ·(−β)ᵃγᵇ/αᵃ⁺ᵇ over αᵐ, m the largest a + b.
  const powers = [...bySp.keys()].map((k) => k.split(",").map(Number));
  const most = Math.max(...powers.map(([s, p]) => s + p));
  const power = (/** @type {Polynomial} */ x, /** @type {number} */ k) =>
    powerBy(times, [rational(1n)], x, k);
  /** @type {Polynomial} */
  let top = [];
  for (const [key, coefficient] of bySp) {
    const [s, p] = key.split(",").map(Number);
    const term = times(
      [coefficient],
      times(power(negated(b), s), times(power(c, p), power(a, most - s - p))),
    );
    top = plus(top, term);
  }
  let bottom = power(a, most);
  const common = greatestCommon(top, bottom);
  if (common.length) [top, bottom] = [top, bottom].map((x) => divided(x, common).quotient);
  const lead = bottom[bottom.length - 1];
  [top, bottom] = [top, bottom].map((x) => x.map((y) => div(y, lead)));
  // The denominator as its factors, (λ − 1)², where it has them.
  const under = factoredFormula(bottom, name) ?? polynomialFormula(bottom, name);
  const value =
    degree(bottom) === 0 ? polynomialFormula(top, name) : frac(polynomialFormula(top, name), under);
  const letters = monomialsFormula(bySp, [S, P], (s, p) => s + 2 * p);
  const given = monomialsFormula(read.value, [rootOne, secondRoot], (s, p) => s + p);
  return [
    {
      text: `Η παράσταση ${bookWritten(typed)}, συμμετρική ως προς x₁ και x₂, ως συνάρτηση του ${name}, για α ≠ 0, με S = −β/α και P = γ/α:`,
      formulas: [row(given, o("="), letters, o("="), value)],
    },
  ];
}
