// The module's exports after a run with no input, as the page has them
// after a run: what the tests under node (plot.test.mjs, working.test.mjs)
// feed the page's code with. The module is build/wasm/web/quadratic.wasm,
// or QUADRATIC_WASM.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { runProgram } from "../asyncify.mjs";
import { errno, fileType, wasiImports } from "../wasi.mjs";

export async function moduleExports() {
  const wasm =
    process.env.QUADRATIC_WASM ?? join(import.meta.dirname, "../../build/wasm/web/quadratic.wasm");
  let exports = null;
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
