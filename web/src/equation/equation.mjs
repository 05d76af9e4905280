// @ts-check
// The equation in one line, as students write it: 2x² − 3x + 1/2 = 0,
// x^2 = 5x, 0,5x² − 1,5x + 1 = 0. It is brought to a·x² + b·x + c = 0 in
// exact rationals, or refused with one sentence and the place it points at.
//
// A side is a sum of terms; a term is a product of numbers (with a point
// or a comma, over a number after /) and powers of x. Minus signs and
// dashes pasted from documents, ·, × and ÷, superscript powers, the Greek
// χ of a Greek keyboard and the mathematical 𝑥 all read as a student means
// them. Reading is one pass over the text, in time linear in its length.
import { nearestDouble } from "../exact/doubles.mjs";
import { add, decimalText, div, isZero, mul, neg, rational } from "../exact/rational.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/**
 * @typedef {{ ok: true, a: Rational, b: Rational, c: Rational } |
 *   { ok: false, message: string, at: number, end: number }} Reading
 * at, end: the place the message points at, as indices into the text
 */

/** The longest equation read, in characters. */
export const longestEquation = 1000;

const minusSigns = "-−‐‑‒–—―﹣－";
const plusSigns = "+＋";
const equalsSigns = "=＝";
const unknowns = ["x", "X", "χ", "Χ", "𝑥"];
const timesSigns = "*·⋅×∙";
const overSigns = "/÷∕";
const superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";

/** Why a reading stops: the sentence, and the place it points at. */
class Refusal extends Error {
  constructor(/** @type {string} */ message, /** @type {number} */ at, end = at + 1) {
    super(message);
    this.at = at;
    this.end = end;
  }
}

/**
 * Every sentence the line refuses with, by what it refuses (`text`: the
 * character refused, where one is); `told`: what the README's list of
 * refusals calls it, for those it lists, in its order.
 * @type {Record<string, { told?: string, sentence: (text: string) => string }>}
 */
export const refusals = {
  nothing: { sentence: () => "Γράψτε μια εξίσωση, όπως 2x² − 3x + 1/2 = 0." },
  tooLong: {
    sentence: () => `Η εξίσωση είναι πολύ μεγάλη: διαβάζονται ως ${longestEquation} χαρακτήρες.`,
  },
  noDigit: { sentence: () => "Εδώ χρειάζεται ένα ψηφίο πριν ή μετά την υποδιαστολή." },
  secondPoint: { sentence: () => "Ένας αριθμός έχει μία μόνο υποδιαστολή." },
  noExponent: {
    sentence: () => "Μετά το ^ χρειάζεται ο εκθέτης, ένας φυσικός αριθμός, όπως στο x^2.",
  },
  numberAfterX: {
    sentence: () =>
      "Ένας αριθμός μετά το x: γράψτε x² ή x^2 για το τετράγωνο, και τον αριθμό πριν από το x για γινόμενο.",
  },
  missingTerm: { sentence: () => "Εδώ λείπει ένας όρος: ένας αριθμός ή το x." },
  termStart: { sentence: () => "Ο όρος αρχίζει με αριθμό ή με x." },
  noOperand: { sentence: () => "Μετά από πράξη χρειάζεται αριθμός ή x." },
  divisionByZero: { sentence: () => "Δεν ορίζεται διαίρεση με το μηδέν." },
  twoNumbers: { sentence: () => "Δύο αριθμοί στη σειρά, χωρίς πράξη ανάμεσα." },
  powerNotOnX: {
    sentence: () =>
      "Εδώ διαβάζεται μόνο δύναμη του x, όπως x²: γράψτε τη δύναμη ενός αριθμού υπολογισμένη, 4 αντί για 2².",
  },
  degree: {
    told: "a degree above two",
    sentence: () => "Εδώ το x είναι σε δύναμη πάνω από 2: η εξίσωση δεν είναι δευτεροβάθμια.",
  },
  denominator: {
    told: "x in a denominator",
    sentence: () =>
      "Το x σε παρονομαστή δεν διαβάζεται εδώ: πρέπει x ≠ 0· κάντε απαλοιφή παρονομαστών και γράψτε την εξίσωση που προκύπτει.",
  },
  secondEquals: {
    told: "a second `=`",
    sentence: () => "Η εξίσωση έχει δεύτερο «=»: γράψτε ένα μόνο.",
  },
  letter: {
    told: "another letter",
    sentence: (char) => `Το «${char}» δεν είναι ο άγνωστος: η εξίσωση έχει άγνωστο μόνο το x.`,
  },
  parentheses: {
    told: "parentheses",
    sentence: () =>
      "Οι παρενθέσεις δεν διαβάζονται εδώ: γράψτε την εξίσωση χωρίς αυτές, όπως 2x² − 3x + 1/2 = 0.",
  },
  stray: {
    told: "a stray character",
    sentence: (char) => `Το «${char}» δεν διαβάζεται σε μια εξίσωση.`,
  },
};

/** A refusal of `what`, at [at, end). */
const refusal = (
  /** @type {keyof typeof refusals} */ what,
  /** @type {number} */ at,
  /** @type {number} */ end,
  char = "",
) => new Refusal(refusals[what].sentence(char), at, end);

// The characters refused where a term's part should be: the first row
// that refuses a character says why.
/** @type {{ refuses: (char: string) => boolean, what: keyof typeof refusals }[]} */
const strays = [
  { refuses: (char) => "()[]{}".includes(char), what: "parentheses" },
  { refuses: (char) => /\p{L}/u.test(char), what: "letter" },
  { refuses: () => true, what: "stray" },
];

/**
 * @typedef {{ kind: "number", value: Rational } | { kind: "x" } | { kind: "power", value: number }
 *   | { kind: "times" | "over" | "plus" | "minus" | "equals" | "end" }} TokenKind
 * @typedef {TokenKind & { at: number, end: number }} Token
 */

/** The text as tokens; blanks between them are dropped. @returns {Token[]} */
function tokensOf(/** @type {string} */ text) {
  /** @type {Token[]} */
  const tokens = [];
  let at = 0;
  while (at < text.length) {
    const char = String.fromCodePoint(/** @type {number} */ (text.codePointAt(at)));
    const start = at;
    /** @type {(kind: TokenKind, end?: number) => void} */
    const push = (kind, end = start + char.length) => {
      tokens.push({ ...kind, at: start, end });
      at = end;
    };
    if (/\s/u.test(char)) at += char.length;
    else if (/[0-9.,]/.test(char)) push(...numberAt(text, start));
    else if (unknowns.includes(char)) push({ kind: "x" });
    else if (char === "^" || text.startsWith("**", start)) push(...powerAt(text, start));
    else if (superscripts.includes(char)) push(...superscriptAt(text, start));
    else if (timesSigns.includes(char)) push({ kind: "times" });
    else if (overSigns.includes(char)) push({ kind: "over" });
    else if (plusSigns.includes(char)) push({ kind: "plus" });
    else if (minusSigns.includes(char)) push({ kind: "minus" });
    else if (equalsSigns.includes(char)) push({ kind: "equals" });
    else throw strayAt(char, start);
  }
  tokens.push({ kind: "end", at: text.length, end: text.length });
  return tokens;
}

function strayAt(/** @type {string} */ char, /** @type {number} */ at) {
  // The last row refuses every character.
  const { what } = /** @type {(typeof strays)[number]} */ (strays.find((row) => row.refuses(char)));
  return refusal(what, at, at + char.length, char);
}

/** A decimal with a point or a comma: 2, 0.5, 0,5, .5. @returns {[TokenKind, number]} */
function numberAt(/** @type {string} */ text, /** @type {number} */ at) {
  const match = /^([0-9]*)(?:[.,]([0-9]*))?/.exec(text.slice(at, at + longestEquation));
  const [whole, digits = "", fraction = ""] = match ?? [""];
  const end = at + whole.length;
  if (!digits && !fraction) {
    throw refusal("noDigit", at, end);
  }
  if (/^[.,]/.test(text.slice(end))) {
    throw refusal("secondPoint", end, end + 1);
  }
  const value = rational(BigInt(digits + fraction || "0"), 10n ** BigInt(fraction.length));
  return [{ kind: "number", value }, end];
}

/** ^2, ^{2} is not taken: ^ and ** with the digits of the exponent. @returns {[TokenKind, number]} */
function powerAt(/** @type {string} */ text, /** @type {number} */ at) {
  const sign = text.startsWith("**", at) ? 2 : 1;
  const digits = /^\s*([0-9]+)/.exec(text.slice(at + sign, at + sign + 20));
  if (!digits) {
    throw refusal("noExponent", at, at + sign);
  }
  return [{ kind: "power", value: Number(digits[1]) }, at + sign + digits[0].length];
}

/** ², ³, ¹⁰. @returns {[TokenKind, number]} */
function superscriptAt(/** @type {string} */ text, /** @type {number} */ at) {
  let end = at;
  let value = 0;
  while (end < text.length && superscripts.includes(text[end]) && end - at < 20) {
    value = value * 10 + superscripts.indexOf(text[end]);
    end += 1;
  }
  return [{ kind: "power", value }, end];
}

/**
 * The equation in `text` as a·x² + b·x + c = 0: the right side, if any,
 * moved to the left.
 * @returns {Reading}
 */
export function readEquation(/** @type {string} */ text) {
  if (text.trim() === "") {
    return refused(refusal("nothing", 0, 0));
  }
  if (text.length > longestEquation) {
    return refused(refusal("tooLong", longestEquation, text.length));
  }
  try {
    const tokens = tokensOf(text);
    const reader = { tokens, next: 0 };
    const left = sideOf(reader);
    /** @type {Rational[]} */
    let right = [rational(0n), rational(0n), rational(0n)];
    if (tokens[reader.next].kind === "equals") {
      reader.next += 1;
      right = sideOf(reader);
      const after = tokens[reader.next];
      if (after.kind === "equals") {
        throw refusal("secondEquals", after.at, after.end);
      }
    }
    const [c, b, a] = left.map((x, k) => add(x, neg(right[k])));
    return { ok: true, a, b, c };
  } catch (error) {
    if (error instanceof Refusal) return refused(error);
    throw error;
  }
}

/** @returns {Reading} */
const refused = (/** @type {Refusal} */ { message, at, end }) => ({ ok: false, message, at, end });

/**
 * @typedef {{ tokens: Token[], next: number }} Reader
 */

/** A side: signed terms, their coefficients by the power of x. @returns {Rational[]} */
function sideOf(/** @type {Reader} */ reader) {
  const sums = [rational(0n), rational(0n), rational(0n)];
  let first = true;
  for (;;) {
    let negative = false;
    let signed = false;
    for (let token = reader.tokens[reader.next]; token.kind === "plus" || token.kind === "minus";) {
      negative = negative !== (token.kind === "minus");
      signed = true;
      reader.next += 1;
      token = reader.tokens[reader.next];
    }
    const token = reader.tokens[reader.next];
    if (!first && !signed) {
      if (token.kind === "end" || token.kind === "equals") return sums;
      throw refusal("numberAfterX", token.at, token.end);
    }
    if (token.kind !== "number" && token.kind !== "x") {
      const what = token.kind === "end" || token.kind === "equals" ? "missingTerm" : "termStart";
      throw refusal(what, token.at, token.end);
    }
    const { power, value } = termOf(reader);
    sums[power] = add(sums[power], negative ? neg(value) : value);
    first = false;
  }
}

/** A term: numbers and powers of x multiplied, numbers divided. */
function termOf(/** @type {Reader} */ reader) {
  let value = rational(1n);
  let power = 0;
  let previous = "";
  for (;;) {
    const token = reader.tokens[reader.next];
    if (token.kind === "times" || token.kind === "over") {
      const operand = reader.tokens[reader.next + 1];
      if (operand.kind !== "number" && operand.kind !== "x") {
        throw refusal("noOperand", operand.at, Math.max(operand.end, operand.at + 1));
      }
      if (token.kind === "over" && operand.kind === "x") {
        throw refusal("denominator", operand.at, operand.end);
      }
      reader.next += 1;
      previous = "times";
      if (token.kind === "over") {
        if (operand.kind === "number" && isZero(operand.value)) {
          throw refusal("divisionByZero", token.at, operand.end);
        }
        value = div(value, /** @type {{ value: Rational }} */ (operand).value);
        reader.next += 1;
        previous = "number";
      }
      continue;
    }
    if (token.kind === "number") {
      if (previous === "number") {
        throw refusal("twoNumbers", token.at, token.end);
      }
      if (previous === "x") return { power, value };
      value = mul(value, token.value);
    } else if (token.kind === "x") {
      const next = reader.tokens[reader.next + 1];
      const exponent = next.kind === "power" ? next.value : 1;
      power += exponent;
      if (power > 2) {
        throw refusal("degree", token.at, next.kind === "power" ? next.end : token.end);
      }
      if (next.kind === "power") reader.next += 1;
    } else if (token.kind === "power") {
      throw refusal("powerNotOnX", token.at, token.end);
    } else {
      return { power, value };
    }
    previous = token.kind;
    reader.next += 1;
  }
}

/**
 * A coefficient as a line the program reads: its exact decimal where it
 * has one, else the shortest text of the double nearest it (1/3 as
 * 0.3333333333333333).
 */
export function lineOf(/** @type {Rational} */ x) {
  const exact = decimalText(x, longestEquation);
  if (exact !== null) return exact;
  const nearest = nearestDouble({ p: x, q: rational(0n), r: 1n });
  if (!Number.isFinite(nearest)) return nearest < 0 ? "-inf" : "inf";
  // A negative number nearer 0 than any subnormal is −0.
  if (nearest === 0 && x.n < 0n) return "-0";
  return String(nearest).replace("e+", "e");
}

/** A coefficient as the working writes it: 0.5, −3, 1/3. */
export function textOf(/** @type {Rational} */ x) {
  return decimalText(x, longestEquation) ?? `${x.n}/${x.d}`;
}
