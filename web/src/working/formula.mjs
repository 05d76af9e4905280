// @ts-check
// A formula of the working as a tree, built by the small functions below;
// its linear text (for the tests, and the plain reading the page keeps in
// each formula); and its MathML.
/**
 * A formula as a tree: a number, an identifier, an operator or words as
 * text; a row, a fraction, a square root or a power of its parts.
 * @typedef {{ t: "n" | "i" | "o" | "s", v: string } | { t: "row" | "frac" | "sqrt" | "sup" | "sub", c: Formula[] }} Formula
 */

/** @returns {Formula} */
const leaf = (/** @type {"n" | "i" | "o" | "s"} */ t, /** @type {string} */ v) => ({ t, v });
/** @returns {Formula} */
const node = (
  /** @type {"row" | "frac" | "sqrt" | "sup" | "sub"} */ t,
  /** @type {Formula[]} */ c,
) => ({
  t,
  c,
});
export const n = (/** @type {string} */ v) => leaf("n", v);
export const i = (/** @type {string} */ v) => leaf("i", v);
export const o = (/** @type {string} */ v) => leaf("o", v);
/** Words within a formula: «αδύνατη στο ℝ». */
export const words = (/** @type {string} */ v) => leaf("s", v);
export const row = (/** @type {Formula[]} */ ...c) => node("row", c);
export const frac = (/** @type {Formula} */ a, /** @type {Formula} */ b) => node("frac", [a, b]);
export const sqrt = (/** @type {Formula} */ a) => node("sqrt", [a]);
export const sup = (/** @type {Formula} */ a, /** @type {Formula} */ b) => node("sup", [a, b]);
export const subscript = (/** @type {Formula} */ a, /** @type {Formula} */ b) =>
  node("sub", [a, b]);
export const minus = "−";

// ---- The formula as linear text, for the tests and for a plain reading ----

/** @returns {string} */
export function linearText(/** @type {Formula} */ f) {
  switch (f.t) {
    case "n":
    case "i":
    case "s":
      return f.v;
    case "o":
      return spaced.includes(f.v) ? ` ${f.v} ` : [",", ":"].includes(f.v) ? `${f.v} ` : f.v;
    case "row":
      return f.c
        .map((part, at) => {
          if (part.t === "o" && part.v === minus && at > 0 && f.c[at - 1].t !== "o") {
            return ` ${minus} `;
          }
          // The sign of +∞, and words that go on to a formula.
          if (part.t === "o" && part.v === "+" && at === 0) return "+";
          if (part.t === "s" && at + 1 < f.c.length) return `${part.v} `;
          // A fraction in a product: (√3/2)·i, 4·3·(1/3).
          const [before, next] = [f.c[at - 1], f.c[at + 1]];
          const multiplied =
            (next && (next.t === "i" || (next.t === "o" && next.v === "·"))) ||
            (before && before.t === "o" && before.v === "·");
          return part.t === "frac" && multiplied ? `(${linearText(part)})` : linearText(part);
        })
        .join("");
    case "frac":
      return `${grouped(f.c[0])}/${grouped(f.c[1])}`;
    case "sqrt":
      return `√${grouped(f.c[0])}`;
    case "sup":
      return `${grouped(f.c[0])}${f.c[1].t === "n" && f.c[1].v === "2" ? "²" : `^${grouped(f.c[1])}`}`;
    case "sub":
      return `${linearText(f.c[0])}${linearText(f.c[1])}`;
  }
  return "";
}

/** Operators written with a space each side. */
const spaced = ["=", "+", "±", "⇔", "∈", "∪", "≠", ">", "≥", "<", "≤"];

function grouped(/** @type {Formula} */ f) {
  const text = linearText(f);
  return /^[\p{L}\p{N}.√²]+$/u.test(text) || /^\(.*\)$/.test(text) ? text : `(${text})`;
}

// ---- MathML ----

export const mathml = "http://www.w3.org/1998/Math/MathML";
const nbsp = "\u00a0";

/**
 * @param {Document} document @param {Formula} f
 * @param {boolean} tall whether the row f stands in holds more than one line's height
 * @returns {Element}
 */
export function mathElement(document, f, tall = true) {
  /** @type {(tag: string, ...children: (Node | string)[]) => Element} */
  const make = (tag, ...children) => {
    const node = document.createElementNS(mathml, tag);
    node.append(...children);
    return node;
  };
  switch (f.t) {
    case "n":
      return make("mn", f.v);
    case "i":
      return make("mi", f.v);
    case "o": {
      const operator = make("mo", f.v);
      // Parentheses stretch only around what is taller than a line.
      if (/^[()[\]{}]$/.test(f.v) && !tall) operator.setAttribute("stretchy", "false");
      return operator;
    }
    case "s":
      return make("mtext", f.v);
    case "row": {
      const tallRow = f.c.some((part) => !["n", "i", "o", "s"].includes(part.t));
      return make(
        "mrow",
        ...f.c.map((part, at) =>
          // A space between words and the formula either side.
          part.t === "s"
            ? make("mtext", `${at ? nbsp : ""}${part.v}${at + 1 < f.c.length ? nbsp : ""}`)
            : mathElement(document, part, tallRow),
        ),
      );
    }
    case "frac":
      return make("mfrac", mathElement(document, f.c[0]), mathElement(document, f.c[1]));
    case "sqrt":
      return make("msqrt", mathElement(document, f.c[0]));
    case "sup":
      return make("msup", mathElement(document, f.c[0]), mathElement(document, f.c[1]));
    case "sub":
      return make("msub", mathElement(document, f.c[0]), mathElement(document, f.c[1]));
  }
  return make("mrow");
}
