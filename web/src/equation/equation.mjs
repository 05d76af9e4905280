// @ts-check
// The equation in one line, as students write it: 2x² − 3x + 1/2 = 0,
// x^2 = 5x, 0,5x² − 1,5x + 1 = 0. It is brought to a·x² + b·x + c = 0 in
// exact rationals, or refused with one sentence and the place it points at.
//
// A side is a sum of terms; a term is a product of factors (numbers with a
// point or a comma, x, an expression in parentheses, each perhaps to a
// natural power), multiplied side by side or with ·, and divided by factors
// without x. The sides are polynomials in x, worked out exactly, and the
// equation is read when their difference has degree at most two: (x − 1)(x
// + 2) = 0, 3(x − 2)² = 12, 2(x − 1) = x(x − 1). Minus signs and dashes
// pasted from documents, ·, × and ÷, superscript powers, the Greek χ of a
// Greek keyboard and the mathematical 𝑥 all read as a student means them.
// Reading is one pass over the text.
import { nearestDouble } from "../exact/doubles.mjs";
import { add, decimalText, div, exactDecimal, mul, neg, rational } from "../exact/rational.mjs";
import {
  coefficient,
  constant,
  degree,
  negated,
  numbersOf,
  numeric,
  parameter,
  parameterDegree,
  plus,
  times,
  unknown,
} from "./bivariate.mjs";
import { powerBy, valueAt } from "./polynomial.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("./polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("./bivariate.mjs").Bivariate} Bivariate */
/**
 * @typedef {{ ok: true, a: Rational, b: Rational, c: Rational, shown: string, worked: boolean,
 *   thousands: string[], factors?: Polynomial[],
 *   sumProduct?: { s: Rational, p: Rational, roots?: Rational[] },
 *   parameter?: Parameter, inequality?: Inequality } |
 *   { ok: false, message: string, at: number, end: number }} Reading
 * at, end: the place the message points at, as indices into the text;
 * shown: the equation as typed, in the book's signs (x², −, ·); worked:
 * whether bringing it to a·x² + b·x + c = 0 took more than moving and
 * gathering its terms (parentheses, a power of a number or of a sum);
 * thousands: each number with exactly three digits after its point or
 * comma (1.000), which Greek also writes for a thousand, said back as read;
 * sumProduct: where the line gave the sum and the product of two numbers
 * (S = 5, P = 6), which are the roots of x² − Sx + P = 0, or the two roots
 * of the equation asked for (x₁ = 2, x₂ = 3), with their sum and product; factors: where
 * the equation is a product of first-degree factors equal to
 * 0, (x − 1)(x + 2) = 0, those factors; parameter: where the equation has
 * one, its name and the coefficients as polynomials in it, and the value
 * a, b and c are taken at
 * @typedef {{ name: string, a: Polynomial, b: Polynomial, c: Polynomial, value: Rational }} Parameter
 * @typedef {{ relation: "<" | ">" | "≤" | "≥", numerator: Polynomial, denominator: Polynomial,
 *   factors?: { top: Polynomial[], bottom: Polynomial[] } }} Inequality
 * an inequality numerator/denominator ≷ 0, with the factors typed where
 * the line was a product or a quotient of them ≷ 0
 */

/**
 * The parameter's value the program is first given: the first of 1, 2, 3, …
 * for which the equation is of the second degree (0 would often make α
 * vanish, as in λx² + 5x + 10 = 0); 1 where it never is.
 */
function firstValue(/** @type {Polynomial} */ a) {
  if (a.length === 0) return rational(1n);
  let value = 1n;
  while (valueAt(a, rational(value)).n === 0n) value += 1n;
  return rational(value);
}

/** The longest equation read, in characters. */
export const longestEquation = 1000;

const minusSigns = "-−‐‑‒–—―﹣－";
const plusSigns = "+＋";
const equalsSigns = "=＝";
// An inequality's relation, as typed: ≤ also as <=, ≥ as >=.
/** @type {Record<string, "<" | ">" | "≤" | "≥">} */
const relationSigns = { "<=": "≤", ">=": "≥", "≤": "≤", "≥": "≥", "<": "<", ">": ">" };
const unknowns = ["x", "X", "χ", "Χ", "𝑥"];
// The Greek keyboard's ano teleia (U+0387, canonically the middle dot) too.
// A parameter, and the name it is said back with: l and k typed on a
// Latin keyboard are λ and κ.
/** @type {Record<string, string>} */
// The micro sign and the mathematical λ, pasted from documents, too.
const parameters = { λ: "λ", μ: "μ", κ: "κ", l: "λ", k: "κ", µ: "μ", "𝜆": "λ" };
const timesSigns = "*·⋅×∙\u0387";
const overSigns = "/÷∕";
const superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
/** Digits and a minus raised, as a power is written on paper: −310 as ⁻³¹⁰. */
export const superscriptOf = (/** @type {string} */ digits) =>
  [...digits].map((c) => (c === "-" || c === "−" ? "⁻" : superscripts[Number(c)])).join("");
const opening = "([{";
const closing = ")]}";
/** A number's power past this, or past this many bits, is not worked out. */
const largestPower = 1000;
const mostBits = 40_000;
/** A term's degree past this is not worked out (a sum's terms may cancel below it). */
const largestDegree = 64;
/** The parameter's degree in the equation past this is not read: no discussion takes it. */
export const largestParameterDegree = 8;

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
  separator: {
    sentence: () =>
      "Εδώ το κόμμα δεν είναι υποδιαστολή αλλά χωρίζει δύο αριθμούς: γράψτε μία εξίσωση τη φορά.",
  },
  twoSigns: {
    sentence: () =>
      "Δύο πρόσημα στη σειρά: γράψτε ένα, ή βάλτε τον αριθμό με το πρόσημό του σε παρένθεση, όπως x − (−1).",
  },
  secondPoint: { sentence: () => "Ένας αριθμός έχει μία μόνο υποδιαστολή." },
  noExponent: {
    sentence: () => "Μετά το ^ χρειάζεται ο εκθέτης, ένας φυσικός αριθμός, όπως στο x^2.",
  },
  numberAfterClose: {
    sentence: () => "Ένας αριθμός μετά την παρένθεση: γράψτε τον πριν από αυτήν, όπως 2(x + 1).",
  },
  numberAfterX: {
    sentence: () =>
      "Ένας αριθμός μετά το x: γράψτε x² ή x^2 για το τετράγωνο, και τον αριθμό πριν από το x για γινόμενο.",
  },
  missingTerm: { sentence: () => "Εδώ λείπει ένας όρος: ένας αριθμός ή το x." },
  termStart: { sentence: () => "Ο όρος αρχίζει με αριθμό ή με x." },
  noOperand: { sentence: () => "Μετά από πράξη χρειάζεται αριθμός ή x." },
  divisionByZero: { sentence: () => "Δεν ορίζεται διαίρεση με το μηδέν." },
  bigPower: {
    sentence: () => "Οι αριθμοί εδώ γίνονται πολύ μεγάλοι για να γίνουν οι πράξεις.",
  },
  zeroToZero: { sentence: () => "Η δύναμη 0⁰ δεν ορίζεται." },
  twoPowers: {
    sentence: () => "Δύο εκθέτες στη σειρά: βάλτε σε παρένθεση αυτό που υψώνεται, όπως (2³)².",
  },
  twoNumbers: { sentence: () => "Δύο αριθμοί στη σειρά, χωρίς πράξη ανάμεσα." },
  sumProductForm: {
    sentence: () => "Το S και το P χωρίζονται με κόμμα ή με «;»: S = 5, P = 6.",
  },
  rootsForm: {
    sentence: () => "Οι δύο ρίζες χωρίζονται με κόμμα ή με «;»: x₁ = 2, x₂ = 3.",
  },
  sumProductX: {
    sentence: () => "Εδώ δίνονται αριθμοί, χωρίς x ή παράμετρο.",
  },
  degree: {
    told: "a degree above two",
    sentence: () => "Εδώ υπάρχει όρος βαθμού μεγαλύτερου του 2: η εξίσωση δεν είναι δευτεροβάθμια.",
  },
  biquadratic: {
    sentence: () =>
      "Η εξίσωση είναι διτετράγωνη: με y = x², όπου y ≥ 0, γίνεται δευτεροβάθμια ως προς y· λύστε εκείνη, απορρίψτε τις αρνητικές ρίζες και λύστε την x² = y για τις άλλες.",
  },
  absolute: {
    sentence: () =>
      "Η απόλυτη τιμή δεν διαβάζεται εδώ: με y = |x|, αφού x² = |x|², η εξίσωση γίνεται δευτεροβάθμια ως προς y, με y ≥ 0.",
  },
  root: {
    sentence: () =>
      "Η τετραγωνική ρίζα δεν διαβάζεται εδώ: γράψτε μια προσέγγισή της, όπως 1,4142 για το √2· τότε και οι ρίζες της εξίσωσης είναι κατά προσέγγιση.",
  },
  parameterDenominator: {
    sentence: (denominator) =>
      `Η παράμετρος σε παρονομαστή δεν διαβάζεται εδώ: πρέπει ${denominator} ≠ 0· πολλαπλασιάστε τα δύο μέλη με ${denominator} και γράψτε την εξίσωση που προκύπτει.`,
  },
  parameterDegree: {
    sentence: (name) =>
      `Η εξίσωση είναι βαθμού μεγαλύτερου του ${largestParameterDegree} ως προς ${name}: γράψτε μια εξίσωση μικρότερου βαθμού ως προς την παράμετρο.`,
  },
  twoParameters: {
    sentence: (first) => `Η εξίσωση έχει ήδη την παράμετρο ${first}: γράψτε μία παράμετρο τη φορά.`,
  },
  denominator: {
    told: "x in a denominator",
    sentence: (denominator) =>
      `Το x σε παρονομαστή δεν διαβάζεται εδώ: πρέπει ${denominator} ≠ 0· κάντε απαλοιφή παρονομαστών και γράψτε την εξίσωση που προκύπτει.`,
  },
  equalsAndRelation: {
    sentence: () =>
      "Η γραμμή έχει και «=» και ανισότητα: γράψτε μία εξίσωση ή μία ανίσωση τη φορά.",
  },
  secondRelation: {
    sentence: () => "Η γραμμή έχει δεύτερο σύμβολο σύγκρισης: γράψτε μία ανίσωση τη φορά.",
  },
  oneFraction: {
    sentence: () =>
      "Εδώ η ανίσωση διαβάζεται ως ένα κλάσμα ή γινόμενο που συγκρίνεται με αριθμό ή παράσταση χωρίς x στον παρονομαστή: κάντε πρώτα τις πράξεις.",
  },
  inequalityParameter: {
    sentence: () => "Η ανίσωση διαβάζεται εδώ χωρίς παράμετρο.",
  },
  inequalityDegree: {
    sentence: () =>
      "Η ανίσωση έχει αριθμητή ή παρονομαστή βαθμού μεγαλύτερου του 4: η σελίδα λύνει μικρότερες.",
  },
  secondEquals: {
    told: "a second `=`",
    sentence: () => "Η γραμμή έχει δεύτερο «=», σαν δύο εξισώσεις: γράψτε μία εξίσωση τη φορά.",
  },
  word: {
    told: "a word",
    sentence: (word) =>
      `Η λέξη «${word}» δεν διαβάζεται σε μια εξίσωση: γράψτε μία εξίσωση, μόνο με αριθμούς και x.`,
  },
  letter: {
    told: "another letter",
    sentence: (char) =>
      `Το «${char}» δεν είναι ο άγνωστος: η εξίσωση έχει άγνωστο το x και το πολύ μία παράμετρο, λ, μ ή κ.`,
  },
  unclosed: {
    told: "a parenthesis left open",
    sentence: () => "Η παρένθεση που ανοίγει εδώ δεν κλείνει.",
  },
  unopened: { sentence: () => "Η παρένθεση που κλείνει εδώ δεν έχει ανοίξει." },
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
  { refuses: (char) => char === "|", what: "absolute" },
  { refuses: (char) => char === "√", what: "root" },
  { refuses: (char) => /\p{L}/u.test(char), what: "letter" },
  { refuses: () => true, what: "stray" },
];

/**
 * @typedef {{ kind: "number", value: Rational } | { kind: "x" } | { kind: "power", value: number }
 *   | { kind: "parameter", name: string }
 *   | { kind: "open" | "close", bracket: number }
 *   | { kind: "relation", relation: "<" | ">" | "≤" | "≥" }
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
    else if (isWordAt(text, start)) throw wordAt(text, start);
    else if (unknowns.includes(char)) push({ kind: "x" });
    else if (char in parameters) push({ kind: "parameter", name: parameters[char] });
    else if (char === "^" || text.startsWith("**", start)) push(...powerAt(text, start));
    else if (superscripts.includes(char)) push(...superscriptAt(text, start));
    else if (timesSigns.includes(char)) push({ kind: "times" });
    else if (overSigns.includes(char)) push({ kind: "over" });
    else if (plusSigns.includes(char)) push({ kind: "plus" });
    else if (minusSigns.includes(char)) push({ kind: "minus" });
    else if (equalsSigns.includes(char)) push({ kind: "equals" });
    else if (char === "<" || char === ">" || char === "≤" || char === "≥") {
      const sign = text.startsWith(`${char}=`, start) ? `${char}=` : char;
      push({ kind: "relation", relation: relationSigns[sign] }, start + sign.length);
    } else if (opening.includes(char)) push({ kind: "open", bracket: opening.indexOf(char) });
    else if (closing.includes(char)) push({ kind: "close", bracket: closing.indexOf(char) });
    else throw strayAt(char, start);
  }
  tokens.push({ kind: "end", at: text.length, end: text.length });
  return tokens;
}

/**
 * A word is a run of letters with two or more that are neither the unknown
 * nor a parameter: «και», «χωρίς»; «ax» is a letter and x, «λxλ» a product.
 */
function isWordAt(/** @type {string} */ text, /** @type {number} */ at) {
  const run = /^\p{L}+/u.exec(text.slice(at, at + 40))?.[0] ?? "";
  return (
    [...run].filter((letter) => !unknowns.includes(letter) && !(letter in parameters)).length >= 2
  );
}

/** A word (και, or): one sentence about it, not about its first letter. */
function wordAt(/** @type {string} */ text, /** @type {number} */ at) {
  const word = /^\p{L}+/u.exec(text.slice(at, at + 40))?.[0] ?? "";
  return refusal("word", at, at + word.length, word);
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
  // A comma with a blank after it separates, as in «x = 1, x = 2».
  if (!fraction && text[end - 1] === "," && (end === text.length || /\s/u.test(text[end]))) {
    throw refusal("separator", end - 1, end);
  }
  if (!digits && !fraction) {
    throw refusal(text[at] === "," ? "separator" : "noDigit", at, end);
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
 * moved to the left; where it has a parameter, its coefficients are
 * polynomials in it, and a, b and c are their values at `at`, or at the
 * first value it is shown with.
 * @param {string} text @param {Rational} [at] @returns {Reading}
 */
export function readEquation(text, at) {
  if (text.trim() === "") {
    return refused(refusal("nothing", 0, 0));
  }
  if (text.length > longestEquation) {
    return refused(refusal("tooLong", longestEquation, text.length));
  }
  try {
    const given = sumAndProduct(text);
    if (given) return given;
    const tokens = tokensOf(text);
    const reader = readerOf(text, tokens);
    const left = sideOf(reader);
    const leftTerms = reader.terms.length;
    if (tokens[reader.next].kind === "relation") return inequalityOf(reader, left, leftTerms);
    /** @type {Bivariate | null} */
    let right = null;
    if (tokens[reader.next].kind === "equals") {
      reader.next += 1;
      right = sideOf(reader);
      const after = tokens[reader.next];
      if (after.kind === "equals") {
        throw refusal("secondEquals", after.at, after.end);
      }
      if (after.kind === "relation") throw refusal("equalsAndRelation", after.at, after.end);
    }
    const equation = plus(left, negated(right ?? []));
    refuseDegree(equation, reader.terms, text);
    if (parameterDegree(equation) > largestParameterDegree)
      throw refusal("parameterDegree", 0, text.length, reader.parameter ?? "");
    const [c, b, a] = [0, 1, 2].map((k) => coefficient(equation, k));
    const name = reader.parameter;
    const parametric = parameterDegree(equation) > 0 && name !== null;
    // A product equal to 0 is solved as the book does, factor by factor;
    // not one with the factor 0 (0(x − 1)(x + 2) = 0), true for every x.
    const [only] = reader.terms;
    const product =
      leftTerms === 1 &&
      !right?.length &&
      only.factors.length >= 2 &&
      equation.length > 0 &&
      !parametric
        ? only.factors.map(numeric)
        : null;
    const value = at ?? firstValue(a);
    const [va, vb, vc] = [a, b, c].map((p) => valueAt(p, value));
    return {
      ok: true,
      a: va,
      b: vb,
      c: vc,
      ...(parametric ? { parameter: { name, a, b, c, value } } : {}),
      // A side alone is that side = 0, and the working names it an equation.
      shown: `${shownOf(text, tokens)}${right === null ? " = 0" : ""}`,
      worked: reader.worked,
      thousands: thousandsOf(text, tokens),
      ...(product ? { factors: product } : {}),
    };
  } catch (error) {
    if (error instanceof Refusal) return refused(error);
    throw error;
  }
}

/**
 * An inequality, left ≷ right, as (numerator)/(denominator) ≷ 0: the
 * numerator left − right·(denominator), the denominator the product of the
 * left side's, which is one fraction; and where the right side is 0 and
 * the left one term, the factors as typed. No parameter.
 * @param {Reader} reader @param {Bivariate} left @param {number} leftTerms @returns {Reading}
 */
function inequalityOf(reader, left, leftTerms) {
  const { tokens, text } = reader;
  const relation = /** @type {Extract<Token, { kind: "relation" }>} */ (tokens[reader.next]);
  reader.next += 1;
  const below = reader.denominators.splice(0);
  if (below.length && leftTerms !== 1) throw refusal("oneFraction", 0, relation.at);
  const right = sideOf(reader);
  if (reader.denominators.length) throw refusal("oneFraction", relation.end, text.length);
  const after = tokens[reader.next];
  if (after.kind === "relation" || after.kind === "equals")
    throw refusal("secondRelation", after.at, after.end);
  if (reader.parameter !== null) throw refusal("inequalityParameter", 0, text.length);
  const denominator = below.reduce((p, q) => times(p, q), constant(rational(1n)));
  const top = plus(left, negated(times(right, denominator)));
  if (Math.max(degree(top), degree(denominator)) > 4)
    throw refusal("inequalityDegree", 0, text.length);
  const typed = right.length === 0 && leftTerms === 1;
  return {
    ok: true,
    a: rational(0n),
    b: rational(0n),
    c: rational(0n),
    shown: shownOf(text, tokens),
    worked: reader.worked,
    thousands: thousandsOf(text, tokens),
    inequality: {
      relation: relation.relation,
      numerator: numeric(top),
      denominator: numeric(denominator),
      ...(typed
        ? { factors: { top: reader.terms[0].factors.map(numeric), bottom: below.map(numeric) } }
        : {}),
    },
  };
}

/**
 * Past degree two: the book's biquadratic (αx⁴ + βx² + γ = 0, y = x²) as
 * such, else the first term of that degree, which is there, since sums
 * cannot raise it.
 * @param {Bivariate} equation @param {Reader["terms"]} terms @param {string} text
 */
function refuseDegree(equation, terms, text) {
  const odd = [1, 3].some((k) => coefficient(equation, k).length > 0);
  if (degree(equation) === 4 && !odd) throw refusal("biquadratic", 0, text.length);
  if (degree(equation) <= 2) return;
  const term = terms.find((t) => t.degree >= degree(equation));
  throw refusal("degree", term?.at ?? 0, term?.end ?? text.length);
}

/** Each number with exactly three digits after its point or comma, said back as read. */
function thousandsOf(/** @type {string} */ text, /** @type {Token[]} */ tokens) {
  return tokens.flatMap((token) => {
    const typed = text.slice(token.at, token.end);
    return token.kind === "number" && /^[0-9]+[.,][0-9]{3}$/.test(typed)
      ? [
          `Το ${typed} διαβάζεται ${textOf(token.value).replace(".", ",")}: εδώ η τελεία και το κόμμα είναι υποδιαστολή, όχι χωριστικό των χιλιάδων.`,
        ]
      : [];
  });
}

/** @returns {Reading} */
const refused = (/** @type {Refusal} */ { message, at, end }) => ({ ok: false, message, at, end });

/** A reader at the start of a text's tokens. @returns {Reader} */
const readerOf = (/** @type {string} */ text, /** @type {Token[]} */ tokens) => ({
  text,
  tokens,
  next: 0,
  worked: false,
  terms: [],
  factors: [],
  depth: 0,
  parameter: null,
  fractions: tokens.some((token) => token.kind === "relation"),
  denominators: [],
});

/**
 * Two numbers given by their sum and product, «S = 5, P = 6» as the book
 * asks for them: the roots of x² − Sx + P = 0. Each a number, worked out as
 * a side with no x; null where the line is not of this form.
 * @returns {Reading | null}
 */
function sumAndProduct(/** @type {string} */ text) {
  // The two apart by «;», or by a comma before «P =»: 2,5 is a number.
  const found = /^(\s*S\s*=\s*)(.*?)(\s*(?:;|,(?=\s*P\s*=))\s*P\s*=\s*)(.*?)\s*$/i.exec(text);
  const roots = rootsForm.exec(text);
  if (!found && !roots) {
    if (/^\s*S\s*=/i.test(text)) throw refusal("sumProductForm", 0, text.length);
    if (/^\s*x\s*(?:₁|_?1)\s*=/i.test(text)) throw refusal("rootsForm", 0, text.length);
    return null;
  }
  const [, before, sumText, between, productText] = /** @type {RegExpExecArray} */ (found ?? roots);
  // Each value read as a side of its own; a refusal points into the line.
  const valueOf = (/** @type {string} */ part, /** @type {number} */ at) => {
    try {
      const tokens = tokensOf(part);
      const reader = readerOf(part, tokens);
      const side = sideOf(reader);
      const rest = tokens[reader.next];
      if (rest.kind === "equals") throw refusal("secondEquals", rest.at, rest.end);
      if (rest.kind !== "end") throw refusal("twoNumbers", rest.at, rest.end);
      if (degree(side) > 0 || parameterDegree(side) > 0)
        throw refusal("sumProductX", 0, part.length);
      return numeric(side)[0] ?? rational(0n);
    } catch (error) {
      if (error instanceof Refusal) [error.at, error.end] = [error.at + at, error.end + at];
      throw error;
    }
  };
  const first = valueOf(sumText, before.length);
  const second = valueOf(productText, before.length + sumText.length + between.length);
  // Two roots give their sum and product.
  const [s, p] = roots ? [add(first, second), mul(first, second)] : [first, second];
  return {
    ok: true,
    a: rational(1n),
    b: neg(s),
    c: p,
    shown: "x² − Sx + P = 0",
    worked: true,
    thousands: [],
    sumProduct: { s, p, ...(roots ? { roots: [first, second] } : {}) },
  };
}

/** «x₁ = 2, x₂ = 3»: the roots of the equation asked for, apart by «;» or a comma before x₂. */
const rootsForm =
  /^(\s*x\s*(?:₁|_?1)\s*=\s*)(.*?)(\s*(?:;|,(?=\s*x\s*(?:₂|_?2)\s*=))\s*x\s*(?:₂|_?2)\s*=\s*)(.*?)\s*$/i;

/**
 * @typedef {{ text: string, tokens: Token[], next: number, worked: boolean,
 *   terms: { at: number, end: number, degree: number, factors: Bivariate[] }[],
 *   factors: Bivariate[], depth: number, parameter: string | null,
 *   fractions: boolean, denominators: Bivariate[] }} Reader
 * worked: whether a parenthesis or a number's power was worked out; terms:
 * each term read, where it stands, its degree and its factors with x;
 * factors: those of the term being read; depth: how many parentheses are open;
 * parameter: the first parameter written, which the others must repeat;
 * fractions: whether x may stand in a denominator, as in an inequality's
 * (x² − 3x + 2)/(x − 3) ≥ 0; denominators: those read so
 */

/** A side: signed terms summed; what follows it is the caller's. @returns {Bivariate} */
function sideOf(/** @type {Reader} */ reader) {
  const sum = sumOf(reader);
  const token = reader.tokens[reader.next];
  if (token.kind === "close") throw refusal("unopened", token.at, token.end);
  return sum;
}

/** Signed terms, up to what is not a sign after a term. @returns {Bivariate} */
function sumOf(/** @type {Reader} */ reader) {
  /** @type {Bivariate} */
  let sum = [];
  let first = true;
  for (;;) {
    let negative = false;
    let signed = false;
    for (let token = reader.tokens[reader.next]; token.kind === "plus" || token.kind === "minus";) {
      // −− is a slip of the keys, not a plus: the book writes x − (−1).
      if (signed) throw refusal("twoSigns", reader.tokens[reader.next - 1].at, token.end);
      negative = token.kind === "minus";
      signed = true;
      reader.next += 1;
      token = reader.tokens[reader.next];
    }
    const token = reader.tokens[reader.next];
    if (!first && !signed) return sum;
    if (!startsFactor(token)) {
      const what = ["end", "equals", "relation", "close"].includes(token.kind);
      throw refusal(what ? "missingTerm" : "termStart", token.at, token.end);
    }
    const outer = reader.factors;
    reader.factors = [];
    const term = termOf(reader);
    const end = reader.tokens[reader.next - 1].end;
    if (reader.depth === 0) {
      reader.terms.push({ at: token.at, end, degree: degree(term), factors: reader.factors });
    }
    reader.factors = outer;
    sum = bounded(plus(sum, negative ? negated(term) : term), token.at, end);
    first = false;
  }
}

const startsFactor = (/** @type {Token} */ token) =>
  token.kind === "number" ||
  token.kind === "x" ||
  token.kind === "parameter" ||
  token.kind === "open";

/**
 * A term: factors multiplied, side by side or with ·, and divided by
 * factors without x. @returns {Bivariate}
 */
function termOf(/** @type {Reader} */ reader) {
  let last = reader.tokens[reader.next];
  let value = factorOf(reader);
  if (degree(value) > 0) reader.factors.push(value);
  for (;;) {
    const token = reader.tokens[reader.next];
    const operator = token.kind === "times" || token.kind === "over";
    if (operator && !startsFactor(reader.tokens[reader.next + 1])) {
      const operand = reader.tokens[reader.next + 1];
      throw refusal("noOperand", operand.at, Math.max(operand.end, operand.at + 1));
    }
    if (token.kind === "number" && !operator) {
      const what =
        last.kind === "number"
          ? "twoNumbers"
          : last.kind === "x"
            ? "numberAfterX"
            : "numberAfterClose";
      throw refusal(what, token.at, token.end);
    }
    if (!operator && token.kind !== "x" && token.kind !== "parameter" && token.kind !== "open")
      return value;
    if (operator) reader.next += 1;
    const first = reader.next;
    const start = reader.tokens[first];
    const factor = factorOf(reader);
    const end = reader.tokens[reader.next - 1].end;
    if (token.kind === "over") {
      if (degree(factor) > 0 && reader.fractions && reader.depth === 0) {
        reader.denominators.push(factor);
        last = reader.tokens[reader.next - 1];
        continue;
      }
      if (degree(factor) > 0) {
        const denominator = denominatorText(reader.text, reader.tokens.slice(first, reader.next));
        throw refusal("denominator", start.at, end, denominator);
      }
      if (degree(factor) < 0) throw refusal("divisionByZero", token.at, end);
      if (parameterDegree(factor) > 0) {
        const denominator = denominatorText(reader.text, reader.tokens.slice(first, reader.next));
        throw refusal("parameterDenominator", start.at, end, denominator);
      }
      value = bounded(times(value, constant(div(rational(1n), factor[0][0]))), start.at, end);
    } else {
      if (degree(factor) > 0) reader.factors.push(factor);
      if (sizeOf(value) + sizeOf(factor) > mostBits) throw refusal("bigPower", start.at, end);
      value = bounded(times(value, factor), start.at, end);
      if (Math.max(degree(value), parameterDegree(value)) > largestDegree)
        throw refusal("bigPower", start.at, end);
    }
    last = reader.tokens[reader.next - 1];
  }
}

/** A denominator as the condition on it names it: x − 1 ≠ 0 for (x − 1), x² ≠ 0 for x². */
function denominatorText(/** @type {string} */ text, /** @type {Token[]} */ tokens) {
  const [open, ...rest] = tokens;
  const bare = open.kind === "open" && rest.at(-1)?.kind === "close" ? rest.slice(0, -1) : tokens;
  return shownOf(text, bare);
}

/**
 * The parameter, where it is the one written first: an equation has one.
 * @param {Reader} reader @param {Extract<Token, { kind: "parameter" }>} token
 * @returns {Bivariate}
 */
function parameterOf(reader, token) {
  const first = reader.parameter;
  if (first === null) reader.parameter = token.name;
  else if (first !== token.name) throw refusal("twoParameters", token.at, token.end, first);
  return parameter();
}

/** A number, x or an expression in parentheses, to its powers. @returns {Bivariate} */
function factorOf(/** @type {Reader} */ reader) {
  const token = reader.tokens[reader.next];
  reader.next += 1;
  /** @type {Bivariate} */
  let value;
  if (token.kind === "number") value = constant(token.value);
  else if (token.kind === "x") value = unknown();
  else if (token.kind === "parameter") value = parameterOf(reader, token);
  else {
    reader.depth += 1;
    value = sumOf(reader);
    reader.depth -= 1;
    const close = reader.tokens[reader.next];
    if (
      close.kind !== "close" ||
      close.bracket !== /** @type {{ bracket: number }} */ (token).bracket
    ) {
      throw refusal("unclosed", token.at, token.end);
    }
    reader.next += 1;
    reader.worked = true;
  }
  for (
    let next = reader.tokens[reader.next];
    next.kind === "power";
    next = reader.tokens[reader.next]
  ) {
    // 2^3^2 is 2⁹ in the book and (2³)² = 64 in one pass, and it shows as 2³²: neither is taken.
    const previous = reader.tokens[reader.next - 1];
    if (previous.kind === "power") throw refusal("twoPowers", previous.at, next.end);
    value = raised(value, next.value, token, next);
    if (token.kind !== "x") reader.worked = true;
    reader.next += 1;
  }
  return value;
}

/** `value`, the factor that starts at `token`, to the power in `exponent`. */
function raised(
  /** @type {Bivariate} */ value,
  /** @type {number} */ n,
  /** @type {Token} */ token,
  /** @type {Token} */ exponent,
) {
  if (value.length === 0 && n === 0) throw refusal("zeroToZero", token.at, exponent.end);
  // Estimated before the work: a power's numbers are n times as long; and
  // with x and λ both, it has about as many terms as its degrees' product.
  const most = Math.max(degree(value), parameterDegree(value));
  const tooLarge = most > 0 ? most * n > largestDegree : n > largestPower;
  const terms =
    parameterDegree(value) > 0 ? (degree(value) * n + 1) * (parameterDegree(value) * n + 1) : 1;
  const each = sizeOf(value) / Math.max(1, numbersOf(value).length);
  if (tooLarge || sizeOf(value) * n > mostBits || each * n * terms > mostBits)
    throw refusal("bigPower", token.at, exponent.end);
  if (n === 0) return constant(rational(1n));
  // Each product measured as it is made: a sum's power grows past the estimate.
  return powerBy(
    (p, q) => bounded(times(p, q), token.at, exponent.end),
    constant(rational(1n)),
    value,
    n,
  );
}

/** The bits of all of a polynomial's numbers together, roughly (hex digits). */
const sizeOf = (/** @type {Bivariate} */ p) =>
  numbersOf(p).reduce(
    (bits, x) => bits + 4 * ((x.n < 0n ? -x.n : x.n).toString(16).length + x.d.toString(16).length),
    0,
  );

/**
 * `p`, or the refusal of what built it where its numbers have grown past
 * what is worked out here (sums of fractions with ever larger denominators).
 */
function bounded(/** @type {Bivariate} */ p, /** @type {number} */ at, /** @type {number} */ end) {
  if (sizeOf(p) > mostBits) throw refusal("bigPower", at, end);
  return p;
}

/**
 * The equation as typed, in the book's signs: x², − for every minus, · for
 * a product written out, the decimal comma, spaces around + − and =.
 */
function shownOf(/** @type {string} */ text, /** @type {Token[]} */ tokens) {
  let shown = "";
  /** @type {Token | null} */
  let previous = null;
  for (const token of tokens) {
    const binary =
      previous !== null &&
      !["plus", "minus", "equals", "relation", "open", "times", "over"].includes(previous.kind);
    if (token.kind === "number") shown += text.slice(token.at, token.end).replace(".", ",");
    else if (token.kind === "x") shown += "x";
    else if (token.kind === "parameter") shown += token.name;
    else if (token.kind === "power") {
      shown += superscriptOf(String(token.value));
    } else if (token.kind === "open") shown += opening[token.bracket];
    else if (token.kind === "close") shown += closing[token.bracket];
    else if (token.kind === "times") shown += "·";
    else if (token.kind === "over") shown += "/";
    else if (token.kind === "plus") shown += binary ? " + " : "+";
    else if (token.kind === "minus") shown += binary ? " − " : "−";
    else if (token.kind === "equals") shown += " = ";
    else if (token.kind === "relation") shown += ` ${token.relation} `;
    previous = token;
  }
  return shown;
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

/**
 * Three coefficients as the program reads them (the sliders' lines) as an
 * equation the line reads back to the same numbers, in the book's form:
 * "1", "-5", "6" as x² − 5x + 6 = 0, "0.5", "0", "-1e-3" as 0,5x² − 0,001 = 0;
 * null where one is not a finite decimal of reach.
 */
export function equationTextOf(/** @type {string[]} */ lines) {
  const values = lines.map(exactDecimal);
  if (values.some((x) => x === null || x === "too big")) return null;
  let text = "";
  /** @type {Rational[]} */ (values).forEach((x, k) => {
    if (x.n === 0n) return;
    const magnitude = textOf({ n: x.n < 0n ? -x.n : x.n, d: x.d }).replace(".", ",");
    const unit = k < 2 && magnitude === "1";
    const term = `${unit ? "" : magnitude}${["x²", "x", ""][k]}`;
    text += text === "" ? `${x.n < 0n ? "−" : ""}${term}` : ` ${x.n < 0n ? "−" : "+"} ${term}`;
  });
  return `${text || "0"} = 0`;
}
