// @ts-check
// A link to an equation, in the address's hash: #a=1&b=-3&c=2, the three
// lines as URLSearchParams writes them (each answers its prompt as if
// typed), or #eq=2x^2-3x+1/2=0, the equation in one line, and where it has
// a parameter, #eq=…&at=3/2&q=positive, the parameter's value and the
// question asked. Pure: the page reads the address and writes it.
import { coefficientNames as coefficients } from "../values/values.mjs";

// A hash past this many characters is not taken, nor written.
export const linkLimit = 10000;

/**
 * @typedef {{ kind: "none" } | { kind: "too long" } | { kind: "broken" }
 *   | { kind: "equation", text: string, at?: string, q?: string }
 *   | { kind: "lines", lines: string[] }} Linked
 */

/**
 * What a hash asks for: nothing, an equation's line (#eq=), or lines to
 * answer the prompts; or nothing, since it is too long or its #eq= is not
 * percent-encoded right.
 * @param {string} hash @returns {Linked}
 */
export function linkedRun(hash) {
  if (hash.length <= 1) return { kind: "none" };
  if (hash.length > linkLimit) return { kind: "too long" };
  const text = equationOfHash(hash);
  if (text === null) return { kind: "broken" };
  if (text !== undefined) {
    const values = new URLSearchParams(hash.slice(1));
    const [at, q] = [values.get("at"), values.get("q")];
    return { kind: "equation", text, ...(at === null ? {} : { at }), ...(q === null ? {} : { q }) };
  }
  const values = new URLSearchParams(hash.slice(1));
  /** @type {string[]} */
  const lines = [];
  for (const name of coefficients) {
    const value = values.get(name);
    if (value === null) break;
    lines.push(...value.split(/\r\n|\r|\n/));
  }
  return { kind: "lines", lines };
}

/**
 * The equation's line in #eq=…, where + is a plus, not a blank as in a
 * query: undefined where there is no #eq=, null where it is not
 * percent-encoded right.
 * @param {string} hash @returns {string | null | undefined}
 */
export function equationOfHash(hash) {
  const found = /^#(?:.*&)?eq=([^&]*)/.exec(hash);
  if (found === null) return undefined;
  try {
    return decodeURIComponent(found[1]);
  } catch {
    return null;
  }
}

/** #eq= with the line as written where an address allows: #eq=2x^2-3x+1/2=0. */
export const hashOfEquation = (/** @type {string} */ text) =>
  `#eq=${text.replace(/[^A-Za-z0-9^/=+.,*-]/gu, (char) => encodeURIComponent(char))}`;

/**
 * The hash of a run's three lines, or of the equation's line they came
 * from, with its parameter's value `at` and the question `q` where it has
 * them; null for a run without three lines, or one whose hash is too long.
 * @param {string[]} lines @param {string | null} equation
 * @param {string | null} [at] @param {string | null} [q]
 */
export function hashOfRun(lines, equation, at = null, q = null) {
  const given = [...(at === null ? [] : [["at", at]]), ...(q === null ? [] : [["q", q]])];
  const value = given.length ? `&${new URLSearchParams(given)}` : "";
  const hash =
    equation !== null
      ? `${hashOfEquation(equation)}${value}`
      : `#${new URLSearchParams(lines.map((line, i) => [coefficients[i], line]))}`;
  return lines.length === 3 && hash.length <= linkLimit ? hash : null;
}
