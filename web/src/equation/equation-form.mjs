// @ts-check
// The «Εξίσωση» line above the console: what a student writes, read by
// equation.mjs. A refusal is one sentence under the line, with the line
// copied and the place it points at marked, and the place selected in the
// input; an equation submitted and read is handed to `solve`, which types
// its coefficients into the program.
import { rationalOfText } from "../exact/rational.mjs";
import { equationTextOf, lineOf, readEquation, textOf } from "./equation.mjs";

/** @typedef {Extract<import("./equation.mjs").Reading, { ok: true }>} Equation */
/**
 * @typedef {{ text: string, equation: Equation & { question?: string }, lines: string[],
 *   at: string | null }} Written
 * at: the parameter's value, as a link writes it, where the equation has
 * one; equation.question: the question asked of it, where one is
 */

/**
 * @param {{ form: HTMLFormElement, input: HTMLInputElement, message: HTMLElement }} parts
 * @param {{ offer: HTMLElement, text: HTMLElement, take: HTMLElement }} offered
 * the offer to take into the line a whole equation given at a prompt
 * @param {(written: Written) => void} solve
 */
export function equationForm({ form, input, message }, offered, solve) {
  /** Says why `text` is not read, and where. */
  const refuse = (
    /** @type {string} */ text,
    /** @type {Extract<import("./equation.mjs").Reading, { ok: false }>} */ reading,
  ) => {
    input.value = text;
    input.setAttribute("aria-invalid", "true");
    const sentence = document.createElement("span");
    sentence.textContent = reading.message;
    message.replaceChildren(sentence);
    if (text !== "") {
      const copy = document.createElement("code");
      const mark = document.createElement("mark");
      // An empty place (a missing term at the end) is marked as one blank.
      mark.textContent = text.slice(reading.at, reading.end) || " ";
      copy.append(text.slice(0, reading.at), mark, text.slice(reading.end));
      message.append(copy);
    }
    message.className = "equation-message refused";
    input.focus();
    input.setSelectionRange(reading.at, reading.end);
  };

  /**
   * Reads `text`, with its parameter at `at` (3/2, 0.5) where it has one,
   * and the question asked of it: refuses it (null), or says what the
   * program is given.
   * @param {string} text @param {string} [at] @param {string} [question]
   */
  const read = (text, at, question) => {
    const reading = readEquation(text, (at && rationalOfText(at)) || undefined);
    if (!reading.ok) {
      refuse(text, reading);
      return null;
    }
    input.value = text;
    input.removeAttribute("aria-invalid");
    if (reading.inequality) {
      message.className = "equation-message";
      message.textContent =
        "Η ανίσωση λύνεται πιο κάτω, με πίνακα προσήμων· η κονσόλα λύνει εξισώσεις.";
      return { text, equation: reading, lines: [], at: null };
    }
    const lines = [reading.a, reading.b, reading.c].map(lineOf);
    message.className = "equation-message";
    message.textContent = [given(lines, parameterOf(text, reading)), ...reading.thousands].join(
      " ",
    );
    const value = reading.parameter ? textOf(reading.parameter.value) : null;
    const asked = question ? { question } : {};
    return { text, equation: { ...reading, ...asked }, lines, at: value };
  };

  /**
   * The sliders' coefficients: the line writes their equation anew, so that
   * it says what the console, the picture and the working say.
   */
  const follow = (/** @type {string[]} */ lines) => {
    const text = equationTextOf(lines);
    input.value = text ?? "";
    input.removeAttribute("aria-invalid");
    message.className = "equation-message";
    message.textContent = given(lines);
  };

  /**
   * A line given at a console prompt that this line reads as an equation
   * in x: the offer to solve it here. The program reads what it reads;
   * nothing is changed.
   */
  const offer = (/** @type {string} */ text) => {
    if (text.length > offeredLength || !/[xχ]/i.test(text) || !readEquation(text).ok) return;
    offered.text.textContent = `Η γραμμή «${text}» δίνει όλη την εξίσωση μαζί, ενώ η κονσόλα ζητά τους συντελεστές έναν έναν.`;
    offered.offer.hidden = false;
    offered.take.onclick = () => {
      // The focus goes where the equation is, before its button goes.
      input.focus();
      offered.offer.hidden = true;
      input.value = text;
      form.requestSubmit();
    };
  };

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const written = read(input.value);
    if (written !== null) solve(written);
  });
  input.addEventListener("input", () => {
    if (input.hasAttribute("aria-invalid")) {
      input.removeAttribute("aria-invalid");
      message.textContent = "";
    }
  });
  return { read, follow, offer };
}

/** The longest line offered: an equation as exercises print it, quoted whole. */
const offeredLength = 200;

/**
 * The parameter an equation has, said back where it was typed as a Latin
 * letter, and its value the program is given.
 * @param {string} text @param {Equation} reading
 */
function parameterOf(text, { parameter }) {
  if (!parameter) return "";
  const { name, value } = parameter;
  const latin = { λ: "l", κ: "k" }[name];
  const typed = latin && text.includes(latin) ? ` (το ${latin} διαβάζεται ${name})` : "";
  const at = textOf(value).replace(".", ",").replace("-", "−");
  return `Η εξίσωση έχει την παράμετρο ${name}${typed}· για ${name} = ${at}`;
}

/** What the program is given. */
const given = (/** @type {string[]} */ lines, before = "") =>
  `${before ? `${before} σ` : "Σ"}το πρόγραμμα δίνονται a = ${lines[0]}, b = ${lines[1]}, c = ${lines[2]}.`;
