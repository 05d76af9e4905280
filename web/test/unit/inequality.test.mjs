// Inequalities of products and quotients, held to the test's own
// arithmetic: the line's reading of each side alone, with a number put for
// x (a denominator 0 there is refused), compared in the test's own
// fractions, at rational x inside, beside and at the ends of the answer.
//   node --test web/test/unit/inequality.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { readEquation } from "../../src/equation/equation.mjs";
import { linearText } from "../../src/working/formula.mjs";
import { inequalityWorking } from "../../src/working/inequality.mjs";
import { fraction, holds, minus, sign, valueOf } from "../support/sets.mjs";

/** @typedef {import("../support/sets.mjs").Fraction} Fraction */
const compare = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) => sign(minus(x, y));

/** A side's value at x, read by the line as that side alone; null where a denominator is 0. */
function sideAt(/** @type {string} */ side, /** @type {Fraction} */ x) {
  const reading = readEquation(side.replace(/x/g, `(${x.n}/${x.d})`));
  if (!reading.ok) {
    assert.match(reading.message, /διαίρεση με το μηδέν/, side);
    return null;
  }
  return fraction(reading.c.n, reading.c.d);
}

/** Whether the inequality holds at x, by the test's own comparison of its sides. */
function holdsAt(/** @type {string} */ text, /** @type {Fraction} */ x) {
  const [, left, relation, right] = /** @type {RegExpExecArray} */ (
    /^(.*) ([<>≤≥]) (.*)$/.exec(text)
  );
  const [l, r] = [sideAt(left, x), sideAt(right, x)];
  if (l === null || r === null) return false;
  const s = compare(l, r);
  return { "<": s < 0, ">": s > 0, "≤": s <= 0, "≥": s >= 0 }[relation];
}

/** The answer as the page writes it: x ∈ …, x ∈ ℝ for every x, or null for none. */
function answerOf(/** @type {string} */ text) {
  const reading = readEquation(text);
  assert.ok(reading.ok && reading.inequality, text);
  const { steps } = inequalityWorking(reading.inequality, reading.shown);
  const last = steps[steps.length - 1];
  if (last.text === "Άρα η ανίσωση είναι αδύνατη.") return null;
  if (last.text === "Άρα η ανίσωση αληθεύει για κάθε x ∈ ℝ.") return "x ∈ ℝ";
  return linearText(last.formulas[0]).trim();
}

const inequalities = [
  ["(x − 1)(x² − 4) < 0", "x ∈ (−∞, −2) ∪ (1, 2)"],
  ["(x² − 3x + 2)/(x − 3) ≥ 0", "x ∈ [1, 2] ∪ (3, +∞)"],
  ["x² + 1 > 0", "x ∈ ℝ"],
  ["(2 − x)(x + 1)² ≤ 0", "x ∈ {−1} ∪ [2, +∞)"],
  ["(x − 1)/(x + 2) < 1", "x ∈ (−2, +∞)"],
  ["x³ − x < 0", "x ∈ (−∞, −1) ∪ (0, 1)"],
  ["(x² + x + 1)(x − 2) ≥ 0", "x ∈ [2, +∞)"],
  ["x/(x² − 4) ≤ 0", "x ∈ (−∞, −2) ∪ [0, 2)"],
  ["(x − 1)² < 0", null],
  ["−2(x + 3)(x − 5) > 0", "x ∈ (−3, 5)"],
  ["(x² − 2)(x − 1) < 0", "x ∈ (−∞, −√2) ∪ (1, √2)"],
  ["x² − 5x + 6 ≤ 0", "x ∈ [2, 3]"],
  ["(x + 1)/(x − 1) > 2", "x ∈ (1, 3)"],
  // x² alone, powers, a denominator with no real root, no x at all.
  ["x² < 0", null],
  ["x² ≥ 0", "x ∈ ℝ"],
  ["3x² > 0", "x ≠ 0"],
  ["x²(x − 1) < 0", "x ∈ (−∞, 0) ∪ (0, 1)"],
  ["x²/(x + 1) ≥ 0", "x ∈ (−1, +∞)"],
  ["(x − 3)³ < 0", "x ∈ (−∞, 3)"],
  ["(x − 1)/(x² + 1) > 0", "x ∈ (1, +∞)"],
  ["−1 > 0", null],
  ["3 > 0", "x ∈ ℝ"],
  ["1/x > 1", "x ∈ (0, 1)"],
];

test("each inequality's answer, as the book writes it", () => {
  for (const [text, expected] of inequalities)
    assert.equal(answerOf(/** @type {string} */ (text)), expected, text);
});

test("the answer holds at rational x inside it and at its ends, and nowhere else", () => {
  let tried = 0;
  for (const [text] of inequalities) {
    const set = answerOf(/** @type {string} */ (text));
    const ends = (set ?? "").match(/−?\d+(?:\/\d+)?(?![√\d/])/g) ?? [];
    const samples = [
      ...ends.flatMap((e) => {
        const v = /** @type {Fraction} */ (valueOf(e).exact);
        return v
          ? [v, fraction(v.n * 1000n - v.d, v.d * 1000n), fraction(v.n * 1000n + v.d, v.d * 1000n)]
          : [];
      }),
    ];
    for (let k = -40; k <= 40; k += 1) samples.push(fraction(BigInt(k), 7n));
    for (const x of samples) {
      const inside = set === null ? false : holds(set, x);
      if (inside === null) continue;
      assert.equal(
        inside,
        holdsAt(/** @type {string} */ (text), x),
        `${text} at x = ${x.n}/${x.d}: ${set}`,
      );
      tried += 1;
    }
  }
  assert.ok(tried > 1000, `${tried} values tried`);
});

// Every row of the sign table has, at a rational inside each interval, the
// sign the test finds for that factor, or for the whole expression.
test("the sign table: each factor's row and the expression's", () => {
  for (const [text] of inequalities) {
    const reading = readEquation(/** @type {string} */ (text));
    assert.ok(reading.ok && reading.inequality);
    const table = inequalityWorking(reading.inequality, reading.shown).steps.find(
      (s) => s.table,
    )?.table;
    assert.ok(table?.rows, /** @type {string} */ (text));
    const points = table.signs.points.map((p) =>
      Number(
        new Function(
          `return ${linearText(p)
            .replace(/−/g, "-")
            .replace(/(\d)√/g, "$1*√")
            .replace(/√(\d+)/g, "Math.sqrt($1)")};`,
        )(),
      ),
    );
    const inside = points.length
      ? [
          points[0] - 1,
          ...points.slice(1).map((p, k) => (p + points[k]) / 2),
          points[points.length - 1] + 1,
        ]
      : [0];
    inside.forEach((t, k) => {
      const x = fraction(BigInt(Math.round(t * 1e6)), 1000000n);
      for (const { name, cells } of table.rows ?? []) {
        const value =
          name === "f(x)"
            ? sideAt(leftMinusRight(/** @type {string} */ (text)), x)
            : sideAt(name.replace(/(\d)x/g, "$1·x"), x);
        const s = value === null ? 0 : Math.sign(Number(value.n));
        assert.equal(cells[2 * k], s > 0 ? "+" : "−", `${text}: ${name} at x ≈ ${t}`);
      }
    });
  }
});

// f(x) as written, and as factored, is left side less right side at each x
// the test tries (a denominator's root left out).
test("f(x), as the page writes it and factors it, is the inequality's own", () => {
  for (const [text] of inequalities) {
    const reading = readEquation(/** @type {string} */ (text));
    assert.ok(reading.ok && reading.inequality);
    const step = inequalityWorking(reading.inequality, reading.shown).steps.find((s) => s.table);
    const sides = linearText(/** @type {any} */ (step).formulas[0])
      .trim()
      .split(" = ")
      .slice(1);
    for (const t of [-3n, -1n, 0n, 2n, 5n]) {
      const own = sideAt(leftMinusRight(/** @type {string} */ (text)), fraction(t));
      for (const side of sides) {
        const value = sideAt(side, fraction(t));
        if (own === null || value === null) continue;
        assert.equal(sign(minus(value, own)), 0, `${text}: ${side} at x = ${t}`);
      }
    }
  }
});

/** The inequality's left side less its right, as one side the line reads. */
const leftMinusRight = (/** @type {string} */ text) => {
  const [, left, , right] = /** @type {RegExpExecArray} */ (/^(.*) ([<>≤≥]) (.*)$/.exec(text));
  return `(${left}) − (${right})`;
};
