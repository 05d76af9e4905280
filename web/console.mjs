// The page's console: runs quadratic.wasm, the same program as on every
// other system, through the page's runtime (wasi.mjs, asyncify.mjs). The
// console keeps typed lines as a terminal does: Enter, or a line end in
// pasted text, ends a line; the program reads one line at a time, and a
// line is shown after the prompt that reads it, even when it was typed or
// pasted ahead. The page's state is on the console as data-state
// (loading, running, reading, ended, failed), with the exit status as
// data-exit-status once the program has ended. After a run that reached the
// report, the parabola is drawn under the console (plot.mjs).
import { runProgram } from "./asyncify.mjs";
import { plotEquation } from "./plot.mjs";
import { errno, fileType, wasiImports } from "./wasi.mjs";

const view = document.getElementById("console");
const screen = document.getElementById("screen");
const form = document.getElementById("line");
const typed = document.getElementById("typed");
const again = document.getElementById("again");
const trouble = document.getElementById("trouble");
const plot = document.getElementById("plot");
const picture = document.getElementById("plot-picture");
const plotCaption = document.getElementById("plot-caption");

const coefficients = ["a", "b", "c"];
const encoder = new TextEncoder();

function setState(state) {
  view.dataset.state = state;
}

// What stops the page before the program runs, told in Greek with what to do.
class StartFailure extends Error {}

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
    throw new StartFailure(
      "Αυτό είναι το πρότυπο της σελίδας, χωρίς το πρόγραμμα. Ανοίξτε τη σελίδα που φτιάχνει " +
        "η εντολή cmake --build --preset wasm (build/wasm/web/index.html).",
    );
  }
  const bytes = fromBase64(inside.textContent);
  try {
    return new WebAssembly.Module(bytes);
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    return WebAssembly.compile(bytes);
  }
}

function fromBase64(text) {
  if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(text.trim());
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Lines ended and not yet read, the rest of the line being read, and the
// program's wait for a line.
// Lines ended while the page was loading wait in the form (its inline
// handler keeps them).
let pending = form.early ?? [];
let reading = new Uint8Array(0);
let wake = null;
// This run's lines as the program took them, and what it wrote on standard
// output.
let given = [];
let written = "";

function labelInput() {
  typed.setAttribute("aria-label", `Συντελεστής ${coefficients[Math.min(given.length, 2)]}`);
}

function endLine(line) {
  pending.push(line);
  if (wake !== null) wake();
}

form.onsubmit = (event) => {
  event.preventDefault();
  endLine(typed.value);
  typed.value = "";
};

// Pasted text with line ends: each line end is an Enter, and what follows the
// last one stays in the input, as at a terminal.
typed.addEventListener("paste", (event) => {
  const lines = (event.clipboardData?.getData("text/plain") ?? "").split(/\r\n|\r|\n/);
  if (lines.length < 2) return;
  event.preventDefault();
  const before = typed.value.slice(0, typed.selectionStart ?? typed.value.length);
  const after = typed.value.slice(typed.selectionEnd ?? typed.value.length);
  lines[0] = before + lines[0];
  const last = lines.pop();
  typed.value = last + after;
  typed.setSelectionRange(last.length, last.length);
  lines.forEach(endLine);
});

// Text written to standard output, or to standard error in a block and a
// colour of its own, as the program's bytes arrive.
function makeWriter(className) {
  const decoder = new TextDecoder("utf-8", { ignoreBOM: true });
  let target = null;
  return (bytes) => {
    const text = decoder.decode(bytes, { stream: true });
    if (text === "") return;
    if (className === null) {
      written += text;
      screen.append(text);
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

function makeStreams() {
  const writers = { 1: makeWriter(null), 2: makeWriter("errors") };
  return {
    read(fd, room) {
      if (fd !== 0) return errno.badf;
      if (reading.length === 0) {
        if (pending.length === 0) {
          setState("reading");
          if (performance.getEntriesByName("first-prompt").length === 0) {
            performance.mark("first-prompt");
          }
          return new Promise((resolve) => {
            wake = resolve;
          }).then(() => {
            wake = null;
            setState("running");
            return this.read(fd, room);
          });
        }
        // The line is shown as the program takes it: after its prompt.
        const line = pending.shift();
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

// The coefficients as the program read them: each line it took, through
// its own reader (the module's exports text_room and read_real).
function coefficientsRead(exports) {
  return given.slice(0, 3).map((line) => {
    const bytes = encoder.encode(line);
    const room = exports.text_room(bytes.length);
    if (room === 0) return NaN;
    new Uint8Array(exports.memory.buffer, room, bytes.length).set(bytes);
    return exports.read_real(bytes.length);
  });
}

// The report: what the program wrote after the echo of the equation.
function reportOf(text) {
  const echo = text.indexOf("Λύνουμε την εξίσωση: ");
  const start = echo < 0 ? -1 : text.indexOf("\n", echo + 1);
  return start < 0 ? "" : text.slice(start + 1);
}

// The picture is drawn for the width it has, and again when that changes.
let drawn = null;

function draw() {
  if (drawn === null) return;
  const { svg, caption } = plotEquation(...drawn, picture.clientWidth || 640);
  picture.innerHTML = svg ?? "";
  plotCaption.textContent = caption;
}

function plotRun(exports) {
  drawn = [...coefficientsRead(exports), reportOf(written)];
  plot.hidden = false;
  draw();
}

let lastWidth = 0;
new ResizeObserver(() => {
  if (picture.clientWidth !== lastWidth) {
    lastWidth = picture.clientWidth;
    draw();
  }
}).observe(picture);

const compiled = loadModule();
compiled.catch(() => {}); // told when the run awaits it

async function run() {
  screen.textContent = "";
  trouble.hidden = true;
  again.hidden = true;
  form.hidden = false;
  delete view.dataset.exitStatus;
  plot.hidden = true;
  picture.textContent = "";
  drawn = null;
  reading = new Uint8Array(0);
  given = [];
  written = "";
  labelInput();
  setState("running");
  try {
    let exports = null;
    const status = await runProgram(await compiled, (host) => {
      exports = host.exports;
      return wasiImports(makeStreams(), host);
    });
    // Status 0: the report was written.
    if (status === 0) plotRun(exports());
    view.dataset.exitStatus = status;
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
  form.hidden = true;
  again.hidden = view.dataset.state === "failed";
  if (!again.hidden) again.focus();
}

// The first run has the input's autofocus: focusing it here would lay the
// page out before the program has written anything.
again.addEventListener("click", () => {
  run();
  typed.focus();
});
run();
