// @ts-check
// The steps of the working, each built by a function of its own from the
// equation as typed and as solved exactly: its step, or null where it has
// no place (a linear equation has no Δ). `stepsOf` runs them in order; a
// new step is a function here and a place in `builders`.
import { div, isZero, mul, neg, rational, sign } from "../exact/rational.mjs";
import { Case } from "../values/values.mjs";
import { frac, i, linearText, minus, n, o, row, sqrt, subscript, sup } from "./formula.mjs";
import { inequalitiesOf, signsOf } from "./signs.mjs";
import {
  bookNumber,
  discriminant,
  equationFormula,
  expressionFormula,
  factor,
  minusRoot,
  numberOf,
  squared,
  rootName,
  surdOf,
} from "./numbers.mjs";

/** @typedef {import("./formula.mjs").Formula} Formula */
/**
 * @typedef {{ text: string, formulas: Formula[], table?: SignTable }} Step
 * a sentence, and the formulas (or the table) it introduces
 * @typedef {{ signs: import("./signs.mjs").Signs }} SignTable
 */
/**
 * @typedef {{ texts: { a: string, b: string, c: string }, a: Rational, b: Rational,
 *   c: Rational, exact: import("./roots.mjs").Exact, scale?: Scale, shown?: string }} Equation
 * the coefficients as typed and as rationals, and the equation solved
 * exactly; where they were divided by a common factor first, `texts` and
 * the rationals are those divided, and `scale` tells by what; `shown`, the
 * equation as the line typed it, where bringing it to this form took
 * working out (parentheses, powers of numbers)
 * @typedef {{ texts: { a: string, b: string, c: string }, power: number, factor: bigint }} Scale
 * the coefficients as typed, divided by factor·10^power
 * @typedef {Equation & { exact: import("./roots.mjs").Parabola }} ParabolaEquation
 */
/** @typedef {import("../exact/rational.mjs").Rational} Rational */

/** @type {(e: Equation) => e is ParabolaEquation} */
const isParabola = (e) => e.exact.d !== undefined;

// The equation as the program is given it: from the «Εξίσωση» line, that
// is the line brought to this form, its numbers as the console reads them.
export const firstStep =
  "Η εξίσωση στη μορφή ax² + bx + c = 0, με τους συντελεστές όπως δόθηκαν στο πρόγραμμα:";

/** The coefficients as typed, before any division. */
const typedTexts = (/** @type {Equation} */ e) => e.scale?.texts ?? e.texts;

/** @param {Equation} e @returns {Step} */
function typed(e) {
  const text = e.shown
    ? `Η εξίσωση ${e.shown}. Κάνουμε τις πράξεις και τη φέρνουμε στη μορφή ax² + bx + c = 0, με τους συντελεστές όπως δόθηκαν στο πρόγραμμα:`
    : firstStep;
  return { text, formulas: [equationFormula(typedTexts(e))] };
}

/** factor·10^power, as written: 10⁻³²⁰, 25·10⁻³¹¹. */
export function scaleFormula(/** @type {Scale} */ { power, factor }) {
  const exponent = power < 0 ? row(o(minus), n(String(-power))) : n(String(power));
  const ten = sup(n("10"), exponent);
  if (power === 0) return n(String(factor));
  return factor === 1n ? ten : row(n(String(factor)), o("·"), ten);
}

/** Coefficients too small or large to work with as typed, divided by their common factor. @returns {Step | null} */
function divided(/** @type {Equation} */ e) {
  if (!e.scale) return null;
  const by = scaleFormula(e.scale);
  return {
    text: `Οι συντελεστές έχουν κοινό παράγοντα ${linearText(by)}: η εξίσωση διαιρείται με αυτόν, οι λύσεις της μένουν ίδιες, και οι πράξεις πιο κάτω γίνονται ακριβώς με μικρούς αριθμούς:`,
    formulas: [equationFormula(e.texts)],
  };
}

/** @returns {Step | null} */
function noUnknown(/** @type {Equation} */ e) {
  const { exact } = e;
  const texts = typedTexts(e);
  if (exact.kind === Case.indeterminate) {
    return {
      text: "Αφού a = 0 και b = 0, μένει 0 = 0, που ισχύει για κάθε x: η εξίσωση είναι αόριστη.",
      formulas: [],
    };
  }
  if (exact.kind !== Case.impossible) return null;
  return {
    text: `Αφού a = 0 και b = 0, μένει ${texts.c.replace(/^\+/, "")} = 0, που δεν ισχύει για κανένα x: η εξίσωση είναι αδύνατη.`,
    formulas: [],
  };
}

/** @param {Equation} e @returns {Step | null} */
function linear({ texts, exact }) {
  if (exact.kind !== Case.linear) return null;
  return {
    text: "Αφού a = 0, η εξίσωση είναι πρώτου βαθμού, b·x + c = 0, με λύση",
    formulas: [
      row(
        i("x"),
        o("="),
        frac(row(o(minus), i("c")), i("b")),
        o("="),
        frac(row(o(minus), factor(texts.c)), bookNumber(texts.b)),
        o("="),
        exact.roots[0].formula,
      ),
    ],
  };
}

/** Δ = b² − 4·a·c, put in and worked out. @returns {Step | null} */
function discriminantStep(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { texts, exact } = e;
  const put = [
    squared(texts.b),
    o(minus),
    n("4"),
    o("·"),
    factor(texts.a),
    o("·"),
    factor(texts.c),
  ];
  return {
    text: "Η διακρίνουσα:",
    formulas: [row(...discriminant, o("="), ...put, o("="), numberOf(exact.d, true))],
  };
}

/** √Δ as Δ is written: 0.4 for √0.16, 2√2 for √8, 4i for √(−16). */
/** @param {ParabolaEquation} e */
function rootOfD({ exact }) {
  const { d, rootQ, r } = exact;
  return r === 1n && sign(d) >= 0
    ? numberOf(rootQ, true)
    : surdOf(rational(0n), rootQ, r, sign(d) < 0);
}

/** @returns {Step | null} */
function squareRoot(/** @type {Equation} */ e) {
  if (!isParabola(e) || e.exact.kind === Case.double) return null;
  const put = sqrt(numberOf(e.exact.d, true));
  const root = rootOfD(e);
  const same = linearText(put) === linearText(root);
  return {
    text:
      sign(e.exact.d) > 0
        ? "Η τετραγωνική ρίζα της:"
        : "Η Δ είναι αρνητική· η τετραγωνική της ρίζα είναι φανταστική:",
    formulas: [row(sqrt(i("Δ")), o("="), put, ...(same ? [] : [o("="), root]))],
  };
}

/** Where r may still hold a square the search could not find. @returns {Step | null} */
function unsimplified(/** @type {Equation} */ e) {
  if (!isParabola(e) || e.exact.kind === Case.double || e.exact.simplest) return null;
  return {
    text: `Η ρίζα είναι ακριβής, αλλά ίσως απλοποιείται κι άλλο: το υπόρριζο δεν αναλύθηκε σε πρώτους παράγοντες, γιατί είναι πολύ μεγάλο, και μπορεί να έχει τετράγωνο παράγοντα.`,
    formulas: [],
  };
}

/** x = −b/(2a), or x₁,₂ = (−b ± √Δ)/(2a) with −b and 2a worked out where that says more. @returns {Step | null} */
function formula(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { texts, exact } = e;
  const twoA = row(n("2"), o("·"), i("a"));
  if (exact.kind === Case.double) {
    return {
      text: "Αφού Δ = 0, η λύση είναι διπλή:",
      formulas: [row(i("x"), o("="), frac(row(o(minus), i("b")), twoA), o("="), numberOf(exact.p))],
    };
  }
  const root = rootOfD(e);
  const putIn = frac(
    row(o(minus), factor(texts.b), o("±"), root),
    row(n("2"), o("·"), factor(texts.a)),
  );
  const workedOut = frac(
    row(numberOf(exact.minusB, true), o("±"), root),
    numberOf(exact.twoA, true),
  );
  const worked = linearText(workedOut) === linearText(putIn) ? [] : [o("="), workedOut];
  return {
    text: "Οι λύσεις:",
    formulas: [
      row(
        subscript(i("x"), n("1,2")),
        o("="),
        frac(row(o(minus), i("b"), o("±"), sqrt(i("Δ"))), twoA),
        o("="),
        putIn,
        ...worked,
      ),
    ],
  };
}

/** f(x), the name the sign table and the inequalities give the expression. */
const polynomial = row(i("f"), o("("), i("x"), o(")"));

/** @returns {Step | null} */
function roots(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { exact } = e;
  /** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
  const texts = {
    [Case.complex]: "Δύο συζυγείς μιγαδικές λύσεις:",
    [Case.double]: "Η διπλή λύση:",
    [Case.two]: "Δύο πραγματικές λύσεις:",
  };
  const text = texts[exact.kind] ?? "";
  return {
    text,
    formulas: exact.roots.map((root) => row(rootName(root.name), o("="), root.formula)),
  };
}

/** The sum and the product of the roots, exactly. */
export function vietaOf(/** @type {Equation} */ { a, b, c }) {
  return { s: div(neg(b), a), p: div(c, a) };
}

/** S = x₁ + x₂ = −b/a and P = x₁·x₂ = c/a, the double root counted twice. @returns {Step | null} */
function vieta(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { s, p } = vietaOf(e);
  const [x1, x2] = [subscript(i("x"), n("1")), subscript(i("x"), n("2"))];
  return {
    text: "Το άθροισμα και το γινόμενο των λύσεων (τύποι του Vieta):",
    formulas: [
      row(
        i("S"),
        o("="),
        x1,
        o("+"),
        x2,
        o("="),
        frac(row(o(minus), i("b")), i("a")),
        o("="),
        numberOf(s),
      ),
      row(i("P"), o("="), x1, o("·"), x2, o("="), frac(i("c"), i("a")), o("="), numberOf(p)),
    ],
  };
}

/** K(−b/(2a), −Δ/(4a)). @returns {Step | null} */
function vertex(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { a, exact } = e;
  const y = div(neg(exact.d), mul(rational(4n), a));
  // The divided equation's vertex is as far across, and the factor lower or higher.
  const yFormula =
    e.scale && !isZero(y) ? row(numberOf(y), o("·"), scaleFormula(e.scale)) : numberOf(y);
  return {
    text: "Η κορυφή της παραβολής:",
    formulas: [
      row(
        i("K"),
        o("("),
        frac(row(o(minus), i("b")), row(n("2"), i("a"))),
        o(","),
        frac(row(o(minus), i("Δ")), row(n("4"), i("a"))),
        o(")"),
        o("="),
        o("("),
        numberOf(exact.p),
        o(","),
        yFormula,
        o(")"),
      ),
    ],
  };
}

/** a·(x − x₁)·(x − x₂), or a·(x − x₀)², with real roots. @returns {Step | null} */
function factored(/** @type {Equation} */ e) {
  if (!isParabola(e) || e.exact.kind === Case.complex) return null;
  const { a, exact } = e;
  const texts = typedTexts(e);
  // x − 0 is x, which needs no parentheses.
  const [x1, x2] = exact.roots.map((root) => {
    const term = minusRoot(root.formula);
    return term.t === "i" ? term : row(o("("), term, o(")"));
  });
  // 1·x² is x², and −1·x² is −x².
  const unit = !e.scale && a.d === 1n && (a.n === 1n || a.n === -1n);
  // The book writes the factors side by side: 2(x − 1)(x + 3).
  const lead = unit ? (a.n < 0n ? [o(minus)] : []) : [bookNumber(texts.a)];
  return {
    text: "Η μορφή γινομένου:",
    formulas: [exact.kind === Case.double ? row(...lead, sup(x1, n("2"))) : row(...lead, x1, x2)],
  };
}

/** The sign of the expression on each interval, as a table. @returns {Step} */
function signTable(/** @type {Equation} */ e) {
  const text = !isZero(e.a)
    ? "Το πρόσημο του τριωνύμου f(x):"
    : !isZero(e.b)
      ? "Το πρόσημο της παράστασης f(x), πρώτου βαθμού αφού a = 0:"
      : "Το πρόσημο της παράστασης f(x), σταθερής αφού a = 0 και b = 0:";
  return {
    text,
    formulas: [row(polynomial, o("="), expressionFormula(typedTexts(e)))],
    table: { signs: signsOf(e) },
  };
}

/** The four inequalities, read off the sign. @returns {Step} */
function inequalities(/** @type {Equation} */ e) {
  return { text: "Οι ανισώσεις:", formulas: inequalitiesOf(signsOf(e), polynomial) };
}

const builders = [
  typed,
  divided,
  noUnknown,
  linear,
  discriminantStep,
  squareRoot,
  unsimplified,
  formula,
  roots,
  vieta,
  vertex,
  factored,
  signTable,
  inequalities,
];

/** The working's steps, in order. @returns {Step[]} */
export function stepsOf(/** @type {Equation} */ equation) {
  return builders.map((build) => build(equation)).filter((step) => step !== null);
}
