// @ts-check
// The values the page draws and names, from the program's own code: the
// module's exports page_solution (the case, a, b and c as read, the roots
// and the vertex, computed as the report computes them) and format_number
// (a real in the report's text form). The page never reads the program's
// printed lines for them.

// The coefficients, in the order the program asks for them.
export const coefficientNames = /** @type {const} */ (["a", "b", "c"]);

// The cases of an equation, by the names the program gives them (its export
// case_names, which a test holds this list to).
export const Case = Object.freeze({
  indeterminate: "indeterminate",
  impossible: "impossible",
  linear: "linear",
  discriminant: "discriminant",
  double: "double",
  two: "two",
  complex: "complex",
});
/** @typedef {typeof Case[keyof typeof Case]} CaseName */

/**
 * What the page asks of the program's module: its memory, and the exports
 * that answer with a pointer to NUL-ended text in it (0 when there is no
 * room).
 * @typedef {{
 *   memory: WebAssembly.Memory,
 *   case_names: () => number,
 *   format_number: (x: number) => number,
 *   text_room: (bytes: number) => number,
 *   page_solution: (a: number, b: number, c: number) => number,
 * }} ProgramExports
 */

// The program's own list of case names, in its order.
/** @param {ProgramExports} exports */
export function caseNamesOf(exports) {
  return textAt(exports, exports.case_names()).split(" ");
}

const utf8Encoder = new TextEncoder();
const utf8Decoder = new TextDecoder();

// The NUL-ended text at `pointer` in the module's memory.
/** @param {ProgramExports} exports @param {number} pointer */
function textAt(exports, pointer) {
  const memory = new Uint8Array(exports.memory.buffer);
  const end = memory.indexOf(0, pointer);
  return utf8Decoder.decode(memory.subarray(pointer, end < 0 ? memory.length : end));
}

// A real from its text form, exactly: the shortest digits read back.
/** @param {string} text */
export function realOf(text) {
  if (text === "inf") return Infinity;
  if (text === "-inf") return -Infinity;
  if (text === "nan") return NaN;
  return Number(text);
}

// `format(x)`: x in the report's text form ("1.0", "-0.0", "1e-07").
/** @param {ProgramExports} exports @returns {(x: number) => string} */
export function formatterOf(exports) {
  return (x) => {
    const pointer = exports.format_number(x);
    return pointer === 0 ? String(x) : textAt(exports, pointer);
  };
}

// The equation whose coefficients are the three lines, as the program
// solves it, or null when it cannot be asked (a line is not a number, or
// the module has no memory for them):
// kind: indeterminate, impossible, linear, discriminant (a nan discriminant,
// no roots), double, two or complex; each number as a value and, where the
// page names it, as the program writes it (text); vertex for a parabola,
// else null.
/**
 * @typedef {{ name: string, text: string, value: number, re: number, im: number }} Root
 *   x, x1 or x2, as printed; a complex root's parts (else nan)
 * @typedef {{ x: number, y: number, xText: string, yText: string }} Vertex
 * @typedef {{ kind: CaseName, a: number, b: number, c: number, d: number, dText: string,
 *   texts: { a: string, b: string, c: string }, roots: Root[], complex: boolean,
 *   vertex: Vertex | null }} Solution
 *   what the plot and the working take
 */
/**
 * @param {ProgramExports} exports
 * @param {string[]} lines a, b and c as typed
 * @returns {Solution | null}
 */
export function solutionOf(exports, lines) {
  const texts = lines.map((line) => utf8Encoder.encode(line));
  const room = exports.text_room(texts.reduce((sum, text) => sum + text.length, 0));
  if (room === 0) return null;
  let at = room;
  for (const text of texts) {
    new Uint8Array(exports.memory.buffer, at, text.length).set(text);
    at += text.length;
  }
  const [a, b, c] = texts.map((text) => text.length);
  const pointer = exports.page_solution(a, b, c);
  if (pointer === 0) return null;
  /** @type {Record<string, string>} */
  const fields = JSON.parse(textAt(exports, pointer));
  const roots = ["x", "x1", "x2"]
    .filter((name) => name in fields)
    .map((name) => ({
      name,
      text: fields[name],
      value: realOf(fields[name]),
      // A complex root's parts.
      re: realOf(fields[`${name}_re`] ?? "nan"),
      im: realOf(fields[`${name}_im`] ?? "nan"),
    }));
  return {
    kind: /** @type {CaseName} */ (fields.case),
    a: realOf(fields.a),
    b: realOf(fields.b),
    c: realOf(fields.c),
    d: "d" in fields ? realOf(fields.d) : NaN,
    dText: fields.d ?? "nan",
    // The coefficients as the reader saw them: digits folded, underscores
    // and blanks dropped.
    texts: { a: fields.a_text, b: fields.b_text, c: fields.c_text },
    roots,
    complex: fields.complex === "yes",
    vertex:
      "vertex_x" in fields
        ? {
            x: realOf(fields.vertex_x),
            y: realOf(fields.vertex_y),
            xText: fields.vertex_x,
            yText: fields.vertex_y,
          }
        : null,
  };
}
