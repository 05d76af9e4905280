// @ts-check
// Why a value the program printed is not the double nearest the exact one,
// found by replaying the program's own arithmetic exactly:
//
//   d = fl(fl(b·b) − fl(fl(4·a)·c)),  r = fl(√d),
//   x = fl(fl(−b ∓ r) / (2·a)),  or, for Δ < 0, its imaginary part
//   fl(∓fl(√−d) / (2·a))
//
// with departures from exact arithmetic switched off: the coefficients as
// the program holds them (doubles) instead of as typed; the rounding of
// b·b, of 4·a·c and of their difference; of √Δ; and of −b ∓ √Δ before the
// division. Only departures the program performed can be named: a
// coefficient it does not hold exactly, an operation whose exact result on
// its own operands is not a double. Those it did not perform stay off in
// every replay, so that none is added by the replay itself. The causes are
// found in two stages, each a value of its own: the coefficients, where the
// exact value of the equation the program holds is not the typed one's
// nearest double; then the fewest roundings whose removal gives that held
// equation's nearest double, each of them needed. Cancellation is named where
// −b ∓ √Δ subtracts numbers so alike that the error it receives from Δ and
// √Δ grows by the factor measured.
import { nearestDouble, rationalOfDouble } from "../exact/doubles.mjs";
import { add, div, mul, neg, rational, sign, sub } from "../exact/rational.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {"coefficients" | "square" | "product" | "difference" | "root" | "sum"} Departure */
/**
 * @typedef {{ typed: Rational[], held: number[], sign: -1 | 1 }} Root
 * the coefficients a, b, c as typed and as the program holds them, and
 * which root: −1 for (−b − √Δ)/(2a), +1 for (−b + √Δ)/(2a)
 */

const zero = rational(0n);
/** The departures of Δ's operations, in the order the program does them. */
export const discriminantSteps = /** @type {Departure[]} */ (["square", "product", "difference"]);

/** x rounded to the nearest double, as a rational; null past the largest. */
function rounded(/** @type {Rational} */ x) {
  const nearest = nearestDouble({ p: x, q: zero, r: 1n });
  return Number.isFinite(nearest) ? rationalOfDouble(nearest) : null;
}

const same = (/** @type {Rational} */ x, /** @type {number} */ y) =>
  Number.isFinite(y) && sign(sub(rationalOfDouble(y), x)) === 0;

/**
 * The departures the program's own arithmetic performed for this root
 * (its real part, or with `imaginary` its imaginary part).
 * @param {Root} root @param {boolean} [imaginary] @returns {Set<Departure>}
 */
export function performed({ typed, held, sign: which }, imaginary = false) {
  const [a, b, c] = held;
  const [ra, rb, rc] = held.map(rationalOfDouble);
  /** @type {Set<Departure>} */
  const done = new Set();
  if (typed.some((x, k) => sign(sub(x, [ra, rb, rc][k])) !== 0)) done.add("coefficients");
  const bb = b * b;
  const fourAC = 4 * a * c;
  const d = bb - fourAC;
  if (!same(mul(rb, rb), bb)) done.add("square");
  if (!same(mul(mul(rational(4n), ra), rc), fourAC)) done.add("product");
  if (Number.isFinite(bb) && Number.isFinite(fourAC)) {
    if (!same(sub(rationalOfDouble(bb), rationalOfDouble(fourAC)), d)) done.add("difference");
  }
  const radicand = imaginary ? -d : d;
  const r = Math.sqrt(radicand);
  if (Number.isFinite(r)) {
    const exactSquare = mul(rationalOfDouble(r), rationalOfDouble(r));
    if (sign(sub(exactSquare, rationalOfDouble(radicand))) !== 0) done.add("root");
  }
  if (!imaginary && Number.isFinite(r)) {
    const sum = -b + which * r;
    if (!same(add(neg(rb), mul(rational(BigInt(which)), rationalOfDouble(r))), sum))
      done.add("sum");
  }
  return done;
}

/**
 * Δ as the program computes it with the departures in `kept`, the others
 * exact; null where a step overflows.
 * @param {Rational[]} coefficients @param {Set<Departure>} kept
 */
function discriminantOf([a, b, c], kept) {
  const round = (/** @type {Departure} */ step, /** @type {Rational} */ x) =>
    kept.has(step) ? rounded(x) : x;
  const bb = round("square", mul(b, b));
  const fourA = round("product", mul(rational(4n), a));
  const fourAC = fourA && round("product", mul(fourA, c));
  return bb && fourAC && round("difference", sub(bb, fourAC));
}

/** The coefficients the replay starts from. */
const startFrom = (/** @type {Root} */ { typed, held }, /** @type {Set<Departure>} */ kept) =>
  kept.has("coefficients") ? held.map(rationalOfDouble) : typed;

/**
 * The root as the program computes it with the departures in `kept`, the
 * others replaced by exact arithmetic; null where a step of Δ overflows or
 * Δ is negative. Where the program's own Δ is finite (the only roots the
 * notes replay), b² and |4·a·c| are below 2^1024, the typed ones to within
 * a rounding, so √Δ and −b ∓ √Δ, below 2^514, cannot overflow.
 * @param {Root} root @param {Set<Departure>} kept @returns {number | null}
 */
export function replay(root, kept) {
  const [a, b, c] = startFrom(root, kept);
  const d = discriminantOf([a, b, c], kept);
  if (d === null || d.n < 0n) return null;
  const twoA = mul(rational(2n), a);
  const minusB = neg(b);
  const signed = rational(BigInt(root.sign));
  // √(n/m) = √(n·m)/m.
  const radical = { q: rational(1n, d.d), r: d.n * d.d };
  if (kept.has("root")) {
    const r = nearestDouble({ p: zero, ...radical });
    const sum = kept.has("sum")
      ? rounded(add(minusB, mul(signed, rationalOfDouble(r))))
      : add(minusB, mul(signed, rationalOfDouble(r)));
    return sum && nearestDouble({ p: div(sum, twoA), q: zero, r: 1n });
  }
  const signedRoot = { q: mul(signed, radical.q), r: radical.r };
  if (kept.has("sum")) {
    const sum = nearestDouble({ p: minusB, ...signedRoot });
    return nearestDouble({ p: div(rationalOfDouble(sum), twoA), q: zero, r: 1n });
  }
  return nearestDouble({ p: div(minusB, twoA), q: div(signedRoot.q, twoA), r: signedRoot.r });
}

/**
 * A complex root's imaginary part, ∓√(−Δ)/(2a), as the program computes it
 * with the departures in `kept`: its polar form multiplies √|Δ| by sin h,
 * which is exactly 1, and subtracts it from 0, so only Δ, √|Δ| and the
 * division round. Null where a step of Δ overflows or Δ is not negative.
 * @param {Root} root @param {Set<Departure>} kept @returns {number | null}
 */
function replayImaginary(root, kept) {
  const [a, b, c] = startFrom(root, kept);
  const d = discriminantOf([a, b, c], kept);
  if (d === null || d.n >= 0n) return null;
  const twoA = mul(rational(2n), a);
  const minusD = neg(d);
  const radical = { q: rational(BigInt(root.sign), minusD.d), r: minusD.n * minusD.d };
  if (!kept.has("root")) return nearestDouble({ p: zero, q: div(radical.q, twoA), r: radical.r });
  const m = rationalOfDouble(nearestDouble({ p: zero, q: rational(1n, minusD.d), r: radical.r }));
  return nearestDouble({ p: div(mul(rational(BigInt(root.sign)), m), twoA), q: zero, r: 1n });
}

/**
 * The fewest of `candidates` whose removal makes `gives` true (none, where
 * it is true with them all), each needed; null where no set of them does.
 * @param {Departure[]} candidates @param {(kept: Set<Departure>) => boolean} gives
 * @returns {Departure[] | null}
 */
function fewestCauses(candidates, gives) {
  const subsets = [];
  for (let mask = 0; mask < 1 << candidates.length; mask += 1) {
    subsets.push(candidates.filter((_, k) => mask & (1 << k)));
  }
  subsets.sort((p, q) => p.length - q.length);
  for (const removed of subsets) {
    if (gives(new Set(candidates.filter((step) => !removed.includes(step))))) return removed;
  }
  return null;
}

/**
 * The causes in two stages. The coefficients, where the exact value of the
 * equation the program holds has another nearest double than the typed
 * one's; then the fewest roundings the program performed whose removal
 * takes its value back to that held equation's own nearest double.
 * @param {Root} root @param {number} nearest
 * @param {(root: Root, kept: Set<Departure>) => number | null} replayWith
 * @param {Set<Departure>} done @returns {Departure[] | null}
 */
function stagedCauses(root, nearest, replayWith, done) {
  const heldValue = replayWith(root, new Set(["coefficients"]));
  const roundings = [...done].filter((step) => step !== "coefficients");
  const removed = fewestCauses(
    roundings,
    (kept) => replayWith(root, new Set(["coefficients", ...kept])) === heldValue,
  );
  if (removed === null) return null;
  return [
    ...(heldValue !== nearest ? /** @type {Departure[]} */ (["coefficients"]) : []),
    ...removed,
  ];
}

/**
 * Why a real root departs from `nearest`, and the factor by which −b ∓ √Δ
 * multiplies the error of √Δ (|√Δ| / |−b ∓ √Δ|, at most 1 where the two do
 * not partly cancel, infinite where they cancel to 0); null where the
 * replay cannot tell.
 * @param {Root} root @param {number} nearest
 * @returns {{ causes: Departure[], factor: number } | null}
 */
export function causesOf(root, nearest) {
  const causes = stagedCauses(root, nearest, replay, performed(root));
  return causes && { causes, factor: cancellationFactor(root) };
}

/**
 * Why the program's Δ departs from `nearest`, the exact Δ's double: the
 * coefficients and Δ's own operations.
 * @param {Root} root @param {number} nearest
 */
export function discriminantCausesOf(root, nearest) {
  const ofDelta = new Set(["coefficients", ...discriminantSteps]);
  const done = new Set([...performed(root)].filter((step) => ofDelta.has(step)));
  /** @type {(root: Root, kept: Set<Departure>) => number | null} */
  const delta = (root, kept) => {
    const d = discriminantOf(startFrom(root, kept), kept);
    return d && nearestDouble({ p: d, q: zero, r: 1n });
  };
  return stagedCauses(root, nearest, delta, done);
}

/** The same for a complex root's imaginary part. @param {Root} root @param {number} nearest */
export function imaginaryCausesOf(root, nearest) {
  return stagedCauses(root, nearest, replayImaginary, performed(root, true));
}

/**
 * |√Δ| / |−b ∓ √Δ| of the numbers the program holds: at most 1 where −b
 * and ∓√Δ have one sign, the sum then no smaller than √Δ; infinite where
 * the program's own sum is 0. Where they partly cancel, the exact sum is
 * 4ac / (−b ± √Δ), the other sum, which does not cancel: the program's
 * rounded sum, a few units in its last place, would misstate the factor.
 */
function cancellationFactor(/** @type {Root} */ { held: [a, b, c], sign: which }) {
  const r = Math.sqrt(b * b - 4 * a * c);
  const sum = -b + which * r;
  if (sum === 0) return Infinity;
  const exactSum = Math.abs((4 * a * c) / (-b - which * r));
  const usable = Number.isFinite(exactSum) && exactSum !== 0;
  return r / (Math.abs(sum) >= r || !usable ? Math.abs(sum) : exactSum);
}
