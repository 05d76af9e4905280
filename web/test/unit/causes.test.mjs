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

const all = ["coefficients", "square", "product", "difference", "root", "sum"];

/**
 * The program's real root (−b + which·√Δ)/(2a), or with `imaginary` the
 * imaginary part which·√(−Δ)/(2a), with the departures in `kept` and the
 * rest exact; null where a step overflows or Δ has the other sign.
 * @param {{ typed: Fraction[], held: number[], which: number, imaginary?: boolean }} root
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

/** @param {{ typed: Fraction[], held: number[], which: number, imaginary?: boolean }} root @param {Set<string>} kept */
function replayed({ typed, held, which, imaginary = false }, kept) {
  const [a, b, c] = kept.has("coefficients") ? held.map(ofDouble) : typed;
  // A step past the largest double ends the replay: the program's value is infinite.
  const round = (/** @type {string} */ step, /** @type {Fraction} */ x) => {
    if (!kept.has(step)) return x;
    const value = toDouble(x);
    if (!Number.isFinite(value)) throw new RangeError("overflow");
    return ofDouble(value);
  };
  const bb = round("square", times(b, b));
  const fourAC = round("product", times(round("product", times(fraction(4n), a)), c));
  const d = round("difference", plus(bb, times(fraction(-1n), fourAC)));
  const twoA = times(fraction(2n), a);
  if (imaginary) {
    if (d[0] >= 0n) return null;
    const m = round("root", root(times(fraction(-1n), d)));
    return toDouble(over(times(fraction(BigInt(which)), m), twoA));
  }
  if (d[0] < 0n) return null;
  const r = round("root", root(d));
  const sum = round("sum", plus(times(fraction(-1n), b), times(fraction(BigInt(which)), r)));
  return toDouble(over(sum, twoA));
}

/** Δ as the program computes it with the departures in `kept`, rounded to a double. */
function replayDelta(
  /** @type {{ typed: Fraction[], held: number[] }} */ root,
  /** @type {Set<string>} */ kept,
) {
  const [a, b, c] = kept.has("coefficients") ? root.held.map(ofDouble) : root.typed;
  const round = (/** @type {string} */ step, /** @type {Fraction} */ x) =>
    kept.has(step) ? ofDouble(toDouble(x)) : x;
  const bb = round("square", times(b, b));
  const fourAC = round("product", times(round("product", times(fraction(4n), a)), c));
  return toDouble(round("difference", plus(bb, times(fraction(-1n), fourAC))));
}

/**
 * What the program's own operations did that was not exact, on its own
 * doubles: each a departure a note may name, by this file's fractions.
 * @param {{ typed: Fraction[], held: number[], which: number, imaginary?: boolean }} root
 */
function performed({ typed, held, which, imaginary = false }) {
  const [a, b, c] = held.map(ofDouble);
  const inexact = (/** @type {Fraction} */ x) => {
    const value = toDouble(x);
    return !Number.isFinite(value) || ofDouble(value).some((v, k) => v !== x[k]);
  };
  const done = new Set();
  if (typed.some((x, k) => x[0] !== [a, b, c][k][0] || x[1] !== [a, b, c][k][1])) {
    done.add("coefficients");
  }
  const bb = times(b, b);
  const fourAC = times(times(fraction(4n), a), c);
  if (inexact(bb)) done.add("square");
  if (inexact(fourAC)) done.add("product");
  const heldBB = ofDouble(toDouble(bb));
  const heldFourAC = ofDouble(toDouble(fourAC));
  const difference = plus(heldBB, times(fraction(-1n), heldFourAC));
  if (inexact(difference)) done.add("difference");
  const d = ofDouble(toDouble(difference));
  const radicand = imaginary ? times(fraction(-1n), d) : d;
  const r = root(radicand);
  if (inexact(r) || times(r, r)[0] !== radicand[0] || times(r, r)[1] !== radicand[1]) {
    done.add("root");
  }
  if (!imaginary) {
    const sum = plus(
      times(fraction(-1n), b),
      times(fraction(BigInt(which)), ofDouble(toDouble(r))),
    );
    if (inexact(sum)) done.add("sum");
  }
  return done;
}

// ---- The notes' causes, as the notes name them ----

const named = {
  coefficients: "δεν κρατά ακριβώς τους συντελεστές",
  discriminant: "η Δ στρογγυλεύεται",
  root: "√Δ στρογγυλεύεται",
  sum: "στρογγυλεύεται πριν από τη διαίρεση",
};
const stepOf = { "b·b": "square", "4·a·c": "product", "b·b − 4·a·c": "difference" };

/** The departures a note's reason names. @returns {string[]} */
function causesNamed(/** @type {string} */ why) {
  const causes = [];
  if (why.includes(named.coefficients)) causes.push("coefficients");
  const steps = /η Δ στρογγυλεύεται στ(?:ην πράξη|ις πράξεις) (.*?)(?:· |$)/.exec(why);
  if (steps) {
    for (const step of steps[1].split(/, | και /)) {
      assert.ok(step in stepOf, `a step of Δ: «${step}» in ${why}`);
      causes.push(stepOf[/** @type {keyof typeof stepOf} */ (step)]);
    }
  }
  if (why.includes("η √Δ στρογγυλεύεται") || why.includes("η √(−Δ) στρογγυλεύεται")) {
    causes.push("root");
  }
  if (why.includes(named.sum)) causes.push("sum");
  return causes;
}

/** Each real root note of the working for `lines`: the root, its nearest double and the causes named. */
function rootNotes(/** @type {string[]} */ lines) {
  const solution = solutionOf(exports, lines);
  if (solution === null || (solution.kind !== "two" && solution.kind !== "complex")) return [];
  const working = workingOf(solution, format);
  if (!working.exact) return [];
  const typed = lines.map(decimal);
  const held = [solution.a, solution.b, solution.c];
  return working.notes.flatMap(({ full: note }) => {
    const found =
      /^Το (φανταστικό μέρος του )?(x[12]) που τυπώνει το πρόγραμμα, .*?, που είναι ([^:]*): (.*)\.$/.exec(
        note,
      );
    if (!found) return [];
    const [, part, name, , why] = found;
    // Where Δ itself overflowed, that is the cause, and nothing to replay.
    if (!Number.isFinite(solution.d)) {
      assert.match(why, /^(η Δ|το b·b|το 4·a·c) ξεπερνά τον μεγαλύτερο αριθμό/, `${lines}: ${why}`);
      return [];
    }
    const which = name === "x1" ? -1 : 1;
    const value = working.values.roots[name === "x1" ? 0 : 1];
    const nearest = part ? value.parts[1] : value.nearest;
    const root = { typed, held, which, imaginary: Boolean(part) };
    return [{ name: `${part ?? ""}${name}`, nearest, causes: causesNamed(why), why, root }];
  });
}

/**
 * The causes in their two stages. The coefficients are named exactly where
 * the held equation's exact value has another nearest double than the
 * typed one's. The roundings named were performed by the program; removing
 * them, with the held coefficients and the program's other roundings, gives
 * that held value; keeping any one of them does not; and no fewer do.
 * @param {{ nearest: number, causes: string[], why: string }} note
 * @param {(kept: Set<string>) => number | null} replayWith
 * @param {Set<string>} done what the program performed
 * @param {string} what
 */
function expectTrue(note, replayWith, done, what) {
  const held = replayWith(new Set(["coefficients"]));
  assert.equal(
    note.causes.includes("coefficients"),
    held !== note.nearest,
    `${what}: the coefficients, where the held equation's value is ${held}: ${note.why}`,
  );
  const roundings = all.filter((cause) => cause !== "coefficients" && done.has(cause));
  const named = note.causes.filter((cause) => cause !== "coefficients");
  const without = (/** @type {string[]} */ removed) =>
    replayWith(new Set(["coefficients", ...roundings.filter((cause) => !removed.includes(cause))]));
  assert.ok(note.causes.length > 0, `${what}: a cause is named: ${note.why}`);
  for (const cause of named) {
    assert.ok(done.has(cause), `${what}: ${cause} is named, and the program did not perform it`);
  }
  assert.equal(without(named), held, `${what}: removing ${named}`);
  for (const kept of named) {
    assert.notEqual(
      without(named.filter((cause) => cause !== kept)),
      held,
      `${what}: ${kept} is needed`,
    );
  }
  for (let mask = 0; mask < 1 << roundings.length; mask += 1) {
    const removed = roundings.filter((_, k) => mask & (1 << k));
    if (removed.length >= named.length) continue;
    assert.notEqual(without(removed), held, `${what}: ${removed} would do, and fewer`);
  }
}

/**
 * The note on Δ, where the working has one, held to the replay of Δ alone;
 * its «στρογγυλεμένη» exactly where the exact Δ is not a double.
 */
function expectDeltaNote(/** @type {string[]} */ lines) {
  const solution = solutionOf(exports, lines);
  if (solution === null || !Number.isFinite(solution.d)) return 0;
  const working = workingOf(solution, format);
  const note = working.notes
    .map((text) => text.full)
    .find((text) => text.startsWith("Το πρόγραμμα βρίσκει Δ"));
  if (!working.exact || !note) return 0;
  const found =
    /, ενώ η ακριβής διακρίνουσα(, στρογγυλεμένη στον πλησιέστερο αριθμό διπλής ακρίβειας,)? είναι [^:]*: (.*)\.$/.exec(
      note,
    );
  assert.ok(found, note);
  const typed = lines.map(decimal);
  const held = [solution.a, solution.b, solution.c];
  const [a, b, c] = typed;
  const exact = plus(times(b, b), times(fraction(-4n), times(a, c)));
  const nearest = toDouble(exact);
  const isDouble = ofDouble(nearest).every((v, k) => v === exact[k]);
  assert.equal(Boolean(found[1]), !isDouble, `${lines}: ${note}`);
  const root = { typed, held, which: 1 };
  const done = new Set([...performed(root)].filter((cause) => cause !== "root" && cause !== "sum"));
  const why = found[2];
  expectTrue(
    { nearest, causes: causesNamed(why), why },
    (kept) => replayDelta(root, kept),
    done,
    `${lines}: Δ`,
  );
  return 1;
}

/** @param {ReturnType<typeof rootNotes>[number]} note @param {string} what */
const expectRootNote = (note, what) =>
  expectTrue(note, (kept) => replay(note.root, kept), performed(note.root), what);

test("the causes of the equations once misnamed, and of one whose replay overflows, are true", () => {
  const rows = [
    // b = 0: no cancellation, and 598.65's binary form moves nothing.
    { lines: ["598.65", "0", "-36238"], not: ["coefficients"], cancels: false },
    // b² only about 866 times 4ac: cancellation all the same.
    { lines: ["4.25", "91e2", "5626"], not: [], cancels: true },
    { lines: ["1", "1e8", "1"], not: ["coefficients"], cancels: true },
    // 4·a·c of c as typed, a little past its double, would overflow where
    // the doubles' does not: the exact values of the two equations are
    // compared instead, and neither overflows.
    {
      lines: ["4.170813659877651e153", "0", "-1.077543425252814e154"],
      not: [],
      cancels: false,
    },
    // Δ = 4 − 3.9999999999999996 is exact with the held c, and so is
    // 6 − fl(√48) (Sterbenz): neither is named.
    { lines: ["1", "-2", "0.9999999999999999"], not: ["difference", "product"], cancels: false },
    { lines: ["3", "-6", "-1"], not: ["sum", "coefficients"], cancels: false },
    { lines: ["123456789", "-987654321", "12345"], not: ["sum"], cancels: false },
  ];
  for (const row of rows) {
    const notes = rootNotes(row.lines);
    assert.ok(notes.length > 0, `${row.lines}: a root note`);
    for (const note of notes) {
      const what = `${row.lines.join(", ")}: ${note.name}`;
      expectRootNote(note, what);
      for (const cause of row.not) assert.ok(!note.causes.includes(cause), `${what}: ${note.why}`);
      if (note.name === "x2") {
        assert.equal(note.why.includes("σχεδόν ίσοι"), row.cancels, `${what}: ${note.why}`);
      }
    }
  }
  for (const row of rows) expectDeltaNote(row.lines);
  // The complex real parts of 0.1, −0.3, 0.27 are −b/(2a) of the doubles:
  // the coefficients' binary form, not the polar form.
  const complex = workingOf(solutionOf(exports, ["0.1", "-0.3", "0.27"]), format)
    .notes.map((note) => note.full)
    .find((note) => note.startsWith("Τα πραγματικά μέρη"));
  assert.ok(complex?.includes(named.coefficients) && !complex.includes("πολική"), complex);
  // Its imaginary parts' sine is exactly 1: the polar form never moves them.
  const imaginary = rootNotes(["0.1", "-0.3", "0.27"]).filter((note) => note.root.imaginary);
  assert.equal(imaginary.length, 2);
  for (const note of imaginary) {
    assert.ok(!note.why.includes("πολική"), note.why);
    expectRootNote(note, `0.1, -0.3, 0.27: ${note.name}`);
  }
  assert.equal(expectDeltaNote(["0.1", "-0.3", "0.27"]), 1);
});

// The factor a cancellation multiplies √Δ's error by, |√Δ| / |−b ± √Δ|,
// is that of the exact values of the doubles held, to its two digits.
test("the factor of a cancellation is the exact one, to two digits", () => {
  let told = 0;
  const equations = [["1", "1e8", "1"], ["4.25", "91e2", "5626"], ...randomEquations(1500, 71)];
  for (const lines of equations) {
    for (const note of rootNotes(lines)) {
      const factor = /περίπου (\S+) φορές/.exec(note.why)?.[1];
      if (!factor || note.root.imaginary) continue;
      const [a, b, c] = note.root.held.map(ofDouble);
      const d = plus(times(b, b), times(fraction(-4n), times(a, c)));
      const sum = plus(fraction(-b[0], b[1]), times(fraction(BigInt(note.root.which)), root(d)));
      const exact = toDouble(over(root(d), sum));
      const [mantissa, power = "0"] = factor
        .replace(",", ".")
        .replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]/g, (digit) => "0123456789-"["⁰¹²³⁴⁵⁶⁷⁸⁹⁻".indexOf(digit)])
        .split("·10");
      const said = Number(`${mantissa}e${power}`);
      assert.equal(said, Number(Math.abs(exact).toPrecision(2)), `${lines}: ${note.why}`);
      told += 1;
    }
  }
  assert.ok(told > 5, `${told} factors`);
});

/** A number as the book writes it in a sentence, −2,5·10⁻³¹⁰ or −1/2, as a fraction. */
function bookDecimal(/** @type {string} */ text) {
  const over = /^(−?)(\d+)\/(\d+)$/.exec(text);
  if (over) return fraction(BigInt(`${over[1] ? "-" : ""}${over[2]}`), BigInt(over[3]));
  const plain = text
    .replace("−", "-")
    .replace(",", ".")
    .replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]/g, (digit) => "0123456789-"["⁰¹²³⁴⁵⁶⁷⁸⁹⁻".indexOf(digit)]);
  const [mantissa, power] = plain.replace(/^(-?)10(?=-?\d+$)/, "$11·10").split("·10");
  return decimal(power === undefined ? mantissa : `${mantissa}e${power}`);
}

// The exact value a note's first sentence gives: with «=» the value itself,
// which solves the equation as typed; with «≈» digits that are not the
// value but read as its nearest double.
test("a note's first sentence gives the exact root and Δ, = where exact and ≈ where not", () => {
  let told = 0;
  const equations = [
    ["1", "1e8", "1"],
    ["1", "6", "8.999999999999998"],
    ...randomEquations(1500, 71),
  ];
  for (const lines of equations) {
    const solution = solutionOf(exports, lines);
    if (solution === null || solution.a === 0) continue;
    const working = workingOf(solution, format);
    if (!working.exact) continue;
    const [a, b, c] = lines.map(decimal);
    const d = plus(times(b, b), times(fraction(-4n), times(a, c)));
    for (const { brief } of working.notes) {
      const found = /^Η ακριβής (ρίζα είναι x([₁₂])|διακρίνουσα είναι Δ) ([=≈]) (\S+)·/.exec(brief);
      if (!found) continue;
      const [, , sub, relation, shown] = found;
      const value = bookDecimal(shown);
      const isRoot = sub !== undefined;
      const which = sub === "₁" ? -1n : 1n;
      const exact = isRoot
        ? over(plus(fraction(-b[0], b[1]), times(fraction(which), root(d))), times(fraction(2n), a))
        : d;
      const solves = isRoot
        ? plus(times(value, plus(times(a, value), b)), c)[0] === 0n
        : plus(d, fraction(-value[0], value[1]))[0] === 0n;
      const what = `${lines}: ${brief}`;
      assert.equal(solves, relation === "=", what);
      if (relation === "≈") assert.equal(toDouble(value), toDouble(exact), what);
      told += 1;
    }
  }
  assert.ok(told > 20, `${told} values`);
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
  const notes = workingOf(solution, format).notes.map((note) => note.full);
  const delta = notes.find((note) => note.startsWith("Το πρόγραμμα βρίσκει Δ"));
  assert.ok(delta?.includes(named.coefficients) && !delta.includes(named.discriminant), delta);
  const imaginary = notes.filter((note) => note.startsWith("Το φανταστικό μέρος"));
  assert.ok(imaginary.length > 0);
  for (const note of imaginary) assert.ok(!note.includes(named.coefficients), note);
});

test("random equations: every cause a note on a root or on Δ names passes the replay", () => {
  let checked = 0;
  let imaginary = 0;
  let deltas = 0;
  for (const lines of randomEquations(1500, 71)) {
    for (const note of rootNotes(lines)) {
      expectRootNote(note, `${lines.join(", ")}: ${note.name}`);
      checked += 1;
      if (note.root.imaginary) imaginary += 1;
    }
    deltas += expectDeltaNote(lines);
  }
  console.log(
    `${checked} root notes replayed, ${imaginary} of imaginary parts; ${deltas} notes on Δ`,
  );
  assert.ok(checked > 20 && imaginary > 5 && deltas > 5, "enough notes to tell");
});
