// @ts-check
// A formula of the working as a tree, built by the small functions below;
// its linear text (for the tests, and the plain reading the page keeps in
// each formula); and its MathML.
/**
 * A formula as a tree: a number, an identifier, an operator or words as
 * text; a row, a fraction, a square root or a power of its parts.
 * A row may carry MathML attributes (`a`): the `intent` that says what it
 * means where the notation alone is ambiguous, and the `arg` of a part it
 * names.
 * @typedef {{ t: "n" | "i" | "o" | "s", v: string } | { t: "row" | "frac" | "sqrt" | "sup" | "sub", c: Formula[], a?: Record<string, string> }} Formula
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
/** `f` as a row with the MathML attributes given. @returns {Formula} */
export const annotated = (/** @type {Formula} */ f, /** @type {Record<string, string>} */ a) => ({
  t: "row",
  c: f.t === "row" ? f.c : [f],
  a: { ...(f.t === "row" ? f.a : {}), ...a },
});
export const minus = "−";

export const mathml = "http://www.w3.org/1998/Math/MathML";
const nbsp = "\u00a0";

/** Operators written with a space each side. */
const spaced = ["=", "+", "±", "⇔", "∈", "∪", "≠", ">", "≥", "<", "≤", "≈"];

/**
 * How a construct is written: its linear text (for the tests, and the plain
 * reading the page keeps in each formula), and its MathML, built with
 * `make` (an element of a tag and its children) and `math` (a part's own
 * element); `tall`, whether the row it stands in holds more than one line's
 * height.
 * @typedef {{ text: (f: any) => string,
 *   math: (f: any, make: (tag: string, ...children: (Node | string)[]) => Element,
 *     math: (part: Formula, tall?: boolean) => Element, tall: boolean) => Element }} Construct
 */

/** Every construct a formula is made of, each with both of its renderings. @type {Record<Formula["t"], Construct>} */
const constructs = {
  n: { text: (f) => f.v, math: (f, make) => make("mn", f.v) },
  i: { text: (f) => f.v, math: (f, make) => make("mi", f.v) },
  s: { text: (f) => f.v, math: (f, make) => make("mtext", f.v) },
  o: {
    text: (f) => (spaced.includes(f.v) ? ` ${f.v} ` : [",", ":"].includes(f.v) ? `${f.v} ` : f.v),
    math: (f, make, _math, tall) => {
      const operator = make("mo", f.v);
      // Parentheses stretch only around what is taller than a line.
      if (/^[()[\]{}]$/.test(f.v) && !tall) operator.setAttribute("stretchy", "false");
      return operator;
    },
  },
  row: { text: rowText, math: rowMath },
  frac: {
    text: (f) => `${grouped(f.c[0])}/${grouped(f.c[1])}`,
    math: (f, make, math) => make("mfrac", math(f.c[0]), math(f.c[1])),
  },
  sqrt: {
    text: (f) => `√${grouped(f.c[0])}`,
    math: (f, make, math) => make("msqrt", math(f.c[0])),
  },
  sup: {
    // Only a number has the text 2.
    text: (f) => `${grouped(f.c[0])}${f.c[1].v === "2" ? "²" : `^${grouped(f.c[1])}`}`,
    math: (f, make, math) => make("msup", math(f.c[0]), math(f.c[1])),
  },
  sub: {
    // A subscript is written tight: x1,2.
    text: (f) => `${linearText(f.c[0])}${linearText(f.c[1]).replaceAll(" ", "")}`,
    math: (f, make, math) => make("msub", math(f.c[0]), math(f.c[1])),
  },
};

/**
 * A row's text: a minus between terms spaced, a fraction in a product in
 * parentheses. Only an operator has the text −, + or ·; a minus not first
 * in its row stands between terms, a negative number being a row of its own.
 */
function rowText(/** @type {{ c: (Formula & { v?: string })[] }} */ f) {
  return f.c
    .map((part, at) => {
      if (part.v === minus && at > 0) return ` ${minus} `;
      // The sign of +∞, and words that go on to a formula.
      if ((part.v === "+" || part.v === "±") && at === 0) return part.v;
      if (part.t === "s" && at + 1 < f.c.length) {
        // Between two formulas («x = 0 ή x = 3»), a space each side.
        const after = at > 0 && f.c[at - 1].t !== "o" ? " " : "";
        return `${after}${part.v} `;
      }
      // A fraction in a product: (√3/2)·i, 4·3·(1/3).
      const multiplied = f.c[at + 1]?.v === "·" || f.c[at - 1]?.v === "·";
      return part.t === "frac" && multiplied ? `(${linearText(part)})` : linearText(part);
    })
    .join("");
}

/**
 * A row's MathML: a space between words and the formula either side.
 * @param {{ c: Formula[] }} f @param {Parameters<Construct["math"]>[1]} make
 * @param {Parameters<Construct["math"]>[2]} math
 */
function rowMath(f, make, math) {
  const tallRow = f.c.some((part) => !["n", "i", "o", "s"].includes(part.t));
  const element = make(
    "mrow",
    ...f.c.map((part, at) =>
      part.t === "s"
        ? make("mtext", `${at ? nbsp : ""}${part.v}${at + 1 < f.c.length ? nbsp : ""}`)
        : math(part, tallRow),
    ),
  );
  for (const [name, value] of Object.entries(
    /** @type {{ a?: Record<string, string> }} */ (f).a ?? {},
  )) {
    element.setAttribute(name, value);
  }
  return element;
}

/** @returns {string} */
export function linearText(/** @type {Formula} */ f) {
  return constructs[f.t].text(f);
}

function grouped(/** @type {Formula} */ f) {
  const text = linearText(f);
  return /^[\p{L}\p{N}.√²]+$/u.test(text) || /^\(.*\)$/.test(text) ? text : `(${text})`;
}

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
  const math = (/** @type {Formula} */ part, inTall = true) => mathElement(document, part, inTall);
  return constructs[f.t].math(f, make, math, tall);
}

/**
 * A chain of relations cut where the board's lines begin: at ⇔ where the
 * row has one, else at = and ≈; none where it has none, or words that
 * join two statements («x = 0 ή x = 3»).
 * @param {Formula} f @returns {{ parts: Formula[][], relations: Formula[] } | null}
 */
function chainOf(f) {
  if (f.t !== "row" || f.c.some((part) => part.t === "s")) return null;
  const cuts = (/** @type {string[]} */ relations) =>
    f.c.flatMap((part, at) => (at > 0 && part.t === "o" && relations.includes(part.v) ? [at] : []));
  const at = cuts(["⇔"]).length ? cuts(["⇔"]) : cuts(["=", "≈"]);
  if (!at.length) return null;
  const ends = [-1, ...at, f.c.length];
  return {
    parts: ends.slice(1).map((end, k) => f.c.slice(ends[k] + 1, end)),
    relations: at.map((k) => f.c[k]),
  };
}

/** Whether the formula is a chain of relations, which can go down the board. */
export const isChain = (/** @type {Formula} */ f) => boardLines(f) !== null;

/**
 * The chain's lines down the board, each its left side, relation and right
 * side: a = b, then = c under it; a union under its first interval. Null
 * where the formula is no chain, or one relation with nothing under it.
 * @param {Formula} f @returns {[Formula[], Formula[], Formula[]][] | null}
 */
function boardLines(f) {
  const chain = chainOf(f);
  if (chain === null) return null;
  // A union goes on down the board too: x ∈ (−∞, 1) on one line, ∪ (2, +∞) under it.
  const unions = (/** @type {Formula[]} */ part, /** @type {Formula} */ relation) => {
    const at = part.flatMap((p, k) => (k > 0 && p.t === "o" && p.v === "∪" ? [k] : []));
    const ends = [-1, ...at, part.length];
    const pieces = ends.slice(1).map((end, k) => part.slice(ends[k] + 1, end));
    return pieces.map((piece, k) => ({ relation: k ? o("∪") : relation, part: piece }));
  };
  const [first, ...rest] = chain.parts;
  const onLines = rest.flatMap((part, k) => unions(part, chain.relations[k]));
  // One relation and nothing under it: the board's two lines would be no narrower.
  if (onLines.length < 2) return null;
  return [
    [first, [onLines[0].relation], onLines[0].part],
    ...onLines
      .slice(1)
      .map((l) => /** @type {[Formula[], Formula[], Formula[]]} */ ([[], [l.relation], l.part])),
  ];
}

/** About how wide the chain is set down the board, in em, as widthOf measures. @param {Formula} f */
export function stackedWidthOf(f) {
  const lines = boardLines(f) ?? [];
  const column = (/** @type {number} */ k) =>
    Math.max(0, ...lines.map((line) => widthOf(node("row", line[k]))));
  return column(0) + column(1) + column(2);
}

/**
 * The chain as a teacher writes it on the board where it does not fit on
 * one line: one relation a line, aligned, the left side on the first. A
 * table of three columns, the left side, the relation, the right side;
 * null where the formula is no chain.
 * @param {Document} document @param {Formula} f @returns {Element | null}
 */
export function stackedElement(document, f) {
  const lines = boardLines(f);
  if (lines === null) return null;
  /** @type {(tag: string, ...children: (Node | string)[]) => Element} */
  const make = (tag, ...children) => {
    const node = document.createElementNS(mathml, tag);
    node.append(...children);
    return node;
  };
  const cell = (/** @type {Formula[]} */ parts) =>
    make("mtd", ...(parts.length ? [mathElement(document, node("row", parts))] : []));
  const table = make("mtable", ...lines.map((line) => make("mtr", ...line.map(cell))));
  // A table's cells are set as inline formulas: these are the board's lines.
  table.setAttribute("displaystyle", "true");
  // Read as displayed relations, aligned, not as a matrix.
  table.setAttribute("intent", ":system-of-equations");
  return table;
}

const relations = ["=", "⇔", "∈", "≠", ">", "≥", "<", "≤", "≈"];
const signs = ["+", minus, "±"];
/** An operator's width with its spaces, in em: a relation's are the widest. @type {Record<string, number>} */
const operatorWidth = Object.fromEntries([
  ...relations.map((r) => [r, 1.35]),
  ...signs.map((s) => [s, 1.25]),
  ["∪", 1.25],
  ["·", 0.7],
]);

/**
 * About how wide the formula is set, in em: a glyph's width for each
 * character, the relations' spaces, a fraction as wide as its wider part,
 * a root's sign, a script smaller. An estimate, for choosing a layout
 * before the page is laid out; the layout measured afterwards has the
 * last word.
 * @param {Formula} f @returns {number}
 */
export function widthOf(f) {
  switch (f.t) {
    case "n":
    case "i":
    case "s":
      return 0.56 * [...f.v].length;
    case "o":
      return operatorWidth[f.v] ?? 0.56 * [...f.v].length;
    case "row":
      // A sign that opens a row (−3) has no spaces around it.
      return f.c.reduce(
        (sum, part, at) =>
          sum + (at === 0 && part.t === "o" && signs.includes(part.v) ? 0.8 : widthOf(part)),
        0,
      );
    case "frac":
      return Math.max(widthOf(f.c[0]), widthOf(f.c[1])) + 0.3;
    case "sqrt":
      return widthOf(f.c[0]) + 0.9;
    default:
      return widthOf(f.c[0]) + 0.7 * widthOf(f.c[1]);
  }
}
