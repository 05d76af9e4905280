// @ts-check
// The steps of the working, each built by a function of its own from the
// equation as typed and as solved exactly: its step, or null where it has
// no place (a linear equation has no Δ). `stepsOf` runs them in order; a
// new step is a function here and a place in `builders`.
import { div, isZero, mul, neg, rational, sign } from "../exact/rational.mjs";
import { superscriptOf, textOf } from "../equation/equation.mjs";
import { Case } from "../values/values.mjs";
import {
  annotated,
  frac,
  i,
  linearText,
  minus,
  n,
  o,
  row,
  sqrt,
  subscript,
  sup,
  words,
} from "./formula.mjs";
import { inequalitiesOf, signsOf } from "./signs.mjs";
import { expressions, rootSigns, theNumbers, vietaOf } from "./sum-product.mjs";
import {
  bookNumber,
  discriminant,
  equationFormula,
  expressionFormula,
  factor,
  minusRoot,
  minusTyped,
  negatedTyped,
  numberOf,
  squared,
  rootName,
  sentenceText,
  surdOf,
} from "./numbers.mjs";

/** @typedef {import("./formula.mjs").Formula} Formula */
/**
 * @typedef {{ text: string, formulas: Formula[], table?: SignTable, cases?: CasesTable,
 *   folded?: boolean }} Step
 * a sentence, and the formulas (or the table) it introduces; `folded`, a
 * step kept closed under its sentence until the reader opens it
 * @typedef {{ signs: import("./signs.mjs").Signs, variable?: string, expression?: string,
 *   rows?: { name: string, cells: (import("./signs.mjs").Sign | "‖" | "")[] }[] }} SignTable
 * the sign of an expression (f(x) unless named) along a variable's line (x
 * unless named); or of several, each a row with a cell for every interval
 * and point (‖ where it is not defined, nothing at another's point)
 * @typedef {{ head: string[], rows: (Formula | string | (Formula | string)[])[][] }} CasesTable
 * a table of cases: its columns' headers, and rows of cells, each formulas
 * and words
 */
/**
 * @typedef {{ texts: { a: string, b: string, c: string }, a: Rational, b: Rational,
 *   c: Rational, exact: import("./roots.mjs").Exact, scale?: Scale, shown?: string,
 *   factors?: Rational[][], decimal?: boolean,
 *   sumProduct?: { s: Rational, p: Rational, roots?: Rational[] },
 *   parameter?: import("../equation/equation.mjs").Parameter }} Equation
 * the coefficients as typed and as rationals, and the equation solved
 * exactly; where they were divided by a common factor first, `texts` and
 * the rationals are those divided, and `scale` tells by what; `shown`, the
 * equation as the line typed it, where bringing it to this form took
 * working out (parentheses, powers of numbers); `factors`, where the line
 * was a product of first-degree factors equal to 0, each as [c₀, c₁];
 * `decimal`, whether its values are written as decimals where they end
 * (the coefficients were decimals), else as fractions; `parameter`, where
 * the line had one, and a, b and c are the equation at its value
 * @typedef {{ texts: { a: string, b: string, c: string }, power: number, factor: bigint }} Scale
 * the coefficients as typed, divided by factor·10^power
 * @typedef {Equation & { exact: import("./roots.mjs").Parabola }} ParabolaEquation
 */
/** @typedef {import("../exact/rational.mjs").Rational} Rational */

/** @type {(e: Equation) => e is ParabolaEquation} */
const isParabola = (e) => e.exact.d !== undefined;

// The equation as the program is given it: from the «Εξίσωση» line, that
// is the line brought to this form, its numbers as the console reads them.
const named = "(στο πρόγραμμα οι συντελεστές α, β και γ λέγονται a, b και c)";
export const firstStep = `Η εξίσωση είναι της μορφής αx² + βx + γ = 0 ${named}:`;

/** The coefficients as typed, before any division. */
const typedTexts = (/** @type {Equation} */ e) => e.scale?.texts ?? e.texts;

/** @param {Equation} e @returns {Step} */
function typed(e) {
  const said = (/** @type {Rational} */ x) => linearText(numberOf(x, e.decimal));
  const roots = e.sumProduct?.roots?.map(said);
  const given = roots
    ? `Μια εξίσωση με ρίζες τους αριθμούς ${roots[0]} και ${roots[1]} είναι η x² − Sx + P = 0, όπου S = ${roots[0]} + ${roots[1].startsWith("−") ? `(${roots[1]})` : roots[1]} = ${said(e.sumProduct?.s ?? rational(0n))} και P = ${roots[0].startsWith("−") ? `(${roots[0]})` : roots[0]}·${roots[1].startsWith("−") ? `(${roots[1]})` : roots[1]} = ${said(e.sumProduct?.p ?? rational(0n))}. Τη λύνουμε για επαλήθευση ${named}:`
    : e.sumProduct
      ? `Δύο αριθμοί με άθροισμα S και γινόμενο P είναι οι ρίζες της εξίσωσης x² − Sx + P = 0· εδώ S = ${linearText(numberOf(e.sumProduct.s, e.decimal))} και P = ${linearText(numberOf(e.sumProduct.p, e.decimal))}, οπότε λύνουμε την εξίσωση ${named}:`
      : null;
  const value = e.parameter
    ? `Για ${e.parameter.name} = ${linearText(numberOf(e.parameter.value, e.decimal))}, την τιμή που δίνεται στο πρόγραμμα, η εξίσωση γίνεται ${named}:`
    : null;
  const text = given
    ? given
    : value
      ? value
      : e.factors && e.shown
        ? `Και με τον γενικό τρόπο: κάνουμε τις πράξεις και τη φέρνουμε στη μορφή αx² + βx + γ = 0 ${named}:`
        : e.shown
          ? `Έχουμε την εξίσωση ${e.shown}. Κάνουμε τις πράξεις και τη φέρνουμε στη μορφή αx² + βx + γ = 0 ${named}:`
          : firstStep;
  const texts = typedTexts(e);
  return { text, formulas: [equationFormula(texts), coefficientsFormula(texts)] };
}

/** α = 1, β = −3, γ = 2, as the book writes the coefficients before the work. */
const coefficientsFormula = (/** @type {{ a: string, b: string, c: string }} */ texts) =>
  row(
    ...[
      [i("α"), bookNumber(texts.a)],
      [i("β"), bookNumber(texts.b)],
      [i("γ"), bookNumber(texts.c)],
    ].flatMap(([name, value], at) => [...(at ? [o(",")] : []), name, o("="), value]),
  );

/** factor·10^power, as written: 10⁻³²⁰, 25·10⁻³¹¹. */
export function scaleFormula(/** @type {{ power: number, factor: bigint }} */ { power, factor }) {
  const exponent = power < 0 ? row(o(minus), n(String(-power))) : n(String(power));
  const ten = sup(n("10"), exponent);
  if (power === 0) return n(String(factor));
  return factor === 1n ? ten : row(n(String(factor)), o("·"), ten);
}

/** factor·10^power in a sentence, its power raised as on paper: 25·10⁻³¹¹. */
function scaleText(/** @type {Scale} */ { power, factor }) {
  if (power === 0) return String(factor);
  const ten = `10${superscriptOf(String(power))}`;
  return factor === 1n ? ten : `${factor}·${ten}`;
}

/** Coefficients too small or large to work with as typed, divided by their common factor. @returns {Step | null} */
function divided(/** @type {Equation} */ e) {
  if (!e.scale) return null;
  return {
    text: `Διαιρούμε και τα δύο μέλη με τον κοινό παράγοντα των συντελεστών, ${scaleText(e.scale)}, και προκύπτει ισοδύναμη εξίσωση, με τους συντελεστές της:`,
    formulas: [equationFormula(e.texts), coefficientsFormula(e.texts)],
  };
}

/** @returns {Step | null} */
function noUnknown(/** @type {Equation} */ e) {
  const { exact } = e;
  if (exact.kind !== Case.indeterminate && exact.kind !== Case.impossible) return null;
  // 0x + γ = 0 is 0x = −γ, as the book writes it.
  const right = sentenceText(negatedTyped(e.texts.c));
  const verdict =
    exact.kind === Case.indeterminate
      ? "που είναι ταυτότητα: αληθεύει για κάθε x ∈ ℝ"
      : "που δεν αληθεύει για κανένα x: η εξίσωση είναι αδύνατη";
  return {
    text: `Αφού α = 0 και β = 0, η εξίσωση γίνεται 0x = ${right}, ${verdict}.`,
    formulas: [],
  };
}

/** @param {Equation} e @returns {Step | null} */
function linear({ texts, exact }) {
  if (exact.kind !== Case.linear) return null;
  return {
    text: "Αφού α = 0, η εξίσωση είναι πρώτου βαθμού, βx + γ = 0, με ρίζα:",
    formulas: [
      row(
        i("x"),
        o("="),
        frac(row(o(minus), i("γ")), i("β")),
        o("="),
        frac(minusTyped(texts.c), bookNumber(texts.b)),
        o("="),
        exact.roots[0].formula,
      ),
    ],
  };
}

/** ±√q = ±r, or ±√q alone where that is r already. @returns {Formula[]} */
function plusMinus(/** @type {Formula} */ radical, /** @type {Formula} */ root) {
  const same = linearText(radical) === linearText(root);
  return [row(o("±"), radical), ...(same ? [] : [o("="), row(o("±"), root)])];
}

/**
 * A product equal to 0, as the book solves it: a product is 0 when one of
 * its factors is. @returns {Step | null}
 */
function productZero(/** @type {Equation} */ e) {
  if (!e.factors || !e.shown || e.scale) return null;
  const x = i("x");
  const or = words("ή");
  const equations = e.factors.map(([c0, c1]) =>
    row(expressionFormula({ a: "0", b: textOf(c1), c: textOf(c0) }), o("="), n("0")),
  );
  const roots = e.factors.map(([c0, c1]) => row(x, o("="), numberOf(div(neg(c0), c1), e.decimal)));
  const joined = (/** @type {Formula[]} */ parts) =>
    parts.flatMap((part, at) => (at ? [or, part] : [part]));
  return {
    text: `Στην ${e.shown} ένα γινόμενο είναι ίσο με μηδέν, άρα ένας τουλάχιστον παράγοντάς του είναι μηδέν:`,
    formulas: [row(...joined(equations)), row(o("⇔"), ...joined(roots))],
  };
}

/** Whether the equation is solved first as an incomplete one, before Δ. */
const isIncomplete = (/** @type {Equation} */ e) =>
  isParabola(e) && !e.scale && !e.factors && (isZero(e.b) || isZero(e.c));

/**
 * An incomplete equation as the book solves it, before any formula: γ = 0
 * by the common factor x, β = 0 by x² = −γ/α. @returns {Step | null}
 */
function incomplete(/** @type {Equation} */ e) {
  if (!isIncomplete(e)) return null;
  const { a, b, c } = e;
  const texts = typedTexts(e);
  const x = i("x");
  const or = words("ή");
  if (isZero(b) && isZero(c)) {
    const squared = row(sup(x, n("2")), o("="), n("0"));
    const unit = a.d === 1n && a.n === 1n;
    return {
      text: "Αφού β = 0 και γ = 0, η εξίσωση γίνεται αx² = 0, με διπλή ρίζα το 0:",
      formulas: [
        row(...(unit ? [] : [equationFormula(texts), o("⇔")]), squared, o("⇔"), x, o("="), n("0")),
      ],
    };
  }
  if (isZero(c)) {
    const inner = expressionFormula({ a: "0", b: texts.a, c: texts.b });
    const other = numberOf(div(neg(b), a), e.decimal);
    // Its own row of the expression's parts, so that the parentheses stretch
    // only around what is taller than a line.
    const group = row(o("("), ...(inner.t === "row" ? inner.c : [inner]), o(")"));
    return {
      text: "Αφού γ = 0, βγάζουμε κοινό παράγοντα το x:",
      formulas: [
        row(x, group, o("="), n("0"), o("⇔"), x, o("="), n("0"), or, inner, o("="), n("0")),
        row(o("⇔"), x, o("="), n("0"), or, x, o("="), other),
      ],
    };
  }
  const square = div(neg(c), a);
  const solved = row(
    sup(x, n("2")),
    o("="),
    frac(row(o(minus), i("γ")), i("α")),
    o("="),
    numberOf(square, e.decimal),
  );
  // The conclusion is a step of its own, after the x² < 0 that gives it.
  if (sign(square) < 0) return { text: "Αφού β = 0, λύνουμε ως προς x²:", formulas: [solved] };
  const positive =
    e.exact.roots.find((root) => !root.imaginary && root.nearest > 0) ?? e.exact.roots[1];
  return {
    text: "Αφού β = 0, λύνουμε ως προς x²:",
    formulas: [
      solved,
      row(o("⇔"), x, o("="), ...plusMinus(sqrt(numberOf(square, e.decimal)), positive.formula)),
    ],
  };
}

/** x² equal to a negative number: no real root. @returns {Step | null} */
function noSquare(/** @type {Equation} */ e) {
  if (!isIncomplete(e) || !isZero(e.b) || sign(div(neg(e.c), e.a)) >= 0) return null;
  return {
    text: "Ένα τετράγωνο δεν είναι αρνητικό, άρα η εξίσωση είναι αδύνατη στο ℝ.",
    formulas: [],
  };
}

/** Δ = β² − 4αγ, put in and worked out. @returns {Step | null} */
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
  // After the short route, Δ is the check of what it found.
  const text = isIncomplete(e) ? "Το ίδιο βρίσκουμε και με τη διακρίνουσα:" : "Η διακρίνουσα:";
  return {
    text,
    formulas: [row(...discriminant, o("="), ...put, o("="), numberOf(exact.d, e.decimal))],
  };
}

/** √Δ as Δ is written: 0.4 for √0.16, 2√2 for √8, 4i for √(−16). */
/** @param {ParabolaEquation} e */
function rootOfD({ exact, decimal }) {
  const { d, rootQ, r } = exact;
  return r === 1n && sign(d) >= 0
    ? numberOf(rootQ, decimal)
    : surdOf(rational(0n), rootQ, r, sign(d) < 0);
}

/**
 * √Δ, or for Δ < 0 the book's sentence first and √(−Δ): no square root of a
 * negative number is written. @returns {Step | null}
 */
function squareRoot(/** @type {Equation} */ e) {
  if (!isParabola(e) || e.exact.kind === Case.double) return null;
  const { d, rootQ, r } = e.exact;
  const negative = sign(d) < 0;
  const radicand = negative ? neg(d) : d;
  const name = negative ? sqrt(row(o(minus), i("Δ"))) : sqrt(i("Δ"));
  const put = sqrt(numberOf(radicand, e.decimal));
  const root = r === 1n ? numberOf(rootQ, e.decimal) : surdOf(rational(0n), rootQ, r, false);
  const same = linearText(put) === linearText(root);
  return {
    text: negative
      ? "Αφού Δ < 0, η εξίσωση δεν έχει πραγματικές ρίζες: είναι αδύνατη στο ℝ. Στο ℂ έχει δύο συζυγείς μιγαδικές ρίζες, με i√(−Δ) στη θέση της √Δ:"
      : "Η τετραγωνική ρίζα της:",
    formulas: [row(name, o("="), put, ...(same ? [] : [o("="), root]))],
  };
}

/** Where r may still hold a square the search could not find. @returns {Step | null} */
function unsimplified(/** @type {Equation} */ e) {
  if (!isParabola(e) || e.exact.kind === Case.double || e.exact.simplest) return null;
  return {
    text: "Η √Δ γράφεται ακριβώς, ίσως όμως απλοποιείται κι άλλο: η σελίδα δεν αναλύει τόσο μεγάλο υπόρριζο σε γινόμενο πρώτων παραγόντων, κι έτσι δεν ξέρει αν έχει παράγοντα τέλειο τετράγωνο.",
    formulas: [],
  };
}

/** x = −b/(2a), or x₁,₂ = (−b ± √Δ)/(2a) with −b and 2a worked out where that says more. @returns {Step | null} */
function formula(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { texts, exact } = e;
  const twoA = row(n("2"), i("α"));
  if (exact.kind === Case.double) {
    return {
      text: "Αφού Δ = 0, η εξίσωση έχει μια διπλή ρίζα:",
      formulas: [
        row(
          subscript(i("x"), n("1")),
          o("="),
          subscript(i("x"), n("2")),
          o("="),
          frac(row(o(minus), i("β")), twoA),
          o("="),
          numberOf(exact.p, e.decimal),
        ),
      ],
    };
  }
  const root = rootOfD(e);
  // With β = 0 the numerator is ±√Δ alone: the book writes no 0 ± before it.
  const pair = (/** @type {Formula} */ left) =>
    isZero(exact.minusB) ? row(o("±"), root) : plusOrMinus(left, root);
  const putIn = frac(pair(minusTyped(texts.b)), row(n("2"), o("·"), factor(texts.a)));
  const workedOut = frac(pair(numberOf(exact.minusB, e.decimal)), numberOf(exact.twoA, e.decimal));
  const worked = linearText(workedOut) === linearText(putIn) ? [] : [o("="), workedOut];
  const complex = exact.kind === Case.complex;
  const radical = complex ? row(i("i"), sqrt(row(o(minus), i("Δ")))) : sqrt(i("Δ"));
  return {
    text: complex ? "Οι ρίζες στο ℂ:" : "Οι ρίζες:",
    formulas: [
      row(
        bothRoots,
        o("="),
        frac(plusOrMinus(row(o(minus), i("β")), radical), twoA),
        o("="),
        putIn,
        ...worked,
      ),
    ],
  };
}

/**
 * left ± right, said as the two values it stands for: "±" between two
 * terms is the pair of them, not a sign.
 */
const plusOrMinus = (/** @type {Formula} */ left, /** @type {Formula} */ right) =>
  annotated(row(annotated(left, { arg: "left" }), o("±"), annotated(right, { arg: "right" })), {
    intent: "plus-or-minus($left,$right)",
  });

/**
 * x₁,₂: the two roots at once. Its subscript is two numbers, never the
 * decimal 1,2, and it is said as the teacher says it.
 */
const bothRoots = annotated(subscript(i("x"), row(n("1"), o(","), n("2"))), {
  intent: "_x-1-και-x-2",
});

/** f(x), the name the sign table and the inequalities give the expression. */
const polynomial = row(i("f"), o("("), i("x"), o(")"));

/** @returns {Step | null} */
function roots(/** @type {Equation} */ e) {
  // A double root is given by the formula's own step.
  if (!isParabola(e) || e.exact.kind === Case.double) return null;
  const { exact } = e;
  /** @type {Partial<Record<import("../values/values.mjs").CaseName, string>>} */
  const texts = {
    [Case.complex]: "Δύο συζυγείς μιγαδικές ρίζες στο ℂ:",
    [Case.two]: "Δύο ρίζες πραγματικές και άνισες:",
  };
  const text = texts[exact.kind] ?? "";
  return {
    text,
    formulas: exact.roots.map((root) =>
      row(rootName(root.name), o("="), root.formula, ...approximately(root)),
    ),
  };
}

/**
 * ≈ and four significant digits in the book's form beside a real root with
 * a square root in it: x₁ = 1 − √2 ≈ −0,4142.
 * @param {import("./roots.mjs").ExactRoot} root @returns {Formula[]}
 */
function approximately(root) {
  if (root.imaginary || root.r === 1n || !Number.isFinite(root.nearest)) return [];
  const [mantissa, exponent] = root.nearest.toPrecision(4).split("e");
  // No trailing zeros: «1,000» would read as a thousand.
  const digits = mantissa
    .replace(/^-/, "")
    .replace(/(\.\d*?)0+$/, "$1")
    .replace(/\.$/, "")
    .replace(".", ",");
  const power = exponent ? Number(exponent) : 0;
  const value =
    power && digits === "1"
      ? sup(n("10"), power < 0 ? row(o(minus), n(String(-power))) : n(String(power)))
      : power
        ? row(
            n(digits),
            o("·"),
            sup(n("10"), power < 0 ? row(o(minus), n(String(-power))) : n(String(power))),
          )
        : n(digits);
  return [o("≈"), ...(root.nearest < 0 ? [row(o(minus), value)] : [value])];
}

/** S = x₁ + x₂ = −b/a and P = x₁·x₂ = c/a, the double root counted twice. @returns {Step | null} */
function vieta(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { s, p } = vietaOf(e);
  const [x1, x2] = [subscript(i("x"), n("1")), subscript(i("x"), n("2"))];
  return {
    text:
      e.exact.kind === Case.complex
        ? "Το άθροισμα και το γινόμενο των ριζών στο ℂ (τύποι του Vieta):"
        : "Το άθροισμα και το γινόμενο των ριζών (τύποι του Vieta):",
    formulas: [
      row(
        i("S"),
        o("="),
        x1,
        o("+"),
        x2,
        o("="),
        frac(row(o(minus), i("β")), i("α")),
        o("="),
        numberOf(s, e.decimal),
      ),
      row(
        i("P"),
        o("="),
        x1,
        o("·"),
        x2,
        o("="),
        frac(i("γ"), i("α")),
        o("="),
        numberOf(p, e.decimal),
      ),
    ],
  };
}

/** Κ(−β/2α, −Δ/4α) and the axis x = −β/2α, where f(x) is first named. @returns {Step | null} */
function vertex(/** @type {Equation} */ e) {
  if (!isParabola(e)) return null;
  const { a, exact } = e;
  const y = div(neg(exact.d), mul(rational(4n), a));
  // The divided equation's vertex is as far across, and the factor lower or higher.
  // Within the point's brackets fractions, where a decimal comma would read as the pair's.
  const yFormula = e.scale && !isZero(y) ? timesScale(y, e.scale) : numberOf(y, false, true);
  // The axis is written as the vertex's first coordinate is, beside it.
  const across = numberOf(exact.p, false, true);
  return {
    text: `Η γραφική παράσταση του ${e.scale ? "αρχικού " : ""}τριωνύμου f(x) = αx² + βx + γ είναι παραβολή με κορυφή το σημείο Κ(−β/2α, −Δ/4α) και άξονα συμμετρίας την ευθεία x = −β/2α:`,
    formulas: [row(i("Κ"), o("("), across, o(","), yFormula, o(")")), row(i("x"), o("="), across)],
  };
}

/**
 * y times the common factor, as one number where y is whole, its zeros in
 * the power: −4·25·10⁻³¹¹ is −10⁻³⁰⁹; a fraction stays before the factor.
 */
function timesScale(
  /** @type {Rational} */ y,
  /** @type {{ power: number, factor: bigint }} */ { power, factor },
) {
  if (y.d !== 1n) return row(numberOf(y, false, true), o("·"), scaleFormula({ power, factor }));
  let m = y.n * factor;
  let places = power;
  while (m % 10n === 0n) [m, places] = [m / 10n, places + 1];
  const magnitude = scaleFormula({ power: places, factor: m < 0n ? -m : m });
  return m < 0n ? row(o(minus), magnitude) : magnitude;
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
  const [r1, r2] = [subscript(i("x"), n("1")), subscript(i("x"), n("2"))];
  const general =
    exact.kind === Case.double
      ? row(i("α"), sup(row(o("("), i("x"), o(minus), r1, o(")")), n("2")))
      : row(i("α"), o("("), i("x"), o(minus), r1, o(")"), o("("), i("x"), o(minus), r2, o(")"));
  // x alone goes first, as the book writes x(x + 1).
  const factors = x2 && x2.t === "i" ? [x2, x1] : [x1, x2];
  const actual =
    exact.kind === Case.double ? row(...lead, sup(x1, n("2"))) : row(...lead, ...factors);
  return {
    text: "Παραγοντοποίηση του τριωνύμου:",
    formulas: [row(polynomial, o("="), general, o("="), actual)],
  };
}

/** The sign of the expression on each interval, as a table. @returns {Step} */
function signTable(/** @type {Equation} */ e) {
  /** @type {Partial<Record<import("../values/values.mjs").CaseName, () => string>>} */
  const rule = {
    [Case.two]: () =>
      "για κάθε x εκτός του διαστήματος των ριζών και ετερόσημο του α μεταξύ των ριζών",
    [Case.double]: () => `για κάθε x ≠ ${sentenceText(e.exact.roots[0].formula)}`,
    [Case.complex]: () => "για κάθε x ∈ ℝ, αφού Δ < 0",
  };
  const text = !isZero(e.a)
    ? `Το πρόσημο του τριωνύμου: το f(x) είναι ομόσημο του α ${rule[e.exact.kind]?.() ?? ""}:`
    : !isZero(e.b)
      ? "Το πρόσημο της παράστασης f(x), πρώτου βαθμού αφού α = 0:"
      : "Το πρόσημο της παράστασης f(x), σταθερής αφού α = 0 και β = 0:";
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
  productZero,
  typed,
  divided,
  noUnknown,
  linear,
  incomplete,
  noSquare,
  discriminantStep,
  squareRoot,
  unsimplified,
  formula,
  roots,
  theNumbers,
  vieta,
  rootSigns,
  vertex,
  factored,
  signTable,
  inequalities,
  expressions,
];

/** The working's steps, in order. @returns {Step[]} */
export function stepsOf(/** @type {Equation} */ equation) {
  return builders.map((build) => build(equation)).filter((step) => step !== null);
}
