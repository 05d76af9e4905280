// @ts-check
// The question bank's questions that come with a number: a given number as
// a root (put in for x, the equation in λ solved, and the other root found
// from S), and a relation of the roots, x₁² + x₂² = k or x₁ = m·x₂, turned
// into an equation in λ through S and P and checked against Δ.
import { isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { degree, negated, plus, times } from "../equation/polynomial.mjs";
import { i, n, o, row, sup, subscript, words } from "./formula.mjs";
import { numberOf, sentenceText } from "./numbers.mjs";
import { beyond, rootFormula, tooLong, withinReach } from "./parameter.mjs";
import { polynomialFormula } from "./parameter-formulas.mjs";
import { quotientAt, rootsAndSigns } from "./parameter-roots.mjs";
import { answerStep, checkedAt, questionSteps, valuesOf } from "./questions.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */

const secondRoot = subscript(i("x"), n("2"));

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
  { id: "ratio", lead: "Να ισχύει x₁ = m·x₂, με m =", asks: (k) => `ρίζες με x₁ = ${text(k)}x₂` },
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
  const question = valuedQuestions.find((q) => q.id === id);
  if (!question) return questionSteps(e, asked);
  const k = read(given ?? "");
  if (k === null || degree(e.a) < 0) return [];
  if (!withinReach(e)) return [tooLong];
  return id === "root" ? rootSteps(e, k) : relationSteps(e, id, k);
}

/**
 * A given number ρ as a root: put in for x, the equation in λ solved, and
 * for each λ the other root, S − ρ, or the equation of the first degree.
 * @param {Parameter} e @param {Rational} k @returns {Step[]}
 */
function rootSteps(e, k) {
  const { name, a, b, c } = e;
  const equal = plus(plus(times(a, constant(mul(k, k))), times(b, constant(k))), c);
  const put = row(
    ...[a, b, c].flatMap((p, at) => [
      ...(at ? [o("+")] : []),
      grouped(p, name),
      ...power(k, 2 - at),
    ]),
  );
  const first = {
    text: `Ο ${text(k)} είναι ρίζα της εξίσωσης αν και μόνο αν την επαληθεύει, δηλαδή για x = ${text(k)}:`,
    formulas: [row(put, o("="), n("0"), o("⇔"), polynomialFormula(equal, name), o("="), n("0"))],
  };
  const question = { asks: `ρίζα τον αριθμό ${text(k)}` };
  const solved = solvedIn(equal, name, first, question);
  if (!Array.isArray(solved)) return solved.steps;
  first.formulas.push(...solved.map((at) => otherRoot(e, at, k)));
  return [first, answerStep(question, name, solved.length ? row(...valuesOf(solved, name)) : null)];
}

/** ·ρ², ·ρ or nothing, as the number put in for x is written after its coefficient. */
function power(/** @type {Rational} */ k, /** @type {number} */ p) {
  if (p === 0) return [];
  const value = sign(k) < 0 ? row(o("("), numberOf(k), o(")")) : numberOf(k);
  return [o("·"), p === 2 ? sup(value, n("2")) : value];
}

/** A polynomial as a coefficient put before a number: in parentheses where it is a sum or negative. */
function grouped(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const f = polynomialFormula(p, name);
  const single =
    p.filter((x) => !isZero(x)).length <= 1 && !(p.length && sign(p[p.length - 1]) < 0);
  return single ? f : row(o("("), f, o(")"));
}

/**
 * The λ solving an equation in λ, or the steps that end the question
 * where it has none, holds for every λ, or is past the discussion's reach.
 * @param {Polynomial} equal @param {string} name @param {Step} first @param {{ asks: string }} question
 * @returns {Surd[] | { steps: Step[] }}
 */
function solvedIn(equal, name, first, question) {
  if (degree(equal) < 0) {
    first.formulas[0] = row(
      ...(first.formulas[0].t === "row" ? first.formulas[0].c : []),
      o(","),
      words("ταυτότητα"),
    );
    return {
      steps: [
        first,
        { text: `Άρα η εξίσωση έχει ${question.asks} για κάθε ${name} ∈ ℝ.`, formulas: [] },
      ],
    };
  }
  if (degree(equal) === 0) {
    first.formulas[0] = row(
      ...(first.formulas[0].t === "row" ? first.formulas[0].c : []),
      o(","),
      words("αδύνατη"),
    );
    return { steps: [first, answerStep(question, name, null)] };
  }
  const found = rootsAndSigns(equal);
  if (found === null) return { steps: [first, beyond("η εξίσωση ως προς " + name, equal, name)] };
  const values = found.roots.map((root) => root.value);
  const head = first.formulas[0];
  first.formulas[0] = row(
    ...(head.t === "row" ? head.c : [head]),
    o("⇔"),
    ...valuesOf(values, name),
  );
  return values;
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
        ? "α = β = γ = 0, ταυτότητα"
        : `α = 0, πρώτου βαθμού, με μοναδική λύση x = ${text(k)}`;
    return row(...given, words(told));
  }
  const s = quotientAt(negated(e.b), e.a, at);
  const other = { ...s, p: sub(s.p, k) };
  const less = sign(k) < 0 ? row(o("("), numberOf(k), o(")")) : numberOf(k);
  return row(
    ...given,
    i("S"),
    o("="),
    rootFormula(s),
    o(","),
    words("η άλλη ρίζα"),
    secondRoot,
    o("="),
    i("S"),
    o("−"),
    less,
    o("="),
    rootFormula(other),
  );
}

/**
 * x₁² + x₂² = k (S² − 2P = k, so β² − 2αγ = kα²) or x₁ = m·x₂ (S = (m + 1)x₂
 * and P = m·x₂², so m·β² = (m + 1)²·αγ): the equation in λ, each root
 * checked against α ≠ 0 and Δ ≥ 0.
 * @param {Parameter} e @param {string} id @param {Rational} k @returns {Step[]}
 */
function relationSteps(e, id, k) {
  const { name, a, b, c } = e;
  const squares = id === "squares";
  const [left, right] = squares
    ? [plus(times(b, b), times([rational(-2n)], times(a, c))), times(constant(k), times(a, a))]
    : [times(constant(k), times(b, b)), times(constant(mul(plus1(k), plus1(k))), times(a, c))];
  const equal = plus(left, negated(right));
  const question = {
    asks: squares ? `ρίζες με x₁² + x₂² = ${text(k)}` : `ρίζες με x₁ = ${text(k)}x₂`,
  };
  const why = squares
    ? `Για α ≠ 0 και Δ ≥ 0, x₁² + x₂² = (x₁ + x₂)² − 2x₁x₂ = S² − 2P, οπότε S² − 2P = ${text(k)} ⇔ β² − 2αγ = ${text(k)}α²:`
    : `Για α ≠ 0 και Δ ≥ 0, με x₁ = ${text(k)}x₂ είναι S = ${text(plus1(k))}x₂ και P = ${text(k)}x₂², οπότε ${text(k)}S² = ${text(mul(plus1(k), plus1(k)))}P ⇔ ${text(k)}β² = ${text(mul(plus1(k), plus1(k)))}αγ:`;
  const first = {
    text: why,
    formulas: [
      row(
        polynomialFormula(left, name),
        o("="),
        polynomialFormula(right, name),
        o("⇔"),
        polynomialFormula(equal, name),
        o("="),
        n("0"),
      ),
    ],
  };
  const solved = solvedIn(equal, name, first, question);
  if (!Array.isArray(solved)) return solved.steps;
  const checked = solved.map((at) => checkedAt(e, at, "≥"));
  first.formulas.push(...checked.map((check) => check.formula));
  const accepted = solved.filter((_, j) => checked[j].accepted);
  return [
    first,
    answerStep(question, name, accepted.length ? row(...valuesOf(accepted, name)) : null),
  ];
}

const plus1 = (/** @type {Rational} */ k) => sub(k, neg(rational(1n)));
