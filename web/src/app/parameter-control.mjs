// @ts-check
// The parameter's slider under the picture, for an equation with one: the
// equation at each value, run by the program, with the case the discussion
// gives there beside the case the program prints; a button for each
// rational value where the cases change, which a slider in tenths would
// step over; and the question asked of the equation, chosen from the
// book's.
import { textOf } from "../equation/equation.mjs";
import { Case } from "../values/values.mjs";
import { numberOf, sentenceText } from "../working/numbers.mjs";
import { parameterCases, rootFormula } from "../working/parameter.mjs";
import { questions, signQuestions } from "../working/questions.mjs";
import { valuedQuestions } from "../working/valued-questions.mjs";

/**
 * What each case says, as the sentence under the slider says it.
 * @type {Record<import("../values/values.mjs").CaseName, string>}
 */
const caseWords = {
  [Case.two]: "η εξίσωση έχει δύο ρίζες πραγματικές και άνισες",
  [Case.double]: "η εξίσωση έχει μία διπλή ρίζα",
  [Case.complex]: "η εξίσωση δεν έχει πραγματικές ρίζες",
  [Case.linear]: "η εξίσωση είναι πρώτου βαθμού, με μοναδική λύση",
  [Case.impossible]: "η εξίσωση είναι αδύνατη",
  [Case.indeterminate]: "η εξίσωση είναι ταυτότητα",
  [Case.discriminant]: "η διακρίνουσα δεν είναι αριθμός",
};

/** The question of the roots' expression, for every equation. */
const expressionQuestion = "Η τιμή μιας παράστασης των ριζών…";

/** The slider's reach: from −5 to 5 at least, two past the values where the cases change, 100 at most. */
function reachOf(/** @type {number[]} */ values) {
  const low = Math.max(-100, Math.min(-5, Math.floor(Math.min(...values, 0)) - 2));
  const high = Math.min(100, Math.max(5, Math.ceil(Math.max(...values, 0)) + 2));
  return { min: String(low), max: String(high), step: "0.1" };
}

/** A value as the page writes it: the decimal comma, the typeset minus. */
const shown = (/** @type {string} */ text) => text.replace(".", ",").replace("-", "−");

/**
 * @param {Document} document
 * @param {(at: string, question: string) => void} choose the equation run again with
 * its parameter at a value, and a question asked of it ("" for none)
 */
export function parameterControl(document, choose) {
  const part = (/** @type {string} */ id) =>
    /** @type {HTMLElement} */ (document.getElementById(id));
  const box = part("parameter");
  const input = /** @type {HTMLInputElement} */ (part("slider-parameter"));
  const [name, output, values, told] = ["name", "value", "values", "case"].map((id) =>
    part(`parameter-${id}`),
  );
  const [legend, only] = [part("parameter-legend"), part("parameter-only")];
  /** The value the last run was given, which a new question keeps. */
  let current = "";
  const asking = questionPart(part, (q) => choose(current, q));
  input.addEventListener("input", () => {
    // The slider's tenths, as a decimal with no binary residue.
    const at = String(Math.round(Number(input.value) * 10) / 10);
    output.textContent = shown(at);
    choose(at, asking.asked());
  });
  /** @type {{ text: string, cases: ReturnType<typeof parameterCases> } | null} */
  let shownFor = null;
  /**
   * After a run: the controls for its equation, or none where it has no parameter.
   * @param {import("../equation/equation-form.mjs").Written | null} written
   * @param {string | null} exact the exact case at the value, where the working found it
   * @param {import("../values/values.mjs").CaseName} printed the case the program printed
   */
  return (written, exact, printed) => {
    const parameter = written?.equation.parameter;
    box.hidden = !written;
    if (!written) return;
    only.hidden = !parameter;
    legend.textContent = parameter
      ? `Η παράμετρος ${parameter.name} και η ερώτηση της άσκησης`
      : "Η ερώτηση της άσκησης";
    const fresh = shownFor?.text !== written.text;
    if (fresh) asking.questionsFor(Boolean(parameter));
    if (!parameter) {
      shownFor = { text: written.text, cases: null };
      current = "";
      asking.show(written);
      return;
    }
    if (fresh) {
      shownFor = { text: written.text, cases: parameterCases(parameter) };
      name.textContent = parameter.name;
      const cases = shownFor.cases;
      Object.assign(input, reachOf((cases?.rational ?? []).map((x) => Number(x.n) / Number(x.d))));
      values.replaceChildren(
        ...boundaryButtons(document, parameter.name, cases, (at) => choose(at, asking.asked())),
      );
    }
    const value = parameter.value;
    current = textOf(value);
    asking.show(written);
    if (document.activeElement !== input) input.value = String(Number(value.n) / Number(value.d));
    output.textContent = shown(current);
    const predicted = shownFor?.cases?.caseAt(value) ?? null;
    const at = `${parameter.name} = ${shown(current)}`;
    const by = predicted ? "τη διερεύνηση" : "την ακριβή λύση";
    told.textContent = caseSentence(at, by, predicted ?? exact, printed);
  };
}

/**
 * «Ερώτηση»: the questions for the equation, and the box for a question's
 * number or expression; `ask`, the equation run again with the question.
 * @param {(id: string) => HTMLElement} part @param {(question: string) => void} ask
 */
function questionPart(part, ask) {
  const question = /** @type {HTMLSelectElement} */ (part("question"));
  const number = /** @type {HTMLInputElement} */ (part("question-value"));
  const label = /** @type {HTMLElement} */ (number.previousElementSibling);
  /**
   * The question asked: its name, and for one with a number or an
   * expression, what is typed (2, −1, 1/2, 0,5; x₁² + x₂²).
   */
  const asked = () => {
    const expression = question.value === "expression";
    const valued = expression || valuedQuestions.some((q) => q.id === question.value);
    number.hidden = !valued;
    label.hidden = !valued;
    label.textContent = expression ? "Παράσταση" : "Αριθμός";
    number.placeholder = expression ? "x₁² + x₂²" : "";
    if (!valued) return question.value;
    const typed = expression
      ? number.value.trim()
      : number.value.trim().replace(",", ".").replace("−", "-");
    return typed ? `${question.value}:${typed}` : "";
  };
  question.addEventListener("change", () => {
    const q = asked();
    // A question with a number waits for the number.
    if (q !== "" || question.value === "") ask(q);
    if (!number.hidden) number.focus();
  });
  number.addEventListener("change", () => ask(asked()));
  return {
    asked,
    /** The questions for an equation with a parameter, or with numbers. */
    questionsFor: (/** @type {boolean} */ parametric) =>
      question.replaceChildren(
        new Option(parametric ? "Η διερεύνηση μόνο" : "Καμία", ""),
        ...(parametric
          ? [
              ...questions.map((q) => new Option(`Να έχει ${q.asks}`, q.id)),
              ...signQuestions.map((q) => new Option(q.menu, q.id)),
              ...valuedQuestions.map((q) => new Option(`${q.lead}…`, q.id)),
            ]
          : []),
        new Option(expressionQuestion, "expression"),
      ),
    /** The question a run was asked, in the select and its box. @param {import("../equation/equation-form.mjs").Written} written */
    show: (written) => {
      const [id, ...rest] = (written.equation.question ?? "").split(":");
      const given = rest.join(":");
      question.value = id;
      number.value = id === "expression" ? given : given.replace(".", ",").replace("-", "−");
      asked();
    },
  };
}

/**
 * A button for each rational value where the discussion's cases change,
 * and a sentence on those that are not rational, which no button or
 * slider reaches.
 * @param {Document} document @param {string} name
 * @param {ReturnType<typeof parameterCases>} cases @param {(at: string) => void} choose
 */
function boundaryButtons(document, name, cases, choose) {
  if (cases === null) return [];
  /** @type {(HTMLElement | string)[]} */
  const parts = cases.rational.map((x) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `${name} = ${sentenceText(numberOf(x))}`;
    button.addEventListener("click", () => choose(textOf(x)));
    return button;
  });
  if (cases.irrational.length) {
    const note = document.createElement("span");
    const listed = cases.irrational.map((x) => `${name} = ${sentenceText(rootFormula(x))}`);
    note.textContent = `Ο${listed.length > 1 ? "ι τιμές" : "η τιμή"} ${listed.join(" και ")}, όπου αλλάζει η περίπτωση, ${listed.length > 1 ? "είναι άρρητες" : "είναι άρρητη"}: ο ολισθητής δεν ${listed.length > 1 ? "τις" : "την"} πετυχαίνει.`;
    parts.push(note);
  }
  return parts;
}

/** The case the discussion (or the exact solution) gives beside the program's, and why they may differ. */
function caseSentence(
  /** @type {string} */ at,
  /** @type {string} */ by,
  /** @type {string | null} */ expected,
  /** @type {import("../values/values.mjs").CaseName} */ printed,
) {
  const words = /** @type {Record<string, string>} */ (caseWords);
  if (expected === null) return `Για ${at}, κατά το πρόγραμμα ${words[printed]}.`;
  if (expected === printed)
    return `Για ${at}, ${words[expected]}· το ίδιο βρίσκει και το πρόγραμμα.`;
  return `Για ${at}, κατά ${by} ${words[expected]}, ενώ κατά το πρόγραμμα ${words[printed]}: οι αριθμοί διπλής ακρίβειας του προγράμματος αλλάζουν εδώ την περίπτωση· οι σημειώσεις της λύσης λένε πώς.`;
}
