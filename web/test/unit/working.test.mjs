// The working, exactly, fed the program's own values: the module
// (build/wasm/web/quadratic.wasm, or QUADRATIC_WASM) reads each equation
// through the exports the page uses, and workingOf works it out. A table
// of equations with the Δ, the exact roots and the notes a student should
// see; then, for the table and for random equations, every exact root
// checked by arithmetic of this file's own (not exact.mjs's): it solves
// the equation, its radicand has no square factor, and the double it
// names as nearest is the one JavaScript's correctly rounded reading of
// 60 digits gives.
//   node --test web/test/unit/working.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { matchFixture } from "../support/fixtures.mjs";
import { moduleExports } from "../support/module.mjs";
import { randomEquations } from "../fixtures/equations.mjs";
import { workingTable } from "../fixtures/working-table.mjs";
import { lineOf, readEquation } from "../../src/equation/equation.mjs";
import { mostDigits, rational } from "../../src/exact/rational.mjs";
import { splitLimit, trialPrimesBelow } from "../../src/exact/square-roots.mjs";
import { formatterOf, solutionOf } from "../../src/values/values.mjs";
import { linearText } from "../../src/working/formula.mjs";
import { bookText, shortExact } from "../../src/working/notes.mjs";
import { typedExpression } from "../../src/working/sum-product.mjs";
import { workingOf } from "../../src/working/working.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);
const work = (lines) => {
  const solution = solutionOf(exports, lines);
  return { solution, working: workingOf(solution, format) };
};

test("the README gives the working's limits: digits, the primes tried, the rests split", () => {
  const readme = readFileSync(new URL("../../../README.md", import.meta.url), "utf8").replace(
    /\s+/g,
    " ",
  );
  assert.match(readme, new RegExp(`more than ${mostDigits} digits`));
  assert.match(readme, new RegExp(`every square of a prime below ${trialPrimesBelow} comes out`));
  const exponent = [...String(splitLimit.toString().length - 1)].map(
    (digit) => "⁰¹²³⁴⁵⁶⁷⁸⁹"[Number(digit)],
  );
  assert.equal(splitLimit, 10n ** BigInt(splitLimit.toString().length - 1));
  assert.match(readme, new RegExp(`when it is below 10${exponent.join("")} `));
});

test("the working of each equation in the table", () => {
  for (const row of workingTable) {
    const what = row.lines.join(", ");
    const { working } = work(row.lines);
    assert.equal(working.exact, row.exact ?? true, what);
    if (row.kind) assert.equal(working.values.kind, row.kind, what);
    if (row.d) assert.equal(working.values.dText, row.d, what);
    if (row.roots)
      assert.deepEqual(
        working.values.roots.map((root) => root.text),
        row.roots,
        what,
      );
    if (row.notes) {
      const notes = working.notes.map((note) => note.full);
      assert.equal(notes.length, row.notes.length, `${what}: ${notes.join(" | ")}`);
      row.notes.forEach((note, at) => assert.ok(notes[at].includes(note), `${what}: ${notes[at]}`));
    }
  }
});

test("the working writes its formulas as a student does", () => {
  // Each row: the lines, and a formula the working shows, as linear text.
  const rows = [
    [["1", "1e8", "1"], "Δ = β² − 4αγ = (10^8)² − 4·1·1 = 9999999999999996"],
    [["1", "0", "0"], "f(x) = α(x − x1)² = x²"],
    [["1", "0", "0"], "x² = 0 ⇔ x = 0"],
    [["2", "0", "0"], "2x² = 0 ⇔ x² = 0 ⇔ x = 0"],
    [["2", "0", "0"], "f(x) = α(x − x1)² = 2x²"],
    [["1", "-3", "0"], "f(x) = α(x − x1)(x − x2) = x(x − 3)"],
    [["1", "1", "0"], "f(x) = α(x − x1)(x − x2) = x(x + 1)"],
    // γ = 0 and β = 0 solved as the book does, before the formula.
    [["1", "-3", "0"], "x(x − 3) = 0 ⇔ x = 0 ή x − 3 = 0"],
    [["1", "-3", "0"], "⇔ x = 0 ή x = 3"],
    [["2", "0", "-8"], "x² = (−γ)/α = 4"],
    [["2", "0", "-8"], "⇔ x = ±√4 = ±2"],
    [["2", "0", "8"], "x² = (−γ)/α = −4"],
    [["-1", "3", "-2"], "f(x) = α(x − x1)(x − x2) = −(x − 2)(x − 1)"],
    [["1", "-3", "2"], "f(x) = α(x − x1)(x − x2) = (x − 1)(x − 2)"],
    [["2", "-6", "4"], "f(x) = α(x − x1)(x − x2) = 2(x − 1)(x − 2)"],
    // Numbers of few digits written out, zeros that say nothing left out;
    // a power of ten for one typed so, or for many zeros.
    [["4.25", "91e2", "5626"], "4,25x² + 9100x + 5626 = 0"],
    [["2.5e-3", "8e1", "0"], "α = 0,0025, β = 80, γ = 0"],
    [["3.0000000000000000000000000000000000000000", "-6", "3"], "f(x) = α(x − x1)² = 3(x − 1)²"],
    [["0", "1e-40", "-1"], "α = 0, β = 10^(−40), γ = −1"],
    [["1", "0", "-1002301750441"], "f(x) = α(x − x1)(x − x2) = (x + 10007√10009)(x − 10007√10009)"],
    // i before a root, as in i√(−Δ); a fraction in parentheses before i.
    [["1", "0", "0.25"], "x1 = −(1/2)i"],
    [["1", "1", "1"], "x1,2 = (−β ± i√(−Δ))/2α = (−1 ± i√3)/(2·1) = (−1 ± i√3)/2"],
    [["1", "0", "3"], "x2 = i√3"],
    [["1", "0", "12"], "x1 = −2i√3"],
    [["1", "1", "1"], "x2 = −1/2 + (√3/2)i"],
    // β = 0 and γ = 0 put in as 0, not −0.
    [["1", "0", "-2"], "x1,2 = (−β ± √Δ)/2α = (±2√2)/(2·1) = (±2√2)/2"],
    [["0", "2", "0"], "x = (−γ)/β = 0/2 = 0"],
    [["-0", "2", "-0"], "α = 0, β = 2, γ = 0"],
    [["2", "0", "-1"], "S = x1 + x2 = (−β)/α = 0"],
    [["2", "0", "-1"], "P = x1·x2 = γ/α = −1/2"],
    [["1", "2", "1"], "S = x1 + x2 = (−β)/α = −2"],
    [["1", "-3", "2"], "f(x) = x² − 3x + 2"],
    // Divided by the coefficients' common factor, and the vertex's height
    // times it again; the factored form and f(x) as typed.
    [["2.5e-310", "0", "-1e-309"], "x² − 4 = 0"],
    [["2.5e-310", "0", "-1e-309"], "Κ(0, −10^(−309))"],
    [["2.5e-310", "0", "-1e-309"], "f(x) = α(x − x1)(x − x2) = 2,5·10^(−310)(x + 2)(x − 2)"],
    [["2.5e-310", "0", "-1e-309"], "f(x) = 2,5·10^(−310)x² − 10^(−309)"],
    [["1", "-3", "2"], "f(x) < 0 ⇔ x ∈ (1, 2)"],
    [["1", "0", "4"], "f(x) ≤ 0: αδύνατη στο ℝ"],
  ];
  for (const [lines, shown] of rows) {
    const { working } = work(lines);
    const formulas = working.steps.flatMap((step) =>
      step.formulas.map((f) => linearText(f).trim()),
    );
    assert.ok(formulas.includes(shown), `${lines.join(", ")}: ${formulas.join(" | ")}`);
  }
});

// A formula the page can typeset: each part of a kind it knows, with its
// text or its parts (a fraction of two, a root of one); a number's text a
// number as typed or printed (the program's complex roots in its form), not
// a fraction or nothing.
function assertWellFormed(/** @type {import("../../src/working/formula.mjs").Formula} */ f) {
  const arity = { row: 0, frac: 2, sqrt: 1, sup: 2, sub: 2 };
  if ("v" in f) {
    assert.ok(["n", "i", "o", "s"].includes(f.t) && f.v !== "", JSON.stringify(f));
    if (f.t === "n")
      assert.match(
        f.v,
        /^-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$|^\d*,\d+$|^-?inf$|^nan$|^\(.+j\)$/,
        JSON.stringify(f),
      );
    return;
  }
  // A subscript is an index, never a decimal number: x1,2 is two of them.
  if (f.t === "sub") assert.ok(!("v" in f.c[1] && f.c[1].v.includes(",")), JSON.stringify(f));
  // A ± between two terms says so, naming the two terms it stands between.
  if ("c" in f && f.c.some((part) => "v" in part && part.v === "±" && part !== f.c[0])) {
    assert.equal(f.a?.intent, "plus-or-minus($left,$right)", linearText(f));
    assert.deepEqual(
      f.c.map((part) => part.a?.arg ?? ("v" in part ? part.v : "")),
      ["left", "±", "right"],
      linearText(f),
    );
  }
  const parts = /** @type {number | undefined} */ (arity[/** @type {keyof typeof arity} */ (f.t)]);
  assert.ok(parts !== undefined && Array.isArray(f.c) && f.c.length > 0, JSON.stringify(f));
  if (parts) assert.equal(f.c.length, parts, JSON.stringify(f));
  for (const part of f.c) {
    assert.ok(part && typeof part === "object", JSON.stringify(f));
    assertWellFormed(part);
  }
}

// The working as the page writes it, for one equation: each step's sentence,
// its formulas' linear text and its sign table, then the notes; in the form
// of test/fixtures/working-shown.txt.
function shown(/** @type {string} */ typed) {
  const reading = typed.startsWith("= ") ? readEquation(typed.slice(2)) : null;
  const lines = reading?.ok ? [reading.a, reading.b, reading.c].map(lineOf) : typed.split(", ");
  const working = workingOf(solutionOf(exports, lines), format, reading?.ok ? reading : undefined);
  for (const step of working.steps) step.formulas.forEach(assertWellFormed);
  // A teacher never writes −0 (−0,25 is a number).
  for (const formula of working.steps.flatMap((step) => step.formulas.map(linearText)))
    assert.doesNotMatch(formula, /−0(?![,\d])/, `${typed}: ${formula}`);
  const text = working.steps.flatMap((step, at) => [
    `${at + 1}. ${step.text}`,
    ...step.formulas.map((formula) => `   ${linearText(formula)}`),
    ...(step.table
      ? [
          `   x: ${["−∞", ...step.table.signs.points.map(linearText), "+∞"].join(" ")}`,
          `   f(x): ${step.table.signs.signs.join(" 0 ")}`,
        ]
      : []),
  ]);
  const notes = working.notes.flatMap(({ brief, full }) =>
    full === brief ? [`* ${brief}`] : [`* ${brief}`, `  Γιατί; ${full}`],
  );
  return [...text, ...notes].join("\n");
}

test("the working as the page writes it, step by step, for each kind of equation", () => {
  const equations = matchFixture(new URL("../fixtures/working-shown.txt", import.meta.url), shown);
  assert.ok(equations > 30, `${equations} equations`);
});

test("a double's exact value in a note: cut after 60 characters, far from 1 with a power of ten", () => {
  // The exact decimals by Python's Decimal(float), cut by the rule.
  for (const [x, text] of [
    [0.5, "0.5"],
    [-0, "-0"],
    [0.1, "0.1000000000000000055511151231257827021181583404541015625"],
    [1e-5, "0.0000100000000000000008180305391403130954586231382563710212…"],
    [1.5e-6, "0.0000015000000000000000380012861456169304119612206704914569…"],
    [1e-6, "9.999999999999999547481118258862586856139…e-7"],
    [1e20, "100000000000000000000"],
    // 62 characters, the most shown whole.
    [0.005793627618243019, "0.005793627618243019257449066827803108026273548603057861328125"],
    // 40 significant digits, the most shown whole with a power of ten.
    [6.938893903907228e-18, "6.938893903907228377647697925567626953125e-18"],
    [1e-7, "9.999999999999999547481118258862586856139…e-8"],
    [2 ** -20, "9.5367431640625e-7"],
    [1e21, "1e21"],
    [1.5e21, "1.5e21"],
    [-1e300, "-1.000000000000000052504760255204420248704…e300"],
    [5e-324, "4.940656458412465441765687928682213723650…e-324"],
  ]) {
    assert.equal(shortExact(x), text, String(x));
  }
});

// One number, one way: coefficients typed as integers or fractions give
// fractions throughout; typed as decimals, a value that ends is a decimal
// throughout but for a pair's brackets (Κ(…, …), an interval), where a
// decimal comma would read as the pair's.
test("a value is written one way throughout the working", () => {
  let decimals = 0;
  for (const lines of [
    ["2", "-3", "0"],
    ["1", "-0.5", "-0.5"],
    ["0.2", "-1", "1.2"],
    ["4", "-2", "0.25"],
    ["1", "-0.3", "0.02"],
    ["1", "0", "-0.25"],
    ["0", "2", "-0.5"],
    ...randomEquations(300, 3),
  ]) {
    const { working } = work(lines);
    if (!working.exact) continue;
    const typedDecimals = lines.some((line) => line.includes("."));
    const texts = working.steps.flatMap((step) => step.formulas.map((f) => linearText(f)));
    for (const text of texts) {
      const pairs = [...text.matchAll(/[Κ([]([^()[\]]*), ([^()[\]]*)[)\]]/g)].flatMap((m) => [
        m[1],
        m[2],
      ]);
      if (!typedDecimals) {
        // x1,2 names two roots, and an ≈ value is a decimal by nature; any
        // other digit, comma, digit is a decimal.
        const exact = text.replace("x1,2", "").replace(/ ≈ .*/, "");
        assert.ok(!/\d,\d/.test(exact), `${lines}: a decimal in «${text}»`);
      }
      for (const end of pairs)
        assert.ok(!/\d,\d/.test(end), `${lines}: a decimal comma in a pair: «${text}»`);
    }
    if (!typedDecimals) continue;
    // Each rational root that ends, written as a decimal in the roots' step.
    for (const root of working.values.roots) {
      if (root.r !== 1n || root.imaginary) continue;
      const value = plus([root.p.n, root.p.d], [root.q.n, root.q.d]);
      let d = value[1];
      for (const prime of [2n, 5n]) while (d % prime === 0n) d /= prime;
      if (d !== 1n || value[1] === 1n) continue;
      assert.ok(!root.text.includes("/"), `${lines}: ${root.name} = ${root.text}`);
      decimals += 1;
    }
  }
  assert.ok(decimals > 3, `${decimals} roots written as decimals`);
});

// A million digits with a million zeros inside: told too big for exact work,
// and written with its digits whole. (A pattern that tries each run of
// zeros to the end, such as /0+$/, takes minutes here.)
test("a coefficient of a million digits, zeros inside, is worked with the program's numbers", () => {
  const long = `0.1${"0".repeat(1_000_000)}1`;
  const { working } = work([long, "1", "1"]);
  assert.equal(working.exact, false);
  assert.match(working.notes.map((note) => note.full).join(" "), /περισσότερα από 40 ψηφία/);
  const first = linearText(working.steps[0].formulas[0]);
  assert.ok(first.replace(/[^0-9]/g, "").length > 1_000_000, "every digit written");
});

test("a number the program prints, as a sentence of the book writes it", () => {
  for (const [printed, written] of [
    ["1.0", "1"],
    ["0.0", "0"],
    ["-0.25", "−0,25"],
    ["-747.2064", "−747,2064"],
    ["2.5e-310", "2,5·10⁻³¹⁰"],
    ["1e+30", "10³⁰"],
    ["-1e-08", "−10⁻⁸"],
    ["-7.450580596923828e-09", "−7,450580596923828·10⁻⁹"],
    ["1.5241578753238836e+78", "1,5241578753238836·10⁷⁸"],
  ]) {
    assert.equal(bookText(printed), written, printed);
  }
});

test("a radicand that may still hold a square is said to", () => {
  // 399165290221·798330580441, past what the bounded search splits, and
  // 10007²·10009, which it does.
  const says = (lines) =>
    work(lines).working.steps.some((step) => step.text.includes("ίσως όμως απλοποιείται"));
  assert.equal(says(["1", "0", "-318665857834031151167461"]), true);
  assert.equal(says(["1", "0", "-1002301750441"]), false);
});

// ---- Arithmetic of this file's own ----

const gcd = (a, b) => {
  a = a < 0n ? -a : a;
  b = b < 0n ? -b : b;
  while (b) [a, b] = [b, a % b];
  return a;
};
const fraction = (n, d = 1n) => {
  if (d < 0n) [n, d] = [-n, -d];
  const g = gcd(n, d) || 1n;
  return [n / g, d / g];
};
const plus = ([a, b], [c, d]) => fraction(a * d + c * b, b * d);
const times = ([a, b], [c, d]) => fraction(a * c, b * d);
const isNought = ([a]) => a === 0n;

const arabicFolded = (text) =>
  text.replace(/[\u0660-\u0669]/g, (digit) => String(digit.charCodeAt(0) - 0x660));

/** A decimal the test types, read here: "-0.25e1" → [-5, 2]. */
function decimal(text) {
  const [, sign, whole, part = "", exponent = "0"] =
    /^([+-]?)(\d*)(?:\.(\d*))?(?:e([+-]?\d+))?$/i.exec(arabicFolded(text.replace(/_/g, "")));
  const digits = BigInt(`${whole}${part}` || "0") * (sign === "-" ? -1n : 1n);
  const scale = Number(exponent) - part.length;
  return scale >= 0
    ? fraction(digits * 10n ** BigInt(scale))
    : fraction(digits, 10n ** BigInt(-scale));
}

function integerRoot(n) {
  if (n < 2n) return n;
  let x = 1n << BigInt(Math.ceil(n.toString(2).length / 2));
  for (;;) {
    const y = (x + n / x) / 2n;
    if (y >= x) return x;
    x = y;
  }
}

/** p + q·√r (·i) to 60 significant digits and more, read by JavaScript's own correctly rounded Number(). */
function doubleOf({ p, q, r }) {
  const scale = 10n ** 80n;
  const toFraction = (x) => fraction(x.n, x.d);
  const [pn, pd] = toFraction(p);
  const [qn, qd] = toFraction(q);
  // x·10^80, to the nearest integer below; the parts' sizes are bounded, so
  // 80 places leave more than 60 significant digits.
  const root = integerRoot(r * scale * scale);
  const sum = (pn * scale) / pd + (qn * root) / qd;
  const digits = (sum < 0n ? -sum : sum).toString().padStart(81, "0");
  return Number(`${sum < 0n ? "-" : ""}${digits.slice(0, -80)}.${digits.slice(-80)}`);
}

// Vieta's S and P against the roots' own sum and product: the parts with
// √r cancel in the sum (and, for real roots, in the product); a double root
// counts twice.
function checkVieta(lines, working) {
  const { vieta, roots } = working.values;
  if (!vieta) return;
  const parts = roots.map((root) => ({
    p: fraction(root.p.n, root.p.d),
    q: fraction(root.q.n, root.q.d),
    r: fraction(root.r),
    i: root.imaginary,
  }));
  const [x1, x2] = parts.length === 1 ? [parts[0], parts[0]] : parts;
  const minus = (x) => times([-1n, 1n], x);
  const same = (x, y) => isNought(plus(x, minus(y)));
  const what = lines.join(", ");
  assert.ok(same(plus(x1.p, x2.p), fraction(vieta.s.n, vieta.s.d)), `${what}: S`);
  assert.ok(isNought(plus(x1.q, x2.q)) || parts.length === 1, `${what}: the sum keeps a √r`);
  const qq = times(times(x1.q, x2.q), x1.r);
  const product = plus(times(x1.p, x2.p), x1.i ? minus(qq) : qq);
  assert.ok(same(product, fraction(vieta.p.n, vieta.p.d)), `${what}: P`);
}

function checkRoots(lines, working) {
  checkVieta(lines, working);
  const [a, b, c] = lines.map(decimal);
  for (const root of working.values.roots) {
    const p = fraction(root.p.n, root.p.d);
    const q = fraction(root.q.n, root.q.d);
    const r = fraction(root.r);
    const what = `${lines.join(", ")}: ${root.text}`;
    // a·x² + b·x + c with x = p + q·√r (·i): its rational part and the
    // part with √r are both zero.
    const q2r = times(times(q, q), r);
    const rational = plus(
      plus(times(a, plus(times(p, p), root.imaginary ? times([-1n, 1n], q2r) : q2r)), times(b, p)),
      c,
    );
    const withRoot = times(q, plus(times(times([2n, 1n], a), p), b));
    assert.ok(isNought(rational), `${what}: the rational part of a·x² + b·x + c is not 0`);
    assert.ok(isNought(withRoot) || root.r === 1n, `${what}: the part with √r is not 0`);
    // r is free of squares: no k² divides it, for k up to its cube root,
    // and r/m is no square for m up to it (a larger square factor leaves a
    // smaller cofactor).
    if (root.r < 2n ** 53n) {
      const n = Number(root.r);
      for (let k = 2; k * k * k <= n; k += 1) {
        assert.notEqual(n % (k * k), 0, `${what}: ${k}² divides ${n}`);
        if (n % k === 0)
          assert.notEqual(
            integerRoot(BigInt(n / k)) ** 2n,
            BigInt(n / k),
            `${what}: ${n}/${k} is a square`,
          );
      }
      assert.ok(n === 1 || integerRoot(root.r) ** 2n !== root.r, `${what}: ${n} is a square`);
    }
    const expected = root.imaginary
      ? [
          doubleOf({ p: root.p, q: { n: 0n, d: 1n }, r: 1n }),
          doubleOf({ p: { n: 0n, d: 1n }, q: root.q, r: root.r }),
        ]
      : doubleOf(root);
    assert.deepEqual(
      root.imaginary ? root.parts : root.nearest,
      expected,
      `${what}: the nearest double`,
    );
  }
}

test("each exact root solves its equation, simplified, with its nearest double", () => {
  for (const row of workingTable.filter((row) => row.exact !== false)) {
    checkRoots(row.lines, work(row.lines).working);
  }
});

test("random equations: the same, and a note exactly where a printed root departs", () => {
  let seed = 17;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  const coefficient = () => {
    const whole = Math.floor(random() * 41) - 20;
    return random() < 0.3 ? `${whole}.${Math.floor(random() * 100)}` : String(whole);
  };
  let notes = 0;
  for (let k = 0; k < 400; k += 1) {
    const lines = [coefficient(), coefficient(), coefficient()];
    const { solution, working } = work(lines);
    checkRoots(lines, working);
    if (working.values.kind === "two" && solution.kind === "two") {
      // −0.0 for an exact 0 is told too.
      const departs = working.values.roots.some(
        (root, at) => !Object.is(root.nearest, solution.roots[at].value),
      );
      const texts = working.notes.map((note) => note.full);
      const told = texts.some((note) => /^Το x[12] που τυπώνει/.test(note));
      assert.equal(told, departs, `${lines.join(", ")}: ${texts.join(" | ")}`);
      if (told) notes += 1;
    }
  }
  assert.ok(notes > 0, "no random equation gave a note: the check would not see one missing");
});

test("random equations of every scale: worked exactly, without a fault", () => {
  // Coefficients alike in size, from 1e-330 to 1e330: divided by their
  // common factor, they are small. (A Δ below the subnormals once made the
  // notes' replay fail to settle.)
  let seed = 23;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  for (let k = 0; k < 300; k += 1) {
    const scale = Math.floor(random() * 660) - 330;
    const lines = [0, 1, 2].map(() => {
      const digits = (1 + Math.floor(random() * 99)) * (random() < 0.5 ? -1 : 1);
      return `${digits}e${scale + Math.floor(random() * 21) - 10}`;
    });
    const { solution, working } = work(lines);
    const finite = [solution.a, solution.b, solution.c].every(Number.isFinite);
    assert.equal(working.exact, finite, lines.join(", "));
  }
});

// A product equal to 0, factor by factor: each root the step gives makes its
// factor 0 by this test's own arithmetic, and they are the equation's roots.
/** A number in the book's form, read back: −0,4142, 1,235·10^8, 10^(−8). */
function bookValue(/** @type {string} */ text) {
  const plain = text.replace(/−/g, "-").replace(",", ".").replace(/[()]/g, "");
  const [, mantissa = "1", power = "0"] = /^(-?[\d.]*?)(?:·?10\^(-?\d+))?$/.exec(plain) ?? [];
  const sign = mantissa === "-" ? -1 : 1;
  return sign * Number(mantissa === "-" || mantissa === "" ? "1" : mantissa) * 10 ** Number(power);
}

// Beside each real root with a square root in it, its value to four digits,
// read back and held to the root's own nearest double.
test("an irrational root has its ≈ value beside it, to four significant digits", () => {
  let checked = 0;
  for (const lines of [
    ["1", "0", "-2"],
    ["2", "3", "-7"],
    ["1", "1e8", "1"],
    ...randomEquations(300, 5),
  ]) {
    const solution = solutionOf(exports, lines);
    if (solution === null) continue;
    const working = workingOf(solution, format);
    if (!working.exact) continue;
    for (const formula of working.steps.flatMap((step) => step.formulas.map(linearText))) {
      const found = /^x([12]) = .* ≈ (.*)$/.exec(formula);
      if (!found) continue;
      const shown = bookValue(found[2]);
      const { nearest } = working.values.roots[Number(found[1]) - 1];
      assert.ok(Math.abs(shown - nearest) <= 5e-4 * Math.abs(nearest), `${lines}: ${formula}`);
      checked += 1;
    }
  }
  assert.ok(checked > 20, `${checked} values`);
});

/** A number in the book's form, read back exactly: −3/2, 0,25, 10^(−8), 2,5·10^(−310). */
function bookExact(/** @type {string} */ text) {
  const negative = text.startsWith("−");
  const magnitude = text.slice(negative ? 1 : 0).replace("²", "^2");
  const powered = /^(?:(.*)·)?10\^\(?(−?\d+)\)?$/.exec(magnitude);
  const [mantissa, power] = powered ? [powered[1] ?? "1", powered[2]] : [magnitude, "0"];
  const exponent = BigInt(power.replace("−", "-"));
  const ten = exponent < 0n ? fraction(1n, 10n ** -exponent) : fraction(10n ** exponent);
  const [top, bottom = "1"] = mantissa.replace(/^\((.*)\)$/, "$1").split("/");
  const value = times(decimal(top.replace(",", ".")), fraction(1n, BigInt(bottom)));
  return times(times(value, ten), [negative ? -1n : 1n, 1n]);
}

// The coefficients the first step names, and the vertex and the axis, against
// this file's own arithmetic: α, β, γ as typed; Κ(−β/2α, f(−β/2α)).
test("the coefficients, the vertex and the axis the working gives", () => {
  const typed = [
    ["1", "-3", "2"],
    ["4.25", "91e2", "5626"],
    ["2.5e-3", "8e1", "-1e-30"],
    ["0.1", "0.2", "-0.3"],
  ];
  let vertices = 0;
  for (const lines of [...typed, ["2.5e-310", "1e-310", "-1e-309"], ...randomEquations(200, 7)]) {
    const { working } = work(lines);
    if (!working.exact) continue;
    const what = lines.join(", ");
    const said = linearText(working.steps[0].formulas[1]).split(", ");
    const [a, b, c] = lines.map(decimal);
    said.forEach((part, at) => {
      const [name, value] = part.split(" = ");
      assert.equal(name, "αβγ"[at], what);
      assert.deepEqual(bookExact(value), [a, b, c][at], `${what}: ${part}`);
    });
    const step = working.steps.find((s) => s.text.includes("κορυφή"));
    if (!step || working.values.kind === "linear") continue;
    const [vertex, axis] = step.formulas.map((f) => linearText(f));
    const [, p, q] = /^Κ\((.*), (.*)\)$/.exec(vertex) ?? [];
    // The axis as the line writes it, a decimal where the point's pair has a fraction.
    assert.deepEqual(bookExact(axis.replace(/^x = /, "")), bookExact(p), `${what}: ${axis}`);
    // A vertex height of the divided equation is written times the factor.
    if (q.includes("·10")) continue;
    const x = bookExact(p);
    assert.ok(isNought(plus(times(times([2n, 1n], a), x), b)), `${what}: ${vertex}`);
    const height = plus(plus(times(a, times(x, x)), times(b, x)), c);
    assert.deepEqual(bookExact(q), height, `${what}: ${vertex}`);
    vertices += 1;
  }
  assert.ok(vertices > 20, `${vertices} vertices`);
});

test("a product equal to 0 is solved factor by factor", () => {
  for (const [text, factors] of [
    [
      "(x − 1)(x + 2) = 0",
      [
        [-1, 1],
        [2, 1],
      ],
    ],
    [
      "3(x − 2)(2x + 1) = 0",
      [
        [-2, 1],
        [1, 2],
      ],
    ],
    [
      "x(x − 3) = 0",
      [
        [0, 1],
        [-3, 1],
      ],
    ],
  ]) {
    const reading = readEquation(/** @type {string} */ (text));
    assert.ok(reading.ok);
    const lines = [reading.a, reading.b, reading.c].map(lineOf);
    const working = workingOf(solutionOf(exports, lines), format, reading);
    const [step] = working.steps;
    assert.match(step.text, /ένας τουλάχιστον παράγοντάς του είναι μηδέν/, String(text));
    const roots = linearText(step.formulas[1])
      .trim()
      .replace(/^⇔ /, "")
      .split(" ή ")
      .map((said) => said.replace(/^x = /, ""));
    /** @type {number[][]} */ (factors).forEach(([c0, c1], k) => {
      const [num, den = "1"] = roots[k].replace("−", "-").split("/");
      assert.equal(c1 * Number(num) + c0 * Number(den), 0, `${text}: x = ${roots[k]}`);
    });
    const exact = working.values.roots.map((/** @type {any} */ root) => root.text).sort();
    assert.deepEqual([...new Set(roots)].sort(), exact, String(text));
  }
  // Not a product equal to 0: no such step.
  // Nor a product with the factor 0, which is 0 for every x.
  for (const text of ["(x − 1)(x + 2) = 4", "0(x − 1)(x + 2) = 0", "(x − 1)·0·(x + 2) = 0"]) {
    const reading = readEquation(text);
    assert.ok(reading.ok && !reading.factors, text);
  }
});

test("from the equation's line, the working is of the rationals written, with what the program holds", () => {
  const reading = readEquation("x² − 2/3x + 1/9 = 0");
  assert.ok(reading.ok);
  const lines = [reading.a, reading.b, reading.c].map(lineOf);
  const solution = solutionOf(exports, lines);
  const working = workingOf(solution, format, reading);
  const formulas = working.steps.flatMap((step) => step.formulas.map(linearText));
  assert.ok(formulas.includes("Δ = β² − 4αγ = (−2/3)² − 4·1·(1/9) = 0"), formulas.join(" | "));
  assert.ok(formulas.includes("f(x) = α(x − x1)² = (x − 1/3)²"), formulas.join(" | "));
  assert.deepEqual(
    working.notes.slice(0, 2).map((note) => note.full.replace(/ ως (\S+), .*/, " ως $1")),
    [
      "Το πρόγραμμα διαβάζει τον συντελεστή b = −2/3 ως -0.6666666666666666",
      "Το πρόγραμμα διαβάζει τον συντελεστή c = 1/9 ως 0.1111111111111111",
    ],
  );
  // Written as decimals, the same equation's working needs no such note.
  const plain = workingOf(solutionOf(exports, ["2", "-3", "0.5"]), format, {
    a: rational(2n),
    b: rational(-3n),
    c: rational(1n, 2n),
  });
  assert.ok(!plain.notes.some((note) => note.full.includes("διαβάζει τον συντελεστή")));
  // 10²⁰⁰ written out as digits is scaled as 1e200 would be: x² + 1 = 0.
  const ten = `1${"0".repeat(200)}`;
  const long = readEquation(`${ten}x² + ${ten} = 0`);
  assert.ok(long.ok);
  const scaled = workingOf(solutionOf(exports, [long.a, long.b, long.c].map(lineOf)), format, long);
  assert.ok(scaled.exact, "worked exactly");
  const all = scaled.steps.flatMap((step) => step.formulas.map(linearText));
  assert.ok(all.includes("x² + 1 = 0") && all.includes("x1 = −i"), all.join(" | "));
});

// What S and P tell of two real roots, held to the roots themselves, worked
// out here: each to 60 digits at least from the typed coefficients, (−b ± √D)/(2a)
// with an integer square root, and their product as (b² − D)/(4a²) exactly.
test("the signs that S and P tell are the roots' own", () => {
  let told = 0;
  const kinds = new Set();
  for (const lines of [
    ["1", "-5", "6"],
    ["1", "0", "-4"],
    ["1", "-3", "0"],
    ["2", "-5", "2"],
    ["1", "3", "-10"],
    ["1", "-3", "-10"],
    ["-1", "3", "4"],
    ...randomEquations(400, 11),
  ]) {
    const { working } = work(lines);
    const step = working.steps.find((st) => st.text.startsWith("Χωρίς να λύσουμε"));
    if (!working.exact || working.values.kind !== "two") {
      assert.equal(step, undefined, `${lines}: no signs without two real roots`);
      continue;
    }
    assert.ok(step, `${lines}: the signs`);
    const [a, b, c] = lines.map(decimal);
    const d = plus(times(b, b), times([-4n, 1n], times(a, c)));
    // √D·10^m as a fraction, to 60 digits at least: √(n·d·10^(2m)) over d, D = n/d.
    const m = BigInt(Math.max(0, Math.ceil((200 - (d[0] * d[1]).toString().length) / 2)));
    const digits = 10n ** m;
    const scaled = (() => {
      const target = d[0] * d[1] * digits * digits;
      let x = 1n << BigInt((target.toString(2).length >> 1) + 1);
      for (;;) {
        const next = (x + target / x) >> 1n;
        if (next >= x) return x;
        x = next;
      }
    })();
    // The roots ·10^m: (−b·10^m ∓ √D·10^m)/(2a), in fractions.
    const minusB = times([-b[0], b[1]], [digits, 1n]);
    const roots = [-1n, 1n].map((k) => times(plus(minusB, [k * scaled, d[1]]), [a[1], 2n * a[0]]));
    const product = times(plus(times(b, b), [-d[0], d[1]]), [a[1] * a[1], 4n * a[0] * a[0]]);
    const text = step.text;
    const what = `${lines}: ${text}`;
    const sign = (/** @type {bigint} */ x) => (x > 0n ? 1 : x < 0n ? -1 : 0);
    const signs = roots.map(([n]) => sign(n));
    const zero = signs.includes(0) || product[0] === 0n;
    assert.equal(text.includes("η μία ρίζα είναι 0"), zero, what);
    if (!zero) {
      assert.equal(text.includes("ετερόσημες"), signs[0] !== signs[1], what);
      assert.equal(text.includes("θετικές"), signs[0] > 0 && signs[1] > 0, what);
      assert.equal(text.includes("αρνητικές"), signs[0] < 0 && signs[1] < 0, what);
      if (signs[0] !== signs[1] && b[0] !== 0n) {
        const [positive, negative] = signs[0] > 0 ? roots : [roots[1], roots[0]];
        const abs = (/** @type {bigint} */ x) => (x < 0n ? -x : x);
        const bigger = abs(positive[0]) * negative[1] > abs(negative[0]) * positive[1];
        const larger = bigger ? "η θετική" : "η αρνητική";
        assert.ok(text.includes(`μεγαλύτερη απόλυτη τιμή έχει ${larger}`), what);
      }
    }
    assert.equal(text.includes("αντίθετες"), b[0] === 0n, what);
    assert.equal(text.includes("αντίστροφες"), product[0] === product[1], what);
    told += 1;
    for (const kind of ["η μία ρίζα είναι 0", "ετερόσημες", "θετικές", "αρνητικές", "αντίθετες"])
      if (text.includes(kind)) kinds.add(kind);
  }
  assert.ok(told > 50 && kinds.size === 5, `${told} equations, ${[...kinds]}`);
});

// The expressions in the roots, each held to the roots themselves, p ± q√r
// (times i in ℂ), by this file's own algebra: x₁² + x₂² = 2p² ± 2q²r,
// 1/x₁ + 1/x₂ = 2p/(p² ∓ q²r), (x₁ − x₂)² = ±4q²r, x₁³ + x₂³ = 2p³ ± 6pq²r.
test("the expressions in the roots are the roots' own", () => {
  let checked = 0;
  for (const lines of [
    ["1", "-3", "2"],
    ["2", "3", "-7"],
    ["1", "2", "5"],
    ["3", "0", "-1"],
    ["1", "1", "1"],
    ...randomEquations(200, 5),
  ]) {
    const { working } = work(lines);
    const step = working.steps.find((st) => st.text.startsWith("Παραστάσεις των ριζών"));
    const kind = working.values.kind;
    if (!working.exact || (kind !== "two" && kind !== "complex")) {
      assert.equal(step, undefined, `${lines}: no expressions`);
      continue;
    }
    assert.ok(step?.folded, `${lines}: the expressions, folded`);
    const { p: rp, q: rq, r } = working.values.roots[1];
    const p = [rp.n, rp.d];
    const q2r = times(times([rq.n, rq.d], [rq.n, rq.d]), [r, 1n]);
    const side = kind === "two" ? 1n : -1n;
    const pp = times(p, p);
    const expected = {
      "x1² + x2²": plus(times([2n, 1n], pp), times([2n * side, 1n], q2r)),
      "(x1 − x2)²": times([4n * side, 1n], q2r),
      "x1^3 + x2^3": plus(times([2n, 1n], times(pp, p)), times([6n * side, 1n], times(p, q2r))),
    };
    const product = plus(pp, times([-side, 1n], q2r));
    if (product[0] !== 0n)
      expected["1/x1 + 1/x2"] = times(times([2n, 1n], p), [product[1], product[0]]);
    let matched = 0;
    for (const formula of step.formulas) {
      const text = linearText(formula);
      matched += 1;
      // |x₁ − x₂| = 2|q|√r: its square, from the surd written (k√m/d), is 4q²r.
      if (text.startsWith("|x1 − x2| =")) {
        const written = text.split(" = ").at(-1) ?? "";
        const [, k = "", m = "", d = "1"] = /^\(?(\d*)√(\d+)\)?(?:\/(\d+))?$/.exec(written) ?? [];
        const whole = written.includes("√") ? null : bookExact(written);
        const squared = whole
          ? times(whole, whole)
          : fraction(BigInt(k || 1) ** 2n * BigInt(m), BigInt(d) ** 2n);
        assert.equal(kind, "two", `${lines}: |x1 − x2| with real roots only`);
        assert.deepEqual(squared, fraction(...times([4n, 1n], q2r)), `${lines}: ${text}`);
        continue;
      }
      const name = Object.keys(expected).find((key) => text.startsWith(`${key} =`));
      assert.ok(name, `${lines}: «${text}» checked`);
      const value = text.split(" = ").at(-1);
      assert.deepEqual(bookExact(value), fraction(...expected[name]), `${lines}: ${text}`);
      checked += 1;
    }
    assert.equal(matched, step.formulas.length, `${lines}: every expression`);
  }
  assert.ok(checked > 100, `${checked} expressions`);
});

// The equation from its two roots: x² − Sx + P = 0, whose roots the test
// holds to the ones given, by its own sum and product of them.
test("the equation from its roots", () => {
  for (const [line, given] of [
    [
      "x₁ = 2, x₂ = 3",
      [
        [2n, 1n],
        [3n, 1n],
      ],
    ],
    [
      "x1 = −1/2; x2 = 4",
      [
        [-1n, 2n],
        [4n, 1n],
      ],
    ],
    [
      "x_1 = 3, x_2 = 3",
      [
        [3n, 1n],
        [3n, 1n],
      ],
    ],
  ]) {
    const reading = readEquation(line);
    assert.ok(reading.ok && reading.sumProduct, line);
    // x² − (x₁ + x₂)x + x₁x₂: a = 1, b = −S, c = P, by the test's own sums.
    const [x1, x2] = /** @type {[bigint, bigint][]} */ (given);
    assert.deepEqual([reading.b.n, reading.b.d], times([-1n, 1n], plus(x1, x2)), `${line}: b`);
    assert.deepEqual([reading.c.n, reading.c.d], times(x1, x2), `${line}: c`);
    const lines = [reading.a, reading.b, reading.c].map(lineOf);
    const working = workingOf(solutionOf(exports, lines), format, reading);
    const texts = working.steps.map((step) => step.text);
    assert.match(texts[0], /^Μια εξίσωση με ρίζες τους αριθμούς /, line);
    assert.ok(
      texts.some((text) => text.startsWith("Άρα μια ζητούμενη εξίσωση είναι η x²")),
      line,
    );
  }
});

// Two numbers by their sum and product, as the line takes them: the roots
// of x² − Sx + P = 0, held here to S and P by their own sum and product (or,
// with none in ℝ, by S² − 4P < 0).
test("two numbers by their sum and product", () => {
  for (const [line, answer] of [
    ["S = 5, P = 6", "Οι ζητούμενοι αριθμοί είναι οι ρίζες, το 2 και το 3."],
    ["S = 2,5; P = 1", "Οι ζητούμενοι αριθμοί είναι οι ρίζες, το 0,5 και το 2."],
    ["S = 4, P = 4", "Οι ζητούμενοι αριθμοί είναι ίσοι: και οι δύο ίσοι με 2."],
    ["S = 2, P = 5", "Αφού Δ < 0, δεν υπάρχουν πραγματικοί αριθμοί με άθροισμα 2 και γινόμενο 5."],
    ["s = −1/2, p = −3", "Οι ζητούμενοι αριθμοί είναι οι ρίζες, το −2 και το 1,5."],
  ]) {
    const reading = readEquation(line);
    assert.ok(reading.ok, line);
    const lines = [reading.a, reading.b, reading.c].map(lineOf);
    const working = workingOf(solutionOf(exports, lines), format, reading);
    const texts = working.steps.map((step) => step.text);
    assert.ok(
      texts[0].startsWith("Δύο αριθμοί με άθροισμα S και γινόμενο P"),
      `${line}: ${texts[0]}`,
    );
    assert.ok(texts.includes(answer), `${line}: ${texts.join(" | ")}`);
    const [s, p] = [reading.sumProduct.s, reading.sumProduct.p].map((x) => [x.n, x.d]);
    if (working.values.kind === "complex") {
      assert.ok(plus(times(s, s), times([-4n, 1n], p))[0] < 0n, line);
      continue;
    }
    const roots = working.values.roots.map((root) =>
      plus([root.p.n, root.p.d], [root.q.n, root.q.d]),
    );
    const [x1, x2] = roots.length === 1 ? [roots[0], roots[0]] : roots;
    if (working.values.roots[0].r !== 1n) continue;
    assert.deepEqual(plus(x1, x2), fraction(...s), `${line}: the sum`);
    assert.deepEqual(times(x1, x2), fraction(...p), `${line}: the product`);
  }
});

// An expression in the roots typed by the student: its value from S and P
// is the expression itself at the roots, which the test puts in and the
// line reads as a number; one that is not symmetric is said to be so.
test("a symmetric expression in the roots, worked with S and P", () => {
  const roots = [
    [2n, 3n],
    [-1n, 4n],
    [5n, 5n],
    [-3n, -7n],
  ];
  const expressions = [
    "x1^2 + x2^2",
    "x₁²x₂ + x₁x₂²",
    "(x1 − x2)^2",
    "x1^3 + x2^3",
    "3x1x2 − x1 − x2 + 1/2",
    "(x1 + 1)(x2 + 1)",
  ];
  for (const [r1, r2] of roots) {
    const coefficients = { a: rational(1n), b: rational(-(r1 + r2)), c: rational(r1 * r2) };
    for (const typed of expressions) {
      const [step] = typedExpression(coefficients, typed);
      const worked = linearText(step.formulas[0]).split(" = ").at(-1) ?? "";
      const put = typed.replace(/x\s*(?:₁|1)/g, `(${r1})`).replace(/x\s*(?:₂|2)/g, `(${r2})`);
      const own = readEquation(put);
      assert.ok(own.ok, put);
      assert.deepEqual(
        bookExact(worked),
        fraction(own.c.n, own.c.d),
        `${typed} at ${r1}, ${r2}: ${worked}`,
      );
    }
  }
  const [odd] = typedExpression({ a: rational(1n), b: rational(-5n), c: rational(6n) }, "x1 − x2");
  assert.match(odd.text, /δεν είναι συμμετρική/);
  const [high] = typedExpression(
    { a: rational(1n), b: rational(-5n), c: rational(6n) },
    "x1^5 + x2^5",
  );
  assert.match(high.text, /βαθμού μεγαλύτερου του 4/);
});
