// @ts-check
// «Η λύση βήμα βήμα»: the working a student writes out, exactly. The
// coefficients are decimals as the program's reader saw them, so exact
// rationals; Δ, its square root and the roots follow in exact arithmetic
// (roots.mjs, on exact.mjs), written out step by step (steps.mjs), and each
// value the program printed is held to the double nearest the exact one,
// with a note where they differ (notes.mjs).
//
// `workingOf` builds the working as data (pure, tested under node and in
// the page); `renderWorking` writes it as MathML.
import { exactDecimal, mostDigits } from "../exact/exact.mjs";
import { Case } from "../values/values.mjs";
import { linearText, mathElement, mathml, o, row } from "./formula.mjs";
import { notesOf } from "./notes.mjs";
import { asTyped, discriminant, equationFormula, numberOf, rootName } from "./numbers.mjs";
import { exactRoots } from "./roots.mjs";
import { stepsOf, vietaOf } from "./steps.mjs";

/** @typedef {import("./steps.mjs").Step} Step */

/**
 * The working, and the exact values it shows, which the tests read: the
 * case, Δ and each root with the double nearest it.
 * @param {import("../values/values.mjs").Solution} solution what values.mjs's solutionOf gives
 * @param {(x: number) => string} format a real in the program's text form
 * @returns {{ steps: Step[], notes: string[], exact: boolean, values: any }}
 */
export function workingOf(solution, format) {
  const texts = solution.texts;
  const read = [texts.a, texts.b, texts.c].map(exactDecimal);
  if (read.some((x) => x === null)) return decimalWorking(solution, notFinite);
  if (read.some((x) => x === "too big")) return decimalWorking(solution, tooBig);
  const [a, b, c] = /** @type {import("../exact/exact.mjs").Rational[]} */ (read);
  const exact = exactRoots(a, b, c);
  const worked = { solution, format, texts, a, b, c, exact };
  const values = {
    a,
    b,
    c,
    kind: exact.kind,
    roots: exact.roots.map(({ p, q, r, imaginary, text, nearest }) => ({
      p,
      q,
      r,
      imaginary,
      text,
      nearest,
    })),
    ...(exact.d === undefined
      ? {}
      : { d: exact.d, dText: linearText(numberOf(exact.d, true)), vieta: vietaOf(worked) }),
  };
  return { steps: stepsOf(worked), notes: notesOf(worked), exact: true, values };
}

const notFinite =
  "Ένας συντελεστής είναι άπειρο ή nan, όχι πραγματικός αριθμός: η λύση δεν γράφεται ακριβώς, και οι τιμές πιο κάτω είναι όπως τις υπολογίζει το πρόγραμμα.";
const tooBig = `Ένας συντελεστής έχει περισσότερα από ${mostDigits} ψηφία ή πολύ μεγάλο εκθέτη· οι ακριβείς πράξεις θα αργούσαν, έτσι οι τιμές πιο κάτω είναι όπως τις υπολογίζει το πρόγραμμα.`;

/** The working with the program's own numbers, where exact arithmetic is not done. */
/** @param {import("../values/values.mjs").Solution} solution @param {string} why */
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

// ---- MathML ----

/**
 * The working as the section's content: a list of steps, each a sentence
 * and its formula (display MathML, in a box of its own that scrolls when
 * the formula is wider than the screen), then the notes.
 */
/**
 * @param {Document} document
 * @param {{ steps: Step[], notes: string[] }} working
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
      math.append(mathElement(document, formula));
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
