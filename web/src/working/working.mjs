// @ts-check
// «Η λύση βήμα βήμα»: the working a student writes out, exactly. The
// coefficients are decimals as the program's reader saw them, so exact
// rationals; Δ, its square root and the roots follow in exact arithmetic
// (exact.mjs), and each value the program printed is held to the double
// nearest the exact one, with a sentence where they differ.
//
// `workingOf` builds the working as data (pure, tested under node and in
// the page); `renderWorking` writes it as MathML.
import {
  absolute,
  add,
  div,
  exactDecimal,
  exactDecimalOfDouble,
  gcd,
  isZero,
  mostDigits,
  mul,
  nearestDouble,
  neg,
  rational,
  rationalOfDouble,
  sign,
  sqrtRational,
  sub,
} from "../exact/exact.mjs";
import { Case } from "../values/values.mjs";

/**
 * A formula as a tree: a number, an identifier or an operator as text; a
 * row, a fraction, a square root or a power of its parts.
 * @typedef {{ t: "n" | "i" | "o", v: string } | { t: "row" | "frac" | "sqrt" | "sup" | "sub", c: Formula[] }} Formula
 */
/** @typedef {{ text: string, formulas: Formula[] }} Step  a sentence, and the formulas it introduces */

/** @returns {Formula} */
const leaf = (/** @type {"n" | "i" | "o"} */ t, /** @type {string} */ v) => ({ t, v });
/** @returns {Formula} */
const node = (
  /** @type {"row" | "frac" | "sqrt" | "sup" | "sub"} */ t,
  /** @type {Formula[]} */ c,
) => ({
  t,
  c,
});
const n = (/** @type {string} */ v) => leaf("n", v);
const i = (/** @type {string} */ v) => leaf("i", v);
const o = (/** @type {string} */ v) => leaf("o", v);
const row = (/** @type {Formula[]} */ ...c) => node("row", c);
const frac = (/** @type {Formula} */ a, /** @type {Formula} */ b) => node("frac", [a, b]);
const sqrt = (/** @type {Formula} */ a) => node("sqrt", [a]);
const sup = (/** @type {Formula} */ a, /** @type {Formula} */ b) => node("sup", [a, b]);
const subscript = (/** @type {Formula} */ a, /** @type {Formula} */ b) => node("sub", [a, b]);
const minus = "−";

// ---- Numbers as formulas ----

/** A decimal as typed ("-0.3"), its minus the typeset one. */
function asTyped(/** @type {string} */ text) {
  const plain = text.replace(/^\+/, "");
  return plain.startsWith("-") ? row(o(minus), n(plain.slice(1))) : n(plain);
}

const isNegativeText = (/** @type {string} */ text) => text.startsWith("-");
/** A typed number as a factor: in parentheses when negative, as students write (−3)². */
const factor = (/** @type {string} */ text) =>
  isNegativeText(text) ? row(o("("), asTyped(text), o(")")) : asTyped(text);

/** The decimal text of a rational with a terminating expansion of at most 20 places, else null. */
export function decimalText(/** @type {import("../exact/exact.mjs").Rational} */ x) {
  let d = x.d;
  let twos = 0;
  let fives = 0;
  while (d % 2n === 0n) [d, twos] = [d / 2n, twos + 1];
  while (d % 5n === 0n) [d, fives] = [d / 5n, fives + 1];
  if (d !== 1n) return null;
  const places = Math.max(twos, fives);
  if (places > 20) return null;
  const scaled = (x.n < 0n ? -x.n : x.n) * (10n ** BigInt(places) / x.d);
  const digits = scaled.toString().padStart(places + 1, "0");
  const whole = digits.slice(0, digits.length - places);
  const fraction = digits.slice(digits.length - places);
  return `${x.n < 0n ? "-" : ""}${whole}${fraction ? `.${fraction}` : ""}`;
}

/** A rational: an integer, a decimal when `decimal` and it terminates, else a fraction. */
function numberOf(/** @type {import("../exact/exact.mjs").Rational} */ x, decimal = false) {
  const magnitude = x.n < 0n ? -x.n : x.n;
  const decimalForm = decimal && x.d !== 1n ? decimalText({ n: magnitude, d: x.d }) : null;
  let body;
  if (x.d === 1n) body = n(magnitude.toString());
  else if (decimalForm !== null) body = n(decimalForm);
  else body = frac(n(magnitude.toString()), n(x.d.toString()));
  return x.n < 0n ? row(o(minus), body) : body;
}

/**
 * p + q·√r · (i when imaginary), written as a student would: (P + Q√r)/S
 * over one denominator, √r alone when its factor is 1.
 */
function surdOf(
  /** @type {import("../exact/exact.mjs").Rational} */ p,
  /** @type {import("../exact/exact.mjs").Rational} */ q,
  /** @type {bigint} */ r,
  imaginary = false,
) {
  if (isZero(q)) return numberOf(p);
  if (imaginary) {
    // p ± q·i, as Greek textbooks write it: −1 + 2i, −1/2 − (√3/2)·i.
    const magnitude = surdOf(rational(0n), sign(q) < 0 ? neg(q) : q, r);
    const qi = magnitude.t === "n" ? row(magnitude, i("i")) : row(magnitude, o("·"), i("i"));
    const signed = sign(q) < 0 ? [o(minus), qi] : isZero(p) ? [qi] : [o("+"), qi];
    return isZero(p) ? row(...signed) : row(numberOf(p), ...signed);
  }
  if (r === 1n) return numberOf(add(p, q));
  // One denominator for both terms.
  const s = (p.d * q.d) / gcd(p.d, q.d);
  const bigP = (p.n * s) / p.d;
  const bigQ = (q.n * s) / q.d;
  const qMagnitude = bigQ < 0n ? -bigQ : bigQ;
  const parts = [];
  if (qMagnitude !== 1n || r === 1n) parts.push(n(qMagnitude.toString()));
  if (r !== 1n) parts.push(sqrt(n(r.toString())));
  const qPart = parts.length === 1 ? parts[0] : row(...parts);
  const top = [];
  if (bigP !== 0n)
    top.push(...(bigP < 0n ? [o(minus), n((-bigP).toString())] : [n(bigP.toString())]));
  top.push(...(bigQ < 0n ? [o(minus), qPart] : bigP !== 0n ? [o("+"), qPart] : [qPart]));
  if (s === 1n) return top.length === 1 ? top[0] : row(...top);
  // −(√2/2) reads better with the minus outside the fraction.
  if (bigP === 0n && bigQ < 0n) return row(o(minus), frac(qPart, n(s.toString())));
  return frac(top.length === 1 ? top[0] : row(...top), n(s.toString()));
}

/** x − root, as in a·(x − x₁)·(x − x₂): x + 3 for −3. */
function minusRoot(/** @type {Formula} */ root) {
  if (root.t === "row" && root.c[0].t === "o" && root.c[0].v === minus && root.c.length === 2) {
    return row(i("x"), o("+"), root.c[1]);
  }
  const simple = root.t === "n" || root.t === "frac" || root.t === "sqrt";
  return row(i("x"), o(minus), simple ? root : row(o("("), root, o(")")));
}

// ---- The formula as linear text, for the tests and for a plain reading ----

/** @returns {string} */
export function linearText(/** @type {Formula} */ f) {
  switch (f.t) {
    case "n":
    case "i":
      return f.v;
    case "o":
      return ["=", "+", "±"].includes(f.v) ? ` ${f.v} ` : f.v === "," ? ", " : f.v;
    case "row":
      return f.c
        .map((part, at) => {
          if (part.t === "o" && part.v === minus && at > 0 && f.c[at - 1].t !== "o") {
            return ` ${minus} `;
          }
          // A fraction that a product goes on from: (√3/2)·i.
          const next = f.c[at + 1];
          const multiplied = next && (next.t === "i" || (next.t === "o" && next.v === "·"));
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

function grouped(/** @type {Formula} */ f) {
  const text = linearText(f);
  return /^[\p{L}\p{N}.√²]+$/u.test(text) || /^\(.*\)$/.test(text) ? text : `(${text})`;
}

// ---- The working ----

/** Δ = b² − 4·a·c, the formula's terms. */
const discriminant = [
  i("Δ"),
  o("="),
  sup(i("b"), n("2")),
  o(minus),
  n("4"),
  o("·"),
  i("a"),
  o("·"),
  i("c"),
];

/**
 * @param {object} solution what values.mjs's solutionOf gives
 * @param {(x: number) => string} format a real in the program's text form
 * @returns {{ steps: Step[], notes: string[], exact: boolean, values: object }}
 */
export function workingOf(solution, format) {
  const texts = solution.texts;
  const read = [texts.a, texts.b, texts.c].map(exactDecimal);
  if (read.some((x) => x === null)) return decimalWorking(solution, notFinite);
  if (read.some((x) => x === "too big")) return decimalWorking(solution, tooBig);
  const [a, b, c] = /** @type {import("../exact/exact.mjs").Rational[]} */ (read);
  const steps = [];
  const notes = [];
  const equation = equationFormula(texts);
  steps.push({ text: "Η εξίσωση, με τους συντελεστές όπως δόθηκαν:", formulas: [equation] });

  // Where the computer's coefficients are not the typed decimals.
  const inexact = [texts.a, texts.b, texts.c].filter(
    (text, at) =>
      sign(sub(rationalOfDouble([solution.a, solution.b, solution.c][at]), [a, b, c][at])) !== 0,
  );
  const inexactReason = inexact.length
    ? `οι συντελεστές δεν είναι ακριβώς αριθμοί του υπολογιστή (το ${inexact[0]} γίνεται ${shortExact(
        [solution.a, solution.b, solution.c][[texts.a, texts.b, texts.c].indexOf(inexact[0])],
      )})`
    : null;
  const rounding =
    inexactReason ?? "κάθε πράξη στρογγυλεύεται στον πλησιέστερο αριθμό διπλής ακρίβειας";

  // A note where the printed value is not `nearest`, the exact one's double.
  const compare = (name, nearest, printed, reason) => {
    if (nearest === printed || (Number.isNaN(printed) && Number.isNaN(nearest))) return;
    notes.push(
      `Το ${name} που τυπώνει το πρόγραμμα, ${format(printed)}, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι ${format(nearest)}: ${reason}.`,
    );
  };
  const values = { a, b, c, roots: [] };

  if (isZero(a)) {
    if (isZero(b)) {
      const holds = isZero(c);
      steps.push({
        text: holds
          ? "Αφού a = 0 και b = 0, μένει 0 = 0, που ισχύει για κάθε x: η εξίσωση είναι αόριστη."
          : `Αφού a = 0 και b = 0, μένει ${texts.c.replace(/^\+/, "")} = 0, που δεν ισχύει για κανένα x: η εξίσωση είναι αδύνατη.`,
        formulas: [],
      });
      return {
        steps,
        notes,
        exact: true,
        values: { ...values, kind: holds ? Case.indeterminate : Case.impossible },
      };
    }
    const x = div(neg(c), b);
    steps.push({
      text: "Αφού a = 0, η εξίσωση είναι πρώτου βαθμού, b·x + c = 0, με λύση",
      formulas: [
        row(
          i("x"),
          o("="),
          frac(row(o(minus), i("c")), i("b")),
          o("="),
          frac(row(o(minus), factor(texts.c)), asTyped(texts.b)),
          o("="),
          numberOf(x),
        ),
      ],
    });
    const nearest = nearestDouble({ p: x, q: rational(0n), r: 1n });
    values.roots.push({ p: x, q: rational(0n), r: 1n, text: linearText(numberOf(x)), nearest });
    if (solution.roots[0]) compare("x", nearest, solution.roots[0].value, rounding);
    return { steps, notes, exact: true, values: { ...values, kind: Case.linear } };
  }

  // Δ = b² − 4·a·c, put in and worked out.
  const d = sub(mul(b, b), mul(mul(rational(4n), a), c));
  values.d = d;
  values.dText = linearText(numberOf(d, true));
  steps.push({
    text: "Η διακρίνουσα:",
    formulas: [
      row(
        ...discriminant,
        o("="),
        sup(factor(texts.b), n("2")),
        o(minus),
        n("4"),
        o("·"),
        factor(texts.a),
        o("·"),
        factor(texts.c),
        o("="),
        numberOf(d, true),
      ),
    ],
  });
  const dNearest = nearestDouble({ p: d, q: rational(0n), r: 1n });
  if (dNearest !== solution.d && !Number.isNaN(solution.d)) {
    notes.push(
      `Το πρόγραμμα βρίσκει Δ = ${format(solution.d)}, ενώ η ακριβής διακρίνουσα είναι πλησιέστερα στο ${format(dNearest)}: ${rounding}.`,
    );
  }

  const twoA = mul(rational(2n), a);
  const minusB = neg(b);
  const p = div(minusB, twoA);
  const { q: rootQ, r } = sqrtRational(sign(d) < 0 ? neg(d) : d);
  const q = div(rootQ, twoA);
  const kind = sign(d) > 0 ? Case.two : sign(d) === 0 ? Case.double : Case.complex;
  const sameCase =
    (kind === Case.two && solution.kind === Case.two) ||
    (kind === Case.double && solution.kind === Case.double) ||
    (kind === Case.complex && solution.kind === Case.complex);
  // √Δ as Δ is written: 0.4 for √0.16, 2√2 for √8, 4i for √(−16).
  const rootOfD =
    r === 1n && sign(d) >= 0 ? numberOf(rootQ, true) : surdOf(rational(0n), rootQ, r, sign(d) < 0);

  // (−b ± √Δ)/(2a) with −b and 2a worked out, where that says more.
  const putIn = linearText(
    frac(row(o(minus), factor(texts.b), o("±"), rootOfD), row(n("2"), o("·"), factor(texts.a))),
  );
  const workedOut = frac(row(numberOf(minusB, true), o("±"), rootOfD), numberOf(twoA, true));
  const worked = linearText(workedOut) === putIn ? [] : [o("="), workedOut];
  if (kind !== Case.double) {
    const put = sqrt(numberOf(d, true));
    const same = linearText(put) === linearText(rootOfD);
    steps.push({
      text:
        sign(d) > 0
          ? "Η τετραγωνική ρίζα της:"
          : "Η Δ είναι αρνητική· η τετραγωνική της ρίζα είναι φανταστική:",
      formulas: [row(sqrt(i("Δ")), o("="), put, ...(same ? [] : [o("="), rootOfD]))],
    });
  }
  steps.push({
    text: kind === Case.double ? "Αφού Δ = 0, η λύση είναι διπλή:" : "Οι λύσεις:",
    formulas: [
      kind === Case.double
        ? row(
            i("x"),
            o("="),
            frac(row(o(minus), i("b")), row(n("2"), o("·"), i("a"))),
            o("="),
            numberOf(p),
          )
        : row(
            subscript(i("x"), n("1,2")),
            o("="),
            frac(row(o(minus), i("b"), o("±"), sqrt(i("Δ"))), row(n("2"), o("·"), i("a"))),
            o("="),
            frac(
              row(o(minus), factor(texts.b), o("±"), rootOfD),
              row(n("2"), o("·"), factor(texts.a)),
            ),
            ...worked,
          ),
    ],
  });

  const roots = [];
  if (kind === Case.double) {
    roots.push({ name: "x", formula: numberOf(p), value: { p, q: rational(0n), r: 1n } });
  } else {
    const imaginary = kind === Case.complex;
    roots.push({
      name: "x1",
      formula: surdOf(p, neg(q), r, imaginary),
      value: { p, q: neg(q), r },
    });
    roots.push({ name: "x2", formula: surdOf(p, q, r, imaginary), value: { p, q, r } });
  }
  values.roots = roots.map((root) => ({
    ...root.value,
    imaginary: kind === Case.complex,
    text: linearText(root.formula),
    // The double nearest the exact root (its parts, when complex).
    nearest:
      kind === Case.complex
        ? [
            nearestDouble({ p: root.value.p, q: rational(0n), r: 1n }),
            nearestDouble({ p: rational(0n), q: root.value.q, r }),
          ]
        : nearestDouble(root.value),
  }));
  steps.push({
    text:
      kind === Case.complex
        ? "Δύο συζυγείς μιγαδικές λύσεις:"
        : kind === Case.double
          ? "Η διπλή λύση:"
          : "Δύο πραγματικές λύσεις:",
    formulas: roots.map((root) => row(rootName(root.name), o("="), root.formula)),
  });
  if (kind === Case.complex) {
    notes.push(
      `Η κονσόλα γράφει τις μιγαδικές λύσεις όπως η Python, με j στη θέση του i: ${solution.roots[0]?.text ?? ""} είναι το ${linearText(roots[0].formula)}.`,
    );
  }

  // The vertex and, with real roots, the factored form.
  steps.push({
    text: "Η κορυφή της παραβολής:",
    formulas: [
      row(
        i("K"),
        o("("),
        frac(row(o(minus), i("b")), row(n("2"), i("a"))),
        o(","),
        frac(row(o(minus), i("Δ")), row(n("4"), i("a"))),
        o(")"),
        o("="),
        o("("),
        numberOf(p),
        o(","),
        numberOf(div(neg(d), mul(rational(4n), a))),
        o(")"),
      ),
    ],
  });
  if (kind !== Case.complex) {
    const a_ = factor(texts.a);
    steps.push({
      text: "Η μορφή γινομένου:",
      formulas: [
        kind === Case.double
          ? row(a_, o("·"), sup(row(o("("), minusRoot(roots[0].formula), o(")")), n("2")))
          : row(
              a_,
              o("·"),
              o("("),
              minusRoot(roots[0].formula),
              o(")"),
              o("·"),
              o("("),
              minusRoot(roots[1].formula),
              o(")"),
            ),
      ],
    });
  }

  // The printed roots against the exact ones' nearest doubles.
  if (!sameCase) {
    notes.push(
      `Ακριβώς, η εξίσωση έχει ${caseName[kind]}· το πρόγραμμα, με αριθμούς στρογγυλεμένους, αναφέρει ${caseName[solution.kind] ?? "άλλη περίπτωση"}: ${rounding}.`,
    );
  } else if (kind === Case.complex) {
    // The real parts: the exact one is −b/(2a) for both roots; the program's
    // differ from it, and from each other, in one way, told once.
    const nearest = values.roots[0].nearest[0];
    const departed = solution.roots.filter((root) => root.re !== nearest && !Number.isNaN(root.re));
    if (departed.length) {
      const names = departed.map((root) => root.name).join(" και ");
      const parts = departed.map((root) => format(root.re)).join(" και ");
      const subject =
        departed.length > 1
          ? `Τα πραγματικά μέρη των ${names} που τυπώνει το πρόγραμμα, ${parts}, διαφέρουν`
          : `Το πραγματικό μέρος του ${names} που τυπώνει το πρόγραμμα, ${parts}, διαφέρει`;
      notes.push(
        `${subject} από τον πλησιέστερο αριθμό διπλής ακρίβειας στο ακριβές −b/(2a), που είναι ${format(nearest)}: η √Δ υπολογίζεται σε πολική μορφή, με γωνία τον πλησιέστερο αριθμό στο π/2, που έχει συνημίτονο όχι ακριβώς μηδέν, κι έτσι η ρίζα της Δ κρατά ένα μικρό πραγματικό μέρος.`,
      );
    }
    roots.forEach((root, at) => {
      const part = solution.roots[at];
      if (part) {
        compare(
          `φανταστικό μέρος του ${root.name}`,
          values.roots[at].nearest[1],
          part.im,
          rounding,
        );
      }
    });
  } else {
    roots.forEach((root, at) => {
      const printed = solution.roots[at];
      if (!printed) return;
      // −b and ±√Δ of opposite signs, with b² far above 4·a·c: the two
      // nearly cancel, and the digits they share are lost.
      const plus = root.name === "x2";
      const cancels =
        kind === Case.two &&
        sign(b) !== 0 &&
        (plus ? sign(b) > 0 : sign(b) < 0) &&
        sign(sub(mul(b, b), mul(rational(1000n), absolute(mul(mul(rational(4n), a), c))))) > 0;
      const reason = cancels
        ? `στο −b ${plus ? "+" : minus} √Δ αφαιρούνται σχεδόν ίσοι αριθμοί, γιατί το b² είναι πολύ μεγαλύτερο από το 4·a·c, και χάνονται τα κοινά τους ψηφία`
        : rounding;
      compare(root.name, values.roots[at].nearest, printed.value, reason);
    });
  }
  return { steps, notes, exact: true, values: { ...values, kind } };
}

const caseName = {
  two: "δύο πραγματικές λύσεις",
  double: "μια διπλή λύση",
  complex: "δύο συζυγείς μιγαδικές λύσεις",
  discriminant: "μόνο τη διακρίνουσα",
};

/** x, x₁, x₂ */
const rootName = (name) => (name === "x" ? i("x") : subscript(i("x"), n(name.slice(1))));

/** A double's exact decimal, cut after 60 digits. */
function shortExact(/** @type {number} */ x) {
  const text = exactDecimalOfDouble(x);
  return text.length > 62 ? `${text.slice(0, 60)}…` : text;
}

const notFinite =
  "Ένας συντελεστής είναι άπειρο ή nan, όχι πραγματικός αριθμός: η λύση δεν γράφεται ακριβώς, και οι τιμές πιο κάτω είναι όπως τις υπολογίζει το πρόγραμμα.";
const tooBig = `Ένας συντελεστής έχει περισσότερα από ${mostDigits} ψηφία ή πολύ μεγάλο εκθέτη· οι ακριβείς πράξεις θα αργούσαν, έτσι οι τιμές πιο κάτω είναι όπως τις υπολογίζει το πρόγραμμα.`;

/** The working with the program's own numbers, where exact arithmetic is not done. */
function decimalWorking(solution, why) {
  const texts = solution.texts;
  const steps = [
    { text: "Η εξίσωση, με τους συντελεστές όπως δόθηκαν:", formulas: [equationFormula(texts)] },
  ];
  if (
    solution.kind !== Case.indeterminate &&
    solution.kind !== Case.impossible &&
    solution.kind !== Case.linear
  ) {
    steps.push({
      text: "Η διακρίνουσα, όπως την υπολογίζει το πρόγραμμα:",
      formulas: [row(...discriminant, o("="), asTyped(solution.dText))],
    });
  }
  if (solution.roots.length) {
    steps.push({
      text: "Οι λύσεις του προγράμματος:",
      formulas: solution.roots.map((root) => row(rootName(root.name), o("="), asTyped(root.text))),
    });
  }
  return { steps, notes: [why], exact: false, values: { kind: solution.kind } };
}

/** a·x² + b·x + c = 0 with the typed coefficients, signs merged: 1·x² − 3·x + 2 = 0. */
function equationFormula(texts) {
  const term = (text, first) => {
    const negative = isNegativeText(text);
    const body = n(text.replace(/^[+-]/, ""));
    return first ? (negative ? [o(minus), body] : [body]) : [o(negative ? minus : "+"), body];
  };
  return row(
    ...term(texts.a, true),
    o("·"),
    sup(i("x"), n("2")),
    ...term(texts.b, false),
    o("·"),
    i("x"),
    ...term(texts.c, false),
    o("="),
    n("0"),
  );
}

// ---- MathML ----

const mathml = "http://www.w3.org/1998/Math/MathML";

function element(document, /** @type {Formula} */ f) {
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
    case "o":
      return make("mo", f.v);
    case "row":
      return make("mrow", ...f.c.map((part) => element(document, part)));
    case "frac":
      return make("mfrac", element(document, f.c[0]), element(document, f.c[1]));
    case "sqrt":
      return make("msqrt", element(document, f.c[0]));
    case "sup":
      return make("msup", element(document, f.c[0]), element(document, f.c[1]));
    case "sub":
      return make("msub", element(document, f.c[0]), element(document, f.c[1]));
  }
  return make("mrow");
}

/**
 * The working as the section's content: a list of steps, each a sentence
 * and its formula (display MathML, in a box of its own that scrolls when
 * the formula is wider than the screen), then the notes.
 */
export function renderWorking(document, working) {
  const list = document.createElement("ol");
  list.className = "working-steps";
  for (const step of working.steps) {
    const item = document.createElement("li");
    const text = document.createElement("p");
    text.textContent = step.text;
    item.append(text);
    for (const formula of step.formulas) {
      const box = document.createElement("div");
      box.className = "formula";
      box.tabIndex = 0;
      box.setAttribute("role", "group");
      box.setAttribute("aria-label", step.text.replace(/:$/, ""));
      const math = document.createElementNS(mathml, "math");
      math.setAttribute("display", "block");
      math.setAttribute("data-linear", linearText(formula));
      math.append(element(document, formula));
      box.append(math);
      item.append(box);
    }
    list.append(item);
  }
  const notes = working.notes.map((note) => {
    const p = document.createElement("p");
    p.className = "working-note";
    p.textContent = note;
    return p;
  });
  return [list, ...notes];
}
