// @ts-check
// Runs the page's quadratic.wasm on this process's standard streams under
// node, through the page's own runtime (wasi.mjs, asyncify.mjs), and ends
// with the program's exit status:
//   node web/wasi-run.mjs build/wasm/web/quadratic.wasm < eq.txt
// A module given arguments after its name gets them; `--dir FOLDER` before
// it lets the module read the files under FOLDER, by the same names (the
// unit tests read their data so). `--rest REST.wasm` before it runs the
// page's module in its two parts, the first named as the module
// (web/tools/split-module.mjs).
// A read that finds nothing yet on a non-blocking stream waits on a timer
// and tries again, so a program that waits for a line uses no processor.
import { closeSync, fstatSync, openSync, readFileSync, readSync, writeSync } from "node:fs";
import process from "node:process";
import { isatty } from "node:tty";

import { runProgram } from "../src/runtime/asyncify.mjs";
import { errno, errnoOf, fileType, wasiImports } from "../src/runtime/wasi.mjs";

const folders = [];
/** @type {string | undefined} */
let restFile;
let given = process.argv.slice(2);
while ((given[0] === "--dir" || given[0] === "--rest") && given.length > 1) {
  if (given[0] === "--dir") folders.push(given[1]);
  else restFile = given[1];
  given = given.slice(2);
}
const [file] = given;
if (!file) {
  process.stderr.write(
    "usage: node web/wasi-run.mjs [--dir FOLDER]... [--rest REST.wasm] module.wasm [ARG]...\n",
  );
  process.exit(64);
}

const napping = new Int32Array(new SharedArrayBuffer(4));
const longestNap = 50; // milliseconds between tries on a stream that is not ready

// A system call's value, or its failure as a WASI errno.
/**
 * @template T
 * @param {() => T} call
 * @returns {{ value: T, failure?: undefined } | { value?: undefined, failure: number }}
 */
function systemCall(call) {
  try {
    return { value: call() };
  } catch (error) {
    return { failure: errnoOf(/** @type {{ code?: string }} */ (error).code) };
  }
}

// What is read lands here first; the runtime copies it into the module at once.
const readBuffer = new Uint8Array(1 << 20);

// The files the module opened, by its descriptors for them.
/** @type {Map<number, number>} */
const files = new Map();
const systemFd = (/** @type {number} */ fd) => files.get(fd) ?? fd;
let nextFd = 3 + folders.length;

// A read, again after a nap that doubles while the stream is not ready.
/**
 * @param {number} fd @param {number} room
 * @returns {import("../src/runtime/wasi.mjs").ReadResult | Promise<import("../src/runtime/wasi.mjs").ReadResult>}
 */
function read(fd, room, nap = 1) {
  const size = Math.min(room, readBuffer.length);
  const { value, failure } = systemCall(() => readSync(systemFd(fd), readBuffer, 0, size, null));
  if (failure === errno.again) {
    const later = Math.min(nap * 2, longestNap);
    return new Promise((resolve) => setTimeout(resolve, nap)).then(() => read(fd, room, later));
  }
  return failure ?? readBuffer.subarray(0, value);
}

/** @type {import("../src/runtime/wasi.mjs").Streams} */
const streams = {
  args: given,
  folders,
  open(path) {
    const { value, failure } = systemCall(() => openSync(path, "r"));
    if (failure !== undefined) return -failure;
    files.set(nextFd, value);
    return nextFd++;
  },
  close(fd) {
    const { failure } = systemCall(() => closeSync(systemFd(fd)));
    files.delete(fd);
    return failure ?? errno.success;
  },
  read,
  write(fd, bytes) {
    let nap = 1;
    for (let done = 0; done < bytes.length;) {
      const { value, failure } = systemCall(() => writeSync(fd, bytes, done, bytes.length - done));
      if (failure === errno.again) {
        // A write cannot be suspended: a short sleep, then again.
        Atomics.wait(napping, 0, 0, nap);
        nap = Math.min(nap * 2, longestNap);
      } else if (failure !== undefined) {
        return failure;
      } else {
        done += value;
      }
    }
    return errno.success;
  },
  kind(fd) {
    const { value: stat, failure } = systemCall(() => fstatSync(systemFd(fd)));
    if (failure !== undefined) return failure;
    if (isatty(systemFd(fd))) return { type: fileType.characterDevice, seekable: false };
    if (stat.isDirectory()) return { type: fileType.directory, seekable: true };
    if (stat.isFile()) return { type: fileType.regularFile, seekable: true };
    if (stat.isCharacterDevice()) return { type: fileType.characterDevice, seekable: true };
    return { type: fileType.unknown, seekable: false };
  },
};

const module = await WebAssembly.compile(readFileSync(file));
// There at the start, so that a write that fails before the first read
// can install it at once.
const rest =
  restFile === undefined
    ? undefined
    : Promise.resolve(new WebAssembly.Module(readFileSync(restFile)));
process.exitCode = await runProgram(module, (host) => wasiImports(streams, host), rest);
