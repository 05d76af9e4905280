// A module's data segments read and written again, as the page's build
// moves them between the module's two parts: the program's own module
// unchanged by a round trip, and small modules made here, whose validity
// the engine itself judges.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { dataSegments, withData } from "../../tools/wasm-sections.mjs";

const wasm =
  process.env.QUADRATIC_WASM ??
  fileURLToPath(new URL("../../../build/wasm/web/quadratic.wasm", import.meta.url));

// A module with one memory of a page, no functions, and, where `counted`,
// a data count section saying 0, then no data section.
const header = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00];
/** @param {boolean} counted */
function bareModule(counted) {
  const memory = [0x05, 0x03, 0x01, 0x00, 0x01];
  const dataCount = counted ? [0x0c, 0x01, 0x00] : [];
  const code = [0x0a, 0x01, 0x00];
  return Uint8Array.from([...header, ...memory, ...dataCount, ...code]);
}

test("the program's module is the same bytes after its segments are written again", () => {
  const module = readFileSync(wasm);
  const segments = dataSegments(module);
  assert.ok(segments.length > 0, "the module has data");
  assert.deepEqual(Buffer.from(withData(module, segments)), module);
});

test("segments at offsets whose numbers take one to five bytes, added and read back", () => {
  // Offsets at the edges of each length of a signed LEB128 (the engine
  // checks them against the memory only when it instantiates the module).
  const offsets = [0, 63, 64, 127, 128, 8191, 8192, 2 ** 20 - 1, 2 ** 20, 2 ** 31 - 4];
  const segments = offsets.map((offset, i) => ({
    offset,
    bytes: Uint8Array.from([i, 255 - i, 7]),
  }));
  for (const counted of [false, true]) {
    const module = withData(bareModule(counted), segments);
    assert.ok(WebAssembly.validate(module), `valid, ${counted ? "with" : "without"} a count`);
    const back = dataSegments(module);
    assert.deepEqual(
      back.map(({ offset, bytes }) => [offset, [...bytes]]),
      segments.map(({ offset, bytes }) => [offset, [...bytes]]),
    );
    // Fewer segments: the count must follow, or the engine refuses it.
    const fewer = withData(module, back.slice(3));
    assert.ok(WebAssembly.validate(fewer), "the count follows the segments");
    assert.equal(dataSegments(fewer).length, offsets.length - 3);
  }
});

test("a module cut short is refused, not read forever", () => {
  const module = readFileSync(wasm);
  assert.throws(() => dataSegments(module.subarray(0, module.length - 1)), /cut short/);
  assert.throws(() => dataSegments(Uint8Array.from([...header, 0x0b, 0x80])), /cut short/);
});
