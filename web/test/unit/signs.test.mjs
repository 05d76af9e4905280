// The sign of the expression and the four inequalities: a table for each
// sign of a and of Δ, and for a = 0; then random equations, where the test
// evaluates the expression exactly at points of its own on each side of
// the roots and at them, and holds the table and the solutions to it.
//   node --test web/test/unit/signs.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { rationalOfDouble } from "../../src/exact/doubles.mjs";
import { rational } from "../../src/exact/rational.mjs";
import { linearText, n } from "../../src/working/formula.mjs";
import { exactRoots } from "../../src/working/roots.mjs";
import { inequalitiesOf, relations, signsOf, solutionRuns } from "../../src/working/signs.mjs";

/** @param {[bigint, bigint, bigint]} coefficients */
function signs([a, b, c]) {
  const [ra, rb, rc] = [a, b, c].map((x) => rational(x));
  return signsOf({ a: ra, b: rb, c: rc, exact: exactRoots(ra, rb, rc) });
}

// Each row: a, b, c; the roots and signs of the table; the solutions of
// > 0, ≥ 0, < 0 and ≤ 0.
const rows = [
  {
    what: "a > 0, Δ > 0: positive outside the roots",
    abc: [1n, -3n, 2n],
    table: "1 2 | + − +",
    solutions: ["x ∈ (−∞, 1) ∪ (2, +∞)", "x ∈ (−∞, 1] ∪ [2, +∞)", "x ∈ (1, 2)", "x ∈ [1, 2]"],
  },
  {
    what: "a < 0, Δ > 0: the roots in increasing order, negative outside",
    abc: [-1n, -3n, 2n],
    table: "(−3 − √17)/2 (−3 + √17)/2 | − + −",
    solutions: [
      "x ∈ ((−3 − √17)/2, (−3 + √17)/2)",
      "x ∈ [(−3 − √17)/2, (−3 + √17)/2]",
      "x ∈ (−∞, (−3 − √17)/2) ∪ ((−3 + √17)/2, +∞)",
      "x ∈ (−∞, (−3 − √17)/2] ∪ [(−3 + √17)/2, +∞)",
    ],
  },
  {
    what: "a > 0, Δ = 0: zero only at the double root",
    abc: [4n, 4n, 1n],
    table: "−1/2 | + +",
    solutions: [
      "αληθεύει για κάθε x ≠ −1/2",
      "αληθεύει για κάθε x ∈ ℝ",
      "αδύνατη στο ℝ",
      "x = −1/2",
    ],
  },
  {
    what: "a < 0, Δ = 0",
    abc: [-1n, 2n, -1n],
    table: "1 | − −",
    solutions: ["αδύνατη στο ℝ", "x = 1", "αληθεύει για κάθε x ≠ 1", "αληθεύει για κάθε x ∈ ℝ"],
  },
  {
    what: "a > 0, Δ < 0: the sign of a everywhere",
    abc: [1n, 0n, 4n],
    table: " | +",
    solutions: [
      "αληθεύει για κάθε x ∈ ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
      "αδύνατη στο ℝ",
      "αδύνατη στο ℝ",
    ],
  },
  {
    what: "a < 0, Δ < 0",
    abc: [-2n, 1n, -1n],
    table: " | −",
    solutions: [
      "αδύνατη στο ℝ",
      "αδύνατη στο ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
    ],
  },
  {
    what: "a = 0, b < 0: a line falling through its root",
    abc: [0n, -2n, 3n],
    table: "3/2 | + −",
    solutions: ["x ∈ (−∞, 3/2)", "x ∈ (−∞, 3/2]", "x ∈ (3/2, +∞)", "x ∈ [3/2, +∞)"],
  },
  {
    what: "a = 0, b > 0",
    abc: [0n, 2n, 3n],
    table: "−3/2 | − +",
    solutions: ["x ∈ (−3/2, +∞)", "x ∈ [−3/2, +∞)", "x ∈ (−∞, −3/2)", "x ∈ (−∞, −3/2]"],
  },
  {
    what: "a = b = 0, c < 0: a constant",
    abc: [0n, 0n, -1n],
    table: " | −",
    solutions: [
      "αδύνατη στο ℝ",
      "αδύνατη στο ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
    ],
  },
  {
    what: "a = b = c = 0: zero everywhere",
    abc: [0n, 0n, 0n],
    table: " | 0",
    solutions: [
      "αδύνατη στο ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
      "αδύνατη στο ℝ",
      "αληθεύει για κάθε x ∈ ℝ",
    ],
  },
];

test("the sign table and the inequalities, for each sign of a and Δ, and for a = 0", () => {
  for (const row of rows) {
    const got = signs(/** @type {[bigint, bigint, bigint]} */ (row.abc));
    assert.equal(
      `${got.points.map(linearText).join(" ")} | ${got.signs.join(" ")}`,
      row.table,
      row.what,
    );
    const lines = inequalitiesOf(got, n("P")).map(linearText);
    assert.deepEqual(
      lines,
      relations.map((relation, at) => {
        const solution = row.solutions[at];
        return `P ${relation} 0${solution.startsWith("x") ? " ⇔ " : ": "}${solution}`;
      }),
      row.what,
    );
  }
});

// Each interval says what its brackets say, for a screen reader: its intent,
// read off its own first and last signs, and its two ends named as its args.
test("each interval carries the intent its brackets mean", () => {
  const kinds = { "()": "open", "[]": "closed", "(]": "open-closed", "[)": "closed-open" };
  let seen = 0;
  /** @param {any} f */
  const walk = (f) => {
    if (!f.c) return;
    if (f.a?.intent) {
      const brackets = /** @type {keyof typeof kinds} */ (`${f.c[0].v}${f.c.at(-1).v}`);
      assert.equal(f.a.intent, `${kinds[brackets]}-interval($from,$to)`, linearText(f));
      assert.deepEqual(
        f.c
          .filter((/** @type {any} */ part) => part.a?.arg)
          .map((/** @type {any} */ part) => part.a.arg),
        ["from", "to"],
        linearText(f),
      );
      seen += 1;
    }
    f.c.forEach(walk);
  };
  for (const row of rows) {
    for (const line of inequalitiesOf(
      signs(/** @type {[bigint, bigint, bigint]} */ (row.abc)),
      n("P"),
    )) {
      walk(line);
    }
  }
  assert.ok(seen > 10, `${seen} intervals`);
});

// The sign of a·x² + b·x + c at a double x, by the test's own exact
// arithmetic: x = m/d, so the sign of a·m² + b·m·d + c·d².
function signAt(/** @type {bigint[]} */ [a, b, c], /** @type {number} */ x) {
  const { n: m, d } = rationalOfDouble(x);
  const value = a * m * m + b * m * d + c * d * d;
  return value > 0n ? "+" : value < 0n ? "−" : "0";
}

test("random equations: each sign and each solution holds where the test evaluates it", () => {
  let seed = 20261217;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2 ** 31;
    return BigInt((seed % 19) - 9);
  };
  const check = { ">": "+", "≥": "+0", "<": "−", "≤": "−0" };
  for (let trial = 0; trial < 2000; trial++) {
    const abc = [next(), next(), next()];
    const [a, b, c] = abc.map((x) => rational(x));
    const exact = exactRoots(a, b, c);
    const got = signsOf({ a, b, c, exact });
    // The roots' nearest doubles stand for them: with coefficients this
    // small, roots are at least 1/9 apart.
    const at = exact.roots
      .filter((root) => !root.imaginary)
      .map((root) => /** @type {number} */ (root.nearest))
      .sort((x, y) => x - y);
    assert.equal(got.points.length, at.length, `${abc}`);
    // A point inside each interval.
    const inside = at.length
      ? [at[0] - 1, ...at.slice(1).map((x, k) => (at[k] + x) / 2), at[at.length - 1] + 1]
      : [0];
    inside.forEach((x, k) => assert.equal(signAt(abc, x), got.signs[k], `${abc} at ${x}`));
    for (const relation of relations) {
      const runs = solutionRuns(got, relation);
      const value = (/** @type {number} */ k) =>
        k < 0 ? -Infinity : k >= at.length ? Infinity : at[k];
      const holds = (/** @type {string} */ s) => check[relation].includes(s);
      for (const x of inside) {
        const within = runs.some((r) => value(r.from) < x && x < value(r.to));
        assert.equal(within, holds(signAt(abc, x)), `${abc} ${relation} at ${x}`);
      }
      // At a root the expression is 0.
      at.forEach((_, k) => {
        const within = runs.some(
          (r) =>
            (r.from < k && k < r.to) ||
            (r.from === k && r.fromClosed) ||
            (r.to === k && r.toClosed),
        );
        assert.equal(within, holds("0"), `${abc} ${relation} at root ${k}`);
      });
    }
  }
});
