// @ts-check
// An inequality of a product or a quotient of factors of the first or the
// second degree, as the book solves it: «Πρέπει x ≠ …» for the
// denominator, each factor's roots, a sign table with a row per factor and
// the expression's own row (‖ where the denominator vanishes), and the
// solution in intervals. Every value is exact: the factors' roots are
// parameter-roots.mjs's, as they are the parameter's.
import { div, isZero, mul, rational, sign, sub } from "../exact/rational.mjs";
import { degree, times } from "../equation/polynomial.mjs";
import { commonLine } from "./conditions.mjs";
import { frac, i, minus, n, o, row, sup, words } from "./formula.mjs";
import { numberOf, sentenceText } from "./numbers.mjs";
import { rootFormula, setFormula } from "./parameter.mjs";
import {
  factoredFormula,
  factorsOf,
  polynomialFormula,
  valuesFormula,
} from "./parameter-formulas.mjs";
import { rootsAndSigns } from "./parameter-roots.mjs";
import { runsOf, signHolds } from "./signs.mjs";

/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Inequality} Inequality */
/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */

/**
 * A polynomial's factors as the working signs them: those typed, or its
 * rational roots' and what is left, each of degree two at most; with the
 * number before them. Null past that.
 * @param {Polynomial} p @param {Polynomial[] | undefined} typed
 * @returns {{ lead: Rational, factors: Polynomial[] } | null}
 */
function factorsFor(p, typed) {
  if (degree(p) <= 0) return { lead: p[0] ?? rational(0n), factors: [] };
  if (typed && typed.length) {
    // A factor past the second degree, (x − 3)³, split into its own factors.
    const split = typed.flatMap((f) => {
      if (degree(f) <= 2) return [f];
      const found = factorsOf(f);
      if (!found || found.factors.some((g) => degree(g.p) > 2)) return [null];
      return found.factors.flatMap((g) => Array.from({ length: g.multiplicity }, () => g.p));
    });
    if (split.includes(null)) return null;
    const kept = /** @type {Polynomial[]} */ (split);
    const product = kept.reduce((x, y) => times(x, y), [rational(1n)]);
    return { lead: div(p[p.length - 1], product[product.length - 1]), factors: kept };
  }
  // A trinomial stays whole, signed by its own rule.
  const found = degree(p) > 2 ? factorsOf(p) : null;
  if (found) {
    const factors = found.factors.flatMap((f) => Array.from({ length: f.multiplicity }, () => f.p));
    // x first, as the book writes x(x + 1)(x − 1).
    factors.sort((f, g) => Number(isZero(g[0])) - Number(isZero(f[0])));
    return { lead: found.lead, factors };
  }
  // Of the second degree at most, as written: 2x² − 3x + 1, −x + 5.
  return degree(p) <= 2 ? { lead: rational(1n), factors: [p] } : null;
}

/** A factor's roots in words: x − 1 = 0 ⇔ x = 1; x² + 1 with Δ < 0, of one sign. @returns {Formula} */
function rootsFormula(/** @type {Polynomial} */ f) {
  const found = rootsAndSigns(f);
  const written = factorFormula(f);
  if (!found || found.roots.length === 0) {
    const own = sub(mul(f[1], f[1]), mul(mul(rational(4n), f[2]), f[0]));
    const told = sign(f[f.length - 1]) > 0 ? ">" : "<";
    return row(
      written,
      o(":"),
      i("Δ"),
      o("="),
      numberOf(own),
      o("<"),
      n("0"),
      o(","),
      words("άρα"),
      written,
      o(told),
      n("0"),
      o(","),
      words("για κάθε x ∈ ℝ"),
    );
  }
  // x = 0 is its own root.
  if (degree(f) === 1 && isZero(f[0]) && f[1].n === f[1].d) return row(written, o("="), n("0"));
  return row(
    written,
    o("="),
    n("0"),
    o("⇔"),
    ...valuesFormula(
      found.roots.map((r) => r.value),
      "x",
    ),
  );
}

/**
 * The inequality's working, as data: its steps, with the sign table and
 * the solution; a sentence where a factor is past what is taken here.
 * @param {Inequality} inequality @param {string} shown the inequality as typed, in the book's signs
 * @returns {{ steps: Step[], notes: [], exact: boolean, values: { kind: "inequality" } }}
 */
export function inequalityWorking({ relation, numerator, denominator, factors }, shown) {
  const done = (/** @type {Step[]} */ steps) => ({
    steps,
    notes: /** @type {[]} */ ([]),
    exact: true,
    values: { kind: /** @type {"inequality"} */ ("inequality") },
  });
  const top = factorsFor(numerator, factors?.top);
  const bottom = factorsFor(denominator, factors?.bottom);
  /** @type {Step} */
  const first = { text: `Λύνουμε την ανίσωση ${shown}.`, formulas: [] };
  if (top === null || bottom === null) {
    return done([
      first,
      {
        text: "Η ανίσωση δεν λύνεται εδώ: έχει παράγοντα βαθμού μεγαλύτερου του 2, που η σελίδα δεν αναλύει σε παράγοντες βαθμού 2 το πολύ.",
        formulas: [],
      },
    ]);
  }
  const lead = div(top.lead, bottom.lead);
  const [upper, lower] = [powersOf(top.factors), powersOf(bottom.factors)];
  const all = [...upper, ...lower];
  const line = /** @type {import("./conditions.mjs").Line} */ (
    commonLine([...all.map((f) => f.p), numerator, denominator])
  );
  const signs = {
    points: line.points.map((p) => rootFormula(p)),
    pairs: line.points.map((p) => rootFormula(p, true)),
    signs: [],
  };
  const [ofTop, ofBottom] = line.signs.slice(all.length);
  const expression = ofTop.map((s, k) => (ofBottom[k] === 0 ? null : s * ofBottom[k]));
  const held = expression.map((s) => s !== null && signHolds(s, relation));
  /** @type {Step[]} */
  const steps = [first];
  const excluded = degree(denominator) > 0 ? rootsAndSigns(denominator) : null;
  if (excluded) steps.push({ text: denominatorSentence(denominator, excluded), formulas: [] });
  const f =
    degree(denominator) > 0
      ? frac(productFormula(lead, upper), productFormula(rational(1n), lower))
      : productFormula(lead, upper);
  if (!factors) steps.push(...movedStep({ relation, numerator, denominator }, shown));
  steps.push({
    text:
      all.length > 1
        ? "Βρίσκουμε το πρόσημο της f(x) από τα πρόσημα των παραγόντων της:"
        : "Βρίσκουμε το πρόσημο της f(x):",
    formulas: [
      // f(x) a row of its own: its parentheses do not stretch to a fraction's height.
      // Factored here, not as typed: the polynomial first, x³ − x = x(x + 1)(x − 1).
      row(
        row(i("f"), o("("), i("x"), o(")")),
        o("="),
        ...(!factors && Math.max(degree(numerator), degree(denominator)) > 2
          ? [gatheredOf(numerator, denominator), o("=")]
          : []),
        f,
      ),
      ...all.filter((f) => degree(f.p) > 0).map((f) => rootsFormula(f.p)),
    ],
    table: tableOf(line, all, lead, expression, signs),
  });
  steps.push(answerOf(signs, runsOf(held)));
  return done(steps);
}

/**
 * Not a product or a quotient ≷ 0 as typed: everything to the first side,
 * worked out; nothing where that is the line as typed.
 * @param {Inequality} inequality @param {string} shown @returns {Step[]}
 */
function movedStep({ relation, numerator, denominator }, shown) {
  const typed = sentenceText(row(polynomialFormula(numerator, "x"), o(relation), n("0"))).trim();
  if (typed === shown) return [];
  const gathered = gatheredOf(numerator, denominator);
  return [
    {
      text: "Μεταφέρουμε όλους τους όρους στο πρώτο μέλος και κάνουμε τις πράξεις:",
      formulas: [row(gathered, o(relation), n("0"))],
    },
  ];
}

/** The expression as one fraction of polynomials, as the operations leave it. */
const gatheredOf = (/** @type {Polynomial} */ top, /** @type {Polynomial} */ bottom) =>
  degree(bottom) > 0
    ? frac(polynomialFormula(top, "x"), polynomialFormula(bottom, "x"))
    : polynomialFormula(top, "x");

/** The answer: the intervals where it holds, every x, or none. @returns {Step} */
function answerOf(
  /** @type {import("./signs.mjs").Signs} */ signs,
  /** @type {ReturnType<typeof runsOf>} */ runs,
) {
  const whole = runs.length === 1 && runs[0].from === -1 && runs[0].to === signs.points.length;
  const set = setFormula(signs, runs, "x");
  if (set === null) return { text: "Άρα η ανίσωση είναι αδύνατη.", formulas: [] };
  if (whole) return { text: "Άρα η ανίσωση αληθεύει για κάθε x ∈ ℝ.", formulas: [] };
  return { text: "Άρα η ανίσωση αληθεύει για:", formulas: [set] };
}

/** (x + 1)² as the square it is: a factor with one root, twice. */
function isSquare(/** @type {Polynomial} */ f) {
  const found = factorsOf(f);
  return found?.factors.length === 1 && found.factors[0].multiplicity > 1;
}

/** A factor as the book writes it: (x + 1)², not x² + 2x + 1; else as it is. */
const factorFormula = (/** @type {Polynomial} */ f) =>
  (isSquare(f) && factoredFormula(f, "x")) || polynomialFormula(f, "x");

/**
 * «Πρέπει x − 3 ≠ 0, δηλαδή x ≠ 3», or, where the denominator has no real
 * root, that it never vanishes.
 * @param {Polynomial} d @param {import("./parameter-roots.mjs").RootsAndSigns} found
 */
function denominatorSentence(d, found) {
  const written = sentenceText(factorFormula(d));
  if (found.roots.length === 0) {
    const own = sub(mul(d[1], d[1]), mul(mul(rational(4n), d[2]), d[0]));
    return `Ο παρονομαστής ${written} δεν μηδενίζεται για κανένα x ∈ ℝ, αφού Δ = ${sentenceText(numberOf(own))} < 0.`;
  }
  const values = found.roots.map((r) => `x ≠ ${sentenceText(rootFormula(r.value))}`).join(" και ");
  return `${written} ≠ 0` === values
    ? `Πρέπει ${values}.`
    : `Πρέπει ${written} ≠ 0, δηλαδή ${values}.`;
}

/** lead·(factor)·(factor)…, the lead left out where it is 1 and a bare − where −1. */
/** @typedef {{ p: Polynomial, power: number }} Power a factor, and how often it is one */

/** Equal factors together, each once with its power: (x − 3)³. @returns {Power[]} */
function powersOf(/** @type {Polynomial[]} */ factors) {
  /** @type {Power[]} */
  const powers = [];
  for (const f of factors) {
    const same = powers.find(
      (g) => g.p.length === f.length && g.p.every((c, k) => c.n * f[k].d === f[k].n * c.d),
    );
    if (same) same.power += 1;
    else powers.push({ p: f, power: 1 });
  }
  return powers;
}

function productFormula(/** @type {Rational} */ lead, /** @type {Power[]} */ factors) {
  /** @type {Formula[]} */
  const parts = [];
  if (factors.length === 0) return numberOf(lead);
  if (lead.n === -1n && lead.d === 1n) parts.push(o(minus));
  else if (lead.n !== 1n || lead.d !== 1n) parts.push(numberOf(lead));
  const lone = factors.length === 1 && parts.length === 0;
  for (const { p: f, power } of factors) {
    // x needs no parentheses, nor a square; a power of a sum does.
    const square = isSquare(f);
    const written = factorFormula(f);
    const single = f.filter((c) => c.n !== 0n).length === 1;
    const bare = (lone && power === 1) || square || single;
    const factor = bare ? written : row(o("("), written, o(")"));
    parts.push(power > 1 ? sup(factor, n(String(power))) : factor);
  }
  return row(...parts);
}

/**
 * The sign table: a row per factor (and for the number before them where
 * it is negative), then f(x)'s own, 0 where the numerator vanishes and ‖
 * where the denominator does.
 */
function tableOf(
  /** @type {import("./conditions.mjs").Line} */ line,
  /** @type {Power[]} */ all,
  /** @type {Rational} */ lead,
  /** @type {(number | null)[]} */ expression,
  /** @type {import("./signs.mjs").Signs} */ signs,
) {
  const cell = (/** @type {number} */ s, /** @type {number} */ k) =>
    s === 0 ? "0" : k % 2 === 1 ? "" : s > 0 ? "+" : minus;
  const constant =
    sign(lead) < 0
      ? [{ name: sentenceText(numberOf(lead)), cells: expression.map((_, k) => cell(-1, k)) }]
      : [];
  return {
    signs,
    variable: "x",
    rows: [
      ...constant,
      ...all.map((f, j) => ({
        name: sentenceText(productFormula(rational(1n), [f])),
        // An even power is not negative.
        cells: line.signs[j].map((s, k) => cell(f.power % 2 === 0 ? Math.abs(s) : s, k)),
      })),
      {
        name: "f(x)",
        cells: expression.map((s, k) => (s === null ? "‖" : cell(s, k))),
      },
    ],
  };
}
