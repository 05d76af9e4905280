// @ts-check
// Why a real root the program printed is not the double nearest the exact
// one, found by replaying the program's own arithmetic exactly:
//
//   d = fl(fl(b·b) − fl(fl(4·a)·c)),  r = fl(√d),
//   x = fl(fl(−b ∓ r) / (2·a))
//
// with any of four departures from exact arithmetic switched off: the
// coefficients as the program holds them (doubles) instead of as typed;
// the rounding of Δ's three operations; the rounding of √Δ; and the
// rounding of −b ∓ √Δ before the division. The causes named are the fewest
// departures whose removal gives the nearest double, each of them needed;
// cancellation is named where −b ∓ √Δ subtracts numbers so alike that the
// error it receives from Δ and √Δ grows by the factor measured.
import { nearestDouble, rationalOfDouble } from "../exact/doubles.mjs";
import { add, div, mul, neg, rational, sub } from "../exact/rational.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {"coefficients" | "discriminant" | "root" | "sum"} Departure */
/**
 * @typedef {{ typed: Rational[], held: number[], sign: -1 | 1 }} Root
 * the coefficients a, b, c as typed and as the program holds them, and
 * which root: −1 for (−b − √Δ)/(2a), +1 for (−b + √Δ)/(2a)
 */

const zero = rational(0n);
export const departures = /** @type {Departure[]} */ ([
  "coefficients",
  "discriminant",
  "root",
  "sum",
]);

/** x rounded to the nearest double, as a rational; null past the largest. */
function rounded(/** @type {Rational} */ x) {
  const nearest = nearestDouble({ p: x, q: zero, r: 1n });
  return Number.isFinite(nearest) ? rationalOfDouble(nearest) : null;
}

/**
 * The root as the program computes it with the departures in `kept`, the
 * others replaced by exact arithmetic; null where a step of Δ overflows or
 * Δ is negative. Where the program's own Δ is finite (the only roots the
 * notes replay), b² and |4·a·c| are below 2^1024, the typed ones to within
 * a rounding, so √Δ and −b ∓ √Δ, below 2^514, cannot overflow.
 * @param {Root} root @param {Set<Departure>} kept @returns {number | null}
 */
export function replay({ typed, held, sign: which }, kept) {
  const [a, b, c] = kept.has("coefficients") ? held.map(rationalOfDouble) : typed;
  const round = (/** @type {Departure} */ step, /** @type {Rational} */ x) =>
    kept.has(step) ? rounded(x) : x;
  const bb = round("discriminant", mul(b, b));
  const fourA = round("discriminant", mul(rational(4n), a));
  const fourAC = fourA && round("discriminant", mul(fourA, c));
  const d = bb && fourAC && round("discriminant", sub(bb, fourAC));
  if (d === null || d.n < 0n) return null;
  const twoA = mul(rational(2n), a);
  const minusB = neg(b);
  const signed = rational(BigInt(which));
  // √(n/m) = √(n·m)/m.
  const root = { q: rational(1n, d.d), r: d.n * d.d };
  if (kept.has("root")) {
    const r = nearestDouble({ p: zero, ...root });
    const sum = round("sum", add(minusB, mul(signed, rationalOfDouble(r))));
    return sum && nearestDouble({ p: div(sum, twoA), q: zero, r: 1n });
  }
  const signedRoot = { q: mul(signed, root.q), r: root.r };
  if (kept.has("sum")) {
    const sum = nearestDouble({ p: minusB, ...signedRoot });
    return nearestDouble({ p: div(rationalOfDouble(sum), twoA), q: zero, r: 1n });
  }
  return nearestDouble({ p: div(minusB, twoA), q: div(signedRoot.q, twoA), r: signedRoot.r });
}

/**
 * The fewest departures whose removal gives `nearest`, each needed, and the
 * factor by which −b ∓ √Δ multiplies the error of √Δ (|√Δ| / |−b ∓ √Δ|, at
 * most 1 where the two do not partly cancel, infinite where they cancel to
 * 0); null where no set of them does.
 * @param {Root} root @param {number} nearest
 * @returns {{ causes: Departure[], factor: number } | null}
 */
export function causesOf(root, nearest) {
  const subsets = [];
  for (let mask = 1; mask < 1 << departures.length; mask += 1) {
    subsets.push(departures.filter((_, k) => mask & (1 << k)));
  }
  subsets.sort((p, q) => p.length - q.length);
  for (const removed of subsets) {
    const kept = new Set(departures.filter((step) => !removed.includes(step)));
    if (replay(root, kept) !== nearest) continue;
    return { causes: removed, factor: cancellationFactor(root) };
  }
  return null;
}

/**
 * |√Δ| / |−b ∓ √Δ| with the program's own numbers: at most 1 where −b and
 * ∓√Δ have one sign, the sum then no smaller than √Δ; infinite where they
 * cancel to 0.
 */
function cancellationFactor(/** @type {Root} */ { held: [a, b, c], sign: which }) {
  const r = Math.sqrt(b * b - 4 * a * c);
  return r / Math.abs(-b + which * r);
}
