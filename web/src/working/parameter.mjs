// @ts-check
// The discussion («διερεύνηση») of an equation with a parameter λ, as the
// book writes it: the coefficients as polynomials in λ; first α(λ) = 0,
// where the equation is of the first degree, solved for each such λ; then
// Δ(λ) worked out, simplified and factored, its sign table in λ, and the
// answer by intervals of λ, gathered in a table. Every value is exact: the
// polynomials' roots are parameter-roots.mjs's.
import { div, gcd, isZero, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { constant, degree, negated, plus, times, valueAt } from "../equation/polynomial.mjs";
import { frac, i, linearText, minus, n, o, row, sup, words } from "./formula.mjs";
import { numberOf, sentenceText, surdOf } from "./numbers.mjs";
import { compareSurds as compare } from "../exact/surds.mjs";
import { rootsAndSigns, valueAtSurd } from "./parameter-roots.mjs";
import { solutionRuns, unionOf } from "./signs.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {import("../exact/rational.mjs").Surd} Surd */
/** @typedef {import("../equation/polynomial.mjs").Polynomial} Polynomial */
/** @typedef {import("../equation/equation.mjs").Parameter} Parameter */
/** @typedef {import("./formula.mjs").Formula} Formula */
/** @typedef {import("./steps.mjs").Step} Step */
/** @typedef {import("./parameter-roots.mjs").Root} Root */

const zero = rational(0n);

/** The signed terms of a polynomial in λ, highest power first. */
function termsOf(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  /** @type {{ negative: boolean, body: Formula }[]} */
  const terms = [];
  for (let k = p.length - 1; k >= 0; k -= 1) {
    if (isZero(p[k])) continue;
    const magnitude = sign(p[k]) < 0 ? neg(p[k]) : p[k];
    const power = k === 1 ? i(name) : sup(i(name), n(String(k)));
    const unit = magnitude.n === 1n && magnitude.d === 1n;
    const body = k === 0 ? numberOf(magnitude) : unit ? power : row(numberOf(magnitude), power);
    terms.push({ negative: sign(p[k]) < 0, body });
  }
  return terms;
}

/** Signed terms in a row: the first with its minus alone. @returns {Formula[]} */
const signed = (/** @type {{ negative: boolean, body: Formula }[]} */ terms, first = true) =>
  terms.flatMap(({ negative, body }, at) =>
    at === 0 && first ? (negative ? [o(minus), body] : [body]) : [o(negative ? minus : "+"), body],
  );

/** A polynomial in λ as the book writes it: λ² + λ − 1, −2λ, 0. @returns {Formula} */
export function polynomialFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  return terms.length ? row(...signed(terms)) : n("0");
}

/** In parentheses where it is a sum: (λ − 1), and 2λ as it is. */
function grouped(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  if (terms.length === 1 && !terms[0].negative) return terms[0].body;
  return row(o("("), polynomialFormula(p, name), o(")"));
}

/**
 * The equation with its coefficients in λ: (λ − 1)x² − 2λx + λ + 2 = 0.
 * A sum before a power of x is in parentheses, a single term merges its
 * sign, and the constant term is written out.
 */
export function parameterEquation(/** @type {Parameter} */ { name, a, b, c }) {
  /** @type {Formula[]} */
  const parts = [];
  for (const [p, power] of /** @type {[Polynomial, Formula | null][]} */ ([
    [a, sup(i("x"), n("2"))],
    [b, i("x")],
    [c, null],
  ])) {
    const terms = termsOf(p, name);
    if (terms.length === 0) continue;
    const first = parts.length === 0;
    if (power === null) parts.push(...signed(terms, first));
    else if (terms.length > 1) {
      // −(λ + 1)x where every term is negative, and 2(λ − 1)x with the
      // integers' common factor before the parenthesis, as the book writes it.
      const negative = terms.every((term) => term.negative);
      const common = commonFactor(p);
      const inside = polynomialFormula(
        p.map((x) => div(negative ? neg(x) : x, rational(common))),
        name,
      );
      const sign = negative ? [o(minus)] : first ? [] : [o("+")];
      const factor = common > 1n ? [n(String(common))] : [];
      parts.push(...sign, row(...factor, o("("), inside, o(")"), power));
    } else {
      const [{ negative, body }] = terms;
      const unit = body.t === "n" && body.v === "1";
      const term = unit ? power : row(body, power);
      parts.push(...(first ? (negative ? [o(minus)] : []) : [o(negative ? minus : "+")]), term);
    }
  }
  return row(...(parts.length ? parts : [n("0")]), o("="), n("0"));
}

/** The greatest common divisor of a polynomial's integer coefficients; 1 where one is a fraction. */
function commonFactor(/** @type {Polynomial} */ p) {
  if (p.some((x) => x.d !== 1n)) return 1n;
  return p.reduce((g, x) => gcd(g, x.n < 0n ? -x.n : x.n), 0n);
}

/** α = λ − 1, β = −2λ, γ = λ + 2. */
const coefficientsFormula = (/** @type {Parameter} */ { name, a, b, c }) =>
  row(
    ...[
      ["α", a],
      ["β", b],
      ["γ", c],
    ].flatMap(([letter, p], at) => [
      ...(at ? [o(",")] : []),
      i(/** @type {string} */ (letter)),
      o("="),
      polynomialFormula(/** @type {Polynomial} */ (p), name),
    ]),
  );

/** A root as a value: 1, −2/3, (1 + √5)/2; `inPair` as an interval's end writes it. */
export const rootFormula = (/** @type {Surd} */ { p, q, r }, inPair = false) =>
  surdOf(p, q, r, false, false, inPair);

/** λ = 1, or λ = 1 ή λ = 2. @returns {Formula[]} */
const valuesFormula = (/** @type {Root[]} */ roots, /** @type {string} */ name) =>
  roots.flatMap((root, at) => [
    ...(at ? [words("ή")] : []),
    i(name),
    o("="),
    rootFormula(root.value),
  ]);

/** p², as substituted into β²: λ², (2λ)², (−2λ)², (λ + 1)², 5², (−5)². */
function squaredFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const terms = termsOf(p, name);
  const bare = terms.length === 1 && !terms[0].negative;
  const plain = bare && (terms[0].body.t === "n" || terms[0].body.t === "i");
  return sup(plain ? terms[0].body : row(o("("), polynomialFormula(p, name), o(")")), n("2"));
}

/** 4αγ, as substituted: 4(λ − 1)(λ + 2), 4λ·10, 4·(−2)λ. @returns {Formula[]} */
function fourAlphaGamma(
  /** @type {Polynomial} */ a,
  /** @type {Polynomial} */ c,
  /** @type {string} */ name,
) {
  /** @type {Formula[]} */
  const parts = [n("4")];
  for (const p of [a, c]) {
    const terms = termsOf(p, name);
    const single = terms.length === 1 && !terms[0].negative;
    // A number after a number needs the dot; λ and a parenthesis stand beside it.
    const afterFour = parts.length === 1;
    if (single && terms[0].body.t === "i" && afterFour) parts.push(terms[0].body);
    else if (single) parts.push(o("·"), terms[0].body);
    else if (terms.length === 0) parts.push(o("·"), n("0"));
    else {
      // After a number of α's, the dot: 4·2·(λ + 1).
      const afterNumber = !afterFour && parts[parts.length - 1].t === "n";
      parts.push(...(afterNumber ? [o("·")] : []), row(o("("), polynomialFormula(p, name), o(")")));
    }
  }
  return parts;
}

/**
 * Δ worked out: substituted, the products expanded, gathered, and factored
 * where its roots are rational: Δ = (−2λ)² − 4(λ − 1)(λ + 2) = 4λ² −
 * 4(λ² + λ − 2) = −4λ + 8 = −4(λ − 2).
 * @param {Parameter} e @param {Polynomial} d @returns {Formula}
 */
function discriminantChain({ name, a, b, c }, d) {
  const product = times(a, c);
  /** @type {Formula[][]} */
  const sides = [
    [sup(i("β"), n("2")), o(minus), n("4"), i("α"), i("γ")],
    [squaredFormula(b, name), o(minus), ...fourAlphaGamma(a, c, name)],
  ];
  // β² expanded, less 4 times αγ expanded, where αγ is a sum.
  if (termsOf(product, name).length > 1) {
    const square = termsOf(times(b, b), name);
    const less = row(o("("), polynomialFormula(product, name), o(")"));
    sides.push([...(square.length ? signed(square) : []), o(minus), n("4"), less]);
  }
  sides.push([polynomialFormula(d, name)]);
  const factored = factoredFormula(d, name);
  if (factored !== null) sides.push([factored]);
  // Each side once: a step that changes nothing is not written.
  const texts = new Set();
  const kept = sides.filter((side) => {
    const text = linearText(row(...side));
    if (texts.has(text)) return false;
    texts.add(text);
    return true;
  });
  return row(i("Δ"), ...kept.flatMap((side) => [o("="), ...side]));
}

/**
 * A polynomial of degree two at least whose real roots are all rational,
 * as a product of factors with integer coefficients: −4(λ − 2),
 * −(λ + 2)(3λ − 2), (λ − 1)²; null where it does not factor so, or where
 * the product is the polynomial as written.
 */
export function factoredFormula(/** @type {Polynomial} */ p, /** @type {string} */ name) {
  const found = rootsAndSigns(p);
  // Of the first degree, its root is read off as it stands.
  if (found === null || degree(p) < 2) return null;
  const count = found.roots.reduce((sum, root) => sum + root.multiplicity, 0);
  if (count !== degree(p) || found.roots.some((root) => !isZero(root.value.q))) return null;
  // The root p/q as the factor qλ − p; what is left of the leading coefficient before them.
  let lead = found.lead;
  const factors = found.roots.map(({ value, multiplicity }) => {
    const { n: top, d: bottom } = value.p;
    lead = div(lead, rational(bottom ** BigInt(multiplicity)));
    return { factor: polynomialFormula([rational(-top), rational(bottom)], name), multiplicity };
  });
  /** @type {Formula[]} */
  const parts = [];
  if (lead.n === -1n && lead.d === 1n) parts.push(o(minus));
  else if (lead.n !== 1n || lead.d !== 1n) parts.push(numberOf(lead));
  const lone = factors.length === 1 && factors[0].multiplicity === 1 && parts.length === 0;
  for (const { factor, multiplicity } of factors) {
    const bare = factor.t === "row" && factor.c.length === 1;
    const bracketed = lone || bare ? factor : row(o("("), factor, o(")"));
    parts.push(multiplicity > 1 ? sup(bracketed, n(String(multiplicity))) : bracketed);
  }
  const formula = row(...parts);
  return linearText(formula) === linearText(polynomialFormula(p, name)) ? null : formula;
}

// ---- Values at a root, which may hold a square root ----

/** −β/(2α) at a root λ₀ of Δ, the double root there, as a surd in √r. @returns {Surd} */
function doubleRootAt(/** @type {Parameter} */ { a, b }, /** @type {Surd} */ at) {
  const top = valueAtSurd(b, at);
  const bottom = valueAtSurd(a, at);
  // −(P + Q√r)/(2(S + T√r)), times the conjugate S − T√r over and under.
  const norm = mul(
    rational(2n),
    sub(mul(bottom.p, bottom.p), mul(mul(bottom.q, bottom.q), rational(at.r))),
  );
  const p = div(neg(sub(mul(top.p, bottom.p), mul(mul(top.q, bottom.q), rational(at.r)))), norm);
  const q = div(neg(sub(mul(top.q, bottom.p), mul(top.p, bottom.q))), norm);
  return { p, q, r: isZero(q) ? 1n : at.r };
}

// ---- Signs and sets of λ ----

/** @typedef {import("./signs.mjs").Signs} Signs */

/** The sign table's line: the roots and the signs between them. @returns {Signs} */
function tableSigns(/** @type {import("./parameter-roots.mjs").RootsAndSigns} */ found) {
  return {
    points: found.roots.map((root) => rootFormula(root.value)),
    pairs: found.roots.map((root) => rootFormula(root.value, true)),
    signs: found.signs.map((s) => (s > 0 ? "+" : minus)),
  };
}

/**
 * Δ's sign with the values of λ where α = 0 marked on the line too, each a
 * point that no strict inequality holds at: the line the answer is read
 * from, where those λ are left out.
 * @param {import("./parameter-roots.mjs").RootsAndSigns} found Δ's roots and signs
 * @param {Root[]} excluded α's roots, rational
 * @returns {Signs}
 */
function answerLine(found, excluded) {
  const roots = [...found.roots];
  /** @type {(1 | -1)[]} */
  const signs = [...found.signs];
  for (const root of excluded) {
    // Where it falls among Δ's roots, and whether it is one of them.
    const after = roots.findIndex((other) => compare(other.value, root.value) >= 0);
    const at = after < 0 ? roots.length : after;
    if (at < roots.length && compare(roots[at].value, root.value) === 0) continue;
    roots.splice(at, 0, root);
    signs.splice(at, 0, signs[at]);
  }
  return tableSigns({ roots, signs, lead: found.lead });
}

/**
 * The λ of a run of the line as the book writes a set: λ ∈ ℝ, λ ≠ 1,
 * λ = 2, λ ∈ (−∞, 1) ∪ (1, 2); null where there are none.
 * @param {Signs} line @param {import("./signs.mjs").Relation} relation @param {string} name
 * @returns {Formula | null}
 */
function setOf(line, relation, name) {
  return setFormula(line, solutionRuns(line, relation), name);
}

/**
 * Runs of the line as the book writes a set of λ; null where there are none.
 * @param {Signs} line @param {ReturnType<typeof solutionRuns>} runs @param {string} name
 * @returns {Formula | null}
 */
export function setFormula(line, runs, name) {
  const { points } = line;
  if (runs.length === 0) return null;
  if (runs.length === 1 && runs[0].from === -1 && runs[0].to === points.length)
    return row(i(name), o("∈"), i("ℝ"));
  const open = runs.every((r) => !r.fromClosed && !r.toClosed && r.from !== r.to);
  const gaps = runs.length === points.length + 1 && open;
  if (gaps && points.length === 1) return row(i(name), o("≠"), points[0]);
  if (gaps) {
    const each = line.pairs.flatMap((point, at) => (at ? [o(","), point] : [point]));
    return row(i(name), o("∈"), i("ℝ"), o(minus), o("{"), ...each, o("}"));
  }
  return row(i(name), o("∈"), ...unionOf(line, runs));
}

// ---- The steps ----

/** The sentence past what the discussion takes: nothing is marked as solved. @returns {Step} */
export const beyond = (/** @type {string} */ what, /** @type {string} */ name) => ({
  text: `Η διερεύνηση εδώ δεν γίνεται: ${what} ως προς ${name} δεν είναι βαθμού 2 το πολύ, ούτε γράφεται ως γινόμενο τέτοιων παραγόντων με ρητές ρίζες.`,
  formulas: [],
});

/** The equation at a root λ₀ of α, of the first degree: solved. @returns {Formula} */
function linearAt(/** @type {Parameter} */ { name, b, c }, /** @type {Rational} */ at) {
  const [b0, c0] = [valueAt(b, at), valueAt(c, at)];
  const given = row(words("για"), i(name), o("="), numberOf(at), o(":"));
  if (!isZero(b0)) {
    const equation = polynomialFormula(c0.n === 0n ? [zero, b0] : [c0, b0], "x");
    return row(given, equation, o("="), n("0"), o("⇔"), i("x"), o("="), numberOf(div(neg(c0), b0)));
  }
  const told = isZero(c0) ? "ταυτότητα" : "αδύνατη";
  return row(given, n("0"), i("x"), o("="), numberOf(neg(c0)), o(","), words(told));
}

/** What the equation is at a root of α, in the cases table's words. */
function linearCase(/** @type {Parameter} */ { b, c }, /** @type {Rational} */ at) {
  const [b0, c0] = [valueAt(b, at), valueAt(c, at)];
  if (isZero(b0)) return isZero(c0) ? "ταυτότητα: αληθεύει για κάθε x" : "αδύνατη";
  return `πρώτου βαθμού, με ρίζα x = ${sentenceText(numberOf(div(neg(c0), b0)))}`;
}

/**
 * α(λ) = 0: where the equation is of the first degree, each such λ solved;
 * null where α has no root. α's roots are rational, or the discussion stops.
 * @param {Parameter} e @param {Root[]} roots @returns {Step}
 */
function alphaZero(e, roots) {
  const { name, a } = e;
  const bare = degree(a) === 1 && a[1].n === a[1].d && isZero(a[0]);
  const solving = row(
    i("α"),
    o("="),
    n("0"),
    o("⇔"),
    ...(bare ? [] : [polynomialFormula(a, name), o("="), n("0"), o("⇔")]),
    ...valuesFormula(roots, name),
  );
  return {
    text: `Αν α = 0, η εξίσωση δεν είναι δευτεροβάθμια· λύνουμε την α = 0 και την εξίσωση που προκύπτει για κάθε τέτοιο ${name}:`,
    formulas: [solving, ...roots.map((root) => linearAt(e, root.value.p))],
  };
}

/**
 * The sign of Δ(λ) as a table, with the rule it follows in the book's words.
 * @param {Polynomial} d @param {import("./parameter-roots.mjs").RootsAndSigns} found @param {string} name
 * @returns {Step}
 */
function discriminantSigns(d, found, name) {
  const roots = found.roots.map((root) => sentenceText(rootFormula(root.value)));
  const lead = sentenceText(numberOf(found.lead));
  if (degree(d) === 0) {
    const told = found.signs[0] > 0 ? "θετική" : "αρνητική";
    return { text: `Η Δ = ${lead} είναι ${told} για κάθε ${name}.`, formulas: [] };
  }
  const rule =
    degree(d) === 1
      ? `Η Δ είναι πρώτου βαθμού ως προς ${name} και μηδενίζεται για ${name} = ${roots[0]}:`
      : found.roots.length === 0
        ? `Η Δ είναι τριώνυμο ως προς ${name} με αρνητική διακρίνουσα: είναι ομόσημη του ${lead}, του συντελεστή του ${name}², για κάθε ${name} ∈ ℝ:`
        : found.roots.length === 1 && degree(d) === 2
          ? `Η Δ είναι τριώνυμο ως προς ${name} με διπλή ρίζα ${name} = ${roots[0]}: είναι ομόσημη του ${lead}, του συντελεστή του ${name}², για κάθε ${name} ≠ ${roots[0]}:`
          : degree(d) === 2
            ? `Η Δ είναι τριώνυμο ως προς ${name} με ρίζες ${roots.join(" και ")}: είναι ομόσημη του ${lead}, του συντελεστή του ${name}², εκτός των ριζών και ετερόσημη μεταξύ τους:`
            : `Το πρόσημο της Δ ως προς ${name}, από τους παράγοντές της:`;
  return {
    text: rule,
    formulas: [],
    table: { signs: tableSigns(found), variable: name, expression: "Δ" },
  };
}

/**
 * The cases gathered: the λ where α = 0, then Δ > 0, Δ = 0 and Δ < 0, each
 * with what the equation has there; and the double roots, worked out.
 * @param {Parameter} e
 * @param {import("./parameter-roots.mjs").RootsAndSigns} found Δ's roots and signs
 * @param {Root[]} excluded α's roots
 * @returns {Step[]}
 */
function answer(e, found, excluded) {
  const { name } = e;
  const line = answerLine(found, excluded);
  /** @type {(Formula | string)[][]} */
  const rows = alphaRows(e, excluded);
  const more = setOf(line, ">", name);
  if (more) rows.push([more, row(i("Δ"), o(">"), n("0")), "δύο ρίζες πραγματικές και άνισες"]);
  const doubles = found.roots.filter(
    (root) => !excluded.some((x) => compare(x.value, root.value) === 0),
  );
  const doubleRoots = doubles.map((root) => ({ at: root.value, x: doubleRootAt(e, root.value) }));
  for (const { at, x } of doubleRoots) {
    rows.push([
      row(i(name), o("="), rootFormula(at)),
      row(i("Δ"), o("="), n("0")),
      `διπλή ρίζα x = ${sentenceText(rootFormula(x))}`,
    ]);
  }
  const less = setOf(line, "<", name);
  if (less) rows.push([less, row(i("Δ"), o("<"), n("0")), "αδύνατη στο ℝ"]);
  /** @type {Step[]} */
  const steps = [];
  if (doubleRoots.length) {
    const where = doubleRoots.map(({ at }) => `${name} = ${sentenceText(rootFormula(at))}`);
    steps.push({
      text: `Για Δ = 0, δηλαδή για ${where.join(" ή ")}, η εξίσωση έχει διπλή ρίζα, την x = −β/(2α):`,
      formulas: doubleRoots.map(({ at, x }) =>
        row(words("για"), i(name), o("="), rootFormula(at), o(":"), i("x"), o("="), rootFormula(x)),
      ),
    });
  }
  steps.push(conclusion(name, rows));
  return steps;
}

/** Δ = β² − 4αγ, a polynomial in λ. */
export const discriminantOf = (
  /** @type {{ a: Polynomial, b: Polynomial, c: Polynomial }} */ { a, b, c },
) => plus(times(b, b), negated(times(times(constant(rational(4n)), a), c)));

/**
 * The discussion, step by step; it stops with one sentence where a
 * polynomial it signs is past what it takes.
 * @param {Parameter} e @returns {Step[]}
 */
export function parameterSteps(e) {
  const { name, a } = e;
  /** @type {Step[]} */
  const steps = [
    {
      text: `Η εξίσωση έχει την παράμετρο ${name}: οι συντελεστές της, στη μορφή αx² + βx + γ = 0, εξαρτώνται από το ${name}:`,
      formulas: [parameterEquation(e), coefficientsFormula(e)],
    },
  ];
  if (degree(a) < 0) {
    steps.push({
      text: `Αφού α = 0 για κάθε ${name}, η εξίσωση δεν είναι δευτεροβάθμια για καμία τιμή του ${name}.`,
      formulas: [],
    });
    return steps;
  }
  const alpha = rootsAndSigns(a);
  if (alpha === null || alpha.roots.some((root) => !isZero(root.value.q)))
    return [...steps, beyond("ο συντελεστής α", name)];
  const excluded = alpha.roots;
  if (degree(a) === 0) {
    steps.push({
      text: `Αφού α = ${sentenceText(numberOf(a[0]))} ≠ 0, η εξίσωση είναι δευτεροβάθμια για κάθε ${name} ∈ ℝ.`,
      formulas: [],
    });
  } else if (excluded.length === 0) {
    steps.push({
      text: `Αφού α = ${sentenceText(polynomialFormula(a, name))} ≠ 0 για κάθε ${name} ∈ ℝ, η εξίσωση είναι δευτεροβάθμια για κάθε ${name}.`,
      formulas: [],
    });
  } else steps.push(alphaZero(e, excluded));
  const d = discriminantOf(e);
  const where = excluded.length
    ? `Για α ≠ 0, δηλαδή ${excluded.map((root) => `${name} ≠ ${sentenceText(rootFormula(root.value))}`).join(" και ")}, η εξίσωση είναι δευτεροβάθμια, με διακρίνουσα:`
    : "Η διακρίνουσα:";
  steps.push({ text: where, formulas: [discriminantChain(e, d)] });
  if (degree(d) < 0) return [...steps, ...alwaysDouble(e, excluded)];
  const found = rootsAndSigns(d);
  if (found === null) return [...steps, beyond("η διακρίνουσα Δ", name)];
  return [...steps, discriminantSigns(d, found, name), ...answer(e, found, excluded)];
}

/**
 * Δ = 0 for every λ: a double root wherever α ≠ 0, −β/(2α) as a function
 * of λ. @param {Parameter} e @param {Root[]} excluded @returns {Step[]}
 */
function alwaysDouble(e, excluded) {
  const { name, a, b } = e;
  const half = (/** @type {Rational} */ x) => div(x, mul(rational(2n), a[0]));
  const root =
    degree(a) === 0
      ? polynomialFormula(negated(b).map(half), name)
      : frac(polynomialFormula(negated(b), name), row(n("2"), grouped(a, name)));
  const set = excluded.length
    ? excluded.map((r) => `${name} ≠ ${sentenceText(rootFormula(r.value))}`).join(" και ")
    : `κάθε ${name} ∈ ℝ`;
  const ends = excluded.flatMap((r, at) => [...(at ? [o(",")] : []), rootFormula(r.value, true)]);
  const every = excluded.length
    ? row(i(name), o("∈"), i("ℝ"), o(minus), o("{"), ...ends, o("}"))
    : row(i(name), o("∈"), i("ℝ"));
  const rows = [
    ...alphaRows(e, excluded),
    [every, row(i("Δ"), o("="), n("0")), `διπλή ρίζα x = ${sentenceText(root)}`],
  ];
  const formula = frac(row(o(minus), i("β")), row(n("2"), i("α")));
  return [
    {
      text: `Αφού Δ = 0 για κάθε ${name}, η εξίσωση έχει για ${set} διπλή ρίζα:`,
      formulas: [row(i("x"), o("="), formula, o("="), root)],
    },
    conclusion(name, rows),
  ];
}

/** The rows of the λ where α = 0. @returns {(Formula | string)[][]} */
const alphaRows = (/** @type {Parameter} */ e, /** @type {Root[]} */ excluded) =>
  excluded.map((root) => [
    row(i(e.name), o("="), rootFormula(root.value)),
    row(i("α"), o("="), n("0")),
    linearCase(e, root.value.p),
  ]);

/**
 * The table that gathers the cases: the values of λ, and beside them the
 * condition and what the equation has, which wrap on a narrow screen.
 * @returns {Step}
 */
const conclusion = (/** @type {string} */ name, /** @type {(Formula | string)[][]} */ rows) => ({
  text: `Συμπέρασμα: η εξίσωση, για τις τιμές του ${name}:`,
  formulas: [],
  cases: {
    head: [`Τιμές του ${name}`, "Η εξίσωση"],
    rows: rows.map(([values, condition, words]) => [values, [condition, `: ${words}`]]),
  },
});

/**
 * The rational values of the parameter where the discussion's cases change:
 * where α = 0 and where Δ = 0, in increasing order; none past what the
 * discussion takes.
 * @param {Parameter} e @returns {Rational[]}
 */
export function boundaryValues({ a, b, c }) {
  const alpha = degree(a) > 0 ? rootsAndSigns(a) : null;
  const d = discriminantOf({ a, b, c });
  const delta = degree(d) > 0 ? rootsAndSigns(d) : null;
  const roots = [...(alpha?.roots ?? []), ...(delta?.roots ?? [])]
    .filter((root) => isZero(root.value.q))
    .map((root) => root.value.p);
  return roots
    .sort((x, y) => sign(sub(x, y)))
    .filter((x, at, all) => at === 0 || !isZero(sub(x, all[at - 1])));
}
