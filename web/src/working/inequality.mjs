// @ts-check
// An inequality of a product or a quotient of factors of the first or the
// second degree, as the book solves it: «Πρέπει x ≠ …» for the
// denominator, each factor's roots, a sign table with a row per factor and
// the expression's own row (‖ where the denominator vanishes), and the
// solution in intervals. Every value is exact: the factors' roots are
// parameter-roots.mjs's, as they are the parameter's.
import { div, isZero, rational, sign } from "../exact/rational.mjs";
import { degree, times } from "../equation/polynomial.mjs";
import { commonLine } from "./conditions.mjs";
import { frac, i, minus, n, o, row, words } from "./formula.mjs";
import { numberOf, sentenceText } from "./numbers.mjs";
import { rootFormula, setFormula } from "./parameter.mjs";
import {
  factoredFormula,
  factorsOf,
  polynomialFormula,
  valuesFormula,
} from "./parameter-formulas.mjs";
import { rootsAndSigns } from "./parameter-roots.mjs";
import { runsOf } from "./signs.mjs";

/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Inequality} Inequality */
/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */

/** Where each relation holds, for the sign of the expression at a place. */
const holds = {
  "<": (/** @type {number} */ s) => s < 0,
  ">": (/** @type {number} */ s) => s > 0,
  "≤": (/** @type {number} */ s) => s <= 0,
  "≥": (/** @type {number} */ s) => s >= 0,
};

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
    const product = typed.reduce((x, y) => times(x, y), [rational(1n)]);
    const lead = div(p[p.length - 1], product[product.length - 1]);
    return typed.every((f) => degree(f) <= 2) ? { lead, factors: typed } : null;
  }
  // A trinomial stays whole, signed by its own rule.
  const found = degree(p) > 2 ? factorsOf(p) : null;
  if (found) {
    const factors = found.factors.flatMap((f) => Array.from({ length: f.multiplicity }, () => f.p));
    // x first, as the book writes x(x + 1)(x − 1).
    factors.sort((f, g) => Number(isZero(g[0])) - Number(isZero(f[0])));
    return { lead: found.lead, factors };
  }
  return degree(p) <= 2
    ? { lead: p[p.length - 1], factors: [p.map((x) => div(x, p[p.length - 1]))] }
    : null;
}

/** A factor's roots in words: x − 1 = 0 ⇔ x = 1; x² + 1 with Δ < 0, of one sign. @returns {Formula} */
function rootsFormula(/** @type {Polynomial} */ f) {
  const found = rootsAndSigns(f);
  const written = polynomialFormula(f, "x");
  if (!found || found.roots.length === 0) {
    const told = sign(f[f.length - 1]) > 0 ? "θετικό" : "αρνητικό";
    return row(written, o(","), words(`με Δ < 0, ${told} για κάθε x`));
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
        text: "Η ανίσωση δεν λύνεται εδώ: ένας παράγοντας της είναι βαθμού μεγαλύτερου του 2 και δεν αναλύεται σε παράγοντες με ρητές ρίζες.",
        formulas: [],
      },
    ]);
  }
  const lead = div(top.lead, bottom.lead);
  const all = [...top.factors, ...bottom.factors];
  const line = /** @type {import("./conditions.mjs").Line} */ (
    commonLine([...all, numerator, denominator])
  );
  const signs = {
    points: line.points.map((p) => rootFormula(p)),
    pairs: line.points.map((p) => rootFormula(p, true)),
    signs: [],
  };
  const [ofTop, ofBottom] = line.signs.slice(all.length);
  const expression = ofTop.map((s, k) => (ofBottom[k] === 0 ? null : s * ofBottom[k]));
  const held = expression.map((s) => s !== null && holds[relation](s));
  /** @type {Step[]} */
  const steps = [first];
  const excluded = degree(denominator) > 0 ? rootsAndSigns(denominator) : null;
  if (excluded) {
    const values = excluded.roots
      .map((r) => `x ≠ ${sentenceText(rootFormula(r.value))}`)
      .join(" και ");
    steps.push({
      text: `Πρέπει ${sentenceText(polynomialFormula(denominator, "x"))} ≠ 0, δηλαδή ${values}.`,
      formulas: [],
    });
  }
  const f =
    degree(denominator) > 0
      ? frac(productFormula(lead, top.factors), productFormula(rational(1n), bottom.factors))
      : productFormula(lead, top.factors);
  // Not a product or a quotient ≷ 0 as typed: everything to the first side, worked out.
  const moved =
    !factors &&
    sentenceText(row(polynomialFormula(numerator, "x"), o(relation), n("0"))).trim() !== shown;
  if (moved) {
    const gathered =
      degree(denominator) > 0
        ? frac(polynomialFormula(numerator, "x"), polynomialFormula(denominator, "x"))
        : polynomialFormula(numerator, "x");
    steps.push({
      text: "Μεταφέρουμε όλους τους όρους στο πρώτο μέλος και κάνουμε τις πράξεις:",
      formulas: [row(gathered, o(relation), n("0"))],
    });
  }
  steps.push({
    text: "Το πρόσημο της παράστασης f(x) από τα πρόσημα των παραγόντων της:",
    formulas: [
      // f(x) a row of its own: its parentheses do not stretch to a fraction's height.
      row(row(i("f"), o("("), i("x"), o(")")), o("="), f),
      ...all.filter((p) => degree(p) > 0).map(rootsFormula),
    ],
    table: tableOf(line, all, lead, expression, signs),
  });
  const runs = runsOf(held);
  const whole = runs.length === 1 && runs[0].from === -1 && runs[0].to === line.points.length;
  const set = setFormula(signs, runs, "x");
  if (set === null) steps.push({ text: "Άρα η ανίσωση είναι αδύνατη.", formulas: [] });
  else if (whole) steps.push({ text: "Άρα η ανίσωση αληθεύει για κάθε x ∈ ℝ.", formulas: [] });
  else steps.push({ text: "Άρα η ανίσωση αληθεύει για:", formulas: [set] });
  return done(steps);
}

/** lead·(factor)·(factor)…, the lead left out where it is 1 and a bare − where −1. */
function productFormula(/** @type {Rational} */ lead, /** @type {Polynomial[]} */ factors) {
  /** @type {Formula[]} */
  const parts = [];
  if (lead.n === -1n && lead.d === 1n) parts.push(o(minus));
  else if (lead.n !== 1n || lead.d !== 1n || factors.length === 0) parts.push(numberOf(lead));
  const lone = factors.length === 1 && parts.length === 0;
  for (const f of factors) {
    // (x + 1)² as the square it is, not x² + 2x + 1; x needs no parentheses.
    const found = factorsOf(f);
    const square = found?.factors.length === 1 && found.factors[0].multiplicity > 1;
    const written = square
      ? /** @type {Formula} */ (factoredFormula(f, "x"))
      : polynomialFormula(f, "x");
    const single = f.filter((c) => c.n !== 0n).length === 1;
    parts.push(lone || square || single ? written : row(o("("), written, o(")")));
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
  /** @type {Polynomial[]} */ all,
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
        name: sentenceText(polynomialFormula(f, "x")),
        cells: line.signs[j].map(cell),
      })),
      {
        name: "f(x)",
        cells: expression.map((s, k) => (s === null ? "‖" : cell(s, k))),
      },
    ],
  };
}
