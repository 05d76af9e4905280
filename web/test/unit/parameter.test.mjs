// The discussion of an equation with a parameter, held to the test's own
// arithmetic: every row of its table of cases is read as a student reads
// it (a set of λ, and what the equation has there), and at rational λ
// inside and at the ends of each set, the equation with that number put
// for λ is solved here, with fractions of the test's own.
//   node --test web/test/unit/parameter.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { readEquation } from "../../src/equation/equation.mjs";
import { linearText } from "../../src/working/formula.mjs";
import { parameterCases, parameterSteps } from "../../src/working/parameter.mjs";
import { questionSteps, questions, signQuestions } from "../../src/working/questions.mjs";
import { askedSteps } from "../../src/working/valued-questions.mjs";
import { rationalOfText } from "../../src/exact/rational.mjs";
import { beyondDiscussion, parametric } from "../fixtures/parametric.mjs";
import { fraction, float, holds, minus, over, sign, times, valueOf } from "../support/sets.mjs";

/** @typedef {import("../support/sets.mjs").Fraction} Fraction */

/**
 * The equation at λ = x, solved here: its a, b, c from the line with the
 * number put for the parameter, then the case and the roots the table names.
 */
function solvedAt(/** @type {string} */ text, /** @type {Fraction} */ x) {
  const put = text.replace(/[λμκlk]/g, `(${x.n}/${x.d})`);
  const reading = readEquation(put);
  assert.ok(reading.ok && !reading.parameter, put);
  const [a, b, c] = [reading.a, reading.b, reading.c].map((r) => fraction(r.n, r.d));
  if (sign(a) === 0) {
    if (sign(b) === 0) return { kind: sign(c) === 0 ? "identity" : "impossible" };
    return { kind: "linear", root: over(fraction(-c.n, c.d), b) };
  }
  const d = minus(times(b, b), times(times(fraction(4n), a), c));
  const root = over(fraction(-b.n, b.d), times(fraction(2n), a));
  return sign(d) > 0 ? { kind: "two" } : sign(d) < 0 ? { kind: "none" } : { kind: "double", root };
}

/**
 * A root as the table writes it, at λ = x: a rational, or an expression in
 * λ (x = λ where Δ = 0 for every λ), read by the line as x = it.
 */
function rootAt(/** @type {string} */ text, /** @type {Fraction} */ x) {
  const reading = readEquation(`x = ${text.replace(/[λμκ]/g, `(${x.n}/${x.d})`)}`);
  assert.ok(reading.ok, text);
  return over(fraction(-reading.c.n, reading.c.d), fraction(reading.b.n, reading.b.d));
}

/** What a row says the equation has: its kind, and the root it names. */
function claimOf(/** @type {string} */ words) {
  const root = /x = (.*)$/.exec(words)?.[1];
  if (words === "δύο ρίζες πραγματικές και άνισες") return { kind: "two" };
  if (words === "δεν έχει πραγματικές ρίζες (αδύνατη στο ℝ)") return { kind: "none" };
  if (words.startsWith("μία διπλή ρίζα")) return { kind: "double", root };
  if (words.startsWith("πρώτου βαθμού")) return { kind: "linear", root };
  if (words.startsWith("ταυτότητα")) return { kind: "identity" };
  if (words === "αδύνατη") return { kind: "impossible" };
  throw new Error(`a row that says ${words}`);
}

/** The table of cases of the discussion, each row as its texts. */
function casesOf(/** @type {string} */ text) {
  const reading = readEquation(text);
  assert.ok(reading.ok && reading.parameter, text);
  const steps = parameterSteps(reading.parameter);
  const cases = steps.find((step) => step.cases)?.cases;
  assert.ok(cases, `${text}: a table of cases`);
  // Each row as the student reads it: the values, then the condition and what the equation has.
  const plain = (/** @type {any} */ part) =>
    typeof part === "string" ? part : linearText(part).trim();
  return cases.rows.map((cells) => cells.map(plain));
}

/** The values a set of λ names, as written: its points and its intervals' finite ends. */
function endsOf(/** @type {string} */ set) {
  if (set.includes(" ή ")) return set.split(" ή ").flatMap(endsOf);
  const [, relation, rest] = /** @type {RegExpExecArray} */ (/^. ([=≠∈]) (.*)$/u.exec(set));
  if (relation !== "∈") return [rest];
  const without = /^ℝ − \{(.*)\}$/.exec(rest);
  if (without) return without[1].split(", ");
  if (rest === "ℝ") return [];
  return rest
    .split(" ∪ ")
    .flatMap((interval) => interval.slice(1, -1).split(", "))
    .filter((end) => !end.endsWith("∞"));
}

/** Rational λ to try: every rational end of a set, beside it, and a spread of others. */
function samplesFor(/** @type {string[][]} */ rows) {
  /** @type {Fraction[]} */
  const samples = [];
  for (const [set] of rows) {
    for (const end of endsOf(set)) {
      const value = valueOf(end).exact;
      if (!value) continue;
      samples.push(value, minus(value, fraction(1n, 1000n)), minus(value, fraction(-1n, 1000n)));
    }
  }
  let seed = 12345n;
  for (let k = 0; k < 60; k += 1) {
    seed = (seed * 1103515245n + 12345n) % 2147483648n;
    samples.push(fraction((seed % 241n) - 120n, (seed % 7n) + 1n));
  }
  return samples;
}

test("every case of every discussion holds at rational λ inside it and at its ends", () => {
  for (const text of parametric) {
    const rows = casesOf(text);
    for (const x of samplesFor(rows)) {
      const within = rows.filter(([set]) => holds(set, x));
      if (rows.some(([set]) => holds(set, x) === null)) continue;
      assert.equal(within.length, 1, `${text}: λ = ${x.n}/${x.d} is in one row: ${within}`);
      const [[, , words]] = within;
      const claim = claimOf(words);
      const solved = solvedAt(text, x);
      assert.equal(solved.kind, claim.kind, `${text} at λ = ${x.n}/${x.d}: ${words}`);
      if (claim.root !== undefined && solved.root) {
        const root = rootAt(claim.root, x);
        assert.equal(sign(minus(solved.root, root)), 0, `${text} at λ = ${x.n}/${x.d}: ${words}`);
      }
    }
  }
});

// At an irrational λ no number can be put in; the double root is held to the
// equation's own at a rational a billionth away.
test("a double root at an irrational λ is the root there", () => {
  for (const text of ["x² − λx + 2 = 0", "x² + 2x + λ² − 2λ = 0"]) {
    for (const [set, , words] of casesOf(text).filter(([, c]) => c === "Δ = 0")) {
      const at = /** @type {number} */ (valueOf(set.slice(4)).approximate);
      const near = fraction(BigInt(Math.round(at * 1e9)), 1000000000n);
      const reading = readEquation(text.replace(/λ/g, `(${near.n}/${near.d})`));
      assert.ok(reading.ok);
      const root = -float(reading.b) / (2 * float(reading.a));
      const stated = valueOf(/** @type {string} */ (claimOf(words).root));
      const value = stated.exact ? float(stated.exact) : /** @type {number} */ (stated.approximate);
      assert.ok(Math.abs(root - value) < 1e-6, `${text}: ${words}, and ${root} at λ ≈ ${at}`);
    }
  }
});

test("the discussion as the board shows it, for the book's first forms", () => {
  assert.deepEqual(casesOf("(λ − 1)x² − 2λx + λ + 2 = 0"), [
    ["λ = 1", "α = 0", "πρώτου βαθμού, με μοναδική λύση x = 3/2"],
    ["λ ∈ (−∞, 1) ∪ (1, 2)", "Δ > 0", "δύο ρίζες πραγματικές και άνισες"],
    ["λ = 2", "Δ = 0", "μία διπλή ρίζα, την x = 2"],
    ["λ ∈ (2, +∞)", "Δ < 0", "δεν έχει πραγματικές ρίζες (αδύνατη στο ℝ)"],
  ]);
  assert.deepEqual(casesOf("(λ² − 1)x² + 2(λ + 1)x + 1 = 0"), [
    ["λ = −1", "α = 0", "αδύνατη"],
    ["λ = 1", "α = 0", "πρώτου βαθμού, με μοναδική λύση x = −1/4"],
    ["λ ∈ (−1, 1) ∪ (1, +∞)", "Δ > 0", "δύο ρίζες πραγματικές και άνισες"],
    ["λ ∈ (−∞, −1)", "Δ < 0", "δεν έχει πραγματικές ρίζες (αδύνατη στο ℝ)"],
  ]);
  const reading = readEquation("(λ − 1)x² − 2λx + λ + 2 = 0");
  assert.ok(reading.ok && reading.parameter);
  const chain = parameterSteps(reading.parameter)
    .flatMap((step) => step.formulas)
    .map((f) => linearText(f).trim())
    .find((line) => line.startsWith("Δ ="));
  assert.equal(chain, "Δ = β² − 4αγ = (−2λ)² − 4(λ − 1)(λ + 2) = 4λ² − 4(λ² + λ − 2) = −4λ + 8");
});

/**
 * What the question asks of the equation at λ = x, by the book's criteria
 * worked with the test's own fractions: α ≠ 0 and Δ, P = γ/α and S = −β/α
 * as each question needs them.
 * @type {Record<string, (e: { a: Fraction, b: Fraction, c: Fraction }) => boolean>}
 */
const asked = {
  "same-sign": ({ a, b, c }) => discriminant(a, b, c) >= 0 && sign(over(c, a)) > 0,
  // For every x: of a's sign with Δ < 0, or a constant of that sign.
  "positive-everywhere": ({ a, b, c }) =>
    sign(a) === 0 ? sign(b) === 0 && sign(c) > 0 : sign(a) > 0 && discriminant(a, b, c) < 0,
  "negative-everywhere": ({ a, b, c }) =>
    sign(a) === 0 ? sign(b) === 0 && sign(c) < 0 : sign(a) < 0 && discriminant(a, b, c) < 0,
  "opposite-signs": ({ a, c }) => sign(over(c, a)) < 0,
  positive: ({ a, b, c }) =>
    discriminant(a, b, c) >= 0 && sign(over(c, a)) > 0 && sign(over(b, a)) < 0,
  negative: ({ a, b, c }) =>
    discriminant(a, b, c) >= 0 && sign(over(c, a)) > 0 && sign(over(b, a)) > 0,
  opposite: ({ a, b, c }) => discriminant(a, b, c) > 0 && sign(b) === 0,
  reciprocal: ({ a, b, c }) => discriminant(a, b, c) >= 0 && sign(minus(c, a)) === 0,
};
const discriminant = (/** @type {Fraction[]} */ ...[a, b, c]) =>
  sign(minus(times(b, b), times(times(fraction(4n), a), c)));

/** The equation's a, b, c at λ = x, from the line with the number put in. */
function coefficientsAt(/** @type {string} */ text, /** @type {Fraction} */ x) {
  const reading = readEquation(text.replace(/[λμκlk]/g, `(${x.n}/${x.d})`));
  assert.ok(reading.ok && !reading.parameter);
  const [a, b, c] = [reading.a, reading.b, reading.c].map((r) => fraction(r.n, r.d));
  return { a, b, c };
}

test("every question's answer holds at rational λ inside it, and not outside", () => {
  let tried = 0;
  for (const text of parametric) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter);
    for (const { id } of [...questions, ...signQuestions]) {
      const steps = questionSteps(reading.parameter, id);
      const last = steps[steps.length - 1];
      if (last.text.startsWith("Η διερεύνηση δεν γίνεται εδώ")) continue;
      const none = last.text.startsWith("Άρα δεν υπάρχει");
      // «…για κάθε τιμή του λ», with no set written: every λ.
      const every = last.formulas.length === 0 && !none;
      const set = none ? null : every ? "λ ∈ ℝ" : linearText(last.formulas[0]).trim();
      for (const x of samplesFor(set ? [[set]] : [])) {
        const inside = set === null ? false : holds(set, x);
        if (inside === null) continue;
        const at = coefficientsAt(text, x);
        // A question on two roots asks α ≠ 0 first; on the sign for every x, not.
        const expected = (id.endsWith("everywhere") || sign(at.a) !== 0) && asked[id](at);
        assert.equal(inside, expected, `${text}, ${id}, at λ = ${x.n}/${x.d}: ${set}`);
        tried += 1;
      }
    }
  }
  assert.ok(tried > 5000, `${tried} values tried`);
});

/** A formula's linear text as a JavaScript expression in λ (or μ, κ), for the floats' check. */
function jsOf(/** @type {string} */ text) {
  const powers = { "²": 2, "³": 3, "⁴": 4 };
  return text
    .replace(/−/g, "-")
    .replace(/[[\]]/g, (b) => (b === "[" ? "(" : ")"))
    .replace(/[²³⁴]/g, (p) => `**${powers[/** @type {"²"} */ (p)]}`)
    .replace(/\^/g, "**")
    .replace(/·/g, "*")
    .replace(/√(\d+)/g, "Math.sqrt($1)")
    .replace(/(\d|\)|[λμκ])\s*(?=[λμκ(M])/g, "$1*")
    .replace(/[λμκ]/g, "t");
}
/** The value of such an expression at t, a leading minus before a power taken as the book means it. */
const valueAtFloat = (/** @type {string} */ text, /** @type {number} */ t) =>
  Number(new Function("t", `return 0 + ${jsOf(text).replace(/^-/, "0 -")};`)(t));

// Every side of the chain Δ = β² − 4αγ = … is the test's own b² − 4ac at
// that λ; every row of a sign table of Δ, factors' rows too, has the sign
// the test finds at a rational inside each interval.
test("Δ worked out and signed: every side of the chain and every sign in the table", () => {
  for (const text of parametric) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter);
    const steps = parameterSteps(reading.parameter);
    const chain = steps
      .flatMap((s) => s.formulas)
      .map((f) => linearText(f).trim())
      .find((l) => l.startsWith("Δ = β"));
    assert.ok(chain, text);
    const sides = chain.split(" = ").slice(2);
    for (const t of [-2.5, -1, 0, 0.5, 1.5, 3]) {
      const { a, b, c } = coefficientsAt(text, fraction(BigInt(t * 2), 2n));
      const own = float(minus(times(b, b), times(times(fraction(4n), a), c)));
      for (const side of sides) {
        const value = valueAtFloat(side, t);
        assert.ok(
          Math.abs(value - own) <= 1e-9 * Math.max(1, Math.abs(own)),
          `${text}: ${side} at ${t} is ${value}, Δ is ${own}`,
        );
      }
    }
    const table = steps.find((s) => s.table)?.table;
    if (!table) continue;
    const points = table.signs.points.map((p) => valueAtFloat(linearText(p).trim(), 0));
    const inside = [
      points[0] - 1,
      ...points.slice(1).map((p, k) => (p + points[k]) / 2),
      points[points.length - 1] + 1,
    ];
    const rows = table.rows ?? [
      {
        name: "Δ",
        cells: table.signs.signs.flatMap((s, k) => (k < points.length ? [s, "0"] : [s])),
      },
    ];
    inside.forEach((t, k) => {
      if (!Number.isFinite(t)) return;
      const x = fraction(BigInt(Math.round(t * 1e6)), 1000000n);
      const { a, b, c } = coefficientsAt(text, x);
      for (const { name, cells } of rows) {
        const own = name === "Δ" ? discriminant(a, b, c) : Math.sign(valueAtFloat(name, float(x)));
        assert.equal(cells[2 * k], own > 0 ? "+" : "−", `${text}: ${name} at λ ≈ ${t}`);
      }
    });
  }
});

// The discussion's own case at a value of λ, which the page tells beside the
// program's, is the case the test finds there.
test("the discussion's case at each value, and the values where it changes", () => {
  const kinds = {
    two: "two",
    none: "complex",
    double: "double",
    linear: "linear",
    identity: "indeterminate",
    impossible: "impossible",
  };
  for (const text of parametric) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter);
    const cases = parameterCases(reading.parameter);
    assert.ok(cases, text);
    const ends = casesOf(text)
      .flatMap(([set]) => endsOf(set))
      .filter((end) => valueOf(end).exact);
    const expected = [...new Set(ends)].map((end) => /** @type {Fraction} */ (valueOf(end).exact));
    assert.deepEqual(
      cases.rational.map((x) => `${x.n}/${x.d}`),
      expected.sort((x, y) => sign(minus(x, y))).map((x) => `${x.n}/${x.d}`),
      `${text}: the values where the cases change`,
    );
    for (const x of samplesFor(casesOf(text))) {
      assert.equal(
        cases.caseAt(x),
        kinds[/** @type {"two"} */ (solvedAt(text, x).kind)],
        `${text} at ${x.n}/${x.d}`,
      );
    }
  }
  const none = readEquation("λx + 1 = 0");
  assert.ok(none.ok && none.parameter);
  assert.equal(parameterCases(none.parameter), null, "α = 0 for every λ: no discussion");
  assert.match(
    parameterSteps(none.parameter).at(-1)?.text ?? "",
    /δεν είναι δευτέρου βαθμού για καμία τιμή/,
  );
});

/**
 * What a question with a number asks at λ = x, worked here: ρ a root
 * (αρ² + βρ + γ = 0), x₁² + x₂² = k (S² − 2P = k) or x₁ = m·x₂ (the roots
 * themselves, from Δ as a square of a rational, or m·S² = (m + 1)²·P),
 * each with α ≠ 0 and Δ ≥ 0 where the roots are two.
 * @type {Record<string, (e: { a: Fraction, b: Fraction, c: Fraction }, k: Fraction) => boolean>}
 */
const askedWith = {
  root: ({ a, b, c }, k) =>
    sign(
      minus(minus(times(times(a, k), k), times(fraction(-1n), times(b, k))), fraction(-c.n, c.d)),
    ) === 0,
  squares: ({ a, b, c }, k) => {
    if (sign(a) === 0 || discriminant(a, b, c) < 0) return false;
    const [s, p] = [over(fraction(-b.n, b.d), a), over(c, a)];
    return sign(minus(minus(times(s, s), times(fraction(2n), p)), k)) === 0;
  },
  // Opposite roots (m = −1) as the book asks them: two unequal, Δ > 0.
  ratio: ({ a, b, c }, m) => {
    const least = m.n === -m.d ? 1 : 0;
    if (sign(a) === 0 || discriminant(a, b, c) < least) return false;
    const [s, p] = [over(fraction(-b.n, b.d), a), over(c, a)];
    const m1 = minus(m, fraction(-1n));
    return sign(minus(times(m, times(s, s)), times(times(m1, m1), p))) === 0;
  },
};

test("questions with a number: the λ given hold, others do not, and the other root is S − ρ", () => {
  let tried = 0;
  for (const text of parametric) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter);
    for (const [id, values] of [
      ["root", ["0", "1", "2", "-1", "1/2"]],
      ["squares", ["1", "10"]],
      ["ratio", ["2", "-1", "1/3"]],
    ]) {
      for (const given of values) {
        const k = /** @type {Fraction} */ (valueOf(given.replace("-", "−")).exact);
        const steps = askedSteps(reading.parameter, `${id}:${given}`, rationalOfText);
        const last = steps[steps.length - 1];
        if (last.text.startsWith("Η διερεύνηση δεν γίνεται εδώ")) continue;
        const every = last.text.includes("για κάθε");
        const set = last.formulas.length ? linearText(last.formulas[0]).trim() : null;
        for (const x of samplesFor(set ? [[set]] : [])) {
          const inside = every ? true : set === null ? false : holds(set, x);
          if (inside === null) continue;
          const at = coefficientsAt(text, x);
          assert.equal(
            inside,
            askedWith[id](at, k),
            `${text}, ${id}:${given}, at λ = ${x.n}/${x.d}: ${set}`,
          );
          tried += 1;
        }
        // The other root, where ρ is one at a rational λ: S − ρ, the equation's own.
        for (const line of id === "root"
          ? steps[0].formulas.slice(1).map((f) => linearText(f).trim())
          : []) {
          const found = /^για λ = (−?\d+(?:\/\d+)?): S = .*= (−?\d+(?:\/\d+)?)$/.exec(line);
          if (!found) continue;
          const { a, b } = coefficientsAt(text, /** @type {Fraction} */ (valueOf(found[1]).exact));
          const other = minus(over(fraction(-b.n, b.d), a), k);
          assert.equal(
            sign(minus(other, /** @type {Fraction} */ (valueOf(found[2]).exact))),
            0,
            `${text}: ${line}`,
          );
        }
      }
    }
  }
  assert.ok(tried > 3000, `${tried} values tried`);
});

// An expression in the roots as a function of λ: at rational λ its value,
// read back by the line with the number put in, is the test's own from S
// and P of the equation there.
test("an expression in the roots as a function of λ", () => {
  /** @type {[string, (s: Fraction, p: Fraction) => Fraction][]} */
  const forms = [
    ["x1^2 + x2^2", (s, p) => minus(times(s, s), times(fraction(2n), p))],
    ["(x1 − x2)^2", (s, p) => minus(times(s, s), times(fraction(4n), p))],
    ["x1^3 + x2^3", (s, p) => minus(times(times(s, s), s), times(fraction(3n), times(s, p)))],
    ["x1^2x2 + x1x2^2", (s, p) => times(s, p)],
  ];
  let tried = 0;
  for (const text of parametric.slice(0, 12)) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter);
    for (const [typed, own] of forms) {
      const [step] = askedSteps(reading.parameter, `expression:${typed}`, rationalOfText);
      const value = linearText(step.formulas[0]).split(" = ").at(-1) ?? "";
      for (const t of [-3n, 2n, 5n, 7n]) {
        const { a, b, c } = coefficientsAt(text, fraction(t));
        if (sign(a) === 0) continue;
        const put = readEquation(value.replace(/[λμκ]/g, `(${t})`));
        if (!put.ok) continue;
        const expected = own(over(fraction(-b.n, b.d), a), over(c, a));
        assert.equal(
          sign(minus(fraction(put.c.n, put.c.d), expected)),
          0,
          `${text}, ${typed} at ${t}: ${value}`,
        );
        tried += 1;
      }
    }
  }
  assert.ok(tried > 100, `${tried} values`);
});

test("past what the discussion takes: one sentence, and nothing marked as solved", () => {
  for (const [text, what] of beyondDiscussion) {
    const reading = readEquation(text);
    assert.ok(reading.ok && reading.parameter, text);
    const steps = parameterSteps(reading.parameter);
    const last = steps[steps.length - 1];
    assert.match(last.text, /^Η διερεύνηση δεν γίνεται εδώ/, text);
    assert.ok(last.text.includes(what), `${text}: ${last.text}`);
    assert.ok(!steps.some((step) => step.cases || step.table), text);
  }
});
