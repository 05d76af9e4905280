// @ts-check
// The equation solved exactly, from its coefficients as rationals: its case,
// Δ and its square root, and each root as p + q·√r (times i when imaginary)
// with its formula and the double nearest it.
import { nearestDouble } from "../exact/doubles.mjs";
import { div, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { sqrtRational } from "../exact/square-roots.mjs";
import { Case } from "../values/values.mjs";
import { linearText } from "./formula.mjs";
import { numberOf, surdOf } from "./numbers.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./formula.mjs").Formula} Formula */
/**
 * @typedef {{ name: string, formula: Formula, inPair: Formula, p: Rational, q: Rational,
 *   r: bigint, text: string }} RootParts
 *   inPair: the root as written within a pair's brackets, (−∞, −2/25), where
 *   a decimal comma would read as the pair's
 * @typedef {RootParts & { imaginary: false, nearest: number }} RealRoot
 *   nearest: the double nearest the root
 * @typedef {RootParts & { imaginary: true, parts: [number, number] }} ComplexRoot
 *   parts: the doubles nearest its real and imaginary parts
 * @typedef {RealRoot | ComplexRoot} ExactRoot
 */

/**
 * @typedef {{ kind: import("../values/values.mjs").CaseName, roots: ExactRoot[] }} NoParabola
 * @typedef {{ kind: import("../values/values.mjs").CaseName, roots: ExactRoot[], d: Rational,
 *   twoA: Rational, minusB: Rational, p: Rational, rootQ: Rational, r: bigint,
 *   simplest: boolean }} Parabola
 * @typedef {NoParabola & { d?: undefined } | Parabola} Exact
 */

const zero = rational(0n);

/** @returns {ExactRoot} */
function exactRoot(
  /** @type {string} */ name,
  /** @type {Formula} */ formula,
  /** @type {{ p: Rational, q: Rational, r: bigint }} */ { p, q, r },
  imaginary = false,
  inPair = formula,
) {
  const root = { name, formula, inPair, p, q, r, text: linearText(formula) };
  if (!imaginary) return { ...root, imaginary, nearest: nearestDouble({ p, q, r }) };
  /** @type {[number, number]} */
  const parts = [nearestDouble({ p, q: zero, r: 1n }), nearestDouble({ p: zero, q, r })];
  return { ...root, imaginary, parts };
}

/**
 * The case and the roots of a·x² + b·x + c = 0; for a parabola also Δ, −b,
 * 2a, √|Δ| as rootQ·√r, and whether r is proven free of squares (simplest);
 * the roots written with decimals where `decimal`.
 */
/** @returns {Exact} */
export function exactRoots(
  /** @type {Rational} */ a,
  /** @type {Rational} */ b,
  /** @type {Rational} */ c,
  decimal = false,
) {
  if (isZero(a) && isZero(b)) {
    return { kind: isZero(c) ? Case.indeterminate : Case.impossible, roots: [] };
  }
  if (isZero(a)) {
    const x = div(neg(c), b);
    return {
      kind: Case.linear,
      roots: [
        exactRoot(
          "x",
          numberOf(x, decimal),
          { p: x, q: zero, r: 1n },
          false,
          numberOf(x, false, true),
        ),
      ],
    };
  }
  const d = sub(mul(b, b), mul(mul(rational(4n), a), c));
  const twoA = mul(rational(2n), a);
  const minusB = neg(b);
  const p = div(minusB, twoA);
  const { q: rootQ, r, proven } = sqrtRational(sign(d) < 0 ? neg(d) : d);
  const q = div(rootQ, twoA);
  const kind = sign(d) > 0 ? Case.two : sign(d) === 0 ? Case.double : Case.complex;
  const imaginary = kind === Case.complex;
  const roots =
    kind === Case.double
      ? [
          exactRoot(
            "x",
            numberOf(p, decimal),
            { p, q: zero, r: 1n },
            false,
            numberOf(p, false, true),
          ),
        ]
      : [
          exactRoot(
            "x1",
            surdOf(p, neg(q), r, imaginary, decimal),
            { p, q: neg(q), r },
            imaginary,
            surdOf(p, neg(q), r, imaginary, false, true),
          ),
          exactRoot(
            "x2",
            surdOf(p, q, r, imaginary, decimal),
            { p, q, r },
            imaginary,
            surdOf(p, q, r, imaginary, false, true),
          ),
        ];
  return { kind, roots, d, twoA, minusB, p, rootQ, r, simplest: proven };
}
