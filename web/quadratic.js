// The page's console: runs quadratic.wasm, the same program as on every
// other system, with the few WASI calls it makes answered here. Reading a
// line has to wait for the user, and WebAssembly cannot wait: the module is
// built with Asyncify (binaryen's wasm-opt), so a read that must wait
// unwinds the program's stack into memory, the page waits for Enter, and
// the program is rewound into the same read, which then returns the line.
// Asyncify works in every browser with no special headers; JSPI would
// spare the rewriting, but only some browsers have it.

const screen = document.getElementById("screen");
const form = document.getElementById("line");
const typed = document.getElementById("typed");
const again = document.getElementById("again");

const compiled = WebAssembly.compileStreaming(fetch("quadratic.wasm"));

// WASI's numbers for what the program meets.
const ESUCCESS = 0;
const EBADF = 8;
const ESPIPE = 70;
const FILETYPE_CHARACTER_DEVICE = 2;

class ProgramExit {
  constructor(status) {
    this.status = status;
  }
}

// Text written to standard output, or to standard error in a line of its
// own and a colour of its own, as the program's bytes arrive.
function makeWriter(className) {
  const decoder = new TextDecoder("utf-8");
  let target = null;
  return (bytes) => {
    const text = decoder.decode(bytes, { stream: true });
    if (text === "") return;
    if (className === null) {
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

async function run() {
  const module = await compiled;
  const encoder = new TextEncoder();
  const writers = { 1: makeWriter(null), 2: makeWriter("errors") };
  let input = new Uint8Array(0); // typed, not yet read
  let instance = null;
  let unwinding = false;
  let rewinding = false;
  let asyncifyData = 0;
  const memory = () => new DataView(instance.exports.memory.buffer);
  const bytesAt = (address, length) =>
    new Uint8Array(instance.exports.memory.buffer, address, length);

  function readInto(iovs, count, readPointer) {
    let moved = 0;
    for (let i = 0; i < count && moved < input.length; ++i) {
      const base = memory().getUint32(iovs + 8 * i, true);
      const length = memory().getUint32(iovs + 8 * i + 4, true);
      const take = Math.min(length, input.length - moved);
      bytesAt(base, take).set(input.subarray(moved, moved + take));
      moved += take;
    }
    input = input.subarray(moved);
    memory().setUint32(readPointer, moved, true);
    return ESUCCESS;
  }

  const wasi = {
    fd_read(fd, iovs, count, readPointer) {
      if (fd !== 0) return EBADF;
      if (rewinding) {
        instance.exports.asyncify_stop_rewind();
        rewinding = false;
      }
      if (input.length > 0) return readInto(iovs, count, readPointer);
      // Nothing typed yet: unwind, and come back here once a line is in.
      unwinding = true;
      instance.exports.asyncify_start_unwind(asyncifyData);
      return ESUCCESS;
    },
    fd_write(fd, iovs, count, writtenPointer) {
      if (!(fd in writers)) return EBADF;
      let written = 0;
      for (let i = 0; i < count; ++i) {
        const base = memory().getUint32(iovs + 8 * i, true);
        const length = memory().getUint32(iovs + 8 * i + 4, true);
        writers[fd](bytesAt(base, length).slice());
        written += length;
      }
      memory().setUint32(writtenPointer, written, true);
      return ESUCCESS;
    },
    // The three streams are a terminal: the program talks to a person.
    fd_fdstat_get(fd, statPointer) {
      if (fd > 2) return EBADF;
      const view = memory();
      for (let i = 0; i < 24; ++i) view.setUint8(statPointer + i, 0);
      view.setUint8(statPointer, FILETYPE_CHARACTER_DEVICE);
      return ESUCCESS;
    },
    fd_seek() {
      return ESPIPE;
    },
    fd_close() {
      return ESUCCESS;
    },
    proc_exit(status) {
      throw new ProgramExit(status);
    },
  };

  instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi });
  // Asyncify keeps the unwound stack in a page of its own, past the rest.
  const page = instance.exports.memory.grow(1);
  asyncifyData = page * 65536;
  memory().setUint32(asyncifyData, asyncifyData + 8, true);
  memory().setUint32(asyncifyData + 4, asyncifyData + 65536, true);

  let status = 0;
  try {
    instance.exports._start();
    while (unwinding) {
      instance.exports.asyncify_stop_unwind();
      unwinding = false;
      const line = await nextLine();
      input = encoder.encode(line + "\n");
      rewinding = true;
      instance.exports.asyncify_start_rewind(asyncifyData);
      instance.exports._start();
    }
  } catch (error) {
    if (!(error instanceof ProgramExit)) throw error;
    status = error.status;
  }
  return status;
}

// The line the user types at the prompt, shown after it once Enter is
// pressed, as a terminal echoes it.
function nextLine() {
  if (window.quadraticFirstPrompt === undefined) {
    window.quadraticFirstPrompt = performance.now();
  }
  form.hidden = false;
  typed.value = "";
  typed.focus();
  return new Promise((resolve) => {
    form.onsubmit = (event) => {
      event.preventDefault();
      const line = typed.value;
      form.hidden = true;
      screen.append(line + "\n");
      resolve(line);
    };
  });
}

async function start() {
  screen.textContent = "";
  again.hidden = true;
  window.quadraticStatus = undefined;
  window.quadraticStatus = await run();
  form.hidden = true;
  again.hidden = false;
  again.focus();
}

again.addEventListener("click", () => {
  start();
});
start();
