// @ts-check
// Several polynomials in λ signed along one line, as the book draws a sign
// table of several rows: every root of each in increasing order, and each
// one's sign on every interval and at every point between them. A system
// of conditions on their signs is read off it exactly.
import { compareSurds } from "../exact/surds.mjs";
import { degree } from "../equation/polynomial.mjs";
import { rootsAndSigns } from "./parameter-roots.mjs";

/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/**
 * @typedef {{ points: Surd[], signs: (-1 | 0 | 1)[][] }} Line
 * the points in increasing order, and for each polynomial its sign at each
 * place of the line: interval, point, interval, …, interval
 */

/**
 * The line of several polynomials; null where one is past what
 * parameter-roots.mjs takes. The zero polynomial is 0 everywhere.
 * @param {Polynomial[]} polynomials @returns {Line | null}
 */
export function commonLine(polynomials) {
  const found = polynomials.map((p) =>
    degree(p) < 0 ? { roots: [], signs: [0] } : rootsAndSigns(p),
  );
  if (found.some((f) => f === null)) return null;
  const all = /** @type {{ roots: { value: Surd }[], signs: (-1 | 0 | 1)[] }[]} */ (found);
  /** @type {Surd[]} */
  const points = [];
  for (const root of all.flatMap((f) => f.roots).sort((x, y) => compareSurds(x.value, y.value))) {
    const last = points[points.length - 1];
    if (!last || compareSurds(last, root.value) !== 0) points.push(root.value);
  }
  const signs = all.map(({ roots, signs: between }) => {
    /** @type {(-1 | 0 | 1)[]} */
    const places = [];
    let passed = 0;
    points.forEach((point, at) => {
      places.push(between[passed]);
      const isRoot = passed < roots.length && compareSurds(roots[passed].value, point) === 0;
      places.push(isRoot ? 0 : between[passed]);
      if (isRoot) passed += 1;
      if (at === points.length - 1) places.push(between[passed]);
    });
    return points.length ? places : [between[0]];
  });
  return { points, signs };
}
