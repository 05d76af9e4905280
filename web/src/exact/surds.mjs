// @ts-check
// Numbers p + q·√r compared exactly, whatever their square roots: the
// points of a line of λ that several polynomials' roots share.
import { mul, rational, sign, sub } from "./rational.mjs";
import { compareSurd } from "./doubles.mjs";

/** @typedef {import("./rational.mjs").Surd} Surd */

const zero = rational(0n);

/** The sign of x − y. */
export function compareSurds(/** @type {Surd} */ x, /** @type {Surd} */ y) {
  const a = sub(x.p, y.p);
  // One square root between them: (p₁ − p₂) + (q₁ − q₂)√r.
  if (y.q.n === 0n || x.r === y.r) return compareSurd({ p: a, q: sub(x.q, y.q), r: x.r }, zero);
  if (x.q.n === 0n) return compareSurd({ p: a, q: mul(rational(-1n), y.q), r: y.r }, zero);
  // a + q₁√r₁ against q₂√r₂: their signs, and where they differ, their squares.
  const left = compareSurd({ p: a, q: x.q, r: x.r }, zero);
  const right = sign(y.q);
  if (left === 0) return -right;
  if (right === 0 || left === -right) return left;
  const squares = {
    p: sub(sub(mul(a, a), mul(mul(y.q, y.q), rational(y.r))), mul(mul(x.q, x.q), rational(-x.r))),
    q: mul(mul(rational(2n), a), x.q),
    r: x.r,
  };
  // (a + q₁√r₁)² − (q₂√r₂)²: the larger in size gives the sign.
  const larger = compareSurd(squares, zero);
  return larger > 0 ? left : larger < 0 ? -right : 0;
}
