// @ts-check
// The page's console: the program's standard streams on the screen. It
// keeps typed lines as a terminal does: Enter, or a line end in pasted
// text, ends a line (the page's first script, `pageTyping` in index.html,
// takes them from the first byte of the page); the program reads one line
// at a time, and a line is shown after the prompt that reads it, even when
// it was typed or pasted ahead. ArrowUp and ArrowDown bring back the lines
// typed before. The page's state is on the console as data-state
// (loading, running, reading, ended, failed). Nothing here runs until the
// page's root (app/main.mjs) calls it, with the state it owns.
import { errno, fileType } from "../runtime/wasi.mjs";
import { coefficientNames as coefficients } from "../values/values.mjs";

/**
 * @typedef {{ view: HTMLElement, screen: HTMLElement,
 *   typed: HTMLInputElement & { form: HTMLFormElement } }} ConsoleParts
 * @typedef {{
 *   pending: string[], reading: Uint8Array, wake: (() => void) | null,
 *   given: string[], offered: string[],
 *   typedBefore: string[], recalled: number, draft: string,
 *   written: string, prewritten: string, firstRead: Promise<void>, reached: () => void,
 *   held: string, heldView: HTMLElement | null }} ConsoleState
 * Lines ended and not yet read (those ended while the page was loading
 * first), the rest of the line being read, and the program's wait for a
 * line; this run's lines as the program took them, and the lines to offer
 * at its prompts, ready to edit; the lines ended on the page, oldest first,
 * the one recalled into the input (their count: none) and what was typed
 * before walking back; what the run wrote, and the first screen that the
 * page holds already, written when the page was made; the page's first
 * read, once the program waits at its first prompt, and what settles it;
 * the start of a line too long for the input, and where it is shown.
 */

const encoder = new TextEncoder();

/** @param {string[]} ahead @param {string} prewritten @returns {ConsoleState} */
export function consoleState(ahead, prewritten) {
  /** @type {() => void} */
  let reached = () => {};
  const firstRead = new Promise((resolve) => (reached = () => resolve(undefined)));
  return {
    pending: ahead,
    reading: new Uint8Array(0),
    wake: null,
    given: [],
    offered: [],
    typedBefore: [],
    recalled: 0,
    draft: "",
    written: "",
    prewritten,
    firstRead,
    reached,
    held: "",
    heldView: null,
  };
}

/** @param {ConsoleParts} parts @param {"loading" | "running" | "reading" | "ended" | "failed"} state */
export function setState(parts, state) {
  parts.view.dataset.state = state;
}

/** @param {ConsoleParts} parts @param {ConsoleState} state */
export function labelInput(parts, state) {
  parts.typed.setAttribute(
    "aria-label",
    `Συντελεστής ${coefficients[Math.min(state.given.length, 2)]}`,
  );
}

/** A line ended on the page, its held start with it: for the program, and to recall; the line. */
export function endLine(/** @type {ConsoleState} */ state, /** @type {string} */ typed) {
  const line = state.held + typed;
  hold(state, "");
  state.pending.push(line);
  if (line !== "" && line !== state.typedBefore.at(-1)) state.typedBefore.push(line);
  state.recalled = state.typedBefore.length;
  if (state.wake !== null) state.wake();
  return line;
}

/**
 * A line longer than this leaves the input for the screen just before it,
 * where it is laid out in pieces: an input lays out all of its text at
 * once, a million characters taking a fifth of a second. Typing goes on at
 * its end, and Enter ends the whole line.
 */
const longestInInput = 10000;

/** The start of the line being typed, shown before the input. @param {ConsoleState} state @param {string} text */
function hold(state, text) {
  state.held = text;
  state.heldView?.replaceChildren(...inPieces(text));
}

/** What an input's own editing inserts: text typed, pasted, dropped or corrected. */
const inserts = ["insertText", "insertFromPaste", "insertFromDrop", "insertReplacementText"];

/** Moves the input's text to the held start of the line where it is too long. */
export function holdIfLong(
  /** @type {ConsoleParts} */ { typed },
  /** @type {ConsoleState} */ state,
) {
  if (typed.value.length <= longestInInput) return;
  hold(state, state.held + typed.value);
  typed.value = "";
}

/**
 * Takes a line too long for the input out of it, whichever way it comes:
 * typed, pasted, dropped (before the browser edits it in, which takes as
 * long as laying it out), or set by the page. Backspace on an empty input
 * takes the held line's last character back, and Escape the whole of it.
 */
export function holdLongLines(
  /** @type {ConsoleParts} */ parts,
  /** @type {ConsoleState} */ state,
) {
  const { typed } = parts;
  const view = document.createElement("span");
  view.className = "held";
  typed.before(view);
  state.heldView = view;
  typed.addEventListener("beforeinput", (event) => {
    if (!inserts.includes(event.inputType)) return;
    const text = event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
    const { value } = typed;
    const start = typed.selectionStart ?? value.length;
    const end = typed.selectionEnd ?? value.length;
    if (value.length - (end - start) + text.length <= longestInInput) return;
    event.preventDefault();
    hold(state, `${state.held}${value.slice(0, start)}${text}${value.slice(end)}`);
    typed.value = "";
  });
  typed.addEventListener("input", () => holdIfLong(parts, state));
  // What was pasted before the page's script ran.
  holdIfLong(parts, state);
  typed.addEventListener("keydown", (event) => {
    if (state.held === "" || typed.value !== "") return;
    if (event.key === "Escape") hold(state, "");
    else if (event.key === "Backspace") hold(state, withoutLastCharacter(state.held));
    else return;
    event.preventDefault();
  });
}

/** The text without its last character, a character of two halves whole. */
const withoutLastCharacter = (/** @type {string} */ text) =>
  text.slice(0, /[\uDC00-\uDFFF]/.test(text.at(-1) ?? "") ? -2 : -1);

/** ArrowUp and ArrowDown in the input walk the lines typed before, as at a shell. */
export function recallLines(/** @type {ConsoleParts} */ parts, /** @type {ConsoleState} */ state) {
  const { typed } = parts;
  typed.addEventListener("keydown", (event) => {
    if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const to = state.recalled + (event.key === "ArrowUp" ? -1 : 1);
    if (to < 0 || to > state.typedBefore.length) return;
    event.preventDefault();
    // The line being typed, its held start with it, is kept to come back to.
    if (state.recalled === state.typedBefore.length) state.draft = state.held + typed.value;
    hold(state, "");
    state.recalled = to;
    typed.value = to === state.typedBefore.length ? state.draft : state.typedBefore[to];
    holdIfLong(parts, state);
    typed.setSelectionRange(typed.value.length, typed.value.length);
  });
}

/** A new run: an empty screen (but for the first screen the page holds) and no lines read. */
export function startRun(
  /** @type {ConsoleParts} */ parts,
  /** @type {ConsoleState} */ state,
  /** @type {{ lines: string[], ready: string[] }} */ { lines, ready },
) {
  if (state.prewritten === "") parts.screen.textContent = "";
  hold(state, "");
  state.written = "";
  state.reading = new Uint8Array(0);
  state.given = [];
  state.offered = ready;
  state.pending.push(...lines);
  labelInput(parts, state);
  setState(parts, "running");
}

/**
 * The program's greeting has a line in Spanish: a screen reader reads it
 * in Spanish where it is marked so. The text around it, and the line, or
 * null where the text has no whole such line.
 * @param {string} text @returns {[string, string, string] | null}
 */
export function spanishLine(text) {
  const found = /^Programa escrito por .*$/m.exec(text);
  if (!found) return null;
  return [text.slice(0, found.index), found[0], text.slice(found.index + found[0].length)];
}

/**
 * A long text goes on the screen in pieces: its first inline, after what
 * stands before it, the rest each a block the browser lays out only when
 * it is scrolled to, so that a pasted line of a million characters does
 * not hold a frame for the whole of it; each block starts a row of its
 * own. A piece never ends inside a character as the reader sees it.
 */
const pieceLength = 8192;
/** @param {string} text @returns {(string | HTMLElement)[]} */
function inPieces(text) {
  /** @type {(string | HTMLElement)[]} */
  const nodes = [];
  for (let at = 0; at < text.length;) {
    const end = at + pieceLength >= text.length ? text.length : graphemeEnd(text, at + pieceLength);
    const piece = text.slice(at, end);
    if (at === 0) nodes.push(piece);
    else {
      const block = document.createElement("span");
      block.className = "piece";
      block.textContent = piece;
      nodes.push(block);
    }
    at = end;
  }
  return nodes;
}

const graphemes = new Intl.Segmenter(undefined, { granularity: "grapheme" });

/**
 * Where a piece ends, near `end`: between two characters as the reader
 * sees them (a letter and its accent, a flag's halves stay together), found
 * in a few characters either side.
 */
function graphemeEnd(/** @type {string} */ text, /** @type {number} */ end) {
  const from = Math.max(0, end - 32);
  const segments = graphemes.segment(text.slice(from, end + 32));
  let best = end;
  for (const { index } of segments) {
    if (from + index > end) break;
    best = from + index;
  }
  return best > from ? best : end;
}

/** Text for the screen, its Spanish line in a span of its own, a long one in pieces. @param {string} text */
function screenNodes(text) {
  const parts = spanishLine(text);
  if (!parts) return inPieces(text);
  const spanish = document.createElement("span");
  spanish.lang = "es";
  spanish.textContent = parts[1];
  return [parts[0], spanish, parts[2]];
}

// The first screen, up to the first prompt, is in the page as the program
// writes it (web/make-page.mjs), so that it shows before the program has
// arrived. The live run writes the same bytes, which then go unshown; if
// they ever differ, the screen is what the program wrote.
/** @param {ConsoleParts} parts @param {ConsoleState} state @param {string} text */
function show({ screen }, state, text) {
  state.written += text;
  if (state.prewritten === "") {
    screen.append(...screenNodes(text));
  } else if (state.prewritten.startsWith(state.written)) {
    // Already on the screen.
  } else {
    screen.replaceChildren(...screenNodes(state.written));
    state.prewritten = "";
  }
}

// Text written to standard output, or to standard error in a block and a
// colour of its own, as the program's bytes arrive.
/**
 * @param {ConsoleParts} parts @param {ConsoleState} state @param {string | null} className
 * @returns {(bytes: Uint8Array) => void}
 */
function makeWriter(parts, state, className) {
  const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
  /** @type {HTMLElement | null} */
  let target = null;
  return (bytes) => {
    const text = decoder.decode(bytes, { stream: true });
    if (text === "") return;
    if (className === null) {
      show(parts, state, text);
    } else {
      if (target === null) {
        target = document.createElement("span");
        target.className = className;
        parts.screen.append(target);
      }
      target.append(...inPieces(text));
    }
  };
}

// The program waits for a line: the screen holds all it wrote, and a line
// ready to edit is offered in the input.
/** @param {ConsoleParts} parts @param {ConsoleState} state @returns {Promise<void>} */
function awaitLine(parts, state) {
  setState(parts, "reading");
  if (performance.getEntriesByName("first-prompt").length === 0) {
    performance.mark("first-prompt");
  }
  state.reached();
  const ready = state.offered[state.given.length];
  if (ready !== undefined && parts.typed.value === "") {
    parts.typed.value = ready;
    parts.typed.setSelectionRange(ready.length, ready.length);
  }
  return new Promise((resolve) => {
    state.wake = () => resolve(undefined);
  });
}

/** The line the program takes now, shown after its prompt. */
function takeLine(/** @type {ConsoleParts} */ parts, /** @type {ConsoleState} */ state) {
  const line = /** @type {string} */ (state.pending.shift());
  parts.screen.append(...inPieces(line + "\n"));
  state.given.push(line);
  labelInput(parts, state);
  state.reading = encoder.encode(line + "\n");
}

/**
 * The program's streams on the console: `stopping()` says that a new
 * equation ends this run's input, and the program stops at its prompt.
 * @param {ConsoleParts} parts @param {ConsoleState} state @param {() => boolean} stopping
 * @returns {import("../runtime/wasi.mjs").Streams}
 */
export function consoleStreams(parts, state, stopping) {
  /** @type {Record<number, (bytes: Uint8Array) => void>} */
  const writers = { 1: makeWriter(parts, state, null), 2: makeWriter(parts, state, "errors") };
  return {
    /** @returns {import("../runtime/wasi.mjs").ReadResult | Promise<import("../runtime/wasi.mjs").ReadResult>} */
    read(fd, room) {
      if (fd !== 0) return errno.badf;
      if (stopping()) return new Uint8Array(0);
      if (state.reading.length === 0) {
        // At the program's first read, its first screen is whole.
        if (state.prewritten !== "" && state.written !== state.prewritten) {
          parts.screen.replaceChildren(...screenNodes(state.written));
        }
        state.prewritten = "";
        if (state.pending.length === 0) {
          return awaitLine(parts, state).then(() => {
            state.wake = null;
            setState(parts, "running");
            return this.read(fd, room);
          });
        }
        takeLine(parts, state);
      }
      const part = state.reading.subarray(0, room);
      state.reading = state.reading.subarray(part.length);
      return part;
    },
    write(fd, bytes) {
      if (!(fd in writers)) return errno.badf;
      writers[fd](bytes);
      return errno.success;
    },
    // The three streams are a terminal: the program talks to a person.
    kind(fd) {
      return fd <= 2 ? { type: fileType.characterDevice, seekable: false } : errno.badf;
    },
  };
}

/** Whether the program waits at its first prompt with nothing typed for it. */
export const atFirstPrompt = (
  /** @type {ConsoleParts} */ parts,
  /** @type {ConsoleState} */ state,
) =>
  parts.view.dataset.state === "reading" && state.given.length === 0 && state.pending.length === 0;
