// @ts-check
// Splits the page's module in two, so that the console can read before the
// whole of it has arrived on a slow network (src/runtime/asyncify.mjs runs
// the two): the first part holds every function and every byte of data
// the program uses up to its first read, and the rest everything else.
// - The functions: binaryen's wasm-split, guided by a profile of a run to
//   the first read.
// - The data: the first part's segments that nothing touched in that run,
//   watched by binaryen's memory instrumentation and by the calls the
//   program makes to the host, move to the rest, which writes them into
//   the memory it shares with the first part when it is instantiated.
// Up to its first read the program does the same whatever the page: it
// has written its first screen and asked what its streams are.
//   node web/tools/split-module.mjs quadratic.wasm FIRST.wasm REST.wasm
//        [--wasm-split PATH] [--wasm-opt PATH]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";

import { memoryOf } from "../src/runtime/wasi.mjs";
import { untilFirstRead } from "./first-read.mjs";
import { dataSegments, withData } from "./wasm-sections.mjs";

const {
  positionals: [whole, firstOut, restOut],
  values: options,
} = parseArgs({
  allowPositionals: true,
  options: { "wasm-split": { type: "string" }, "wasm-opt": { type: "string" } },
});
if (!whole || !firstOut || !restOut) {
  console.error(
    "usage: node web/tools/split-module.mjs quadratic.wasm FIRST.wasm REST.wasm [--wasm-split PATH] [--wasm-opt PATH]",
  );
  process.exit(64);
}
const wasmSplit = options["wasm-split"] ?? "wasm-split";
const wasmOpt = options["wasm-opt"] ?? "wasm-opt";
// The module's features as clang 14 writes them for wasm32 (binaryen's
// validation rejects an exported mutable global without this).
const features = ["--enable-mutable-globals"];
const work = mkdtempSync(join(tmpdir(), "split-module-"));
const file = (/** @type {string} */ name) => join(work, name);
const compile = (/** @type {string} */ path) => new WebAssembly.Module(readFileSync(path));

try {
  writeFileSync(file("profile"), await profileToFirstRead(whole));
  execFileSync(wasmSplit, [
    ...features,
    whole,
    "--split",
    `--profile=${file("profile")}`,
    "-o1",
    file("first.wasm"),
    "-o2",
    file("rest.wasm"),
  ]);
  execFileSync(wasmOpt, [
    ...features,
    file("first.wasm"),
    "--instrument-memory",
    "-o",
    file("watched.wasm"),
  ]);
  const touched = await touchedToFirstRead(compile(file("watched.wasm")));
  const first = readFileSync(file("first.wasm"));
  const segments = dataSegments(first);
  const used = (/** @type {{ offset: number, bytes: Uint8Array }} */ s) =>
    touched.some(([from, to]) => from < s.offset + s.bytes.length && s.offset < to);
  const firstPart = withData(first, segments.filter(used));
  // The first part alone writes the whole module's first screen.
  const [expected, shown] = await Promise.all(
    [readFileSync(whole), firstPart].map(
      async (bytes) => (await untilFirstRead(new WebAssembly.Module(bytes))).text,
    ),
  );
  if (shown !== expected) throw new Error("the module's first part writes another first screen");
  writeFileSync(firstOut, firstPart);
  writeFileSync(
    restOut,
    withData(
      readFileSync(file("rest.wasm")),
      segments.filter((s) => !used(s)),
    ),
  );
} finally {
  rmSync(work, { recursive: true, force: true });
}

// Which functions a run to the first read calls, as wasm-split's own
// instrumentation counts them.
/** @param {string} path */
async function profileToFirstRead(path) {
  execFileSync(wasmSplit, [...features, path, "--instrument", "-o", file("counted.wasm")]);
  const { exports } = await untilFirstRead(compile(file("counted.wasm")));
  // A page of its own to write the profile into.
  const at = exports.memory.grow(1) * 65536;
  const size = exports.__write_profile(at, 65536);
  if (size > 65536) throw new Error(`the profile needs ${size} bytes, more than a page`);
  return new Uint8Array(exports.memory.buffer, at, size).slice();
}

/**
 * The ranges of memory [from, to) that a run of the watched first part to
 * its first read loads or stores, its own loads and stores and the host's
 * on its behalf alike. A call to the host that this does not know fails.
 * @param {WebAssembly.Module} watched
 * @returns {Promise<Array<[number, number]>>}
 */
async function touchedToFirstRead(watched) {
  /** @type {Array<[number, number]>} */
  const touched = [];
  const mark = (/** @type {number} */ at, /** @type {number} */ size) =>
    touched.push([at, at + size]);
  const same = (/** @type {number} */ _id, /** @type {any} */ value) => value;
  /** @type {(address: number, size: number, offset: number, at: number) => number} */
  const pointer = (_id, size, offset, at) => (mark(at + offset, size), at);
  await untilFirstRead(watched, (imports, memory) => {
    const bytes = memoryOf(memory);
    // An iovec array, the buffers it names, and the count of bytes moved.
    /** @param {number} _fd @param {number} iovs @param {number} count @param {number} countPointer */
    const streamCall = (_fd, iovs, count, countPointer) => {
      mark(iovs, 8 * count);
      for (const buffer of bytes.buffers(iovs, count)) mark(buffer.byteOffset, buffer.length);
      mark(countPointer, 4);
    };
    /** @type {Record<string, (...args: any[]) => void>} */
    const effects = {
      fd_write: streamCall,
      fd_fdstat_get: (_fd, statPointer) => mark(statPointer, 24),
      fd_seek: (_fd, _offset, _whence, offsetPointer) => mark(offsetPointer, 8),
      // The run stops there. Its buffers stay with the first part, which
      // the first read may fill before the rest has arrived.
      fd_read: streamCall,
      fd_close() {},
      proc_exit() {},
    };
    const wasi = /** @type {Record<string, (...args: any[]) => any>} */ (
      imports.wasi_snapshot_preview1
    );
    const watchedCall = (/** @type {string} */ name) => {
      const effect = effects[name];
      return (/** @type {any[]} */ ...args) => {
        if (!effect) throw new Error(`split-module.mjs does not know what ${name} touches`);
        effect(...args);
        return wasi[name](...args);
      };
    };
    const env = { load_ptr: pointer, store_ptr: pointer };
    for (const type of ["i32", "i64", "f32", "f64"])
      Object.assign(env, { [`load_val_${type}`]: same, [`store_val_${type}`]: same });
    return {
      ...imports,
      wasi_snapshot_preview1: Object.fromEntries(
        Object.keys(wasi).map((name) => [name, watchedCall(name)]),
      ),
      env,
    };
  });
  return touched;
}
