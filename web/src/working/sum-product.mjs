// @ts-check
// What the roots' sum S and product P tell without the roots themselves,
// as the book asks it of an equation with two real roots: their signs, and
// whether they are opposite or reciprocal.
import { div, isZero, neg, rational, sign, sub } from "../exact/rational.mjs";
import { Case } from "../values/values.mjs";
import { linearText } from "./formula.mjs";
import { numberOf } from "./numbers.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */

/** S = −β/α and P = γ/α. */
export function vietaOf(/** @type {{ a: Rational, b: Rational, c: Rational }} */ { a, b, c }) {
  return { s: div(neg(b), a), p: div(c, a) };
}

/**
 * The signs of two real and unequal roots, from S and P, in the book's
 * words: P < 0, opposite signs (the larger in absolute value the one of S's
 * sign); P > 0, one sign, S's; P = 0, a root 0 and the other S. Then S = 0,
 * opposite roots; P = 1, reciprocal ones.
 * @param {{ s: Rational, p: Rational }} vieta @param {boolean} decimal
 * @returns {string}
 */
export function signsFromVieta({ s, p }, decimal) {
  const one = rational(1n);
  if (isZero(p)) {
    return `αφού P = 0, η μία ρίζα είναι 0 και η άλλη ίση με S = ${linearText(numberOf(s, decimal))}`;
  }
  if (sign(p) < 0) {
    const larger =
      sign(s) > 0
        ? ", με μεγαλύτερη απόλυτη τιμή τη θετική, αφού S > 0"
        : sign(s) < 0
          ? ", με μεγαλύτερη απόλυτη τιμή την αρνητική, αφού S < 0"
          : "";
    const opposite = isZero(s) ? "· αφού και S = 0, είναι αντίθετες" : "";
    return `αφού P < 0, οι ρίζες είναι ετερόσημες${larger}${opposite}`;
  }
  const both = sign(s) > 0 ? "θετικές, αφού S > 0" : "αρνητικές, αφού S < 0";
  const reciprocal = isZero(sub(p, one)) ? "· αφού P = 1, είναι αντίστροφες" : "";
  return `αφού Δ > 0 και P > 0, οι ρίζες είναι ομόσημες, και οι δύο ${both}${reciprocal}`;
}

/**
 * The step, for an equation with two real and unequal roots.
 * @param {{ a: Rational, b: Rational, c: Rational, decimal?: boolean,
 *   exact: import("./roots.mjs").Exact }} e
 * @returns {import("./steps.mjs").Step | null}
 */
export function rootSigns(e) {
  if (e.exact.kind !== Case.two) return null;
  const told = signsFromVieta(vietaOf(e), Boolean(e.decimal));
  return {
    text: `Χωρίς να λύσουμε την εξίσωση, τα S και P λένε τα πρόσημα των ριζών: ${told}.`,
    formulas: [],
  };
}
