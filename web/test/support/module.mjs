// The module's exports after a run with no input, as the page has them
// after a run: what the tests under node (test/unit/) feed the page's code
// with. The module is build/wasm/web/quadratic.wasm, or QUADRATIC_WASM.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

import { runProgram } from "../../src/runtime/asyncify.mjs";
import { errno, fileType, wasiImports } from "../../src/runtime/wasi.mjs";

export async function moduleExports() {
  const wasm =
    process.env.QUADRATIC_WASM ??
    fileURLToPath(new URL("../../../build/wasm/web/quadratic.wasm", import.meta.url));
  /** @type {() => any} */
  let exports = () => assert.fail("the module gave no exports");
  const streams = {
    read: () => new Uint8Array(0),
    write: () => errno.success,
    kind: () => ({ type: fileType.characterDevice, seekable: false }),
  };
  const status = await runProgram(new WebAssembly.Module(readFileSync(wasm)), (host) => {
    exports = host.exports;
    return wasiImports(streams, host);
  });
  assert.equal(status, 1, "a run with no input ends with status 1");
  return exports();
}
