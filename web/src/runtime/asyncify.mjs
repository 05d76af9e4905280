// @ts-check
// Runs quadratic.wasm to its end, letting it wait. A WebAssembly call cannot
// wait for a promise, so the module is built with binaryen's Asyncify: when
// a call must wait (a read with nothing typed yet), the program's stack is
// unwound into the module's own buffer (its export asyncify_data), the
// promise is awaited, and the program is rewound into the same call, which
// then returns what the promise gave. Asyncify runs in every browser and
// under node, with no special headers.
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

// Runs `module` with the imports that `makeImports({ memory, suspending,
// exports })` makes; the program's exit status. `exports()` gives the
// module's exports, which stay usable after the program has ended.
/**
 * @param {WebAssembly.Module} module
 * @param {(host: { memory: () => ArrayBuffer,
 *   suspending: import("./wasi.mjs").Host["suspending"], exports: () => any }) => WebAssembly.Imports} makeImports
 * @returns {Promise<number>}
 */
export async function runProgram(module, makeImports) {
  /** @type {any} */
  let instance = null;
  let unwinding = false;
  let rewinding = false;
  /** @type {Promise<unknown> | null} */
  let awaited = null; // what the program waits for
  /** @type {unknown} */
  let resumeWith; // what the waiting call returns once rewound
  let data = 0;

  /** @type {import("./wasi.mjs").Host["suspending"]} */
  const suspending =
    (call) =>
    (...args) => {
      if (rewinding) {
        instance.exports.asyncify_stop_rewind();
        rewinding = false;
        return resumeWith;
      }
      const result = call(...args);
      if (!(result instanceof Promise)) return result;
      awaited = result;
      data = instance.exports.asyncify_data();
      instance.exports.asyncify_start_unwind(data);
      unwinding = true;
      return 0; // not seen: the stack unwinds from here
    };
  const memory = () => instance.exports.memory.buffer;
  const exports = () => instance.exports;
  instance = await instantiate(module, makeImports({ memory, suspending, exports }));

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
