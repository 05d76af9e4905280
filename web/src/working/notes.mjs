// @ts-check
// The notes on floating point: where a value the program printed is not the
// double nearest the exact value, a sentence says so, with that double in
// the program's form and the reason.
import { exactDecimalOfDouble, nearestDouble, rationalOfDouble } from "../exact/doubles.mjs";
import { add, div, exactDecimal, mul, neg, rational, sign, sub } from "../exact/rational.mjs";
import { Case } from "../values/values.mjs";
import { causesOf, discriminantCausesOf, discriminantSteps, imaginaryCausesOf } from "./causes.mjs";
import { linearText, minus } from "./formula.mjs";
import { numberOf } from "./numbers.mjs";
import { superscriptOf } from "../equation/equation.mjs";

/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/**
 * @typedef {{ brief: string, full: string }} Note
 * brief: the one sentence a student reads first, with the exact value;
 * full: what the program did, for the teacher and the curious (the brief
 * itself where there is no more to tell)
 */
/**
 * @typedef {{ solution: import("../values/values.mjs").Solution, format: (x: number) => string,
 *   texts: { a: string, b: string, c: string }, a: Rational, b: Rational, c: Rational,
 *   exact: import("./roots.mjs").Exact, decimal?: boolean }} Worked
 * the program's solution and number format, the coefficients as typed and as
 * rationals, and the equation solved exactly
 */

/** Each case in the book's words, for the exact equation. @type {Record<import("../values/values.mjs").CaseName, string>} */
const exactCase = {
  [Case.indeterminate]: "άπειρες λύσεις",
  [Case.impossible]: "καμία λύση",
  [Case.linear]: "μία ρίζα",
  [Case.two]: "δύο ρίζες πραγματικές και άνισες",
  [Case.double]: "μια διπλή ρίζα",
  [Case.complex]: "δύο συζυγείς μιγαδικές ρίζες",
  [Case.discriminant]: "μόνο τη διακρίνουσα",
};

/** Each case in the program's own words, as its report says it. @type {Record<import("../values/values.mjs").CaseName, string>} */
const reportedCase = {
  ...exactCase,
  [Case.linear]: "μια λύση",
  [Case.two]: "δύο πραγματικές λύσεις",
  [Case.double]: "μια διπλή λύση",
  [Case.complex]: "δύο συζυγείς μιγαδικές λύσεις",
};

/**
 * Where the program's case is not the exact one (a coefficient that it
 * holds as 0, a Δ rounded to 0): the note.
 * @param {import("../values/values.mjs").CaseName} exactKind
 * @param {import("../values/values.mjs").CaseName} programKind
 * @param {string} why @returns {Note}
 */
function otherCase(exactKind, programKind, why) {
  const exactly =
    exactKind === Case.impossible ? "δεν έχει καμία λύση" : `έχει ${exactCase[exactKind]}`;
  const reported =
    programKind === Case.impossible ? "ότι δεν έχει καμία λύση" : reportedCase[programKind];
  return {
    brief: `Με ακριβείς πράξεις η εξίσωση ${exactly}· το πρόγραμμα αναφέρει ${reported}.`,
    full: `Με ακριβείς πράξεις η εξίσωση ${exactly}· το πρόγραμμα, που στρογγυλεύει τους αριθμούς, αναφέρει ${reported}: ${why}.`,
  };
}

/**
 * Why a parabola's case changed: Δ's causes where the program's Δ departs
 * from the exact one's double; past the doubles' range, the steps that
 * overflowed; else the exact Δ's double is itself 0, the steps that
 * fell below the smallest double named.
 * @param {Worked} worked @param {{ why: string } | null} delta @param {string} rounding
 */
function caseReason({ solution }, delta, rounding) {
  // A parabola held with a = 0 has no Δ: its coefficients moved the case.
  if (solution.a === 0) return rounding;
  if (!Number.isFinite(solution.d)) return discriminantOverflow(solution);
  if (delta) return delta.why || rounding;
  const { a, b, c } = solution;
  const vanished = [
    ...(b !== 0 && b * b === 0 ? ["το b·b"] : []),
    ...(a !== 0 && c !== 0 && 4 * a * c === 0 ? ["το 4·a·c"] : []),
  ];
  if (!vanished.length)
    return "η ακριβής Δ είναι τόσο κοντά στο 0, που ο πλησιέστερος σε αυτήν αριθμός διπλής ακρίβειας είναι το 0";
  const both = vanished.length > 1;
  return `${vanished.join(" και ")}, κατ’ απόλυτη τιμή ${both ? "μικρότερα" : "μικρότερο"} από τον μικρότερο θετικό αριθμό διπλής ακρίβειας, ${both ? "γίνονται" : "γίνεται"} 0, οπότε το πρόγραμμα βρίσκει Δ = ${solution.dText}`;
}

/**
 * A double's exact decimal, cut after 60 characters; far from 1, its
 * significant digits with a power of ten (9.99988671826831e-321…), since
 * its leading or trailing zeros would fill those characters.
 */
export function shortExact(/** @type {number} */ x) {
  const text = exactDecimalOfDouble(x);
  const [, sign = "", whole = "", fraction = ""] = /^(-?)(\d*)\.?(\d*)$/.exec(text) ?? [];
  const all = whole + fraction;
  const lead = all.search(/[1-9]/);
  const exponent = whole.length - 1 - lead;
  if (lead < 0 || (exponent >= -6 && exponent < 21)) {
    return text.length > 62 ? `${text.slice(0, 60)}…` : text;
  }
  const digits = all.slice(lead).replace(/0+$/, "");
  const shown = digits.length > 1 ? `${digits[0]}.${digits.slice(1, 40)}` : digits;
  return `${sign}${shown}${digits.length > 40 ? "…" : ""}e${exponent}`;
}

/**
 * Why a value may depart: the coefficients the computer does not hold
 * exactly, among those the value is computed from (`letters`), or rounding.
 * @param {Worked} worked
 */
function roundingReason({ solution, texts, a, b, c }, letters = "abc") {
  const doubles = [solution.a, solution.b, solution.c];
  const typed = [texts.a, texts.b, texts.c];
  /** @type {Map<string, string[]>} the coefficients changed, by what they were typed as */
  const changed = new Map();
  [a, b, c].forEach((x, k) => {
    if (!letters.includes("abc"[k]) || sign(sub(rationalOfDouble(doubles[k]), x)) === 0) return;
    changed.set(typed[k], [...(changed.get(typed[k]) ?? []), "abc"[k]]);
  });
  if (!changed.size) return "κάθε πράξη στρογγυλεύεται στον πλησιέστερο αριθμό διπλής ακρίβειας";
  const told = [...changed].map(([text, names]) => {
    const value = shortExact(doubles["abc".indexOf(names[0])]);
    return names.length > 1
      ? `τα ${inWords(names)}, ${text}, γίνονται ${value}`
      : `το ${names[0]} = ${text} γίνεται ${value}`;
  });
  return `το πρόγραμμα δεν κρατά ακριβώς τους συντελεστές (${inWords(told)})`;
}

/** The notes of a worked equation, in the order they are read. @returns {Note[]} */
export function notesOf(/** @type {Worked} */ worked) {
  const { solution, format, exact } = worked;
  const rounding = roundingReason(worked);
  /** @type {Note[]} */
  const notes = [];
  /**
   * A note where the printed value is not `nearest`, the exact value's
   * double; `value`, how the brief gives the exact value.
   * @type {(name: string, value: (nearest: number) => string, nearest: number, printed: number,
   *   reason: string | (() => string), at?: number) => void}
   */
  const compare = (name, value, nearest, printed, reason, at = 0) => {
    if (nearest === 0 && Object.is(printed, -0)) {
      notes.push({
        brief: `Το πρόγραμμα τυπώνει για το ${bookName(name)} το ${format(printed)}, δηλαδή το 0 με πρόσημο μείον.`,
        full: `Το ${name} που τυπώνει το πρόγραμμα, ${format(printed)}, είναι το μηδέν με πρόσημο μείον: ${negativeZero(solution, at)}. Είναι ίσο με το 0, την ακριβή τιμή.`,
      });
      return;
    }
    if (nearest === printed) return;
    const why = typeof reason === "string" ? reason : reason();
    notes.push({
      brief: `${value(nearest)}· το πρόγραμμα τυπώνει ${format(printed)}.`,
      full: `Το ${name} που τυπώνει το πρόγραμμα, ${format(printed)}, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι ${format(nearest)}: ${why}.`,
    });
  };
  /** The brief's exact root: «Η ακριβής ρίζα είναι x₁ ≈ 1,2655644370746375». */
  const rootValue =
    (/** @type {import("./roots.mjs").ExactRoot} */ root) => (/** @type {number} */ nearest) =>
      `Η ακριβής ρίζα είναι ${bookName(root.name)} ${exactly(root.r === 1n ? add(root.p, root.q) : null, nearest, format, worked.decimal)}`;
  if (exact.d === undefined) {
    if (exact.kind !== solution.kind) notes.push(otherCase(exact.kind, solution.kind, rounding));
    else if (exact.kind === Case.linear && solution.roots[0])
      compare(
        "x",
        rootValue(exact.roots[0]),
        nearestOf(exact.roots[0]),
        solution.roots[0].value,
        rounding,
      );
    return notes;
  }
  const delta = deltaDeparture({ ...worked, exact }, rounding);
  if (delta) notes.push(delta.note);
  // Where the program printed its roots in the complex form: an overflow
  // prints -inf, and a nan Δ no roots, which the notes below explain.
  const printed = solution.roots[0]?.text ?? "";
  if (exact.kind === Case.complex && printed.endsWith("j)")) {
    notes.push(
      plain(
        `Η κονσόλα γράφει κάθε μιγαδική λύση σε παρένθεση, με j στη θέση του i: ${printed} είναι το ${linearText(exact.roots[0].formula)}.`,
      ),
    );
  }
  if (exact.kind !== solution.kind) {
    // A parabola's case is Δ's sign: its causes, where Δ departs.
    notes.push(otherCase(exact.kind, solution.kind, caseReason(worked, delta, rounding)));
  } else if (exact.kind === Case.complex && !printed.endsWith("j)")) {
    notes.push(infiniteRoots(worked));
  } else if (exact.kind === Case.complex) {
    // The real parts are −b/(2a): c has no part in them.
    const real = realPartsNote(worked, roundingReason(worked, "ab"));
    if (real) notes.push(real);
    exact.roots.forEach((root, at) => {
      const part = solution.roots[at];
      if (!part) return;
      const nearest = partsOf(root)[1];
      const why = () => imaginaryReason(worked, at === 0 ? -1 : 1, nearest, part.im, rounding);
      const value = (/** @type {number} */ x) =>
        `Το ακριβές φανταστικό μέρος της ρίζας ${bookName(root.name)} είναι ${inWordsExactly(root.r === 1n ? root.q : null, x, format, worked.decimal)}`;
      compare(`φανταστικό μέρος του ${root.name}`, value, nearest, part.im, why);
    });
  } else {
    exact.roots.forEach((root, at) => {
      const printed = solution.roots[at];
      if (!printed) return;
      const why = () => replayedReason(worked, root, rounding);
      compare(root.name, rootValue(root), nearestOf(root), printed.value, why, at);
    });
  }
  return notes;
}

/** A note with nothing more to tell than its sentence. @returns {Note} */
export const plain = (/** @type {string} */ text) => ({ brief: text, full: text });

/** x1 as the book writes it, x₁; other names as they are. */
export const bookName = (/** @type {string} */ name) =>
  name.replace(/^x([12])$/, (_, k) => `x${"₁₂"[Number(k) - 1]}`);

/**
 * An exact value as the brief gives it: where its double's shortest digits
 * are the value itself, the value as the working writes it («= −1/2», or
 * «= −0,5» where it writes decimals); else those digits in the book's form
 * («≈ 1,2655644370746375»). `value`, the exact value where it is rational.
 * @param {Rational | null} value @param {number} nearest @param {(x: number) => string} format
 */
function exactly(value, nearest, format, decimal = false) {
  const text = format(nearest);
  const digits = exactDecimal(text);
  const same =
    value !== null &&
    typeof digits === "object" &&
    digits !== null &&
    sign(sub(digits, value)) === 0;
  return same && value ? `= ${linearText(numberOf(value, decimal))}` : `≈ ${bookText(text)}`;
}

/** The same in words, where no name stands before it: «−0,5», «περίπου 0,67». */
const inWordsExactly = (
  /** @type {Rational | null} */ value,
  /** @type {number} */ nearest,
  /** @type {(x: number) => string} */ format,
  decimal = false,
) => exactly(value, nearest, format, decimal).replace(/^= /, "").replace(/^≈ /, "περίπου ");

/**
 * What gave the program's −0 for its root at `at`, replayed with its own
 * numbers: the quotient (−c)/b, (−b)/(2a) or (−b ∓ √Δ)/(2a) is −0 where its
 * numerator is −0 (the negation of a +0 coefficient) or a +0 is divided by
 * a negative number.
 * @param {import("../values/values.mjs").Solution} solution @param {number} at
 */
function negativeZero({ kind, b, c, d }, at) {
  const r = Math.sqrt(d);
  const [numerator, named, zero, divisor] =
    kind === Case.linear
      ? [-c, "−c", "c", "b"]
      : kind === Case.double
        ? [-b, "−b", "b", "2·a"]
        : [at === 0 ? -b - r : -b + r, at === 0 ? "−b − √Δ" : "−b + √Δ", "", "2·a"];
  if (Object.is(numerator, -0) && zero)
    return `το πρόγραμμα υπολογίζει το ${named} με ${zero} = 0, που δίνει −0`;
  if (Object.is(numerator, -0)) return `το ${named} βγαίνει −0`;
  return `το πρόγραμμα διαιρεί το ${named}, που βγαίνει 0, με τον αρνητικό αριθμό ${divisor}, και το πηλίκο είναι −0`;
}

/**
 * Complex roots that the program printed as real infinities: its Δ is
 * −inf, whose square root it takes as the real +inf.
 */
/** @returns {Note} */
function infiniteRoots(/** @type {Worked} */ { solution, exact }) {
  const [x1, x2] = solution.roots.map((root) => root.text);
  const [r1, r2] = exact.roots.map((root) => linearText(root.formula));
  const step = overflowStep(solution);
  return {
    brief: `Οι ακριβείς ρίζες είναι οι μιγαδικές ${r1} και ${r2}· το πρόγραμμα τυπώνει ${x1} και ${x2}, άπειρα χωρίς φανταστικό μέρος.`,
    full: `${step[0].toUpperCase()}${step.slice(1)} ξεπερνά τον μεγαλύτερο αριθμό διπλής ακρίβειας, οπότε το πρόγραμμα βρίσκει Δ = ${solution.dText}. Για αυτή τη Δ παίρνει √Δ = inf, χωρίς φανταστικό μέρος, και τυπώνει για τα x1 και x2 τα ${x1} και ${x2}· οι ακριβείς ρίζες είναι οι μιγαδικές ${r1} και ${r2}.`,
  };
}

/** A real root's nearest double, and a complex root's parts' (NaN for the other kind). */
const nearestOf = (/** @type {import("./roots.mjs").ExactRoot} */ root) =>
  root.imaginary ? NaN : root.nearest;
const partsOf = (/** @type {import("./roots.mjs").ExactRoot} */ root) =>
  root.imaginary ? root.parts : [NaN, NaN];

/**
 * Where the printed Δ is not the exact one's nearest double: the note, and
 * its causes named (empty where the replay names none); else null.
 */
function deltaDeparture(
  /** @type {Worked & { exact: import("./roots.mjs").Parabola }} */ worked,
  /** @type {string} */ coefficients,
) {
  const { solution, format, exact } = worked;
  const nearest = nearestOfRational(exact.d);
  if (nearest === solution.d || Number.isNaN(solution.d)) return null;
  const causes = discriminantCausesOf(rootOf(worked, 1), nearest) ?? [];
  const why = causeNames(causes, coefficients).join("· ");
  // Where the exact Δ is itself a double (0, say), it is named as it is.
  const isDouble = sign(sub(rationalOfDouble(nearest), exact.d)) === 0;
  const exactText = isDouble
    ? `είναι ${bookText(format(nearest))}`
    : `, στρογγυλεμένη στον πλησιέστερο αριθμό διπλής ακρίβειας, είναι ${format(nearest)}`;
  const note = {
    brief: `Η ακριβής διακρίνουσα είναι Δ ${exactly(exact.d, nearest, format, worked.decimal)}· το πρόγραμμα βρίσκει Δ = ${format(solution.d)}.`,
    full: `Το πρόγραμμα βρίσκει Δ = ${format(solution.d)}, ενώ η ακριβής διακρίνουσα${isDouble ? " " : ""}${exactText}: ${why}.`,
  };
  return { note, why };
}

/** A root of the worked equation as the replay takes it. */
const rootOf = (/** @type {Worked} */ { solution, a, b, c }, /** @type {-1 | 1} */ which) => ({
  typed: [a, b, c],
  held: [solution.a, solution.b, solution.c],
  sign: which,
});

/** What each of Δ's operations is called in a note. */
const stepNames = { square: "b·b", product: "4·a·c", difference: "b·b − 4·a·c" };

/**
 * The causes as a note names them, each only where the program's own
 * arithmetic performed it (causes.mjs); `sum`, the numerator as written.
 * @param {import("./causes.mjs").Departure[]} causes
 * @param {string} coefficients
 * @returns {string[]}
 */
function causeNames(causes, coefficients, { imaginary = false, sum = "" } = {}) {
  const named = [];
  if (causes.includes("coefficients")) named.push(coefficients);
  const steps = discriminantSteps
    .filter((step) => causes.includes(step))
    .map((step) => stepNames[/** @type {keyof typeof stepNames} */ (step)]);
  if (steps.length) {
    named.push(
      `η Δ στρογγυλεύεται ${steps.length > 1 ? "στις πράξεις" : "στην πράξη"} ${inWords(steps)}`,
    );
  }
  if (causes.includes("root"))
    named.push(imaginary ? "η √(−Δ) στρογγυλεύεται" : "η √Δ στρογγυλεύεται");
  if (causes.includes("sum")) named.push(`το ${sum} στρογγυλεύεται πριν από τη διαίρεση με 2·a`);
  return named;
}

const nearestOfRational = (/** @type {Rational} */ x) =>
  nearestDouble({ p: x, q: rational(0n), r: 1n });

/**
 * The step of Δ that went past the largest double, found by the program's
 * own operations (JavaScript's are the same IEEE doubles, grouped the same).
 */
function overflowStep(/** @type {import("../values/values.mjs").Solution} */ { a, b, c, d }) {
  if (!Number.isFinite(b * b)) return "το b·b";
  if (!Number.isFinite(4 * a * c)) return "το 4·a·c";
  return d < 0 ? "η απόλυτη τιμή της Δ" : "η Δ";
}

/** "x", "x και y", "x, y και z". */
const inWords = (/** @type {string[]} */ list) =>
  list.length > 1 ? `${list.slice(0, -1).join(", ")} και ${list.at(-1)}` : (list[0] ?? "");

/**
 * Δ past the doubles' range: the step that overflowed, or for a nan Δ the
 * two that did, whose difference inf − inf is no number.
 */
function discriminantOverflow(/** @type {import("../values/values.mjs").Solution} */ solution) {
  const { a, b, c } = solution;
  if (Number.isNaN(solution.d) && !Number.isFinite(b * b) && !Number.isFinite(4 * a * c))
    return "τα b·b και 4·a·c ξεπερνούν τον μεγαλύτερο αριθμό διπλής ακρίβειας και γίνονται inf, και η διαφορά inf − inf δεν είναι αριθμός (nan)";
  return overflowed(solution);
}

/** The reason where Δ is past the doubles' range. */
const overflowed = (/** @type {import("../values/values.mjs").Solution} */ solution) =>
  `${overflowStep(solution)} ξεπερνά τον μεγαλύτερο αριθμό διπλής ακρίβειας (το πρόγραμμα βρίσκει Δ = ${solution.dText}), κι έτσι οι λύσεις του δεν είναι οι ακριβείς`;

/**
 * Why a real root departs, by replaying the program's arithmetic exactly
 * (causes.mjs): each cause whose removal is needed for the nearest double,
 * with cancellation where −b ± √Δ multiplied the error it received.
 */
function replayedReason(
  /** @type {Worked} */ worked,
  /** @type {import("./roots.mjs").ExactRoot} */ root,
  /** @type {string} */ coefficients,
) {
  const { solution } = worked;
  if (!Number.isFinite(solution.d)) return overflowed(solution);
  // A double root is −b/(2a), one division of numbers held exactly (−b and
  // 2a are): only the coefficients can have moved it.
  if (solution.kind === Case.double) {
    return Number.isFinite(2 * solution.a)
      ? roundingReason(worked, "ab")
      : "το 2·a ξεπερνά τον μεγαλύτερο αριθμό διπλής ακρίβειας";
  }
  const which = root.name === "x1" ? -1 : 1;
  const found = causesOf(rootOf(worked, which), nearestOf(root));
  if (found === null) return "κάθε πράξη στρογγυλεύεται στον πλησιέστερο αριθμό διπλής ακρίβειας";
  const sum = `−b ${which < 0 ? minus : "+"} √Δ`;
  const named = causeNames(found.causes, coefficients, { sum });
  const rounded = found.causes.some((cause) => cause !== "coefficients" && cause !== "sum");
  if (rounded && found.factor === Infinity) {
    named.push(`στο ${sum} αφαιρούνται ίσοι αριθμοί, οπότε χάνεται κάθε ψηφίο της ρίζας`);
  } else if (rounded && found.factor >= 2) {
    named.push(
      `στο ${sum} αφαιρούνται σχεδόν ίσοι αριθμοί, κι έτσι το σχετικό σφάλμα που φέρνει η √Δ μεγαλώνει περίπου ${timesText(found.factor)} φορές`,
    );
  }
  return named.join("· ");
}

/** A factor in two significant digits, as the book writes it: 5,6, 1700, 6,7·10¹⁵, 10⁸. */
function timesText(/** @type {number} */ factor) {
  const [mantissa, exponent] = factor.toExponential(1).split("e");
  const power = Number(exponent);
  if (power < 6) return String(Number(factor.toPrecision(2))).replace(".", ",");
  const ten = `10${superscriptOf(String(power))}`;
  return mantissa === "1.0" ? ten : `${mantissa.replace(/\.0$/, "").replace(".", ",")}·${ten}`;
}

/**
 * A number the program prints, as the book writes it in a sentence: 1.0
 * as 1, -0.25 as −0,25, 2.5e-310 as 2,5·10⁻³¹⁰, 1e+30 as 10³⁰.
 */
export function bookText(/** @type {string} */ text) {
  const [, negative = "", mantissa = "", exponent = ""] =
    /^(-?)([^e]*)(?:e\+?(-?\d+))?$/.exec(text) ?? [];
  const digits = mantissa.replace(/\.0$/, "").replace(".", ",");
  const ten = exponent ? `10${superscriptOf(String(Number(exponent)))}` : "";
  const value = !ten ? digits : digits === "1" ? ten : `${digits}·${ten}`;
  return `${negative ? minus : ""}${value}`;
}

/**
 * Why an imaginary part departs: the fewest performed departures whose
 * removal gives the nearest double (the polar form never moves it: its
 * sine is exactly 1).
 */
function imaginaryReason(
  /** @type {Worked} */ worked,
  /** @type {-1 | 1} */ which,
  /** @type {number} */ nearest,
  /** @type {number} */ printed,
  /** @type {string} */ coefficients,
) {
  const { solution } = worked;
  if (!Number.isFinite(printed) || !Number.isFinite(solution.d)) return overflowed(solution);
  const causes = imaginaryCausesOf(rootOf(worked, which), nearest) ?? [];
  return causeNames(causes, coefficients, { imaginary: true }).join("· ");
}

/**
 * The complex roots' real parts: the exact one is −b/(2a) for both roots;
 * the program's differ from it, and from each other, in one way, told once.
 * The note, or null.
 */
/** @returns {Note | null} */
function realPartsNote(
  /** @type {Worked} */ { solution, format, exact, decimal },
  /** @type {string} */ coefficients,
) {
  const nearest = partsOf(exact.roots[0])[0];
  const departed = solution.roots.filter((root) => root.re !== nearest && !Number.isNaN(root.re));
  if (!departed.length) return null;
  const names = departed.map((root) => root.name).join(" και ");
  const printed = departed.map((root) => format(root.re));
  const same = printed.length > 1 && printed[0] === printed[1];
  const parts = same ? `${printed[0]} και τα δύο` : printed.join(" και ");
  const partsPrinted = same ? `${printed[0]} και για τις δύο` : parts;
  const subject =
    departed.length > 1
      ? `Τα πραγματικά μέρη των ${names} που τυπώνει το πρόγραμμα, ${parts}, διαφέρουν`
      : `Το πραγματικό μέρος του ${names} που τυπώνει το πρόγραμμα, ${parts}, διαφέρει`;
  // −b/(2a) of the coefficients as the program holds them: where every
  // part printed is that, the polar form moved nothing.
  const [a, b] = [solution.a, solution.b].map(rationalOfDouble);
  const held = nearestOfRational(div(neg(b), mul(rational(2n), a)));
  // The polar form named for the roots it moved, where it moved only some.
  const moved = departed.filter((root) => root.re !== held);
  const where =
    moved.length && moved.length < departed.length
      ? `στο ${moved[0].name}${held !== nearest ? ", επιπλέον," : ""} `
      : "";
  const causes = [
    ...(held !== nearest ? [coefficients] : []),
    ...(moved.length
      ? [
          `${where}το πρόγραμμα υπολογίζει την τετραγωνική ρίζα της αρνητικής Δ σε πολική μορφή, με γωνία τον πλησιέστερο αριθμό διπλής ακρίβειας στο π/2, που έχει συνημίτονο όχι ακριβώς μηδέν, κι έτσι η ρίζα που βρίσκει κρατά ένα μικρό πραγματικό μέρος`,
        ]
      : []),
  ];
  const both = departed.length > 1 ? "των ριζών" : `της ρίζας ${bookName(departed[0].name)}`;
  return {
    brief: `Το ακριβές πραγματικό μέρος ${both} είναι ${inWordsExactly(exact.roots[0].p, nearest, format, decimal)}· το πρόγραμμα τυπώνει ${partsPrinted}.`,
    full: `${subject} από τον πλησιέστερο αριθμό διπλής ακρίβειας στο ακριβές −b/(2a), που είναι ${format(nearest)}: ${causes.join("· ")}.`,
  };
}
