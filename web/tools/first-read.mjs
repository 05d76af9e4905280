// @ts-check
// Runs a module under node until its first read, which stops it: what the
// page's tools learn from the program before anyone types. Its standard
// streams are a terminal's, as the page's console is, and the read waits,
// as the page's first read always does: the program's stack is unwound
// (asyncify.mjs), and the run stops instead of going on.
import { runProgram } from "../src/runtime/asyncify.mjs";
import { errno, fileType, wasiImports } from "../src/runtime/wasi.mjs";

/**
 * What the program wrote to standard output before its first read, and
 * its exports there. `adapt` may wrap the imports, given the memory.
 * @param {WebAssembly.Module} module
 * @param {(imports: WebAssembly.Imports, memory: () => ArrayBuffer) => WebAssembly.Imports} [adapt]
 * @returns {Promise<{ text: string, exports: any }>}
 */
export async function untilFirstRead(module, adapt = (imports) => imports) {
  const stop = new Error("the first read");
  const decoder = new TextDecoder();
  let text = "";
  /** @type {() => any} */
  let exports = () => null;
  /** @type {import("../src/runtime/wasi.mjs").Streams} */
  const streams = {
    read: () => Promise.reject(stop),
    write(fd, bytes) {
      if (fd !== 1) throw new Error(`the program wrote to ${fd} before its first read`);
      text += decoder.decode(bytes, { stream: true });
      return errno.success;
    },
    kind: (fd) => (fd <= 2 ? { type: fileType.characterDevice, seekable: false } : errno.badf),
  };
  try {
    await runProgram(module, (host) => {
      exports = host.exports;
      return adapt(wasiImports(streams, host), host.memory);
    });
  } catch (error) {
    if (error === stop) return { text, exports: exports() };
    throw error;
  }
  throw new Error("the program ended without reading");
}
