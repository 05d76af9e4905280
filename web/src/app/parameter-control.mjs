// @ts-check
// The parameter's slider under the picture, for an equation with one: the
// equation at each value, run by the program, with the case the discussion
// gives there beside the case the program prints; a button for each
// rational value where the cases change, which a slider in tenths would
// step over; and the question asked of the equation, chosen from the
// book's.
import { textOf } from "../equation/equation.mjs";
import { Case } from "../values/values.mjs";
import { boundaryValues } from "../working/parameter.mjs";
import { questions } from "../working/questions.mjs";

/** What the equation is in each case, as the sentence under the slider says it. */
const caseWords = {
  [Case.two]: "έχει δύο ρίζες πραγματικές και άνισες",
  [Case.double]: "έχει διπλή ρίζα",
  [Case.complex]: "δεν έχει πραγματική ρίζα",
  [Case.linear]: "είναι πρώτου βαθμού, με μία ρίζα",
  [Case.impossible]: "είναι αδύνατη",
  [Case.indeterminate]: "είναι ταυτότητα",
};

/** The slider's reach: from −5 to 5 at least, and two past the values where the cases change. */
function reachOf(/** @type {number[]} */ values) {
  const low = Math.min(-5, Math.floor(Math.min(...values, 0)) - 2);
  const high = Math.max(5, Math.ceil(Math.max(...values, 0)) + 2);
  return { min: String(low), max: String(high), step: "0.1" };
}

/** A value as the page writes it: the decimal comma. */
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
  const question = /** @type {HTMLSelectElement} */ (part("question"));
  question.replaceChildren(
    new Option("Η διερεύνηση μόνο", ""),
    ...questions.map((q) => new Option(`Να έχει ${q.asks}`, q.id)),
  );
  /** The value the last run was given, which a new question keeps. */
  let current = "";
  input.addEventListener("input", () => {
    // The slider's tenths, as a decimal with no binary residue.
    const at = String(Math.round(Number(input.value) * 10) / 10);
    output.textContent = shown(at);
    choose(at, question.value);
  });
  question.addEventListener("change", () => choose(current, question.value));
  /** @type {string | null} */
  let shownFor = null;
  /**
   * After a run: the controls for its equation, or none where it has no parameter.
   * @param {import("../equation/equation-form.mjs").Written | null} written
   * @param {string | null} predicted the case the discussion gives at the value (the exact one)
   * @param {string} printed the case the program printed
   */
  return (written, predicted, printed) => {
    const parameter = written?.equation.parameter;
    box.hidden = !parameter;
    if (!written || !parameter) return;
    const boundaries = boundaryValues(parameter);
    if (shownFor !== written.text) {
      shownFor = written.text;
      name.textContent = parameter.name;
      Object.assign(input, reachOf(boundaries.map((x) => Number(x.n) / Number(x.d))));
      values.replaceChildren(
        ...boundaries.map((x) => {
          const button = document.createElement("button");
          button.type = "button";
          button.textContent = `${parameter.name} = ${shown(textOf(x))}`;
          button.addEventListener("click", () => choose(textOf(x), question.value));
          return button;
        }),
      );
    }
    const value = parameter.value;
    current = textOf(value);
    question.value = written.equation.question ?? "";
    if (document.activeElement !== input) input.value = String(Number(value.n) / Number(value.d));
    output.textContent = shown(textOf(value));
    told.textContent = caseSentence(parameter.name, shown(textOf(value)), predicted, printed);
  };
}

/** The discussion's case at the value beside the program's, and why they may differ. */
function caseSentence(
  /** @type {string} */ name,
  /** @type {string} */ value,
  /** @type {string | null} */ predicted,
  /** @type {string} */ printed,
) {
  const words = /** @type {Record<string, string>} */ (caseWords);
  if (predicted === null)
    return `Για ${name} = ${value}, κατά το πρόγραμμα η εξίσωση ${words[printed]}.`;
  const discussion = `Για ${name} = ${value} η εξίσωση ${words[predicted]}`;
  if (predicted === printed) return `${discussion}: το ίδιο βρίσκει και το πρόγραμμα.`;
  return `${discussion} κατά τη διερεύνηση, ενώ κατά το πρόγραμμα ${words[printed]}: κοντά στα όρια των διαστημάτων του ${name}, οι αριθμοί διπλής ακρίβειας του προγράμματος μπορεί να αλλάξουν την περίπτωση· οι σημειώσεις της λύσης λένε τι έγινε εδώ.`;
}
