// @ts-check
// The discussion («διερεύνηση») of an equation with a parameter λ, as the
// book writes it: first α(λ) = 0, where the equation is of the first
// degree, solved for each such λ; then Δ(λ) worked out and factored
// (parameter-formulas.mjs), its sign in λ in the book's words and as a
// table, the double roots, and the cases by intervals of λ, gathered in a
// table. Every value is exact: the polynomials' roots are
// parameter-roots.mjs's.
import { add, div, isZero, mostDigits, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { compareSurds as compare } from "../exact/surds.mjs";
import { degree, divided, greatestCommon, negated, valueAt } from "../equation/polynomial.mjs";
import { commonLine } from "./conditions.mjs";
import { frac, i, minus, n, o, row, words } from "./formula.mjs";
import { numberOf, sentenceText } from "./numbers.mjs";
import { superscriptOf } from "../equation/equation.mjs";
import { Case } from "../values/values.mjs";
import {
  coefficientsFormula,
  discriminantChain,
  discriminantOf,
  factoredFormula,
  factorsOf,
  grouped,
  parameterEquation,
  polynomialFormula,
  rootFormula,
  valuesFormula,
} from "./parameter-formulas.mjs";
import { pastReason, quotientAt, rootsAndSigns, valueAtSurd } from "./parameter-roots.mjs";
import { solutionRuns, unionOf } from "./signs.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */
/** @typedef {import("./parameter-roots.mjs").Root} Root */
/** @typedef {import("./parameter-roots.mjs").RootsAndSigns} RootsAndSigns */

export { discriminantOf, rootFormula };

// ---- Values at a root, which may hold a square root ----

/** −β/(2α) at a root λ₀ of Δ, the double root there, as a surd in √r. @returns {Surd} */
const doubleRootAt = (/** @type {Parameter} */ { a, b }, /** @type {Surd} */ at) =>
  quotientAt(
    negated(b),
    a.map((x) => mul(rational(2n), x)),
    at,
  );

// ---- Signs and sets of λ ----

/** @typedef {import("./signs.mjs").Signs} Signs */

/** The sign table's line: the roots and the signs between them. @returns {Signs} */
function tableSigns(/** @type {{ roots: Root[], signs: (1 | -1)[] }} */ found) {
  return {
    points: found.roots.map((root) => rootFormula(root.value)),
    pairs: found.roots.map((root) => rootFormula(root.value, true)),
    signs: found.signs.map((s) => (s > 0 ? "+" : minus)),
  };
}

/**
 * Δ's sign with the values of λ where α = 0 marked on the line too, each a
 * point that no strict inequality holds at: the line the answer is read
 * from, where those λ are left out.
 * @param {import("./parameter-roots.mjs").RootsAndSigns} found Δ's roots and signs
 * @param {Root[]} excluded α's roots, rational
 * @returns {Signs}
 */
function answerLine(found, excluded) {
  const roots = [...found.roots];
  /** @type {(1 | -1)[]} */
  const signs = [...found.signs];
  for (const root of excluded) {
    // Where it falls among Δ's roots, and whether it is one of them.
    const after = roots.findIndex((other) => compare(other.value, root.value) >= 0);
    const at = after < 0 ? roots.length : after;
    if (at < roots.length && compare(roots[at].value, root.value) === 0) continue;
    roots.splice(at, 0, root);
    signs.splice(at, 0, signs[at]);
  }
  return tableSigns({ roots, signs });
}

/**
 * The λ of a run of the line as the book writes a set: λ ∈ ℝ, λ ≠ 1,
 * λ = 2, λ ∈ (−∞, 1) ∪ (1, 2); null where there are none.
 * @param {Signs} line @param {import("./signs.mjs").Relation} relation @param {string} name
 * @returns {Formula | null}
 */
function setOf(line, relation, name) {
  return setFormula(line, solutionRuns(line, relation), name);
}

/**
 * Runs of the line as the book writes a set of λ; null where there are none.
 * @param {Signs} line @param {ReturnType<typeof solutionRuns>} runs @param {string} name
 * @returns {Formula | null}
 */
export function setFormula(line, runs, name) {
  const { points } = line;
  if (runs.length === 0) return null;
  if (runs.length === 1 && runs[0].from === -1 && runs[0].to === points.length)
    return row(i(name), o("∈"), i("ℝ"));
  // Points alone: λ = 0, λ = 1 ή λ = 2.
  if (runs.every((r) => r.from === r.to))
    return row(
      ...runs.flatMap((r, at) => [...(at ? [words("ή")] : []), i(name), o("="), points[r.from]]),
    );
  const open = runs.every((r) => !r.fromClosed && !r.toClosed && r.from !== r.to);
  const gaps = runs.length === points.length + 1 && open;
  if (gaps && points.length === 1) return row(i(name), o("≠"), points[0]);
  if (gaps) {
    const each = line.pairs.flatMap((point, at) => (at ? [o(","), point] : [point]));
    return row(i(name), o("∈"), i("ℝ"), o(minus), o("{"), ...each, o("}"));
  }
  return row(i(name), o("∈"), ...unionOf(line, runs));
}

// ---- The steps ----

/**
 * Whether the coefficients' numbers are within what the discussion works
 * exactly in a frame: as the working's, of `mostDigits` digits at most.
 */
export const withinReach = (/** @type {Parameter} */ { a, b, c }) =>
  [...a, ...b, ...c].every(
    (x) => (x.n < 0n ? -x.n : x.n) < 10n ** BigInt(mostDigits) && x.d < 10n ** BigInt(mostDigits),
  );

/** @type {Step} */
export const tooLong = {
  text: `Η διερεύνηση δεν γίνεται εδώ: ένας συντελεστής έχει αριθμό με περισσότερα από ${mostDigits} ψηφία.`,
  formulas: [],
};

/** A degree in words: πρώτου, δευτέρου, τρίτου, τετάρτου βαθμού; βαθμού 5. */
const degreeWords = (/** @type {number} */ k) =>
  ["", "πρώτου βαθμού", "δευτέρου βαθμού", "τρίτου βαθμού", "τετάρτου βαθμού"][k] ?? `βαθμού ${k}`;

/**
 * The sentence past what the discussion takes: which polynomial, and why;
 * nothing is marked as solved. @returns {Step}
 */
export function beyond(
  /** @type {string} */ what,
  /** @type {Polynomial} */ p,
  /** @type {string} */ name,
) {
  return {
    text: `Η διερεύνηση δεν γίνεται εδώ: ${what} = ${sentenceText(polynomialFormula(p, name))} ${pastWhy(p, name)}.`,
    formulas: [],
  };
}

/** Why a polynomial in λ is past what is taken here, in words. */
export function pastWhy(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  if (degree(p) <= 2)
    return `μηδενίζεται για άρρητες τιμές του ${name}, όπου η εξίσωση πρώτου βαθμού δεν λύνεται εδώ`;
  const of = `είναι ${degreeWords(degree(p))} ως προς ${name}`;
  const reason = pastReason(p);
  if (reason === "degree")
    return `${of}, ενώ η σελίδα αναλύει σε παράγοντες πολυώνυμα ως τετάρτου βαθμού`;
  if (reason === "search")
    return `${of}, με συντελεστές πολύ μεγάλους για να βρεθούν εδώ οι ρητές ρίζες του`;
  return degree(p) === 3
    ? `${of} και δεν έχει ρητή ρίζα`
    : `${of}, και οι ρητές ρίζες του δεν αφήνουν παράγοντα βαθμού 2 το πολύ`;
}

/** The equation at a root λ₀ of α, of the first degree: solved. @returns {Formula} */
function linearAt(/** @type {Parameter} */ { name, b, c }, /** @type {Rational} */ at) {
  const [b0, c0] = [valueAt(b, at), valueAt(c, at)];
  const given = row(words("για"), i(name), o("="), numberOf(at), o(":"));
  if (!isZero(b0)) {
    const root = row(i("x"), o("="), numberOf(div(neg(c0), b0)));
    // x = 0 is its own solution.
    if (isZero(c0) && b0.n === b0.d) return row(given, root);
    return row(given, polynomialFormula([c0, b0], "x"), o("="), n("0"), o("⇔"), root);
  }
  const told = isZero(c0) ? "που αληθεύει για κάθε x ∈ ℝ (ταυτότητα)" : "που είναι αδύνατη";
  return row(given, n("0"), i("x"), o("="), numberOf(neg(c0)), o(","), words(told));
}

/** What the equation is at a root of α, in the cases table's words. */
function linearCase(/** @type {Parameter} */ { b, c }, /** @type {Rational} */ at) {
  const [b0, c0] = [valueAt(b, at), valueAt(c, at)];
  if (isZero(b0)) return isZero(c0) ? "ταυτότητα (αληθεύει για κάθε x ∈ ℝ)" : "αδύνατη";
  return `πρώτου βαθμού, με μοναδική λύση x = ${sentenceText(numberOf(div(neg(c0), b0)))}`;
}

/** λ ≠ 1, λ ≠ ±1, or λ ≠ 1 και λ ≠ 2: the λ where α ≠ 0. */
function notRoots(/** @type {Root[]} */ roots, /** @type {string} */ name) {
  const values = roots.map((root) => root.value.p);
  const opposite = values.length === 2 && isZero(add(values[0], values[1]));
  if (opposite) return `${name} ≠ ±${sentenceText(numberOf(values[1]))}`;
  return values.map((x) => `${name} ≠ ${sentenceText(numberOf(x))}`).join(" και ");
}

/**
 * α(λ) = 0: for each such λ the equation of the first degree, solved.
 * @param {Parameter} e @param {Root[]} roots α's roots, rational @returns {Step}
 */
function alphaZero(e, roots) {
  const { name, a } = e;
  const bare = degree(a) === 1 && a[1].n === a[1].d && isZero(a[0]);
  const solving = bare
    ? sentenceText(
        row(
          ...valuesFormula(
            roots.map((root) => root.value),
            name,
          ),
        ),
      )
    : `${sentenceText(polynomialFormula(a, name))} = 0 ⇔ ${sentenceText(
        row(
          ...valuesFormula(
            roots.map((root) => root.value),
            name,
          ),
        ),
      )}`;
  return {
    text: `Αν α = 0, δηλαδή ${solving}, η εξίσωση γίνεται πρώτου βαθμού:`,
    formulas: roots.map((root) => linearAt(e, root.value.p)),
  };
}

/**
 * The sign of Δ(λ) in the book's words, and as a table: a trinomial by the
 * sign rule, a square by its sign, a product by its factors' rows.
 * @param {Polynomial} d @param {RootsAndSigns} found @param {Root[]} excluded @param {string} name
 * @returns {Step}
 */
function discriminantSigns(d, found, excluded, name) {
  const roots = found.roots.map((root) => sentenceText(rootFormula(root.value)));
  const lead = sentenceText(numberOf(found.lead));
  const written = sentenceText(factoredFormula(d, name) ?? polynomialFormula(d, name));
  const table = { signs: tableSigns(found), variable: name, expression: "Δ" };
  if (degree(d) === 0) {
    const where = excluded.length ? notRoots(excluded, name) : `${name} ∈ ℝ`;
    return {
      text: `Δ = ${lead} ${found.signs[0] > 0 ? ">" : "<"} 0 για κάθε ${where}.`,
      formulas: [],
    };
  }
  if (degree(d) === 1) {
    return {
      text: `Η Δ = ${written} είναι πρώτου βαθμού ως προς ${name}:`,
      formulas: [],
      table,
    };
  }
  if (degree(d) === 2) return trinomialSigns(d, found, name, table);
  if (found.roots.length === 1 && found.signs[0] === found.signs[1]) {
    const told = found.signs[0] > 0 ? "≥" : "≤";
    return {
      text: `Δ = ${written} ${told} 0 για κάθε ${name}, και Δ = 0 μόνο για ${name} = ${roots[0]}:`,
      formulas: [],
      table,
    };
  }
  return {
    text: `Το πρόσημο της Δ = ${written}, από τα πρόσημα των παραγόντων της:`,
    formulas: [],
    table: factorRows(d, found, name),
  };
}

/** Δ a trinomial in λ: by the sign rule, its roots found from its own discriminant. @returns {Step} */
function trinomialSigns(
  /** @type {Polynomial} */ d,
  /** @type {RootsAndSigns} */ found,
  /** @type {string} */ name,
  /** @type {import("./steps.mjs").SignTable} */ table,
) {
  const [C, B, A] = d;
  const own = sub(mul(B, B), mul(mul(rational(4n), A), C));
  const lead = sentenceText(numberOf(A));
  const roots = found.roots.map((root) => sentenceText(rootFormula(root.value)));
  const ownText = `Δ₁ = ${sentenceText(numberOf(own))}`;
  if (found.roots.length === 0) {
    return {
      text: `Η Δ = ${sentenceText(polynomialFormula(d, name))}, τριώνυμο ως προς ${name} με διακρίνουσα ${ownText} < 0, είναι ομόσημη του συντελεστή του ${name}², ${lead}, για κάθε ${name} ∈ ℝ:`,
      formulas: [],
      table,
    };
  }
  if (found.roots.length === 1) {
    const written = sentenceText(factoredFormula(d, name) ?? polynomialFormula(d, name));
    const told = sign(A) > 0 ? "θετική" : "αρνητική";
    return {
      text: `Η Δ = ${written} είναι ${told} για κάθε ${name} ≠ ${roots[0]}, και Δ = 0 για ${name} = ${roots[0]}:`,
      formulas: [],
      table,
    };
  }
  // Roots that the factoring does not show come from the trinomial's own discriminant.
  const found_ = factoredFormula(d, name) === null ? ` (${ownText} > 0)` : "";
  return {
    text: `Η Δ, τριώνυμο ως προς ${name} με ρίζες ${roots.join(" και ")}${found_}, είναι ομόσημη του συντελεστή του ${name}², ${lead}, για ${name} εκτός των ριζών και ετερόσημη για ${name} μεταξύ των ριζών:`,
    formulas: [],
    table,
  };
}

/**
 * The sign table of Δ with a row for each of its factors (and the number
 * before them where it is negative), and Δ's own last.
 */
function factorRows(
  /** @type {Polynomial} */ d,
  /** @type {RootsAndSigns} */ found,
  /** @type {string} */ name,
) {
  const { lead, factors } = /** @type {NonNullable<ReturnType<typeof factorsOf>>} */ (factorsOf(d));
  const line = /** @type {import("./conditions.mjs").Line} */ (
    commonLine([...factors.map((f) => f.p), d])
  );
  const cell = (/** @type {number} */ s, /** @type {number} */ k) =>
    s === 0 ? "0" : k % 2 === 1 ? "" : s > 0 ? "+" : minus;
  const named = (/** @type {{ p: Polynomial, multiplicity: number }} */ f) => {
    const text = sentenceText(polynomialFormula(f.p, name));
    return f.multiplicity > 1 ? `(${text})${superscriptOf(String(f.multiplicity))}` : text;
  };
  const constant =
    sign(lead) < 0
      ? [{ name: sentenceText(numberOf(lead)), cells: line.signs[0].map((_, k) => cell(-1, k)) }]
      : [];
  return {
    signs: tableSigns(found),
    variable: name,
    rows: [
      ...constant,
      ...factors.map((f, j) => ({
        name: named(f),
        // An even power is not negative.
        cells: line.signs[j].map((s, k) => cell(f.multiplicity % 2 === 0 ? Math.abs(s) : s, k)),
      })),
      { name: "Δ", cells: line.signs[factors.length].map(cell) },
    ],
  };
}

/**
 * Where Δ = 0: each root of Δ, the double root there, x = −β/(2α) with the
 * numbers put in; a root where α = 0 too is rejected.
 * @param {Parameter} e @param {RootsAndSigns} found @param {Root[]} excluded
 * @returns {{ step: Step | null, doubles: { at: Surd, x: Surd }[] }}
 */
function doubleRoots(e, found, excluded) {
  const { name } = e;
  if (found.roots.length === 0) return { step: null, doubles: [] };
  const isExcluded = (/** @type {Root} */ root) =>
    excluded.some((x) => compare(x.value, root.value) === 0);
  const kept = found.roots.filter((root) => !isExcluded(root));
  const rejected = found.roots.filter(isExcluded);
  const doubles = kept.map((root) => ({ at: root.value, x: doubleRootAt(e, root.value) }));
  const all = sentenceText(
    row(
      ...valuesFormula(
        found.roots.map((root) => root.value),
        name,
      ),
    ),
  );
  const refused = rejected.length
    ? `· ${rejected.length > 1 ? "οι" : "η"} ${rejected.map((root) => `${name} = ${sentenceText(rootFormula(root.value))}`).join(" και ")} ${rejected.length > 1 ? "απορρίπτονται" : "απορρίπτεται"}, αφού τότε α = 0`
    : "";
  const none =
    kept.length === 0 ? `, και η εξίσωση δεν έχει διπλή ρίζα για καμία τιμή του ${name}` : "";
  return {
    doubles,
    step: {
      text: `Δ = 0 ⇔ ${all}${refused}${none}${kept.length ? ". Τότε η εξίσωση έχει διπλή ρίζα:" : "."}`,
      formulas: doubles.map(({ at, x }) => doubleRootFormula(e, at, x)),
    },
  };
}

/** για λ = 2: x = −β/(2α) = 4/(2·1) = 2, the numbers β and α at λ put in. */
function doubleRootFormula(
  /** @type {Parameter} */ e,
  /** @type {Surd} */ at,
  /** @type {Surd} */ x,
) {
  const value = (/** @type {Polynomial} */ p) => ({ ...valueAtSurd(p, at), r: at.r });
  const [minusB, alpha] = [value(negated(e.b)), value(e.a)];
  const put = frac(rootFormula(minusB), row(n("2"), o("·"), groupedValue(alpha)));
  return row(
    words("για"),
    i(e.name),
    o("="),
    rootFormula(at),
    o(":"),
    i("x"),
    o("="),
    frac(row(o(minus), i("β")), row(n("2"), i("α"))),
    o("="),
    put,
    o("="),
    rootFormula(x),
  );
}

/** A value as a factor: in parentheses where it is negative or a sum. */
const groupedValue = (/** @type {Surd} */ x) => {
  const f = rootFormula(x);
  return isZero(x.q) && sign(x.p) >= 0 ? f : row(o("("), f, o(")"));
};

/**
 * The cases gathered: the λ where α = 0, then Δ > 0, Δ = 0 and Δ < 0, each
 * with what the equation has there.
 * @param {Parameter} e @param {RootsAndSigns} found Δ's roots and signs
 * @param {Root[]} excluded α's roots @param {{ at: Surd, x: Surd }[]} doubles
 * @returns {Step}
 */
function conclusionOf(e, found, excluded, doubles) {
  const { name } = e;
  const line = answerLine(found, excluded);
  const rows = alphaRows(e, excluded);
  const more = setOf(line, ">", name);
  if (more) rows.push([more, row(i("Δ"), o(">"), n("0")), "δύο ρίζες πραγματικές και άνισες"]);
  for (const { at, x } of doubles) {
    rows.push([
      row(i(name), o("="), rootFormula(at)),
      row(i("Δ"), o("="), n("0")),
      `μία διπλή ρίζα, την x = ${sentenceText(rootFormula(x))}`,
    ]);
  }
  const less = setOf(line, "<", name);
  if (less)
    rows.push([less, row(i("Δ"), o("<"), n("0")), "δεν έχει πραγματικές ρίζες (αδύνατη στο ℝ)"]);
  return conclusion(name, rows);
}

/**
 * The discussion, step by step; it stops with one sentence where a
 * polynomial it signs is past what it takes.
 * @param {Parameter} e @returns {Step[]}
 */
export function parameterSteps(e) {
  const { name, a } = e;
  /** @type {Step[]} */
  const steps = [
    {
      text: `Η εξίσωση είναι της μορφής αx² + βx + γ = 0, με παράμετρο ${name} ∈ ℝ:`,
      formulas: [parameterEquation(e), coefficientsFormula(e)],
    },
  ];
  if (degree(a) < 0) {
    steps.push({
      text: `Αφού α = 0 για κάθε ${name}, η εξίσωση δεν είναι δευτέρου βαθμού για καμία τιμή του ${name}.`,
      formulas: [],
    });
    return steps;
  }
  if (!withinReach(e)) return [...steps, tooLong];
  const alpha = rootsAndSigns(a);
  if (alpha === null || alpha.roots.some((root) => !isZero(root.value.q)))
    return [...steps, beyond("ο συντελεστής α", a, name)];
  const excluded = alpha.roots;
  if (degree(a) === 0) {
    steps.push({
      text: `Αφού α = ${sentenceText(numberOf(a[0]))} ≠ 0, η εξίσωση είναι δευτέρου βαθμού για κάθε ${name} ∈ ℝ.`,
      formulas: [],
    });
  } else if (excluded.length === 0) {
    steps.push({
      text: `Αφού α = ${sentenceText(polynomialFormula(a, name))} ≠ 0 για κάθε ${name} ∈ ℝ, η εξίσωση είναι δευτέρου βαθμού για κάθε ${name}.`,
      formulas: [],
    });
  } else steps.push(alphaZero(e, excluded));
  const d = discriminantOf(e);
  const where = excluded.length
    ? `Αν α ≠ 0, δηλαδή ${notRoots(excluded, name)}, η εξίσωση είναι δευτέρου βαθμού με διακρίνουσα:`
    : "Η διακρίνουσα:";
  steps.push({ text: where, formulas: [discriminantChain(e, d)] });
  if (degree(d) < 0) return [...steps, ...alwaysDouble(e, excluded)];
  const found = rootsAndSigns(d);
  if (found === null) return [...steps, beyond("η διακρίνουσα Δ", d, name)];
  const { step, doubles } = doubleRoots(e, found, excluded);
  return [
    ...steps,
    discriminantSigns(d, found, excluded, name),
    ...(step ? [step] : []),
    conclusionOf(e, found, excluded, doubles),
  ];
}

/**
 * Δ = 0 for every λ: a double root wherever α ≠ 0, x = −β/(2α) simplified
 * as a function of λ. @param {Parameter} e @param {Root[]} excluded @returns {Step[]}
 */
function alwaysDouble(e, excluded) {
  const { name, a, b } = e;
  // −β/(2α), both divided by their greatest common divisor.
  const top = negated(b);
  const bottom = a.map((x) => mul(rational(2n), x));
  const common = greatestCommon(top, bottom);
  const [p, q] = [top, bottom]
    .map((x) => (common.length ? divided(x, common).quotient : x))
    .map((x, _, [, under]) => x.map((c) => div(c, under[under.length - 1])));
  const root =
    degree(q) === 0
      ? polynomialFormula(
          p.map((x) => div(x, q[0])),
          name,
        )
      : frac(polynomialFormula(p, name), polynomialFormula(q, name));
  const set = excluded.length ? notRoots(excluded, name) : `${name} ∈ ℝ`;
  const values = excluded.flatMap((r, at) => [...(at ? [o(",")] : []), rootFormula(r.value, true)]);
  const every =
    excluded.length === 0
      ? row(i(name), o("∈"), i("ℝ"))
      : excluded.length === 1
        ? row(i(name), o("≠"), rootFormula(excluded[0].value))
        : row(i(name), o("∈"), i("ℝ"), o(minus), o("{"), ...values, o("}"));
  const rows = [
    ...alphaRows(e, excluded),
    [every, row(i("Δ"), o("="), n("0")), `μία διπλή ρίζα, την x = ${sentenceText(root)}`],
  ];
  const substituted = frac(polynomialFormula(top, name), row(n("2"), grouped(a, name)));
  return [
    {
      text: `Αφού Δ = 0 για κάθε ${set}, η εξίσωση έχει για κάθε ${set} μία διπλή ρίζα, την:`,
      formulas: [
        row(
          i("x"),
          o("="),
          frac(row(o(minus), i("β")), row(n("2"), i("α"))),
          o("="),
          substituted,
          o("="),
          root,
        ),
      ],
    },
    conclusion(name, rows),
  ];
}

/** The rows of the λ where α = 0. @returns {(Formula | string)[][]} */
const alphaRows = (/** @type {Parameter} */ e, /** @type {Root[]} */ excluded) =>
  excluded.map((root) => [
    row(i(e.name), o("="), rootFormula(root.value)),
    row(i("α"), o("="), n("0")),
    linearCase(e, root.value.p),
  ]);

/** The table that gathers the cases: the values of λ, α or Δ there, and what the equation has. @returns {Step} */
const conclusion = (/** @type {string} */ name, /** @type {(Formula | string)[][]} */ rows) => ({
  text: "Συμπέρασμα:",
  formulas: [],
  cases: { head: [`Τιμές του ${name}`, "α ή Δ", "Η εξίσωση"], rows },
});

/**
 * What the discussion tells at each value of the parameter: the values
 * where its cases change, rational and not, in increasing order, and its
 * case at a rational value, from the signs of α and Δ there; null where
 * the discussion is not done.
 * @param {Parameter} e
 * @returns {{ rational: Rational[], irrational: Surd[], caseAt: (x: Rational) => string } | null}
 */
export function parameterCases(e) {
  const { a, b, c } = e;
  if (degree(a) < 0 || !withinReach(e)) return null;
  const d = discriminantOf(e);
  const [alpha, delta] = [a, d].map((p) => (degree(p) > 0 ? rootsAndSigns(p) : { roots: [] }));
  if (alpha === null || delta === null || alpha.roots.some((root) => !isZero(root.value.q)))
    return null;
  const line = commonLine([a, d]);
  const points = line?.points ?? [];
  const caseAt = (/** @type {Rational} */ x) => {
    if (isZero(valueAt(a, x))) {
      const [b0, c0] = [valueAt(b, x), valueAt(c, x)];
      return !isZero(b0) ? Case.linear : isZero(c0) ? Case.indeterminate : Case.impossible;
    }
    const s = sign(valueAt(d, x));
    return s > 0 ? Case.two : s === 0 ? Case.double : Case.complex;
  };
  return {
    rational: points.filter((x) => isZero(x.q)).map((x) => x.p),
    irrational: points.filter((x) => !isZero(x.q)),
    caseAt,
  };
}
