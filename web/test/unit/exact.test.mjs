// Square roots taken apart exactly: √n = k·√r with r free of squares where
// that is proven, each case checked by the test's own arithmetic (k²·r = n,
// and the square factor the row names).
//   node --test web/test/unit/exact.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { isPrime, nearestDouble, rational, splitSquare } from "../../src/exact/exact.mjs";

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
    what: "two twelve-digit primes: past what the search splits, kept whole, not proven",
    k: 1n,
    r: 399165290221n * 798330580441n,
    proven: false,
  },
  { what: "a prime square past the trial primes' cube", k: 8209n ** 2n, r: 1n, proven: true },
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
});

test("primes are told from the strong pseudoprimes to the first twelve bases", () => {
  // 318665857834031151167461 passes Miller–Rabin for the bases 2 to 37.
  assert.equal(isPrime(318665857834031151167461n), false);
  assert.equal(isPrime(399165290221n), true);
  assert.equal(isPrime(2n ** 61n - 1n), true);
  assert.equal(isPrime((2n ** 61n - 1n) * (2n ** 17n - 1n)), false);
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

test("the nearest double to a root of a number below the subnormals", () => {
  // q²·r is below the smallest double, p + q·√r is not. The expected values
  // are JavaScript's correctly rounded reading of their decimals.
  const tiny = (/** @type {bigint} */ power) => rational(1n, 10n ** power);
  for (const [x, expected] of [
    [{ p: rational(0n), q: tiny(170n), r: 1n }, 1e-170],
    [{ p: rational(0n), q: tiny(160n), r: 4n }, 2e-160],
    [{ p: tiny(170n), q: tiny(170n), r: 2n }, Number("2.414213562373095048801688724209698e-170")],
    [
      { p: rational(0n), q: rational(-1n, 10n ** 200n), r: 3n },
      -Number("1.7320508075688772935274463415e-200"),
    ],
  ]) {
    assert.equal(nearestDouble(x), expected, `${expected}`);
  }
});
