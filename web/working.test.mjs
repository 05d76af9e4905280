// The working, exactly, fed the program's own values: the module
// (build/wasm/web/quadratic.wasm, or QUADRATIC_WASM) reads each equation
// through the exports the page uses, and workingOf works it out. A table
// of equations with the Δ, the exact roots and the notes a student should
// see; then, for the table and for random equations, every exact root
// checked by arithmetic of this file's own (not exact.mjs's): it solves
// the equation, its radicand has no square factor, and the double it
// names as nearest is the one JavaScript's correctly rounded reading of
// 60 digits gives.
//   node --test web/working.test.mjs        (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleExports } from "./page-tests/module.mjs";
import { formatterOf, solutionOf } from "./values.mjs";
import { workingOf } from "./working.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);
const work = (lines) => {
  const solution = solutionOf(exports, lines);
  return { solution, working: workingOf(solution, format) };
};

// Each row: the three lines typed; the case; Δ and the roots as the working
// writes them; texts that its notes hold, in order (none: no note).
export const workingTable = [
  { lines: ["1", "-3", "2"], kind: "two", d: "1", roots: ["1", "2"], notes: [] },
  { lines: ["1", "0", "-2"], kind: "two", d: "8", roots: ["−√2", "√2"], notes: [] },
  { lines: ["2", "3", "-7"], kind: "two", d: "65", roots: ["(−3 − √65)/4", "(−3 + √65)/4"] },
  {
    lines: ["1", "2", "5"],
    kind: "complex",
    d: "−16",
    roots: ["−1 − 2i", "−1 + 2i"],
    notes: [
      "(-1.0000000000000002-2j) είναι το −1 − 2i",
      "-1.0000000000000002 και -0.9999999999999999, διαφέρουν από τον πλησιέστερο αριθμό διπλής ακρίβειας στο ακριβές −b/(2a), που είναι -1.0: η √Δ υπολογίζεται σε πολική μορφή",
    ],
  },
  {
    lines: ["1", "1", "1"],
    kind: "complex",
    d: "−3",
    roots: ["−1/2 − (√3/2)·i", "−1/2 + (√3/2)·i"],
  },
  { lines: ["1", "2", "1"], kind: "double", d: "0", roots: ["−1"], notes: [] },
  { lines: ["0", "2", "-3"], kind: "linear", roots: ["3/2"], notes: [] },
  { lines: ["0", "0", "5"], kind: "impossible", roots: [], notes: [] },
  { lines: ["0", "0", "0"], kind: "indeterminate", roots: [], notes: [] },
  {
    lines: ["0.1", "0.2", "-0.3"],
    kind: "two",
    d: "0.16",
    roots: ["−3", "1"],
    notes: [
      "Το x1 που τυπώνει το πρόγραμμα, -3.0000000000000004, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -3.0: οι συντελεστές δεν είναι ακριβώς αριθμοί του υπολογιστή: το 0.1 γίνεται 0.1000000000000000055511151231257827021181583404541015625",
    ],
  },
  {
    lines: ["1", "1e8", "1"],
    kind: "two",
    d: "9999999999999996",
    roots: ["−50000000 − √2499999999999999", "−50000000 + √2499999999999999"],
    notes: [
      "Το x1 που τυπώνει το πρόγραμμα, -100000000.0,",
      "Το x2 που τυπώνει το πρόγραμμα, -7.450580596923828e-09, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -1e-08: στο −b + √Δ αφαιρούνται σχεδόν ίσοι αριθμοί, γιατί το b² είναι πολύ μεγαλύτερο από το 4·a·c",
    ],
  },
  {
    lines: ["1e-30", "1", "1e-30"],
    kind: "two",
    notes: [
      "το 1e-30 γίνεται 0.00000000000000000000000000000100000000000000008",
      "Το x2 που τυπώνει το πρόγραμμα, 0.0, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -1e-30: στο −b + √Δ αφαιρούνται σχεδόν ίσοι",
    ],
  },
  { lines: ["-0", "1", "1"], kind: "linear", roots: ["−1"], notes: [] },
  { lines: ["1", "-0", "-4"], kind: "two", d: "16", roots: ["−2", "2"], notes: [] },
  { lines: ["١", "٢", "١"], kind: "double", d: "0", roots: ["−1"], notes: [] },
  // A square of a prime past the trial divisors: 3·10007².
  { lines: ["1", "0", "-300420147"], kind: "two", d: "1201680588", roots: ["−10007√3", "10007√3"] },
  { lines: ["1_000", "0", "-0.25e1"], kind: "two", d: "10000", roots: ["−1/20", "1/20"] },
  {
    lines: ["1e300", "1", "1"],
    exact: false,
    notes: ["περισσότερα από 40 ψηφία ή πολύ μεγάλο εκθέτη"],
  },
  { lines: ["1".repeat(300), "1", "1"], exact: false, notes: ["περισσότερα από 40 ψηφία"] },
  { lines: ["inf", "1", "1"], exact: false, notes: ["άπειρο ή nan"] },
  { lines: ["1", "nan", "1"], exact: false, notes: ["άπειρο ή nan"] },
];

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
      assert.equal(working.notes.length, row.notes.length, `${what}: ${working.notes.join(" | ")}`);
      row.notes.forEach((note, at) =>
        assert.ok(working.notes[at].includes(note), `${what}: ${working.notes[at]}`),
      );
    }
  }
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

function checkRoots(lines, working) {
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
    assert.deepEqual(root.nearest, expected, `${what}: the nearest double`);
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
      const departs = working.values.roots.some(
        (root, at) => root.nearest !== solution.roots[at].value,
      );
      const told = working.notes.some((note) => /^Το x[12] που τυπώνει/.test(note));
      assert.equal(told, departs, `${lines.join(", ")}: ${working.notes.join(" | ")}`);
      if (told) notes += 1;
    }
  }
  assert.ok(notes > 0, "no random equation gave a note: the check would not see one missing");
});
