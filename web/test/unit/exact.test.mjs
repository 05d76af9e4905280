// Square roots taken apart exactly: √n = k·√r with r free of squares where
// that is proven, each case checked by the test's own arithmetic (k²·r = n,
// and the square factor the row names).
//   node --test web/test/unit/exact.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { compareSurd, exactDecimalOfDouble, nearestDouble } from "../../src/exact/doubles.mjs";
import {
  absolute,
  decimalText,
  exactDecimal,
  rational,
  scaledDecimals,
} from "../../src/exact/rational.mjs";
import { isPrime, isqrt, splitSquare } from "../../src/exact/square-roots.mjs";
import { compareSurds } from "../../src/exact/surds.mjs";

// n = k²·r, as each row states it; proven: whether r is proven free of squares.
const rows = [
  { what: "small primes only", k: 2n, r: 2n, proven: true },
  { what: "a prime square past the trial primes", k: 8209n, r: 1n, proven: true },
  { what: "10007² · 10009", k: 10007n, r: 10009n, proven: true },
  {
    what: "a factor of seven digits under a large rest",
    k: 2384537n,
    r: 92712783403n,
    proven: true,
  },
  { what: "a prime square times a prime, near 10¹⁸", k: 1000003n, r: 1000033n, proven: true },
  {
    what: "a square shared by the parts the search keeps (8447·10357 and 8447·8599)",
    k: 8447n,
    r: 10357n * 8599n,
    proven: true,
  },
  {
    what: "a part the search keeps that divides another (8243, and 8243·8969·8887)",
    k: 8243n,
    r: 8969n * 8887n,
    proven: true,
  },
  // Pollard's rho needs 8,127 steps to find 30000001 here, and 12,287 in
  // the next row: one is within the budget of 10,000, the other past it.
  {
    what: "a square of eight digits that Pollard's rho finds near the end of its budget",
    k: 30000001n,
    r: 10000891n,
    proven: true,
  },
  {
    what: "a square of eight digits that Pollard's rho finds only past its budget: not proven",
    k: 1n,
    r: 30000001n ** 2n * 10000511n,
    proven: false,
  },
  {
    what: "a square of eight digits that Pollard's rho misses within its budget: not proven",
    k: 1n,
    r: 40959631n ** 2n * 61161181n,
    proven: false,
  },
  // Pollard's rho's product of one run meets both primes of 61898101·33531781
  // at once (the gcd is the whole rest): the run is gone over again step
  // by step, which finds one of them.
  {
    what: "a rest of two primes met in one run, told apart step by step",
    k: 20101n,
    r: 61898101n * 33531781n,
    proven: true,
  },
  {
    what: "a factor that is a square, 6736343², found whole",
    k: 6736343n,
    r: 43203617n,
    proven: true,
  },
  {
    what: "two twelve-digit primes: past what the search splits, kept whole, not proven",
    k: 1n,
    r: 399165290221n * 798330580441n,
    proven: false,
  },
  { what: "a prime square past the trial primes' cube", k: 8209n ** 2n, r: 1n, proven: true },
  {
    what: "a prime past the trial primes' cube, proven by the prime test",
    k: 2n,
    r: 10n ** 12n + 39n,
    proven: true,
  },
  { what: "nought", k: 0n, r: 1n, proven: true },
  {
    what: "past the bound: a square the page does not look for",
    k: 1n,
    r: (10n ** 12n + 39n) ** 2n * 1000033n,
    proven: false,
  },
];

test("square roots split into k·√r", () => {
  for (const { what, k, r, proven } of rows) {
    const n = k * k * r;
    const split = splitSquare(n);
    assert.equal(split.k * split.k * split.r, n, `${what}: k²·r is n`);
    assert.deepEqual(split, { k, r, proven }, what);
  }
  assert.throws(() => splitSquare(-1n), /^RangeError: splitSquare of a negative number$/);
});

test("primes are told from the strong pseudoprimes to the first twelve bases", () => {
  // 318665857834031151167461 passes Miller–Rabin for the bases 2 to 37.
  assert.equal(isPrime(318665857834031151167461n), false);
  assert.equal(isPrime(399165290221n), true);
  assert.equal(isPrime(2n ** 61n - 1n), true);
  assert.equal(isPrime((2n ** 61n - 1n) * (2n ** 17n - 1n)), false);
  for (const [n, prime] of [
    [0n, false],
    [1n, false],
    [2n, true],
    [3n, true],
    [4n, false],
    [43n, true],
    // 43·127·211, a Carmichael number: a Fermat test with bases coprime to it passes it.
    [1152271n, false],
    // A strong pseudoprime to the prime bases 2 to 13 and their products
    // (n ≡ 3 mod 4): only the bases from 17 on tell it.
    [1303n * 16927n * 157543n, false],
  ]) {
    assert.equal(isPrime(n), prime, `${n}`);
  }
  // Past what thirteen bases prove, the test refuses rather than guess.
  assert.throws(
    () => isPrime(3317044064679887385961981n),
    /^RangeError: past what thirteen bases prove$/,
  );
});

test("coefficients as typed, exactly: decimals, and what is refused", () => {
  const big = "1234567890123456789012345678901234567890";
  for (const [text, expected] of [
    ["12.5e3", [12500n, 1n]],
    ["-0.25", [-1n, 4n]],
    ["+.5", [1n, 2n]],
    ["5.", [5n, 1n]],
    ["0.000", [0n, 1n]],
    ["-0e400", [0n, 1n]],
    ["1E-3", [1n, 1000n]],
    ["1e+0000003", [1000n, 1n]],
    [`0000${big}`, [BigInt(big), 1n]],
    ["1e39", [10n ** 39n, 1n]],
    ["1e-40", [1n, 10n ** 40n]],
    [`${big}1`, "too big"],
    ["1e40", "too big"],
    ["1e-41", "too big"],
    ["1e1000000", "too big"],
    ["", null],
    [".", null],
    ["-", null],
    ["1e", null],
    ["e5", null],
    ["1x", null],
    ["x1", null],
    ["inf", null],
  ]) {
    const x = exactDecimal(/** @type {string} */ (text));
    assert.deepEqual(typeof x === "object" && x !== null ? [x.n, x.d] : x, expected, `«${text}»`);
  }
});

test("coefficients far from 1 but alike: a common power of ten, then a common factor, taken out", () => {
  const forty = "1234567890123456789012345678901234567891";
  for (const [texts, expected] of [
    [["1e-320", "1e-320", "-1e-320"], { values: [1n, 1n, -1n], power: -320, factor: 1n }],
    [["2.5e-310", "0", "-1e-309"], { values: [1n, 0n, -4n], power: -311, factor: 25n }],
    [["-00012e+0000300", "6e300", "0"], { values: [-2n, 1n, 0n], power: 300, factor: 6n }],
    [["1.50", "0", "0"], { values: [1n, 0n, 0n], power: -1, factor: 15n }],
    [["0", "0", "0"], { values: [0n, 0n, 0n], power: 0, factor: 1n }],
    [["1e39", "1", "0"], { values: [10n ** 39n, 1n, 0n], power: 0, factor: 1n }],
    [["1e40", "1", "0"], null],
    [["1e-320", "1", "1"], null],
    [["12345678901234567890123456789012345678901", "1", "1"], null],
    [["inf", "1", "1"], null],
    [["1e1234567", "1", "1"], null],
    // Exponents of up to six digits, however written; past that, refused.
    [
      ["1e-999999", "1e-999999", "-1e-999999"],
      { values: [1n, 1n, -1n], power: -999999, factor: 1n },
    ],
    [["1e00000005", "0", "0"], { values: [1n, 0n, 0n], power: 5, factor: 1n }],
    [["1e1000000", "2e1000000", "0"], null],
    // 40 significant digits after zeros, and one more.
    [[`0.0${forty}`, "0", "0"], { values: [1n, 0n, 0n], power: -41, factor: BigInt(forty) }],
    [[`0.0${forty}1`, "0", "0"], null],
    [["", "1", "1"], null],
    [["1x", "1", "1"], null],
    [["x1", "1", "1"], null],
  ]) {
    const scaled = scaledDecimals(/** @type {string[]} */ (texts));
    assert.deepEqual(
      scaled && { ...scaled, values: scaled.values.map((x) => (assert.equal(x.d, 1n), x.n)) },
      expected,
      texts.join(", "),
    );
  }
});

test("decimal texts of rationals, integer square roots", () => {
  for (const [[n, d], text] of [
    [[1n, 4n], "0.25"],
    [[-5n, 2n], "-2.5"],
    [[-1n, 8n], "-0.125"],
    [[3n, 1n], "3"],
    [[1n, 3n], null],
    [[1n, 2n ** 20n], "0.00000095367431640625"],
    [[1n, 2n ** 21n], null],
  ]) {
    assert.equal(decimalText(rational(n, d)), text, `${n}/${d}`);
  }
  for (const [n, root] of [
    [0n, 0n],
    [1n, 1n],
    [2n, 1n],
    [3n, 1n],
    [4n, 2n],
    [15n, 3n],
    [16n, 4n],
    [10n ** 40n - 1n, 10n ** 20n - 1n],
    [10n ** 40n, 10n ** 20n],
  ]) {
    assert.equal(isqrt(n), root, `${n}`);
  }
  assert.throws(() => isqrt(-1n), /^RangeError: isqrt of a negative number$/);
  assert.throws(() => rational(1n, 0n), /^RangeError: a rational with denominator zero$/);
  for (const [[n, d], expected] of [
    [[-3n, 2n], 3n],
    [[3n, 2n], 3n],
    [[3n, -2n], 3n],
    [[0n, 1n], 0n],
  ]) {
    assert.equal(absolute(rational(n, d)).n, expected, `|${n}/${d}|`);
  }
  assert.equal(exactDecimalOfDouble(-0.5), "-0.5");
  assert.equal(exactDecimalOfDouble(-0), "-0");
  assert.equal(exactDecimalOfDouble(2 ** 60), "1152921504606846976");
});

test("the nearest double past the largest, either side: infinity from half a step beyond", () => {
  const max = 2n ** 1024n - 2n ** 971n;
  const half = 2n ** 970n;
  const rows = [
    [max, Number.MAX_VALUE],
    [max + half - 1n, Number.MAX_VALUE],
    [max + half, Infinity],
    [10n ** 400n, Infinity],
  ];
  for (const [n, expected] of rows) {
    const x = (/** @type {bigint} */ v) => ({ p: rational(v), q: rational(0n), r: 1n });
    assert.equal(nearestDouble(x(n)), expected, `${n}`);
    assert.equal(nearestDouble(x(-n)), -expected, `${-n}`);
  }
});

test("the nearest double at a tie is the even one, and near 0 the subnormals", () => {
  // p + q, exactly halfway between two doubles, with a first guess that
  // lands on the odd one.
  const bits = new DataView(new ArrayBuffer(8));
  const even = (/** @type {number} */ x) => (
    bits.setFloat64(0, x),
    (bits.getBigUint64(0) & 1n) === 0n
  );
  for (const [p, q, expected] of [
    [[217673298564392257n, 2n ** 51n], [394287n, 2n ** 51n], 96.66636316509283],
    [[9231949798555493809n, 2n ** 58n], [957959759n, 2n ** 58n], 32.02976009251073],
  ]) {
    const x = { p: rational(p[0], p[1]), q: rational(q[0], q[1]), r: 1n };
    assert.equal(nearestDouble(x), expected, `${expected}`);
    assert.ok(even(expected), `${expected} is even`);
  }
  const subnormal = (/** @type {bigint} */ n, /** @type {bigint} */ d) =>
    nearestDouble({ p: rational(n, d), q: rational(0n), r: 1n });
  // A quarter and three quarters of the smallest double: 0, then it.
  assert.ok(Object.is(subnormal(1n, 2n ** 1076n), 0));
  assert.equal(subnormal(3n, 2n ** 1076n), Number.MIN_VALUE);
  assert.equal(subnormal(-3n, 2n ** 1076n), -Number.MIN_VALUE);
  // Half of it and a little more, which floating point rounds to 0: it.
  assert.equal(subnormal(2n ** 70n + 1n, 2n ** 1145n), Number.MIN_VALUE);
  assert.equal(subnormal(-(2n ** 70n) - 1n, 2n ** 1145n), -Number.MIN_VALUE);
  // Below half of it, negative: the exact zero, +0, with both terms negative too.
  assert.ok(Object.is(subnormal(-1n, 2n ** 1080n), 0));
  const tiny = rational(-1n, 2n ** 1080n);
  assert.ok(Object.is(nearestDouble({ p: tiny, q: tiny, r: 1n }), 0));
});

test("p + q·√r against a rational, exactly: by the signs, else by squares", () => {
  for (const [[p, q, r, m], expected] of [
    // q = 0, or p = m: the other term's sign.
    [[1n, 0n, 2n, 0n], 1],
    [[0n, 0n, 2n, 0n], 0],
    [[-1n, 0n, 2n, 0n], -1],
    [[3n, -1n, 2n, 3n], -1],
    // Both terms of one sign, whatever their sizes.
    [[1n, 1n, 2n, 0n], 1],
    [[-1n, -1n, 2n, 0n], -1],
    [[5n, 1n, 2n, 0n], 1],
    // Opposite signs: 2 − √2 > 0, 1 − √2 < 0, −2 + √2 < 0, −1 + √2 > 0, 1 − √1 = 0.
    [[2n, -1n, 2n, 0n], 1],
    [[1n, -1n, 2n, 0n], -1],
    [[-2n, 1n, 2n, 0n], -1],
    [[-1n, 1n, 2n, 0n], 1],
    [[1n, -1n, 1n, 0n], 0],
    // p − m, not p, is the rational term.
    [[4n, -1n, 2n, 2n], 1],
    [[4n, -1n, 2n, 3n], -1],
  ]) {
    const x = { p: rational(p), q: rational(q), r };
    assert.equal(compareSurd(x, rational(m)), expected, `${p} + ${q}·√${r} − ${m}`);
  }
});

// Each pair's sign worked here in integers: x − y for x = p₁ + q₁√r₁ and
// y = p₂ + q₂√r₂ as ⌊10²⁰·x⌋ − ⌊10²⁰·y⌋, which no pair below comes within
// a unit of, but for the equal ones.
test("two numbers p + q·√r with different square roots, compared exactly", () => {
  const scaled = (/** @type {bigint[]} */ [p, q, r]) => {
    const root = isqrt(q * q * r * 10n ** 40n);
    return p * 10n ** 20n + (q < 0n ? -root : root);
  };
  for (const [x, y] of [
    [
      [1n, 1n, 2n],
      [3n, -1n, 3n],
    ], // 2.414… against 1.267…
    [
      [0n, 1n, 2n],
      [0n, 1n, 3n],
    ],
    [
      [3n, 0n, 1n],
      [0n, 2n, 2n],
    ], // 3 against 2.828…
    [
      [-1n, 1n, 5n],
      [0n, 1n, 2n],
    ], // 1.236… against 1.414…
    [
      [5n, -1n, 3n],
      [1n, 1n, 6n],
    ], // 3.267… against 3.449…
    [
      [0n, 1n, 2n],
      [-1n, 1n, 7n],
    ], // 1.4142… against 1.6457…
    [
      [2n, 1n, 3n],
      [0n, 1n, 14n],
    ], // 3.7320… against 3.7416…
    [
      [0n, 3n, 2n],
      [0n, 3n, 2n],
    ], // equal
    [
      [1n, 0n, 1n],
      [1n, 0n, 1n],
    ],
  ]) {
    const surd = (/** @type {bigint[]} */ [p, q, r]) => ({ p: rational(p), q: rational(q), r });
    const gap = scaled(x) - scaled(y);
    const expected = gap > 1n ? 1 : gap < -1n ? -1 : 0;
    assert.equal(compareSurds(surd(x), surd(y)), expected, `${x} against ${y}`);
    assert.equal(
      compareSurds(surd(y), surd(x)),
      expected === 0 ? 0 : -expected,
      `${y} against ${x}`,
    );
  }
});

test("the nearest double to a sum of nearly equal terms of one sign", () => {
  // 10⁸ + √(10¹⁶ + 1) = 2·10⁸ + 5·10⁻⁹: the terms are added, not taken
  // through their conjugate, whose denominator 10⁸ − √(10¹⁶ + 1) is 0 in doubles.
  const x = { p: rational(10n ** 8n), q: rational(1n), r: 10n ** 16n + 1n };
  assert.equal(nearestDouble(x), 2e8);
  assert.equal(nearestDouble({ ...x, p: rational(-(10n ** 8n)), q: rational(-1n) }), -2e8);
});

test("the nearest double to a root of a number below the subnormals or past the largest", () => {
  // q²·r is below the smallest double or past the largest; p + q·√r is
  // within the doubles, or (√(2²⁰⁴⁹) = √2·2¹⁰²⁴) past the largest too. The
  // expected values are JavaScript's correctly rounded reading of their decimals.
  const tiny = (/** @type {bigint} */ power) => rational(1n, 10n ** power);
  for (const [x, expected] of [
    [{ p: rational(0n), q: tiny(170n), r: 1n }, 1e-170],
    [{ p: rational(0n), q: tiny(160n), r: 4n }, 2e-160],
    [{ p: tiny(170n), q: tiny(170n), r: 2n }, Number("2.414213562373095048801688724209698e-170")],
    [
      { p: rational(0n), q: rational(-1n, 10n ** 200n), r: 3n },
      -Number("1.7320508075688772935274463415e-200"),
    ],
    [{ p: rational(0n), q: rational(1n), r: 10n ** 400n }, 1e200],
    [
      { p: rational(1n), q: rational(1n), r: 2n * 10n ** 400n },
      Number("1.4142135623730950488016887242097e200"),
    ],
    [{ p: rational(0n), q: rational(1n), r: 2n ** 2049n }, Infinity],
    [{ p: rational(0n), q: rational(-1n), r: 2n ** 2049n }, -Infinity],
  ]) {
    assert.equal(nearestDouble(x), expected, `${expected}`);
  }
});
