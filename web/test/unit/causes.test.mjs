// Every cause a note names for a real root is true, by this file's own
// replay of the program's arithmetic (BigInt fractions, its own rounding
// to double and a square root to 300 bits, none of exact.mjs): with the
// named causes removed the replay gives the nearest double, and with any
// one of them kept it does not. First the equations that were misnamed
// (and one whose replay overflows), then random equations of the kind the
// other tests use.
//   node --test web/test/unit/causes.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleExports } from "../support/module.mjs";
import { randomEquations } from "../fixtures/equations.mjs";
import { formatterOf, solutionOf } from "../../src/values/values.mjs";
import { workingOf } from "../../src/working/working.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);

// ---- The test's own arithmetic: fractions [n, d] with d > 0 ----

const gcd = (/** @type {bigint} */ a, /** @type {bigint} */ b) => {
  a = a < 0n ? -a : a;
  while (b) [a, b] = [b, a % b];
  return a;
};
/** @typedef {[bigint, bigint]} Fraction */
/** @returns {Fraction} */
const fraction = (/** @type {bigint} */ n, d = 1n) => {
  if (d < 0n) [n, d] = [-n, -d];
  const g = gcd(n, d) || 1n;
  return [n / g, d / g];
};
const times = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x[0] * y[0], x[1] * y[1]);
const plus = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x[0] * y[1] + y[0] * x[1], x[1] * y[1]);
const over = (/** @type {Fraction} */ x, /** @type {Fraction} */ y) =>
  fraction(x[0] * y[1], x[1] * y[0]);

/** A decimal as typed, "-1.5e3", as a fraction. */
function decimal(/** @type {string} */ text) {
  const [, sign, whole, part = "", exponent = "0"] =
    /^([+-]?)(\d*)(?:\.(\d*))?(?:e([+-]?\d+))?$/i.exec(text) ?? [];
  const n = BigInt(`${sign}${whole}${part}` || "0");
  const power = Number(exponent) - part.length;
  return power >= 0 ? fraction(n * 10n ** BigInt(power)) : fraction(n, 10n ** BigInt(-power));
}

/** A finite double as a fraction, from its bits. */
function ofDouble(/** @type {number} */ x) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, x);
  const word = view.getBigUint64(0);
  const exponent = Number((word >> 52n) & 0x7ffn);
  const mantissa = (word & ((1n << 52n) - 1n)) | (exponent ? 1n << 52n : 0n);
  const power = (exponent || 1) - 1075;
  const n = word >> 63n ? -mantissa : mantissa;
  return power >= 0 ? fraction(n << BigInt(power)) : fraction(n, 1n << BigInt(-power));
}

/** The double nearest a fraction, ties to even, by integer division. */
function toDouble(/** @type {Fraction} */ [n, d]) {
  if (n === 0n) return 0;
  const negative = n < 0n;
  if (negative) n = -n;
  let e = n.toString(2).length - d.toString(2).length - 53;
  const quotient = () => (e >= 0 ? [n, d << BigInt(e)] : [n << BigInt(-e), d]);
  while (quotient()[0] / quotient()[1] >= 1n << 53n) e += 1;
  while (quotient()[0] / quotient()[1] < 1n << 52n) e -= 1;
  if (e < -1074) e = -1074;
  const [N, D] = quotient();
  let q = N / D;
  const r = N % D;
  if (2n * r > D || (2n * r === D && q % 2n === 1n)) q += 1n;
  const value = Number(q) * 2 ** e;
  return negative ? -value : value;
}

/** √x to 300 bits past its leading one, as a fraction. */
function root(/** @type {Fraction} */ [n, d]) {
  const k = 300n + BigInt(d.toString(2).length);
  const target = (n << (2n * k)) / d;
  let s = 1n << BigInt((target.toString(2).length >> 1) + 1);
  for (;;) {
    const next = (s + target / s) >> 1n;
    if (next >= s) break;
    s = next;
  }
  return fraction(s, 1n << k);
}

/**
 * The program's real root (−b + which·√Δ)/(2a), with the departures in
 * `kept` and the rest exact.
 * @param {{ typed: Fraction[], held: number[], which: number }} root
 * @param {Set<string>} kept
 */
function replay(root, kept) {
  try {
    return replayed(root, kept);
  } catch (error) {
    if (error instanceof RangeError) return null;
    throw error;
  }
}

/** @param {{ typed: Fraction[], held: number[], which: number }} root @param {Set<string>} kept */
function replayed({ typed, held, which }, kept) {
  const [a, b, c] = kept.has("coefficients") ? held.map(ofDouble) : typed;
  // A step past the largest double ends the replay: the program's value is infinite.
  const round = (/** @type {string} */ step, /** @type {Fraction} */ x) => {
    if (!kept.has(step)) return x;
    const value = toDouble(x);
    if (!Number.isFinite(value)) throw new RangeError("overflow");
    return ofDouble(value);
  };
  const bb = round("discriminant", times(b, b));
  const fourAC = round("discriminant", times(round("discriminant", times(fraction(4n), a)), c));
  const d = round("discriminant", plus(bb, times(fraction(-1n), fourAC)));
  if (d[0] < 0n) return null;
  const r = round("root", root(d));
  const sum = round("sum", plus(times(fraction(-1n), b), times(fraction(BigInt(which)), r)));
  return toDouble(over(sum, times(fraction(2n), a)));
}

// ---- The notes' causes, as the notes name them ----

const named = {
  coefficients: "δεν είναι ακριβώς αριθμοί του υπολογιστή",
  discriminant: "η Δ στρογγυλεύεται",
  root: "η √Δ στρογγυλεύεται",
  sum: "στρογγυλεύεται πριν από τη διαίρεση",
};

/** Each real root note of the working for `lines`: the root, its nearest double and the causes named. */
function rootNotes(/** @type {string[]} */ lines) {
  const solution = solutionOf(exports, lines);
  if (solution === null || solution.kind !== "two") return [];
  const working = workingOf(solution, format);
  if (!working.exact) return [];
  const typed = lines.map(decimal);
  const held = [solution.a, solution.b, solution.c];
  return working.notes.flatMap((note) => {
    const found = /^Το (x[12]) που τυπώνει το πρόγραμμα, .*?, που είναι ([^:]*): (.*)\.$/.exec(
      note,
    );
    if (!found) return [];
    const [, name, , why] = found;
    // Where Δ itself overflowed, that is the cause, and nothing to replay.
    if (!Number.isFinite(solution.d)) {
      assert.match(why, /^η Δ ξεπερνά τον μεγαλύτερο αριθμό/, `${lines}: ${why}`);
      return [];
    }
    const which = name === "x1" ? -1 : 1;
    const nearest = working.values.roots[name === "x1" ? 0 : 1].nearest;
    const causes = Object.entries(named)
      .filter(([, words]) => why.includes(words))
      .map(([cause]) => cause);
    return [{ name, nearest, causes, why, root: { typed, held, which } }];
  });
}

/**
 * Removing the named causes gives the nearest double; keeping any one of
 * them does not; and no fewer causes, of any kind, give it.
 */
function expectTrue(
  /** @type {ReturnType<typeof rootNotes>[number]} */ note,
  /** @type {string} */ what,
) {
  const all = Object.keys(named);
  const without = (/** @type {string[]} */ removed) =>
    replay(note.root, new Set(all.filter((cause) => !removed.includes(cause))));
  assert.ok(note.causes.length > 0, `${what}: a cause is named: ${note.why}`);
  assert.equal(without(note.causes), note.nearest, `${what}: removing ${note.causes}`);
  for (const kept of note.causes) {
    assert.notEqual(
      without(note.causes.filter((cause) => cause !== kept)),
      note.nearest,
      `${what}: ${kept} is needed`,
    );
  }
  for (let mask = 1; mask < 1 << all.length; mask += 1) {
    const removed = all.filter((_, k) => mask & (1 << k));
    if (removed.length >= note.causes.length) continue;
    assert.notEqual(without(removed), note.nearest, `${what}: ${removed} would do, and fewer`);
  }
}

test("the causes of the equations once misnamed, and of one whose replay overflows, are true", () => {
  const rows = [
    // b = 0: no cancellation, and 598.65's binary form moves nothing.
    { lines: ["598.65", "0", "-36238"], not: ["coefficients"], cancels: false },
    // b² only about 866 times 4ac: cancellation all the same.
    { lines: ["4.25", "91e2", "5626"], not: [], cancels: true },
    { lines: ["1", "1e8", "1"], not: ["coefficients"], cancels: true },
    // 4·a·c of c as typed, a little past its double, overflows where the
    // doubles' does not: that replay ends there, and names nothing.
    {
      lines: ["4.170813659877651e153", "0", "-1.077543425252814e154"],
      not: ["coefficients"],
      cancels: false,
    },
  ];
  for (const row of rows) {
    const notes = rootNotes(row.lines);
    assert.ok(notes.length > 0, `${row.lines}: a root note`);
    for (const note of notes) {
      const what = `${row.lines.join(", ")}: ${note.name}`;
      expectTrue(note, what);
      for (const cause of row.not) assert.ok(!note.causes.includes(cause), `${what}: ${note.why}`);
      if (note.name === "x2") {
        assert.equal(note.why.includes("σχεδόν ίσοι"), row.cancels, `${what}: ${note.why}`);
      }
    }
  }
  // The complex real parts of 0.1, −0.3, 0.27 are −b/(2a) of the doubles:
  // the coefficients' binary form, not the polar form.
  const complex = workingOf(solutionOf(exports, ["0.1", "-0.3", "0.27"]), format).notes.find(
    (note) => note.startsWith("Τα πραγματικά μέρη"),
  );
  assert.ok(complex?.includes(named.coefficients) && !complex.includes("πολική"), complex);
});

test("Δ's and the imaginary parts' causes, by the exact Δ of the doubles", () => {
  // 19.33, −13.44, 12: the program's Δ is the nearest double to the exact
  // Δ of its doubles, so 19.33's binary form alone moved it; its imaginary
  // parts are not those of its doubles' exact roots, which are the typed
  // equation's nearest, so rounding alone moved them.
  const lines = ["19.33", "-13.44", "12"];
  const solution = solutionOf(exports, lines);
  const [a, b, c] = [solution.a, solution.b, solution.c].map(ofDouble);
  const heldD = plus(times(b, b), times(fraction(-4n), times(a, c)));
  assert.equal(toDouble(heldD), solution.d, "the program's Δ is its doubles' exact Δ, rounded");
  const [ta, tb, tc] = lines.map(decimal);
  const typedD = plus(times(tb, tb), times(fraction(-4n), times(ta, tc)));
  assert.notEqual(toDouble(typedD), solution.d, "and not the typed equation's");
  const notes = workingOf(solution, format).notes;
  const delta = notes.find((note) => note.startsWith("Το πρόγραμμα βρίσκει Δ"));
  assert.ok(delta?.includes(named.coefficients) && !delta.includes(named.discriminant), delta);
  const imaginary = notes.filter((note) => note.startsWith("Το φανταστικό μέρος"));
  assert.ok(imaginary.length > 0);
  for (const note of imaginary) assert.ok(!note.includes(named.coefficients), note);
});

test("random equations: every cause a root note names passes the replay", () => {
  let checked = 0;
  for (const lines of randomEquations(1500, 71)) {
    for (const note of rootNotes(lines)) {
      expectTrue(note, `${lines.join(", ")}: ${note.name}`);
      checked += 1;
    }
  }
  console.log(`${checked} root notes replayed`);
  assert.ok(checked > 20, "enough notes to tell");
});
