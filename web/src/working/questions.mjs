// @ts-check
// The question bank's questions on the roots of an equation with a
// parameter, each worked as the book works it: the conditions on Δ, the
// product P = γ/α and the sum S = −β/α, as a system of inequalities solved
// on one sign table of λ, or an equation in λ solved and each of its roots
// checked against Δ. Every value is exact.
import { compareSurd } from "../exact/doubles.mjs";
import { rational } from "../exact/rational.mjs";
import { degree, negated, plus, times } from "../equation/polynomial.mjs";
import { commonLine } from "./conditions.mjs";
import { frac, i, minus, n, o, row, words } from "./formula.mjs";
import {
  beyond,
  discriminantOf,
  rootFormula,
  setFormula,
  tooLong,
  withinReach,
} from "./parameter.mjs";
import { factoredFormula, parameterEquation, polynomialFormula } from "./parameter-formulas.mjs";
import { sentenceText } from "./numbers.mjs";
import { rootsAndSigns, valueAtSurd } from "./parameter-roots.mjs";
import { runsOf, signHolds } from "./signs.mjs";

/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */
/** @typedef {"Δ" | "P" | "S"} Quantity */
/** @typedef {">" | "≥" | "<"} Relation */

/**
 * The questions, in the book's words, each by the name its link gives it
 * (#eq=…&q=…): what it asks of the roots, as conditions on Δ, P and S, or
 * as an equation in λ (S = 0, P = 1) with a condition on Δ.
 * @type {{ id: string, asks: string, conditions: [Quantity, Relation][],
 *   equation?: { says: string, quantity: "S" | "P", value: 0 | 1 } }[]}
 */
export const questions = [
  {
    id: "same-sign",
    asks: "δύο ρίζες ομόσημες",
    conditions: [
      ["Δ", "≥"],
      ["P", ">"],
    ],
  },
  { id: "opposite-signs", asks: "δύο ρίζες ετερόσημες", conditions: [["P", "<"]] },
  {
    id: "positive",
    asks: "δύο ρίζες θετικές",
    conditions: [
      ["Δ", "≥"],
      ["P", ">"],
      ["S", ">"],
    ],
  },
  {
    id: "negative",
    asks: "δύο ρίζες αρνητικές",
    conditions: [
      ["Δ", "≥"],
      ["P", ">"],
      ["S", "<"],
    ],
  },
  {
    id: "opposite",
    asks: "δύο ρίζες αντίθετες",
    conditions: [["Δ", ">"]],
    equation: { says: "S = 0", quantity: "S", value: 0 },
  },
  {
    id: "reciprocal",
    asks: "δύο ρίζες αντίστροφες",
    conditions: [["Δ", "≥"]],
    equation: { says: "P = 1", quantity: "P", value: 1 },
  },
];

/** What the sentence past the discussion's reach names, for each polynomial signed. */
const pastNames = {
  α: "ο συντελεστής α",
  Δ: "η διακρίνουσα Δ",
  P: "το γινόμενο αγ",
  S: "το γινόμενο −αβ",
};

/**
 * Δ, and the polynomials whose signs are P's and S's where α ≠ 0: γ/α has
 * the sign of αγ, and −β/α that of −αβ.
 * @param {Parameter} e @returns {Record<Quantity, Polynomial>}
 */
const signed = (e) => ({
  Δ: discriminantOf(e),
  P: times(e.a, e.c),
  S: negated(times(e.a, e.b)),
});

/** P = γ/α or S = −β/α, as written with the polynomials. @returns {Formula} */
function quotientFormula(/** @type {Parameter} */ { name, a, b, c }, /** @type {"P" | "S"} */ q) {
  const top = q === "P" ? c : negated(b);
  const letters = q === "P" ? i("γ") : row(o(minus), i("β"));
  const written =
    degree(a) === 0 && a[0].n === a[0].d
      ? polynomialFormula(top, name)
      : frac(polynomialFormula(top, name), polynomialFormula(a, name));
  return row(i(q), o("="), frac(letters, i("α")), o("="), written);
}

/** The conditions in words: α ≠ 0, Δ ≥ 0 και P > 0. */
const conditionsText = (/** @type {[Quantity, Relation][]} */ conditions, extra = "") =>
  ["α ≠ 0", ...(extra ? [extra] : []), ...conditions.map(([q, r]) => `${q} ${r} 0`)]
    .join(", ")
    .replace(/, ([^,]*)$/, " και $1");

/** Δ as the discussion leaves it, factored where it factors. @returns {Formula} */
function discriminantFormula(/** @type {Parameter} */ e) {
  const d = discriminantOf(e);
  const factored = factoredFormula(d, e.name);
  return row(i("Δ"), o("="), polynomialFormula(d, e.name), ...(factored ? [o("="), factored] : []));
}

/** A line's points as formulas, for a table and for a set's ends. */
const lineSigns = (/** @type {Surd[]} */ points) => ({
  points: points.map((p) => rootFormula(p)),
  pairs: points.map((p) => rootFormula(p, true)),
  signs: [],
});

/** A sign as a table's cell; at a point that is not its root, nothing. @returns {import("./signs.mjs").Sign | ""} */
const cellOf = (/** @type {number} */ s, /** @type {boolean} */ atPoint) =>
  s > 0 ? (atPoint ? "" : "+") : s < 0 ? (atPoint ? "" : minus) : "0";

/**
 * A question worked as a system of inequalities: its conditions, the sign
 * table of Δ, P and S in λ, and the λ for which every one holds.
 * @param {Parameter} e @param {(typeof questions)[number]} question @returns {Step[]}
 */
export function systemSteps(e, question) {
  const { name } = e;
  const polynomials = signed(e);
  const used = question.conditions.map(([q]) => q);
  const line = commonLine([e.a, ...used.map((q) => polynomials[q])]);
  if (line === null) {
    // The first polynomial past the reach is named: α, then in the order used.
    const past = used.find((q) => commonLine([polynomials[q]]) === null);
    const named = commonLine([e.a]) === null || past === undefined ? "α" : past;
    return [beyond(pastNames[named], named === "α" ? e.a : polynomials[named], name)];
  }
  const [alpha, ...rows] = line.signs;
  const held = alpha.map(
    (s, k) => s !== 0 && question.conditions.every(([, r], j) => signHolds(rows[j][k], r)),
  );
  const quotients = used.filter((q) => q !== "Δ");
  const table = {
    signs: lineSigns(line.points),
    variable: name,
    rows: [
      // α's own row, where it has roots: the columns where the equation is not of the second degree.
      ...(alpha.some((s) => s === 0)
        ? [{ name: "α", cells: alpha.map((s, k) => cellOf(s, k % 2 === 1 && s !== 0)) }]
        : []),
      ...used.map((q, j) => ({
        name: q,
        cells: rows[j].map((s, k) =>
          q !== "Δ" && alpha[k] === 0 ? "‖" : cellOf(s, k % 2 === 1 && s !== 0),
        ),
      })),
    ],
  };
  const set = setFormula(lineSigns(line.points), runsOf(held), name);
  const rules = quotients.map((q) =>
    q === "P"
      ? "το P = γ/α έχει το πρόσημο του γινομένου αγ, αφού γ/α = αγ/α² και α² > 0"
      : "το S = −β/α έχει το πρόσημο του −αβ, αφού −β/α = −αβ/α²",
  );
  const undefinedAt = alpha.some((s) => s === 0)
    ? ` (στις στήλες με ‖ είναι α = 0 και δεν ${quotients.length > 1 ? "ορίζονται τα P και S" : `ορίζεται το ${quotients[0]}`})`
    : "";
  const why = rules.length ? `: ${rules.join("· ")}${undefinedAt}` : "";
  // P < 0 alone: then αγ < 0, and Δ = β² − 4αγ > 0 of itself.
  const enough = used.includes("Δ") ? "" : "· τότε αγ < 0, οπότε Δ = β² − 4αγ > 0";
  return [
    {
      text: `Για να έχει η εξίσωση ${question.asks}, πρέπει και αρκεί ${conditionsText(question.conditions)}${enough}:`,
      formulas: [
        ...(used.includes("Δ") ? [discriminantFormula(e)] : []),
        ...quotients.map((q) => quotientFormula(e, /** @type {"P" | "S"} */ (q))),
      ],
    },
    {
      text: `Τα πρόσημα ως προς ${name}${why}:`,
      formulas: [],
      table: /** @type {any} */ (table),
    },
    answerStep(question, name, set),
  ];
}

/** The answer: the λ found, or that there is none. @returns {Step} */
export function answerStep(
  /** @type {{ asks: string }} */ question,
  /** @type {string} */ name,
  /** @type {Formula | null} */ set,
) {
  if (set === null)
    return {
      text: `Άρα δεν υπάρχει τιμή του ${name} για την οποία η εξίσωση έχει ${question.asks}.`,
      formulas: [],
    };
  return { text: `Άρα η εξίσωση έχει ${question.asks} για:`, formulas: [set] };
}

/**
 * A question worked as an equation in λ (S = 0 ⇔ β = 0, P = 1 ⇔ γ = α),
 * each of its roots then checked: α ≠ 0 and the condition on Δ.
 * @param {Parameter} e @param {(typeof questions)[number]} question @returns {Step[]}
 */
function equationSteps(e, question) {
  const { name, a, b, c } = e;
  const { says, quantity } = /** @type {NonNullable<(typeof questions)[number]["equation"]>} */ (
    question.equation
  );
  const [relation] = question.conditions.map(([, r]) => r);
  const equal = quantity === "S" ? b : plus(c, negated(a));
  const letters = quantity === "S" ? "β = 0" : "γ = α";
  // β = 0 as it is; γ = α with both sides, then gathered.
  const sides =
    quantity === "S"
      ? [polynomialFormula(b, name), o("="), n("0")]
      : [
          polynomialFormula(c, name),
          o("="),
          polynomialFormula(a, name),
          o("⇔"),
          polynomialFormula(equal, name),
          o("="),
          n("0"),
        ];
  const first = {
    text: `Για να έχει η εξίσωση ${question.asks}, πρέπει και αρκεί ${conditionsText(question.conditions, says)}. Για α ≠ 0, ${says} ⇔ ${letters}:`,
    formulas: [row(...sides)],
  };
  if (degree(equal) < 0) {
    // S = 0 (or P = 1) for every λ: the conditions on Δ and α alone.
    first.formulas[0] = row(...sides, o(","), words("ταυτότητα"));
    const [conditions, ...rest] = systemSteps(e, { ...question, equation: undefined });
    const left = `Αφού ${letters} για κάθε ${name}, είναι ${says} όταν α ≠ 0· μένουν οι συνθήκες ${conditionsText(question.conditions)}:`;
    return [first, { ...conditions, text: left }, ...rest];
  }
  if (degree(equal) === 0) {
    first.formulas[0] = row(...sides, o(","), words("αδύνατη"));
    return [first, answerStep(question, name, null)];
  }
  const found = rootsAndSigns(equal);
  const what = quantity === "S" ? "ο συντελεστής β" : "η διαφορά γ − α";
  if (found === null) return [first, beyond(what, equal, name)];
  first.formulas[0] = row(
    ...sides,
    o("⇔"),
    ...valuesOf(
      found.roots.map((root) => root.value),
      name,
    ),
  );
  const checked = found.roots.map(({ value }) => checkedAt(e, value, relation));
  first.formulas.push(...checked.map((check) => check.formula));
  const accepted = found.roots.filter((_, k) => checked[k].accepted).map((root) => root.value);
  const set = accepted.length ? row(...valuesOf(accepted, name)) : null;
  return [first, answerStep(question, name, set)];
}

/**
 * At a root λ₀ of the equation in λ: α and Δ there, and whether λ₀ is
 * accepted («δεκτή») or rejected («απορρίπτεται»).
 * @param {Parameter} e @param {Surd} at @param {Relation} relation
 */
export function checkedAt(e, at, relation) {
  const value = (/** @type {Polynomial} */ p) => ({ ...valueAtSurd(p, at), r: at.r });
  const alpha = value(e.a);
  const delta = value(discriminantOf(e));
  const given = [words("για"), i(e.name), o("="), rootFormula(at), o(":")];
  if (compareSurd(alpha, rationalZero) === 0) {
    return {
      accepted: false,
      formula: row(...given, i("α"), o("="), n("0"), o(","), words("απορρίπτεται")),
    };
  }
  const s = compareSurd(delta, rationalZero);
  const shown = s > 0 ? ">" : s < 0 ? "<" : "=";
  const accepted = signHolds(s, relation);
  const verdict = accepted ? "δεκτή" : "απορρίπτεται";
  const deltaValue = s === 0 ? [] : [o("="), rootFormula(delta)];
  return {
    accepted,
    formula: row(...given, i("Δ"), ...deltaValue, o(shown), n("0"), o(","), words(verdict)),
  };
}

const rationalZero = rational(0n);

/** λ = 1 ή λ = 2. @returns {Formula[]} */
export const valuesOf = (/** @type {Surd[]} */ values, /** @type {string} */ name) =>
  values.flatMap((value, k) => [...(k ? [words("ή")] : []), i(name), o("="), rootFormula(value)]);

/**
 * The steps of a question asked of the equation, after its discussion;
 * none for a question this page does not know.
 * @param {Parameter} e @param {string} id @returns {Step[]}
 */
export function questionSteps(e, id) {
  const everywhere = signQuestions.find((q) => q.id === id);
  if (everywhere && degree(e.a) >= 0)
    return withinReach(e) ? everywhereSteps(e, everywhere) : [tooLong];
  const question = questions.find((q) => q.id === id);
  if (!question || degree(e.a) < 0) return [];
  if (!withinReach(e)) return [tooLong];
  return question.equation ? equationSteps(e, question) : systemSteps(e, question);
}

/**
 * The trinomial's sign for every x, as the bank asks it: f(x) > 0 (or < 0)
 * for every x ∈ ℝ, each by the name its link gives it.
 * @type {{ id: string, menu: string, sign: 1 | -1 }[]}
 */
export const signQuestions = [
  { id: "positive-everywhere", menu: "Το τριώνυμο να είναι θετικό για κάθε x ∈ ℝ", sign: 1 },
  { id: "negative-everywhere", menu: "Το τριώνυμο να είναι αρνητικό για κάθε x ∈ ℝ", sign: -1 },
];

/**
 * At a λ where α = 0: β and γ there, and whether f(x) = βx + γ is of the
 * sign asked for every x.
 * @param {{ at: Surd, beta: Surd, gamma: Surd, held: boolean }} zero @param {string} name
 */
function atZero({ at, beta, gamma, held }, name) {
  const value = (/** @type {string} */ letter, /** @type {Surd} */ x) => [
    i(letter),
    o("="),
    rootFormula(x),
  ];
  return row(
    words("για"),
    i(name),
    o("="),
    rootFormula(at),
    o(":"),
    ...value("β", beta),
    o(","),
    ...value("γ", gamma),
    o(","),
    words(held ? "δεκτή" : "απορρίπτεται"),
  );
}

/**
 * f(x) = αx² + βx + γ of one sign for every x: for α ≠ 0, α of that sign
 * and Δ < 0, on one sign table of α and Δ in λ; where α = 0, βx + γ is of
 * that sign for every x only with β = 0 and γ of that sign.
 * @param {Parameter} e @param {(typeof signQuestions)[number]} question @returns {Step[]}
 */
function everywhereSteps(e, question) {
  const { name, a, b, c } = e;
  const d = discriminantOf(e);
  const line = commonLine([a, d]);
  if (line === null)
    return [
      beyond(
        commonLine([a]) === null ? "ο συντελεστής α" : "η διακρίνουσα Δ",
        commonLine([a]) === null ? a : d,
        name,
      ),
    ];
  const [alpha, delta] = line.signs;
  const [told, toldOf] = question.sign > 0 ? ["θετικό", "θετική"] : ["αρνητικό", "αρνητική"];
  const relation = question.sign > 0 ? ">" : "<";
  // At a point where α = 0: βx + γ, of the sign for every x only as a constant of it.
  const linear = line.points.map((at) => {
    const value = (/** @type {Polynomial} */ p) => ({ ...valueAtSurd(p, at), r: at.r });
    const [beta, gamma] = [value(b), value(c)];
    const held =
      compareSurd(beta, rationalZero) === 0 && compareSurd(gamma, rationalZero) === question.sign;
    return { at, beta, gamma, held };
  });
  const held = alpha.map((s, k) =>
    s === 0 ? linear[(k - 1) / 2].held : s === question.sign && delta[k] < 0,
  );
  const table = {
    signs: lineSigns(line.points),
    variable: name,
    rows: [
      { name: "α", cells: alpha.map((s, k) => cellOf(s, k % 2 === 1 && s !== 0)) },
      { name: "Δ", cells: delta.map((s, k) => cellOf(s, k % 2 === 1 && s !== 0)) },
    ],
  };
  const zeros = linear.filter((_, k) => alpha[2 * k + 1] === 0);
  const linearStep = zeros.length
    ? [
        {
          text: `Για α = 0 είναι f(x) = βx + γ, που είναι ${toldOf} για κάθε x αν και μόνο αν β = 0 και γ ${relation} 0:`,
          formulas: zeros.map((zero) => atZero(zero, name)),
        },
      ]
    : [];
  const set = setFormula(lineSigns(line.points), runsOf(held), name);
  // The trinomial itself, as the equation wrote it: λx² + 2λx + 3 > 0.
  const trinomial = sentenceText(parameterEquation(e)).replace(/ = 0$/, "");
  const claim = `${trinomial} ${relation} 0 για κάθε x ∈ ℝ`;
  const every = set !== null && sentenceText(set) === `${name} ∈ ℝ`;
  return [
    {
      text: `Για α ≠ 0, το τριώνυμο f(x) = αx² + βx + γ είναι ${told} για κάθε x ∈ ℝ αν και μόνο αν α ${relation} 0 και Δ < 0:`,
      formulas: [row(i("α"), o("="), polynomialFormula(a, name)), discriminantFormula(e)],
    },
    {
      text: `Τα πρόσημα των α και Δ ως προς ${name}:`,
      formulas: [],
      table: /** @type {any} */ (table),
    },
    ...linearStep,
    set === null
      ? { text: `Άρα δεν υπάρχει τιμή του ${name} για την οποία ${claim}.`, formulas: [] }
      : every
        ? { text: `Άρα ${claim}, για κάθε τιμή του ${name}.`, formulas: [] }
        : { text: `Άρα ${claim} αν και μόνο αν:`, formulas: [set] },
  ];
}
