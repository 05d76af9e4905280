// The equation in one line: what students write, with the a, b and c it
// must give exactly; what is refused, with the place the sentence points
// at; and the lines the program is given for each coefficient.
//   node --test web/test/unit/equation.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { readFileSync } from "node:fs";

import {
  equationTextOf,
  lineOf,
  longestEquation,
  readEquation,
  refusals,
  textOf,
} from "../../src/equation/equation.mjs";
import { exactDecimal, rational } from "../../src/exact/rational.mjs";

/** a, b, c as texts: "1/3", "-0.5". */
const abc = (/** @type {string} */ text) => {
  const reading = readEquation(text);
  assert.ok(reading.ok, `${text}: ${reading.ok ? "" : reading.message}`);
  return [reading.a, reading.b, reading.c].map(textOf).join(", ");
};

test("what students write, brought to a·x² + b·x + c = 0 exactly", () => {
  const rows = [
    ["2x² − 3x + 1/2 = 0", "2, -3, 0.5"],
    ["x^2 = 5x", "1, -5, 0"],
    ["0,5x² − 1,5x + 1 = 0", "0.5, -1.5, 1"],
    // Implicit coefficients, terms in any order, a side with no equals sign.
    ["x", "0, 1, 0"],
    ["-x^2 - x", "-1, -1, 0"],
    ["1 + x + x²", "1, 1, 1"],
    ["3 = x", "0, -1, 3"],
    ["x² + 2x = 3x - 1 + x²", "0, -1, 1"],
    // Fractions exact, a fraction before x, x over a number.
    ["1/3x² − 5/2 = 0", "1/3, 0, -2.5"],
    ["x²/4 + x/3 = 0", "0.25, 1/3, 0"],
    ["2/3/4", "0, 0, 1/6"],
    [".5x^2 + 2.x", "0.5, 2, 0"],
    // Products: 2·3x, x·x, x*x, and ** for a power.
    ["2·3x + x·x", "1, 6, 0"],
    ["2*x**2 - 4 × x", "2, -4, 0"],
    // Signs and letters as pasted from documents and Greek keyboards.
    ["2x² – 3x — 1 ‒ 1 ― 1 ‐ 1 ‑ 1 − 1 ﹣ 1 － 1 = 0", "2, -3, -8"],
    ["𝑥² = 2", "1, 0, -2"],
    ["χ^2 - Χ = 0", "1, -1, 0"],
    ["X² − 1 = 0", "1, 0, -1"],
    ["x − (−1) = 2", "0, 1, -1"],
    // The Greek keyboard's ano teleia as a product.
    ["2\u03873x", "0, 6, 0"],
    ["x\u00a0^\u20092 =\t0", "1, 0, 0"],
    ["x⁰ + x¹ + x²", "1, 1, 1"],
    // Parentheses, products and powers, worked out exactly.
    ["(x − 1)(x + 2) = 0", "1, 1, -2"],
    ["3(x − 2)² = 12", "3, -12, 0"],
    ["(x + 5)² − 121 = 0", "1, 10, -96"],
    ["(x + 3)² − (x + 3)(x + 4) = 5x(x + 3)", "-5, -16, -3"],
    ["2(x − 1) = x(x − 1)", "-1, 3, -2"],
    ["−(x − 2)²", "-1, 4, -4"],
    ["2²x + [x − 1]{x + 1}", "1, 4, -1"],
    ["(x + 1)/2 = x²/3", "-1/3, 0.5, 0.5"],
    ["x(x − 1)(x + 1) = x³", "0, -1, 0"],
    ["3^2 x + 10^0", "0, 9, 1"],
    ["0x² + 0 = 0", "0, 0, 0"],
  ];
  for (const [text, expected] of rows) assert.equal(abc(text), expected, text);
});

// The expansion checked by JavaScript's own arithmetic: each side made a
// JavaScript expression (implicit products written out), and both sides'
// difference held to a·x² + b·x + c at several points.
test("parentheses, products and powers: the expansion agrees at every point", () => {
  const rows = [
    "(x − 1)(x + 2) = 0",
    "3(x − 2)² = 12",
    "(x + 5)² − 121 = 0",
    "(x + 3)² − (x + 3)(x + 4) = 5x(x + 3)",
    "2(x − 1) = x(x − 1)",
    "−(x − 2)² = 2x",
    "(2x − 1)²/4 − (x + 1)(x − 1)/3 = 0,5",
    "(1 − x)(1 + x) + (x + 1)² = 2²x",
  ];
  for (const text of rows) {
    const reading = readEquation(text);
    assert.ok(reading.ok, text);
    const js = text
      .replace(/−/g, "-")
      .replace(/²/g, "**2")
      .replace(/,/g, ".")
      .replace(/·/g, "*")
      .replace(/(\d|x|\))\s*(?=[x(])/g, "$1*");
    const [left, right] = js
      .split("=")
      .map((side) => (side.trim().startsWith("-") ? side : `+ ${side}`));
    const side = (/** @type {string} */ expression, /** @type {number} */ x) =>
      // 0 before a leading minus: JavaScript takes no unary minus before **.
      Number(new Function("x", `return 0 ${expression};`)(x));
    const value = (/** @type {import("../../src/exact/rational.mjs").Rational} */ r) =>
      Number(r.n) / Number(r.d);
    for (const x of [-3, -1, 0, 0.5, 2, 5]) {
      const expected = side(left, x) - side(right, x);
      const found = value(reading.a) * x * x + value(reading.b) * x + value(reading.c);
      assert.ok(Math.abs(expected - found) < 1e-9, `${text} at x = ${x}: ${expected} and ${found}`);
    }
  }
});

// An equation with a parameter, checked by the line's own reading of the
// same text with a number put for the parameter: at each value, the
// polynomials in λ give the numbers the line reads there.
test("a parameter: coefficients as polynomials in it, as the line reads each value", () => {
  const rows = [
    // text, its parameter's name, the degrees of α, β and γ in it, and the value first given
    ["x² − 2λx + λ + 2 = 0", "λ", [0, 1, 1], 1n],
    ["λx² + 5x + 10 = 0", "λ", [1, 0, 0], 1n],
    ["(λ − 1)x² − 2λx + λ + 2 = 0", "λ", [1, 1, 1], 2n],
    ["x² − λx + (λ² + λ − 1) = 0", "λ", [0, 1, 2], 1n],
    ["(λ² − 3λ + 2)x² + x = 1", "λ", [2, 0, 0], 3n],
    // Latin l and k, said back as λ and κ; μ and κ as typed.
    ["lx^2 - (l+1)x + 1 = 0", "λ", [1, 1, 0], 1n],
    ["k(x − 1)² = x", "κ", [1, 1, 1], 1n],
    ["μx² − 2(μ − 1)x + μ/2 = 0", "μ", [1, 1, 1], 1n],
  ];
  for (const [text, name, degrees, first] of rows) {
    const reading = readEquation(/** @type {string} */ (text));
    assert.ok(reading.ok && reading.parameter, `${text}`);
    const { parameter } = reading;
    assert.equal(parameter.name, name, `${text}`);
    assert.deepEqual(
      [parameter.a, parameter.b, parameter.c].map((p) => p.length - 1),
      degrees,
      `${text}`,
    );
    assert.equal(parameter.value.n, first, `${text}: the first value given`);
    for (const t of [-3n, 0n, 2n, 7n]) {
      const put = /** @type {string} */ (text).replace(/[λμκlk]/g, `(${t})`);
      const at = readEquation(/** @type {string} */ (text), rational(t));
      assert.ok(at.ok);
      assert.equal(abc(put), [at.a, at.b, at.c].map(textOf).join(", "), `${text} at ${t}`);
    }
  }
  // A parameter that cancels leaves an equation with numbers.
  const cancelled = readEquation("λx − λx + x² = 1");
  assert.ok(cancelled.ok && !cancelled.parameter);
});

test("what is refused: one sentence, pointing at the place", () => {
  // Each row: the text, the marked part, and words the sentence holds.
  const rows = [
    ["x^3 + 1 = 0", "x^3", "μεγαλύτερου του 2"],
    // What to do, for the forms the book turns into a quadratic.
    ["x⁴ − 5x² + 4 = 0", "x⁴ − 5x² + 4 = 0", "διτετράγωνη: με y = x²"],
    ["x⁴ − x³ = 0", "x⁴", "μεγαλύτερου του 2"],
    ["|x|² − 3|x| + 2 = 0", "|", "y = |x|"],
    ["√2x² + x = 0", "√", "1,4142 για το √2"],
    ["x·x·x = 1", "x·x·x", "μεγαλύτερου του 2"],
    ["(x + 1)³ = x", "(x + 1)³", "μεγαλύτερου του 2"],
    // The highest term that stays, where others cancel.
    ["x + x^3 = x^3 + x^4", "x^4", "μεγαλύτερου του 2"],
    ["x²³", "x²³", "μεγαλύτερου του 2"],
    // Exponents of two digits: the whole number, not its first digit.
    ["x^10 = 1", "x^10", "μεγαλύτερου του 2"],
    ["x¹⁰ + 1", "x¹⁰", "μεγαλύτερου του 2"],
    ["1/x + 2 = 0", "x", "παρονομαστή"],
    ["x = 1 = 2", "=", "δεύτερο «=»"],
    // The sum and the product of two numbers are numbers.
    ["S = x, P = 2", "x", "χωρίς x"],
    ["S = λ, P = 2", "λ", "χωρίς x ή παράμετρο"],
    ["x₁ = 2, x₂ = x", "x", "χωρίς x ή παράμετρο"],
    ["x₁ = 2 x₂ = 3", "x₁ = 2 x₂ = 3", "Οι δύο ρίζες χωρίζονται"],
    // One parameter, never in a denominator.
    ["λx² + μx = 1", "μ", "ήδη την παράμετρο λ"],
    ["lx² + kx = 1", "k", "ήδη την παράμετρο λ"],
    ["x²/λ = 1", "λ", "πρέπει λ ≠ 0"],
    ["x/(λ − 1) + 1 = 0", "(λ − 1)", "πρέπει λ − 1 ≠ 0"],
    ["λx³ + x = 0", "λx³", "μεγαλύτερου του 2"],
    ["λ^9x² + x = 1", "λ^9x² + x = 1", "μεγαλύτερου του 8 ως προς λ"],
    // Inequalities: one fraction, one relation, no parameter.
    ["1/x + 1 > 0", "1/x + 1 ", "ένα κλάσμα"],
    ["x < 1 < 2", "<", "δεύτερο σύμβολο σύγκρισης"],
    ["x = 1 < 2", "<", "και «=» και ανισότητα"],
    ["λx > 0", "λx > 0", "χωρίς παράμετρο"],
    ["x^5 > 0", "x^5 > 0", "βαθμού μεγαλύτερου του 4"],
    ["S = 5, P = 6 7", "7", "Δύο αριθμοί στη σειρά"],
    ["S = 5, P = 6 = 0", "=", "δεύτερο «=»"],
    ["S = 5 P = 6", "S = 5 P = 6", "χωρίζονται με κόμμα ή με «;»"],
    // Two equations, a word, two signs: each its own sentence.
    ["x² − 1 = 0, x + 1 = 0", ",", "δεν είναι υποδιαστολή αλλά χωρίζει"],
    ["x² = 4 και x = 2", "και", "λέξη «και»"],
    ["x² −− 5x = 0", "−−", "Δύο πρόσημα"],
    ["x - -1 = 2", "- -", "Δύο πρόσημα"],
    ["+ - x = 0", "+ -", "Δύο πρόσημα"],
    ["y² + 1 = 0", "y", "«y» δεν είναι ο άγνωστος"],
    // A letter and x is a letter, not a word; a word that starts with χ is a word.
    ["ax² + bx + c = 0", "a", "«a» δεν είναι ο άγνωστος"],
    ["x² χωρίς 1", "χωρίς", "λέξη «χωρίς»"],
    ["2x + 3e = 0", "e", "«e» δεν είναι ο άγνωστος"],
    ["x² + 3 # 4", "#", "«#» δεν διαβάζεται"],
    ["(x − 1² = 0", "(", "δεν κλείνει"],
    ["(x − 1] = 0", "(", "δεν κλείνει"],
    ["x − 1) = 0", ")", "δεν έχει ανοίξει"],
    ["() = 1", ")", "λείπει ένας όρος"],
    ["(x + 1)2 = 0", "2", "μετά την παρένθεση"],
    ["1/(x − 1) = 2", "(x − 1)", "παρονομαστή"],
    // The condition names the denominator written, not x alone.
    ["1/x = 2", "x", "πρέπει x ≠ 0"],
    ["x/(3 - x) = 2", "(3 - x)", "πρέπει 3 − x ≠ 0"],
    ["2/x² = 1", "x²", "πρέπει x² ≠ 0"],
    ["2^2000 x", "2^2000", "πολύ μεγάλοι"],
    // A power of a power: 2^3^2 is 2⁹, not (2³)², and x^1^2 is not x¹².
    ["2^3^2 = x", "^3^2", "Δύο εκθέτες"],
    ["x^1 ² = 0", "^1 ²", "Δύο εκθέτες"],
    ["x^99999999999 = 1", "x^99999999999", "πολύ μεγάλοι"],
    // Numbers that grow past what is worked out, refused before the work.
    ["(7^100x/3^100 + 5^100/11^100)^64 = 0", "(7^100x/3^100 + 5^100/11^100)^64", "πολύ μεγάλοι"],
    [
      `${[5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43].map((p) => `1/${p}^900`).join(" + ")} + x = 0`,
      "1/23^900",
      "πολύ μεγάλοι",
    ],
    ["0^0 x^2 + x = 0", "0^0", "0⁰ δεν ορίζεται"],
    ["(x − x)^0 = 1", "(x − x)^0", "0⁰ δεν ορίζεται"],
    ["2 3x = 0", "3", "Δύο αριθμοί"],
    ["1/2 3 x", "3", "Δύο αριθμοί"],
    ["x + *2 = 0", "*", "Ο όρος αρχίζει με αριθμό ή με x"],
    ["x2 + 1 = 0", "2", "x² ή x^2"],
    ["x² + = 1", "=", "λείπει ένας όρος"],
    ["x² + 1 =", "", "λείπει ένας όρος"],
    ["= 1", "=", "λείπει ένας όρος"],
    ["x^ + 1", "^", "εκθέτης"],
    ["1/0 x = 1", "/0", "μηδέν"],
    ["1.2.3 x", ".", "μία μόνο υποδιαστολή"],
    ["x + . = 0", ".", "ψηφίο"],
    ["2x · = 0", "=", "Μετά από πράξη"],
    ["", "", "Γράψτε μια εξίσωση"],
    [" \t ", "", "Γράψτε μια εξίσωση"],
  ];
  for (const [text, marked, words] of rows) {
    const reading = readEquation(text);
    assert.ok(!reading.ok, `${text} is refused`);
    assert.equal(text.slice(reading.at, reading.end), marked, `${text}: ${reading.message}`);
    assert.ok(reading.message.includes(words), `${text}: ${reading.message}`);
    assert.match(reading.message, /^[^.]+\.$/u, `${text}: one sentence`);
  }
});

test("a line past the longest is refused, pointing past the longest", () => {
  const text = `${"x+".repeat(longestEquation)}1`;
  const reading = readEquation(text);
  assert.ok(!reading.ok && reading.message.includes("πολύ μεγάλη"));
  assert.equal(reading.at, longestEquation);
  assert.ok(
    readEquation(`${"x+".repeat(longestEquation / 2 - 1)}1`).ok,
    "one short of the longest",
  );
  const longest = `${"x+".repeat(longestEquation / 2 - 1)}10`;
  assert.equal(longest.length, longestEquation);
  assert.ok(readEquation(longest).ok, "the longest is read");
  assert.ok(!readEquation(`${longest}0`).ok, "one past the longest is not");
});

test("the equation as typed, in the book's signs, with = 0 where only a side is typed", () => {
  const shown = (/** @type {string} */ text) => {
    const reading = readEquation(text);
    return reading.ok ? reading.shown : reading.message;
  };
  assert.deepEqual(["(x-1)(x+2)", "2*(x-1)^2", "(x-1)(x+2) = 0", "x(x+1) = 2,5"].map(shown), [
    "(x − 1)(x + 2) = 0",
    "2·(x − 1)² = 0",
    "(x − 1)(x + 2) = 0",
    "x(x + 1) = 2,5",
  ]);
});

test("a point or comma before exactly three digits is said back as read", () => {
  const reading = readEquation("1.000x² − 2,500 = 0");
  assert.ok(reading.ok);
  assert.deepEqual(
    reading.thousands.map((said) => said.split(":")[0]),
    ["Το 1.000 διαβάζεται 1", "Το 2,500 διαβάζεται 2,5"],
  );
  const other = readEquation("1.5x² − 2,0001 = 0");
  assert.ok(other.ok && other.thousands.length === 0);
});

// The sliders' lines written back as an equation: in the book's form, and
// read by the line to exactly the numbers the program was given.
test("the sliders' coefficients as an equation the line reads back", () => {
  const rows = [
    [["1", "-5", "6"], "x² − 5x + 6 = 0"],
    [["0.5", "0", "-1e-3"], "0,5x² − 0,001 = 0"],
    [["-1", "1", "0"], "−x² + x = 0"],
    [["0", "0", "0"], "0 = 0"],
    [["0", "-2.5", "1"], "−2,5x + 1 = 0"],
  ];
  for (const [lines, text] of rows) assert.equal(equationTextOf(lines), text, String(lines));
  assert.equal(equationTextOf(["inf", "1", "1"]), null);
  for (const lines of [
    ["1", "-2.9", "2"],
    ["-10", "0.1", "-0.001"],
    ["3.75", "-1e2", "0"],
    ...rows.map(([l]) => l),
  ]) {
    const reading = readEquation(
      /** @type {string} */ (equationTextOf(/** @type {string[]} */ (lines))),
    );
    assert.ok(reading.ok, String(lines));
    assert.deepEqual(
      [reading.a, reading.b, reading.c],
      /** @type {string[]} */ (lines).map(exactDecimal),
      String(lines),
    );
  }
});

test("the README lists the refusals the line tells, in its order", () => {
  const readme = readFileSync(new URL("../../../README.md", import.meta.url), "utf8");
  const told = Object.values(refusals).flatMap((row) => (row.told ? [row.told] : []));
  const list = `${told.slice(0, -1).join(", ")} or ${told.at(-1)}`;
  const sentence = `${list[0].toUpperCase()}${list.slice(1)} get one Greek sentence`;
  assert.ok(readme.replace(/\s+/g, " ").includes(sentence), sentence);
});

test("each coefficient as a line the program reads", () => {
  const rows = [
    [rational(1n, 2n), "0.5"],
    [rational(-5n, 2n), "-2.5"],
    // Exact decimals stay whole, however many digits.
    [rational(1n, 10n ** 30n), `0.${"0".repeat(29)}1`],
    // The rest: the shortest text of the nearest double, as the program reads it.
    [rational(1n, 3n), "0.3333333333333333"],
    [rational(-2n, 3n), "-0.6666666666666666"],
    [rational(1n, 3n * 10n ** 30n), "3.3333333333333333e-31"],
    // A large exponent without its plus, as the program writes it.
    [rational(10n ** 22n, 3n), "3.3333333333333335e21"],
    // Past the largest double either way: the infinity of that sign.
    [rational(10n ** 400n, 3n), "inf"],
    [rational(-(10n ** 400n), 3n), "-inf"],
    // Below the subnormals: zero with the number's sign.
    [rational(1n, 3n * 10n ** 400n), "0"],
    [rational(-1n, 3n * 10n ** 400n), "-0"],
  ];
  for (const [x, line] of rows) {
    assert.equal(lineOf(/** @type {any} */ (x)), line);
    // Its nearest double is what JavaScript's correctly rounded reading of 60 digits gives.
    const { n, d } = /** @type {{ n: bigint, d: bigint }} */ (x);
    const sixty = (n * 10n ** 60n) / d;
    // (Zero keeps the number's sign, which 60 digits of zero do not.)
    const nearest = Number(`${sixty}e-60`) || (n < 0n ? -0 : 0);
    if (!line.endsWith("inf")) assert.equal(Number(line), nearest, line);
  }
});
