// @ts-check
// Runs quadratic.wasm to its end, letting it wait. A WebAssembly call cannot
// wait for a promise, so the module is built with binaryen's Asyncify: when
// a call must wait (a read with nothing typed yet), the program's stack is
// unwound into the module's own buffer (its export asyncify_data), the
// promise is awaited, and the program is rewound into the same call, which
// then returns what the promise gave. Asyncify runs in every browser and
// under node, with no special headers.
// The page holds the module in two parts (web/tools/split-module.mjs): the
// first, all that runs up to the first read, and the rest, which arrives
// later. The first part calls the rest's functions through its table,
// where the rest puts them once instantiated; each is an import of the
// "placeholder" namespace until then. The rest is installed before the
// first read returns: up to that read the first part calls no placeholder,
// unless writing fails, which the page's console never does.
import { ProgramExit } from "./wasi.mjs";

// At once where the browser allows, else in the background.
/**
 * @param {WebAssembly.Module} module
 * @param {WebAssembly.Imports} imports
 * @returns {Promise<WebAssembly.Instance>}
 */
async function instantiate(module, imports) {
  try {
    return new WebAssembly.Instance(module, imports);
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    return WebAssembly.instantiate(module, imports);
  }
}

// The first part's placeholders, by their slots in its table: a call to
// one installs the rest at once, where it has arrived and the browser
// allows it, and calls what the rest put in that slot.
/**
 * @param {WebAssembly.Module} module
 * @param {() => void} installNow @param {() => any} exports
 * @returns {WebAssembly.Imports}
 */
function placeholders(module, installNow, exports) {
  const slots = WebAssembly.Module.imports(module)
    .filter((entry) => entry.module === "placeholder")
    .map((entry) => entry.name);
  if (slots.length === 0) return {};
  const call =
    (/** @type {string} */ slot) =>
    (/** @type {unknown[]} */ ...args) => {
      installNow();
      return exports().table.get(Number(slot))(...args);
    };
  return { placeholder: Object.fromEntries(slots.map((slot) => [slot, call(slot)])) };
}

// Runs `module` with the imports that `makeImports({ memory, suspending,
// exports })` makes; the program's exit status. `exports()` gives the
// module's exports, which stay usable after the program has ended. Where
// `module` is the first part, `rest` gives the rest.
/**
 * @param {WebAssembly.Module} module
 * @param {(host: { memory: () => ArrayBuffer,
 *   suspending: import("./wasi.mjs").Host["suspending"], exports: () => any }) => WebAssembly.Imports} makeImports
 * @param {Promise<WebAssembly.Module>} [rest]
 * @returns {Promise<number>}
 */
export async function runProgram(module, makeImports, rest) {
  /** @type {any} */
  let instance = null;
  let unwinding = false;
  let rewinding = false;
  /** @type {Promise<unknown> | null} */
  let awaited = null; // what the program waits for
  /** @type {unknown} */
  let resumeWith; // what the waiting call returns once rewound
  let data = 0;
  /** @type {Promise<void> | null} */
  let installing = null;
  let installed = !rest;
  /** @type {WebAssembly.Module | null} */
  let restModule = null;
  rest?.then(
    (arrived) => (restModule = arrived),
    () => {}, // told by the read that waits for it
  );
  const install = async () => {
    const arrived = await /** @type {Promise<WebAssembly.Module>} */ (rest);
    // Installed meanwhile by a placeholder's call.
    if (installed) return;
    await instantiate(arrived, { primary: instance.exports });
    installed = true;
  };
  const installNow = () => {
    if (installed) return;
    if (restModule === null)
      throw new Error("the program needed the rest of its module before it had arrived");
    new WebAssembly.Instance(restModule, { primary: instance.exports });
    installed = true;
  };

  /** @type {import("./wasi.mjs").Host["suspending"]} */
  const suspending =
    (call) =>
    (...args) => {
      if (rewinding) {
        instance.exports.asyncify_stop_rewind();
        rewinding = false;
        return resumeWith;
      }
      // The program goes on once the rest is in place. What the first read
      // writes is in memory of the first part's, which the rest leaves be.
      const made = call(...args);
      // Both awaited at once: a read that fails is not left unhandled.
      const result = installed
        ? made
        : Promise.all([(installing ??= install()), made]).then(([, value]) => value);
      if (!(result instanceof Promise)) return result;
      awaited = result;
      data = instance.exports.asyncify_data();
      instance.exports.asyncify_start_unwind(data);
      unwinding = true;
      return 0; // not seen: the stack unwinds from here
    };
  const memory = () => instance.exports.memory.buffer;
  const exports = () => instance.exports;
  instance = await instantiate(module, {
    ...makeImports({ memory, suspending, exports }),
    ...placeholders(module, installNow, exports),
  });

  try {
    instance.exports._start();
    while (unwinding) {
      instance.exports.asyncify_stop_unwind();
      unwinding = false;
      resumeWith = await awaited;
      rewinding = true;
      instance.exports.asyncify_start_rewind(data);
      instance.exports._start();
    }
  } catch (error) {
    if (error instanceof ProgramExit) return error.status;
    throw error;
  }
  return 0; // main returned 0: WASI's _start calls proc_exit only otherwise
}
