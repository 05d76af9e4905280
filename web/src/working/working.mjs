// @ts-check
// «Η λύση βήμα βήμα»: the working a student writes out, exactly. The
// coefficients are decimals as the program's reader saw them, so exact
// rationals; Δ, its square root and the roots follow in exact arithmetic
// (roots.mjs, on exact/), written out step by step (steps.mjs), and each
// value the program printed is held to the double nearest the exact one,
// with a note where they differ (notes.mjs).
//
// `workingOf` builds the working as data (pure, tested under node and in
// the page); `renderWorking` writes it as MathML.
import { rationalOfDouble } from "../exact/doubles.mjs";
import {
  absolute,
  decimalText,
  exactDecimal,
  mostDigits,
  mul,
  rational,
  rationalOfText,
  scaledDecimals,
  sign,
  sub,
} from "../exact/rational.mjs";
import { textOf } from "../equation/equation.mjs";
import { Case, coefficientNames } from "../values/values.mjs";
import {
  i,
  isChain,
  linearText,
  mathElement,
  mathml,
  minus,
  o,
  row,
  stackedElement,
  stackedWidthOf,
  widthOf,
} from "./formula.mjs";
import { minusInfinity, plusInfinity, signCell } from "./signs.mjs";
import { bookName, bookText, notesOf, plain } from "./notes.mjs";
import { asTyped, discriminant, equationFormula, numberOf, rootName } from "./numbers.mjs";
import { exactRoots } from "./roots.mjs";
import { firstStep, stepsOf } from "./steps.mjs";
import { parameterSteps } from "./parameter.mjs";
import { askedSteps } from "./valued-questions.mjs";
import { typedExpression, vietaOf } from "./sum-product.mjs";

/** @typedef {import("./steps.mjs").Step} Step */
/** @typedef {import("./notes.mjs").Note} Note */
/** @typedef {import("../exact/rational.mjs").Rational} Rational */
/** @typedef {{ a: string, b: string, c: string }} Texts */
/** @typedef {import("./steps.mjs").Scale} Scale */

/**
 * The working, and the exact values it shows, which the tests read: the
 * case, Δ and each root with the double nearest it.
 * @param {import("../values/values.mjs").Solution} solution what values.mjs's solutionOf gives
 * @param {(x: number) => string} format a real in the program's text form
 * @param {{ a: Rational, b: Rational, c: Rational, shown?: string, worked?: boolean,
 *   factors?: Rational[][], sumProduct?: { s: Rational, p: Rational, roots?: Rational[] },
 *   parameter?: import("../equation/equation.mjs").Parameter, question?: string }} [written]
 *   the coefficients as the equation's line wrote them, exactly, where the
 *   program was given them as lines (1/3 as 0.3333333333333333), and the
 *   equation as typed, where bringing it to a·x² + b·x + c = 0 took working out
 * @returns {{ steps: Step[], notes: Note[], exact: boolean, values: any }}
 */
export function workingOf(solution, format, written) {
  // An equation with a parameter is discussed first, and the question asked
  // of it answered; what follows is its working at one value.
  const parameter = written?.parameter;
  const discussion = parameter
    ? [
        ...parameterSteps(parameter),
        ...askedSteps(parameter, written?.question ?? "", rationalOfText),
      ]
    : [];
  const coefficients = coefficientsOf(solution, written);
  if (coefficients === "not finite" || coefficients === "too big") {
    // A fraction written on the line is given to the program as its double.
    const held = written
      ? heldNotes({ solution, ...written, texts: writtenTexts(written) }, format, false)
      : [];
    const own = decimalWorking(solution, coefficients, held);
    return { ...own, steps: [...discussion, ...own.steps] };
  }
  const { texts, a, b, c, scale } = coefficients;
  // Decimals typed give decimals in the working, where they end; else fractions.
  const decimal = !scale && [texts.a, texts.b, texts.c].some((text) => text.includes("."));
  const exact = exactRoots(a, b, c, decimal);
  const worked = {
    solution,
    format,
    texts,
    a,
    b,
    c,
    exact,
    decimal,
    ...(scale ? { scale } : {}),
    ...(written?.worked && written.shown ? { shown: written.shown } : {}),
    ...(written?.factors && !scale ? { factors: written.factors } : {}),
    ...(written?.sumProduct ? { sumProduct: written.sumProduct } : {}),
    ...(written?.parameter ? { parameter: written.parameter } : {}),
  };
  const values = {
    a,
    b,
    c,
    kind: exact.kind,
    roots: exact.roots.map((root) => ({
      p: root.p,
      q: root.q,
      r: root.r,
      imaginary: root.imaginary,
      text: root.text,
      ...(root.imaginary ? { parts: root.parts } : { nearest: root.nearest }),
    })),
    ...(exact.d === undefined
      ? {}
      : { d: exact.d, dText: linearText(numberOf(exact.d, decimal)), vieta: vietaOf(worked) }),
  };
  const held = written ? heldNotes(worked, format) : [];
  const notes = notesOf(scale ? undivided(worked, scale) : worked);
  // An expression in the roots asked of the equation, worked with S and P, last.
  const asked = written?.question?.startsWith("expression:") ? written.question.slice(11) : null;
  const steps = [
    ...discussion,
    ...stepsOf(worked),
    ...(asked ? typedExpression(worked, asked) : []),
  ];
  return { steps, notes: [...held.map(plain), ...notes], exact: true, values };
}

/**
 * The coefficients the working takes: as written on the equation's line,
 * or as typed; where those are too small or large for exact work, divided
 * by their common factor if that brings them within reach.
 * @param {import("../values/values.mjs").Solution} solution
 * @param {{ a: Rational, b: Rational, c: Rational }} [written]
 * @returns {{ texts: Texts, a: Rational, b: Rational, c: Rational, scale?: Scale }
 *   | "not finite" | "too big"}
 */
function coefficientsOf(solution, written) {
  if (written) {
    const texts = writtenTexts(written);
    if (![written.a, written.b, written.c].some(tooLong)) return { texts, ...written };
    // Long digit strings written out (10²⁰⁰ as 1 and 200 zeros) are scaled
    // as the same numbers typed as 1e200 would be.
    const decimals = [written.a, written.b, written.c].map((x) => decimalText(x, 1000));
    if (decimals.some((text) => text === null)) return "too big";
    return scaledOf(/** @type {string[]} */ (decimals), solution);
  }
  const texts = solution.texts;
  const read = [texts.a, texts.b, texts.c].map(exactDecimal);
  if (read.some((x) => x === null)) return "not finite";
  if (read.every((x) => x !== "too big")) {
    const [a, b, c] = /** @type {Rational[]} */ (read);
    return { texts, a, b, c };
  }
  return scaledOf([texts.a, texts.b, texts.c], solution);
}

/**
 * Coefficients too long to work with as typed, divided by their common
 * factor when that brings them within reach; else "too big".
 * @param {string[]} typed @param {import("../values/values.mjs").Solution} solution
 */
function scaledOf([ta, tb, tc], solution) {
  const texts = { a: ta, b: tb, c: tc };
  // A coefficient the program holds as infinite is not the one typed.
  const held = [solution.a, solution.b, solution.c].every(Number.isFinite);
  const scaled = held ? scaledDecimals([ta, tb, tc]) : null;
  if (scaled === null) return "too big";
  const [a, b, c] = scaled.values;
  // Too long only by trailing zeros (1.000…0): nothing to divide by.
  if (scaled.power === 0 && scaled.factor === 1n) return { texts, a, b, c };
  return {
    texts: { a: `${a.n}`, b: `${b.n}`, c: `${c.n}` },
    a,
    b,
    c,
    scale: { texts, power: scaled.power, factor: scaled.factor },
  };
}

/**
 * The worked equation with the division undone, as the program holds it,
 * for the notes, which compare the program's values with the exact ones.
 * @template {{ texts: Texts, a: Rational, b: Rational, c: Rational,
 *   exact: import("./roots.mjs").Exact }} W
 * @param {W} worked @param {Scale} scale @returns {W}
 */
function undivided(worked, { texts, power, factor }) {
  const by =
    power < 0 ? rational(factor, 10n ** BigInt(-power)) : rational(factor * 10n ** BigInt(power));
  const { a, b, c, exact } = worked;
  return {
    ...worked,
    texts,
    a: mul(a, by),
    b: mul(b, by),
    c: mul(c, by),
    exact: exact.d === undefined ? exact : { ...exact, d: mul(exact.d, mul(by, by)) },
  };
}

/** The coefficients written on the equation's line, as its texts. */
const writtenTexts = (/** @type {{ a: Rational, b: Rational, c: Rational }} */ written) => ({
  a: textOf(written.a),
  b: textOf(written.b),
  c: textOf(written.c),
});

// A rational from the equation's line past what the exact work takes in a
// frame, by exactDecimal's measure for typed decimals: a numerator of more
// than `mostDigits` digits (1e40 is), a denominator past 10^mostDigits.
const tooLong = (/** @type {Rational} */ x) =>
  absolute(x).n >= 10n ** BigInt(mostDigits) || x.d > 10n ** BigInt(mostDigits);

/**
 * A note for each fraction written, which the program is given as its
 * nearest double; `exactly`, whether the working is done with the fraction.
 */
function heldNotes(
  /** @type {{ solution: import("../values/values.mjs").Solution, texts: Record<"a" | "b" | "c", string>, a: Rational, b: Rational, c: Rational }} */ worked,
  /** @type {(x: number) => string} */ format,
  exactly = true,
) {
  return coefficientNames.flatMap((name) => {
    const double = worked.solution[name];
    // A decimal is given as written; the notes on the program's values tell what its double does.
    if (!worked.texts[name].includes("/")) return [];
    if (sign(sub(rationalOfDouble(double), worked[name])) === 0) return [];
    const written = worked.texts[name].replace("-", minus);
    return [
      `Το πρόγραμμα διαβάζει τον συντελεστή ${name} = ${written} ως ${format(double)}, τον πλησιέστερο αριθμό διπλής ακρίβειας· ${exactly ? `η λύση εδώ γίνεται με το ακριβές ${written}` : "λύνει την εξίσωση με αυτόν τον αριθμό"}.`,
    ];
  });
}

/**
 * Why the working is the program's own, and what of it stands above: its
 * values where it printed some, else only its case.
 * @param {import("../values/values.mjs").Solution} solution
 * @param {"not finite" | "too big"} reason @param {boolean} values
 */
function ownWorkingNote(solution, reason, values) {
  const shown = values
    ? "οι τιμές πιο πάνω είναι όπως τις υπολογίζει το πρόγραμμα, χωρίς έλεγχο"
    : "η περίπτωση πιο πάνω είναι όπως τη βρίσκει το πρόγραμμα";
  if (reason === "too big")
    return `Ένας συντελεστής έχει περισσότερα από ${mostDigits} ψηφία ή πολύ μεγάλο εκθέτη· με τέτοιους αριθμούς η σελίδα δεν κάνει ακριβείς πράξεις, και ${shown}.`;
  const named = coefficientNames.filter((name) => exactDecimal(solution.texts[name]) === null);
  const said = (/** @type {"a" | "b" | "c"} */ name) =>
    `${name} = ${solution.texts[name]}${/^[+-]?inf/i.test(solution.texts[name]) ? ", το άπειρο," : ", «όχι αριθμός»,"}`;
  const subject =
    named.length > 1
      ? `Οι συντελεστές ${named.map((name) => `${name} = ${solution.texts[name]}`).join(" και ")} δεν είναι πραγματικοί αριθμοί`
      : `Ο συντελεστής ${said(named[0])} δεν είναι πραγματικός αριθμός`;
  return `${subject}: δεν γίνονται ακριβείς πράξεις, και ${shown}.`;
}

/** The program's case where it printed no value: αδύνατη, or a ταυτότητα. */
const ownCase = {
  [Case.impossible]: "Το πρόγραμμα βρίσκει την εξίσωση αδύνατη: δεν έχει καμία λύση.",
  [Case.indeterminate]: "Το πρόγραμμα βρίσκει την εξίσωση ταυτότητα: αληθεύει για κάθε x.",
};

/**
 * The working with the program's own numbers, where exact arithmetic is not done.
 * @param {import("../values/values.mjs").Solution} solution
 * @param {"not finite" | "too big"} reason @param {string[]} held notes on fractions written
 */
function decimalWorking(solution, reason, held) {
  const texts = solution.texts;
  // inf and nan are no numbers to write an equation with: the coefficients
  // as the program is given them.
  const given = row(
    ...coefficientNames.flatMap((name, at) => [
      ...(at ? [o(",")] : []),
      i(name),
      o("="),
      asTyped(texts[name]),
    ]),
  );
  const steps =
    reason === "not finite"
      ? [{ text: "Στο πρόγραμμα δίνονται οι συντελεστές:", formulas: [given] }]
      : [{ text: firstStep, formulas: [equationFormula(texts)] }];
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
      text:
        solution.kind === Case.linear
          ? "Η λύση, όπως την υπολογίζει το πρόγραμμα:"
          : "Οι ρίζες, όπως τις υπολογίζει το πρόγραμμα:",
      formulas: solution.roots.map((root) => row(rootName(root.name), o("="), asTyped(root.text))),
    });
  }
  const told = /** @type {Record<string, string>} */ (ownCase)[solution.kind];
  if (told) steps.push({ text: told, formulas: [] });
  const notes = [
    ...held.map(plain),
    plain(ownWorkingNote(solution, reason, steps.length > 1 && !told)),
    ...zeroNotRoot(solution),
  ];
  return { steps, notes, exact: false, values: { kind: solution.kind } };
}

/**
 * A root the program prints as 0 of an equation with γ ≠ 0, which 0 does
 * not solve: the small root, lost to cancellation, found again from the
 * other as P = x₁x₂ = γ/α gives it.
 * @param {import("../values/values.mjs").Solution} solution @returns {Note[]}
 */
function zeroNotRoot({ kind, a, c, roots }) {
  if (kind !== Case.two || c === 0) return [];
  const at = roots.findIndex((root) => root.value === 0);
  const other = roots[1 - at]?.value;
  if (at < 0 || !other || !Number.isFinite(c / (a * other))) return [];
  const { name, text } = roots[at];
  const small = bookText((c / (a * other)).toPrecision(2));
  return [
    {
      brief: `Το ${name} = ${text} του προγράμματος δεν είναι ρίζα· η ρίζα ${bookName(name)} είναι περίπου ${small}.`,
      full: `Το ${name} = ${text} του προγράμματος δεν είναι ρίζα, αφού γ ≠ 0 και για x = 0 το πρώτο μέλος ισούται με γ· από το P = x₁x₂ = γ/α, η ρίζα ${bookName(name)} είναι περίπου ${small}.`,
    },
  ];
}

// ---- MathML ----

/**
 * The working as the section's content: a list of steps, each a sentence
 * and its formula (display MathML, in a box of its own that scrolls when
 * the formula is wider than the screen), then the notes: each its
 * sentence, and its explanation one click away.
 * @param {Document} document
 * @param {{ steps: Step[], notes: Note[] }} working
 * @param {number} [room] the width the working has, in pixels, where known:
 * each formula is laid out for it ahead, by estimate (fitWorking then
 * measures)
 */
export function renderWorking(document, working, room = 0) {
  const fits = fitsIn(document, room);
  const list = document.createElement("ol");
  list.className = "working-steps";
  for (const step of working.steps) {
    const item = document.createElement("li");
    const text = document.createElement(step.folded ? "summary" : "p");
    text.textContent = step.text;
    // A folded step: its sentence opens it, and its formulas are inside.
    const holder = step.folded ? document.createElement("details") : item;
    holder.append(text);
    if (step.folded) {
      item.className = "folded";
      item.append(holder);
    }
    const label = step.text.replace(/:$/, "");
    for (const formula of step.formulas) {
      const line = mathOf(document, formula, "block");
      const box = scrollBox(document, label, line);
      if (isChain(formula)) {
        const layout = {
          build: () => blockOf(document, formula, stackedElement(document, formula)),
          line,
          other: /** @type {Element | null} */ (null),
        };
        layouts.set(box, layout);
        laidOut(box, layout, fits(widthOf(formula)), fits(stackedWidthOf(formula)));
      } else if (!fits(widthOf(formula))) box.classList.add("tight");
      holder.append(box);
    }
    if (step.cases) {
      const { cases } = step;
      const line = casesTableOf(document, cases);
      const box = scrollBox(document, label, line);
      const layout = { build: () => casesListOf(document, cases), line, other: null };
      layouts.set(box, layout);
      laidOut(box, layout, fits(casesWidthOf(cases), "--cases-words"), true);
      item.append(box);
    }
    if (step.table) {
      const { table } = step;
      const line = signTableOf(document, table);
      const box = scrollBox(document, label, line);
      const layout = { build: () => signTableOf(document, table, false), line, other: null };
      layouts.set(box, layout);
      laidOut(box, layout, fits(acrossWidthOf(table)), true);
      item.append(box);
    }
    list.append(item);
  }
  return [list, ...working.notes.map((note) => noteOf(document, note))];
}

/** A note: its sentence, and where it has more to tell, that in a «Γιατί;» that opens. */
function noteOf(/** @type {Document} */ document, /** @type {Note} */ { brief, full }) {
  const note = document.createElement("div");
  note.className = "working-note";
  const sentence = document.createElement("p");
  sentence.textContent = brief;
  note.append(sentence);
  if (full !== brief) {
    const more = document.createElement("details");
    const summary = document.createElement("summary");
    summary.textContent = "Γιατί;";
    const why = document.createElement("p");
    why.textContent = full;
    more.append(summary, why);
    note.append(more);
  }
  return note;
}

/** A box that scrolls sideways, by keyboard too, when its content is wider than the screen. */
function scrollBox(
  /** @type {Document} */ document,
  /** @type {string} */ label,
  /** @type {Element} */ content,
) {
  const box = document.createElement("div");
  box.className = "formula";
  box.tabIndex = 0;
  box.setAttribute("role", "group");
  box.setAttribute("aria-label", label);
  box.append(content);
  return box;
}

/** A chain laid down the board, as a math element of the formula's linear text. */
function blockOf(
  /** @type {Document} */ document,
  /** @type {import("./formula.mjs").Formula} */ formula,
  /** @type {Element | null} */ stacked,
) {
  const math = document.createElementNS(mathml, "math");
  math.setAttribute("display", "block");
  math.setAttribute("data-linear", linearText(formula).trim());
  if (stacked) math.append(stacked);
  return math;
}

/** A formula as a math element that keeps its linear text. */
function mathOf(
  /** @type {Document} */ document,
  /** @type {import("./formula.mjs").Formula} */ formula,
  display = "inline",
) {
  const math = document.createElementNS(mathml, "math");
  math.setAttribute("display", display);
  math.setAttribute("data-linear", linearText(formula).trim());
  math.append(mathElement(document, formula));
  return math;
}

/**
 * The sign table: a row of x from −∞ through the roots to +∞, and a row
 * of the sign of f(x), each sign between the values it holds for; or,
 * `across` false, the same turned on its side, for a narrow screen: a
 * column of x and a column of f(x), read downwards.
 */
function signTableOf(
  /** @type {Document} */ document,
  /** @type {import("./steps.mjs").SignTable} */ table,
  across = true,
) {
  const { signs } = table;
  const element = document.createElement("table");
  element.className = across ? "sign-table" : "sign-table down";
  const variable = (/** @type {string} */ name) => {
    const v = document.createElement("var");
    v.textContent = name;
    return v;
  };
  // The headers are HTML text: a header that is only MathML reads as empty to some checkers.
  const along = table.variable ?? "x";
  const named = table.rows?.map((r) => [variable(r.name)]);
  const headers = [
    [variable(along)],
    ...(named ??
      (table.expression
        ? [[variable(table.expression)]]
        : [[variable("f"), "(", variable(along), ")"]])),
  ];
  // Values and signs alternate: each sign stands between the values it holds for.
  const { points } = signs;
  const ends = [minusInfinity, ...points, plusInfinity];
  const between = table.rows
    ? table.rows.map((r) => r.cells.map((cell) => (cell === "" ? null : signCell(cell))))
    : [
        signs.signs.flatMap((s, at) =>
          at < points.length ? [signCell(s), signCell("0")] : [signCell(s)],
        ),
      ];
  const lines = [
    ends.flatMap((end, at) => (at ? [null, end] : [end])),
    ...between.map((cells) => [null, ...cells, null]),
  ];
  /** @type {(tr: HTMLTableRowElement, cell: import("./formula.mjs").Formula | null) => void} */
  const addCell = (tr, cell) => tr.insertCell().append(...(cell ? [mathOf(document, cell)] : []));
  const header = (
    /** @type {HTMLTableRowElement} */ tr,
    /** @type {(Node | string)[]} */ text,
    scope = "row",
  ) => {
    const th = document.createElement("th");
    th.scope = scope;
    th.append(...text);
    tr.append(th);
  };
  if (across) {
    lines.forEach((cells, k) => {
      const tr = element.insertRow();
      header(tr, headers[k]);
      cells.forEach((cell) => addCell(tr, cell));
    });
    return element;
  }
  const top = element.insertRow();
  headers.forEach((text) => header(top, text, "col"));
  lines[0].forEach((_, k) => {
    const tr = element.insertRow();
    lines.forEach((cells) => addCell(tr, cells[k]));
  });
  return element;
}

/**
 * A table of cases: a header per column, and in each row its formulas as
 * MathML and its words as text, which wrap on a narrow screen.
 */
function casesTableOf(
  /** @type {Document} */ document,
  /** @type {import("./steps.mjs").CasesTable} */ { head, rows },
) {
  const element = document.createElement("table");
  element.className = "cases-table";
  const top = element.createTHead().insertRow();
  for (const text of head) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    top.append(th);
  }
  const body = element.createTBody();
  for (const cells of rows) {
    const tr = body.insertRow();
    for (const cell of cells) {
      const parts = Array.isArray(cell) ? cell : [cell];
      tr.insertCell().append(
        ...parts.map((part) => (typeof part === "string" ? part : mathOf(document, part))),
      );
    }
  }
  return element;
}

/**
 * The cases as a list, for a screen too narrow for their table: each the
 * values, and what the equation has there.
 */
function casesListOf(
  /** @type {Document} */ document,
  /** @type {import("./steps.mjs").CasesTable} */ { rows },
) {
  const list = document.createElement("ul");
  list.className = "cases-list";
  for (const cells of rows) {
    const item = document.createElement("li");
    cells.forEach((cell, at) => {
      // The values, the condition, and what the equation has there.
      if (at) item.append(at === cells.length - 1 ? ": " : ", ");
      const parts = Array.isArray(cell) ? cell : [cell];
      item.append(
        ...parts.map((part) => (typeof part === "string" ? part : mathOf(document, part))),
      );
    });
    list.append(item);
  }
  return list;
}

/**
 * The table of cases, in em, but for the words beside its values, which
 * wrap down to the stylesheet's --cases-words: its widest values and the
 * cells' padding.
 */
function casesWidthOf(/** @type {import("./steps.mjs").CasesTable} */ { rows }) {
  const values = Math.max(
    ...rows.map(([cell]) => (typeof cell === "object" && !Array.isArray(cell) ? widthOf(cell) : 0)),
  );
  return values + 2.4;
}

// ---- Fitting the width ----

/**
 * Whether a width in em, as widthOf estimates it, may fit a step of a
 * working `room` pixels wide at the formulas' size, with the width of a
 * custom property of the stylesheet beside it where one is named;
 * everything fits where the room is not known.
 * @param {Document} document @param {number} room
 * @returns {(em: number, besides?: string) => boolean}
 */
function fitsIn(document, room) {
  if (room <= 0) return () => true;
  const style = getComputedStyle(document.documentElement);
  // The formulas' size and the steps' indent, in rem, as the stylesheet sets them once.
  const rem = (/** @type {string} */ name) =>
    parseFloat(style.getPropertyValue(name)) * parseFloat(style.fontSize);
  const em = rem("--text-formula");
  const inside = room - rem("--working-indent");
  // The estimates run up to a fourteenth over the widths laid out: only a
  // formula surely too wide is laid out otherwise ahead, and the measuring
  // after the frame sends on those that are too wide after all.
  return (width, besides) => (width * em + (besides ? rem(besides) : 0)) * 0.93 <= inside;
}

/**
 * A box's layout chosen ahead of the page's layout, by the estimates: on
 * one line where it fits, else the other, in smaller type where even that
 * does not.
 */
function laidOut(
  /** @type {Element} */ box,
  /** @type {{ build: () => Element, line: Element, other: Element | null }} */ layout,
  /** @type {boolean} */ lineFits,
  /** @type {boolean} */ otherFits,
) {
  if (lineFits) return;
  box.replaceChildren((layout.other = layout.build()));
  if (!otherFits) box.classList.add("tight");
}

/**
 * The sign table across, in em: the header, each value and each sign's
 * column between two values, every cell with its padding.
 */
function acrossWidthOf(/** @type {import("./steps.mjs").SignTable} */ { signs }) {
  const ends = [minusInfinity, ...signs.points, plusInfinity];
  const padding = 1.1;
  const values = ends.reduce((sum, end) => sum + widthOf(end) + padding, 0);
  return 3 + values + (ends.length - 1) * (0.8 + padding);
}

/**
 * The other layout of each box that has one: a chain down the board, a
 * sign table on its side; made when first needed.
 * @type {WeakMap<Element, { build: () => Element, line: Element, other: Element | null }>}
 */
const layouts = new WeakMap();

/**
 * Each formula and sign table in the layout its width allows, measured: a
 * box too wide goes down the board (a chain, a sign table), and, still too
 * wide, to smaller type; `afresh`, every box first back on one line (the
 * width has changed). Every box is measured, then changed, so that the
 * page is laid out once a pass; `passes: 1` leaves the second, the smaller
 * type, to a later call.
 * @param {Element} root @param {{ afresh?: boolean, passes?: number }} [how]
 */
export function fitWorking(root, { afresh = false, passes = 2 } = {}) {
  const boxes = [...root.querySelectorAll(".formula")];
  if (afresh) boxes.forEach(onOneLine);
  for (let pass = 0; pass < passes; pass += 1) {
    const over = boxes.filter((box) => box.scrollWidth > box.clientWidth + 1);
    if (!over.length) return;
    over.forEach(roomier);
  }
}

const onOneLine = (/** @type {Element} */ box) => {
  const layout = layouts.get(box);
  box.classList.remove("tight");
  if (layout && box.firstElementChild !== layout.line) box.replaceChildren(layout.line);
};

const roomier = (/** @type {Element} */ box) => {
  const layout = layouts.get(box);
  if (layout && box.firstElementChild === layout.line)
    box.replaceChildren((layout.other ??= layout.build()));
  else box.classList.add("tight");
};

/** Fits the working again whenever its width changes. @param {Element} root */
export function followWorkingWidth(root) {
  let width = 0;
  new ResizeObserver(([entry]) => {
    const now = Math.round(entry.contentRect.width);
    // Shown at last (from hidden), the working was laid out for its width.
    const changed = width !== 0 && now !== 0 && now !== width;
    width = now || width;
    if (changed) fitWorking(root, { afresh: true });
  }).observe(root);
}
