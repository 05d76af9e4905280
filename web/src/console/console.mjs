// @ts-check
// The page's console: runs quadratic.wasm, the same program as on every
// other system, through the page's runtime (wasi.mjs, asyncify.mjs). The
// console keeps typed lines as a terminal does: Enter, or a line end in
// pasted text, ends a line (the page's first script, `pageTyping` in
// index.html, takes them from the first byte of the page); the program
// reads one line at a time, and a line is shown after the prompt that reads
// it, even when it was typed or pasted ahead. The page's state is on the
// console as data-state (loading, running, reading, ended, failed), with the
// exit status as data-exit-status once the program has ended. After a run
// that reached the report, the parabola is drawn under the console
// (plot.mjs) from the program's own values (values.mjs).
import { runProgram } from "./asyncify.mjs";
import { plotEquation } from "../plot/plot.mjs";
import { formatterOf, solutionOf } from "../values/values.mjs";
import { errno, fileType, wasiImports } from "./wasi.mjs";
import { renderWorking, workingOf } from "../working/working.mjs";
import { equationForm } from "./equation-form.mjs";
import { exploreControls } from "./explore.mjs";

// The page's parts, which index.html always has.
const part = (/** @type {string} */ id) => {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`the page has no #${id}`);
  return element;
};
const view = part("console");
const screen = part("screen");
const typed = /** @type {HTMLInputElement & { form: HTMLFormElement }} */ (part("typed"));
const actions = part("actions");
const again = part("again");
const mend = part("mend");
const copyLink = part("copy-link");
const copied = part("copied");
const trouble = part("trouble");
const plot = part("plot");
const picture = part("plot-picture");
const plotCaption = part("plot-caption");
const working = part("working");
const workingBody = part("working-body");
const equationParts = {
  form: /** @type {HTMLFormElement} */ (part("equation-form")),
  input: /** @type {HTMLInputElement} */ (part("equation")),
  message: part("equation-message"),
};
/** @type {{ ahead: string[], take: (line: string) => void }} */
const typing = /** @type {any} */ (window).pageTyping;

const coefficients = ["a", "b", "c"];
const encoder = new TextEncoder();

/** @param {"loading" | "running" | "reading" | "ended" | "failed"} state */
function setState(state) {
  view.dataset.state = state;
}

// What stops the page before the program runs, told in Greek with what to do.
class StartFailure extends Error {}

/** @param {string} message */
function tell(message) {
  trouble.textContent = message;
  trouble.hidden = false;
  setState("failed");
}

// The module is inside the page (web/make-page.mjs puts it there), so the
// page is one file that opens from a server or from the disk, offline, and
// fetches nothing that a server could refuse or mislabel. It is compiled at
// once where the browser allows (it is small), else in the background.
async function loadModule() {
  if (typeof WebAssembly !== "object") {
    throw new StartFailure(
      "Αυτός ο φυλλομετρητής δεν εκτελεί WebAssembly, που χρειάζεται η σελίδα. " +
        "Ανοίξτε τη σε έναν σύγχρονο φυλλομετρητή (Firefox, Chrome, Edge, Safari).",
    );
  }
  const inside = document.getElementById("module");
  if (inside === null) {
    // The template, served: its sentence is the module script's.
    const script = /** @type {HTMLElement} */ (document.querySelector("script[data-template]"));
    throw new StartFailure(script.dataset.template ?? "");
  }
  const bytes = fromBase64(inside.textContent ?? "");
  try {
    return new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    return WebAssembly.compile(bytes);
  }
}

/** @param {string} text @returns {Uint8Array<ArrayBuffer>} */
function fromBase64(text) {
  const withBase64 = /** @type {any} */ (Uint8Array);
  if (typeof withBase64.fromBase64 === "function") return withBase64.fromBase64(text.trim());
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Lines ended and not yet read (those ended while the page was loading
// first), the rest of the line being read, and the program's wait for a
// line.
let pending = typing.ahead;
let reading = new Uint8Array(0);
/** @type {(() => void) | null} */
let wake = null;
// This run's lines as the program took them, and the lines to offer at its
// prompts, ready to edit.
/** @type {string[]} */
let given = [];
/** @type {string[]} */
let offered = [];

// The lines ended on the page, oldest first, for ArrowUp and ArrowDown as at
// a shell; `recalled` is the one in the input (the length: none), and
// `draft` what was typed before walking back.
/** @type {string[]} */
const typedBefore = [];
let recalled = 0;
let draft = "";

function labelInput() {
  typed.setAttribute("aria-label", `Συντελεστής ${coefficients[Math.min(given.length, 2)]}`);
}

/** @param {string} line */
function endLine(line) {
  pending.push(line);
  if (line !== "" && line !== typedBefore.at(-1)) typedBefore.push(line);
  recalled = typedBefore.length;
  if (wake !== null) wake();
}
typing.take = endLine;

typed.addEventListener("keydown", (event) => {
  if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
  if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  const to = recalled + (event.key === "ArrowUp" ? -1 : 1);
  if (to < 0 || to > typedBefore.length) return;
  event.preventDefault();
  if (recalled === typedBefore.length) draft = typed.value;
  recalled = to;
  typed.value = to === typedBefore.length ? draft : typedBefore[to];
  typed.setSelectionRange(typed.value.length, typed.value.length);
});

// The first screen, up to the first prompt, is in the page as the program
// writes it (web/make-page.mjs), so that it shows before the program has
// arrived. The live run writes the same bytes, which then go unshown; if
// they ever differ, the screen is what the program wrote.
let written = "";
let prewritten = screen.textContent ?? "";

/** @param {string} text */
function show(text) {
  written += text;
  if (prewritten === "") {
    screen.append(text);
  } else if (prewritten.startsWith(written)) {
    // Already on the screen.
  } else {
    screen.textContent = written;
    prewritten = "";
  }
}

// Text written to standard output, or to standard error in a block and a
// colour of its own, as the program's bytes arrive.
/** @param {string | null} className @returns {(bytes: Uint8Array) => void} */
function makeWriter(className) {
  const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
  /** @type {HTMLElement | null} */
  let target = null;
  return (bytes) => {
    const text = decoder.decode(bytes, { stream: true });
    if (text === "") return;
    if (className === null) {
      show(text);
    } else {
      if (target === null) {
        target = document.createElement("span");
        target.className = className;
        screen.append(target);
      }
      target.append(text);
    }
  };
}

// The program waits for a line: the screen holds all it wrote, and a line
// ready to edit is offered in the input.
function awaitLine() {
  setState("reading");
  if (performance.getEntriesByName("first-prompt").length === 0) {
    performance.mark("first-prompt");
  }
  const ready = offered[given.length];
  if (ready !== undefined && typed.value === "") {
    typed.value = ready;
    typed.setSelectionRange(ready.length, ready.length);
  }
  return new Promise((resolve) => {
    wake = () => resolve(undefined);
  });
}

/** @returns {import("./wasi.mjs").Streams} */
function makeStreams() {
  /** @type {Record<number, (bytes: Uint8Array) => void>} */
  const writers = { 1: makeWriter(null), 2: makeWriter("errors") };
  return {
    /** @returns {import("./wasi.mjs").ReadResult | Promise<import("./wasi.mjs").ReadResult>} */
    read(fd, room) {
      if (fd !== 0) return errno.badf;
      // A new equation ends this run's input: the program stops at its prompt.
      if (restart !== null) return new Uint8Array(0);
      if (reading.length === 0) {
        // At the program's first read, its first screen is whole.
        if (prewritten !== "" && written !== prewritten) screen.textContent = written;
        prewritten = "";
        if (pending.length === 0) {
          return awaitLine().then(() => {
            wake = null;
            setState("running");
            return this.read(fd, room);
          });
        }
        // The line is shown as the program takes it: after its prompt.
        const line = /** @type {string} */ (pending.shift());
        screen.append(line + "\n");
        given.push(line);
        labelInput();
        reading = encoder.encode(line + "\n");
      }
      const part = reading.subarray(0, room);
      reading = reading.subarray(part.length);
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

// The picture is drawn for the width it has, and again when that changes;
// `view`, the window the reader moved it to, `span` the one drawn.
/**
 * @typedef {{ solution: import("../values/values.mjs").Solution, format: (x: number) => string,
 *   view: { x: [number, number] } | null, span: [number, number] | null,
 *   exactKind: import("../values/values.mjs").CaseName | null }} Drawn
 */
/** @type {Drawn | null} */
let drawn = null;

function draw() {
  if (drawn === null) return;
  const width = picture.clientWidth || 640;
  const drawing = plotEquation(drawn.solution, width, drawn.format, drawn.view, drawn.exactKind);
  drawn.span = drawing.svg === null ? null : drawing.x;
  picture.innerHTML = drawing.svg ?? "";
  plotCaption.textContent = drawing.caption;
}

const slidersAt = exploreControls(document, {
  span: () => drawn?.span ?? null,
  show: (span) => {
    if (drawn === null) return;
    drawn.view = span === null ? null : { x: span };
    draw();
  },
  run: (lines) => solve(lines, null, true),
});

/** @param {import("../values/values.mjs").ProgramExports} exports @param {boolean} keep the window the reader chose */
function plotRun(exports, keep) {
  const solution = solutionOf(exports, given.slice(0, 3));
  if (solution === null) return;
  const format = formatterOf(exports);
  // The picture does not wait on the working: a fault in the working
  // leaves the picture, and is reported.
  let worked = null;
  try {
    worked = workingOf(solution, format, fromEquation?.equation);
  } catch (error) {
    console.error(error);
  }
  const view = keep ? (kept?.view ?? null) : null;
  const exactKind = worked?.exact ? worked.values.kind : null;
  drawn = { solution, format, view, span: null, exactKind };
  plot.hidden = false;
  draw();
  slidersAt(given, [solution.a, solution.b, solution.c]);
  if (worked !== null) {
    workingBody.replaceChildren(...renderWorking(document, worked));
    working.hidden = false;
  }
  performance.mark("redrawn");
}

let lastWidth = 0;
new ResizeObserver(() => {
  if (picture.clientWidth !== lastWidth) {
    lastWidth = picture.clientWidth;
    draw();
  }
}).observe(picture);

// A link to an equation: the address's hash, as URLSearchParams writes it
// (#a=1&b=-3&c=2), answers the prompts as typed lines. A hash past this
// many characters is not taken.
const linkLimit = 10000;

// #eq=2x^2-3x+1/2=0 gives the equation in one line instead.
/** @param {string} hash @returns {{ lines?: string[], line?: import("./equation-form.mjs").Written }} */
function linkedRun(hash) {
  if (hash.length <= 1) return {};
  if (hash.length > linkLimit) {
    trouble.textContent = "Ο σύνδεσμος είναι πολύ μεγάλος: η εξίσωσή του δεν δόθηκε.";
    trouble.hidden = false;
    return {};
  }
  const line = equationOfHash(hash);
  if (line !== null) {
    const written = equationLine.read(line);
    return written === null ? {} : { lines: written.lines, line: written };
  }
  const values = new URLSearchParams(hash.slice(1));
  /** @type {string[]} */
  const lines = [];
  for (const name of coefficients) {
    const value = values.get(name);
    if (value === null) break;
    lines.push(...value.split(/\r\n|\r|\n/));
  }
  return { lines };
}

// The equation's line in #eq=…, where + is a plus, not a blank as in a
// query; null where there is none, or it is not percent-encoded right.
function equationOfHash(/** @type {string} */ hash) {
  const found = /^#(?:.*&)?eq=([^&]*)/.exec(hash);
  if (found === null) return null;
  try {
    return decodeURIComponent(found[1]);
  } catch {
    return null;
  }
}

// #eq= with the line as written where an address allows: #eq=2x^2-3x+1/2=0.
const hashOfEquation = (/** @type {string} */ text) =>
  `#eq=${text.replace(/[^A-Za-z0-9^/=+.,*-]/gu, (char) => encodeURIComponent(char))}`;

// After a run, the address holds its equation; a new one changes it.
/** @param {string[]} lines */
function linkTo(lines) {
  const hash = fromEquation
    ? hashOfEquation(fromEquation.text)
    : `#${new URLSearchParams(lines.map((line, i) => [coefficients[i], line]))}`;
  const fits = lines.length === 3 && hash.length <= linkLimit;
  history.replaceState(null, "", fits ? hash : location.pathname + location.search);
  return fits;
}

copyLink.addEventListener("click", async () => {
  try {
    await navigator.clipboard.writeText(location.href);
    copied.textContent = "Ο σύνδεσμος αντιγράφηκε.";
  } catch {
    copied.textContent = `Η αντιγραφή δεν επιτράπηκε. Ο σύνδεσμος: ${location.href}`;
  }
});

// The module, compiled when the first run starts.
/** @type {Promise<WebAssembly.Module> | null} */
let compiled = null;

// The equation's line the run's coefficients came from, if they did.
/** @type {import("./equation-form.mjs").Written | null} */
let fromEquation = null;
// A run asked for while one goes on: that one's input ends, and this starts.
/** @type {{ lines: string[], line: import("./equation-form.mjs").Written | null, keep: boolean } | null} */
let restart = null;
// What a run from the sliders keeps of the run before: its window.
/** @type {Drawn | null} */
let kept = null;

// A run: `lines` answer the first prompts as if typed; `ready` are offered
// at the prompts, ready to edit; `line`, the equation's line they come from.
// `keep`: a run from the sliders, which leaves the picture, the working and
// the focus where they are until its own are ready.
/**
 * @param {{ lines?: string[], ready?: string[],
 *   line?: import("./equation-form.mjs").Written | null, keep?: boolean }} [run]
 */
async function run({ lines = [], ready = [], line = null, keep = false } = {}) {
  fromEquation = line;
  kept = keep ? drawn : null;
  if (prewritten === "") screen.textContent = "";
  written = "";
  actions.hidden = true;
  copied.textContent = "";
  typed.form.hidden = false;
  delete view.dataset.exitStatus;
  if (!keep) {
    plot.hidden = true;
    picture.textContent = "";
    working.hidden = true;
    workingBody.textContent = "";
  }
  drawn = null;
  reading = new Uint8Array(0);
  given = [];
  offered = ready;
  pending.push(...lines);
  labelInput();
  setState("running");
  /** @type {number | null} */
  let status = null;
  try {
    /** @type {() => any} */
    let exports = () => null;
    compiled ??= loadModule();
    status = await runProgram(await compiled, (host) => {
      exports = host.exports;
      return wasiImports(makeStreams(), host);
    });
    // Status 0: the report was written.
    if (status === 0) plotRun(exports(), keep);
    view.dataset.exitStatus = String(status);
    setState("ended");
  } catch (error) {
    tell(
      error instanceof StartFailure
        ? error.message
        : `Το πρόγραμμα σταμάτησε απρόσμενα (${error}). Φορτώστε ξανά τη σελίδα.`,
    );
  }
  // Lines typed past the end of a run are not kept for the next.
  pending = [];
  if (restart !== null) {
    const next = restart;
    restart = null;
    run(next);
    return;
  }
  typed.value = "";
  typed.form.hidden = true;
  if (view.dataset.state === "failed") return;
  // Status 1: a coefficient is not a number (the page's input never ends).
  mend.hidden = status !== 1;
  copyLink.hidden = !linkTo(given.slice(0, 3));
  actions.hidden = false;
  // The finished run stays until a new one is asked for: the focus goes to
  // the console, where one more Enter does nothing, and the buttons are a
  // Tab away. A slider keeps it.
  if (!keep) view.focus();
}

again.addEventListener("click", () => {
  trouble.hidden = true;
  run();
  typed.focus();
});
mend.addEventListener("click", () => {
  trouble.hidden = true;
  run({ ready: given.slice(0, 3) });
  typed.focus();
});
// Three lines from the equation's line or the sliders: at the first prompt
// of a run they are typed in; otherwise a new run takes them.
/**
 * @param {string[]} lines @param {import("./equation-form.mjs").Written | null} line
 * @param {boolean} keep
 */
function solve(lines, line, keep) {
  trouble.hidden = true;
  const atStart = view.dataset.state === "reading" && given.length === 0 && pending.length === 0;
  if (atStart) {
    fromEquation = line;
    pending.push(...lines);
    if (wake !== null) wake();
  } else if (view.dataset.state === "ended") {
    run({ lines, line, keep });
  } else {
    restart = { lines, line, keep };
    if (wake !== null) wake();
  }
}
const equationLine = equationForm(equationParts, (written) => solve(written.lines, written, false));

// A link opened in the same tab changes only the hash: the page opens it as
// it opens any link.
addEventListener("hashchange", () => location.reload());

// The first screen is in the page already, and this code runs after it has
// been shown (web/make-page.mjs). The first run leaves the focus to the
// input's autofocus.
run(linkedRun(location.hash));

// Served over HTTP(S), the page can be installed and works offline after
// the first visit (a manifest and a service worker beside it); opened from
// the disk, it needs neither.
// Once the page has loaded, which may be before this code runs.
function offerInstall() {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  navigator.serviceWorker?.register("service-worker.js").catch(() => {});
}
if (location.protocol === "http:" || location.protocol === "https:") {
  if (document.readyState === "complete") offerInstall();
  else addEventListener("load", offerInstall);
}
