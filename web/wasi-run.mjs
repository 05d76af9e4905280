// Runs a WASI build of quadratic on this process's standard streams under
// node, and ends with the program's exit status:
//   node web/wasi-run.mjs build/wasm/quadratic.wasm < eq.txt
import { readFile } from "node:fs/promises";
import process from "node:process";
import { WASI } from "node:wasi";

const [file, ...args] = process.argv.slice(2);
if (!file) {
  process.stderr.write("usage: node web/wasi-run.mjs PROGRAM.wasm [ARGUMENTS...]\n");
  process.exit(64);
}
const wasi = new WASI({ version: "preview1", args: [file, ...args], returnOnExit: true });
const module = await WebAssembly.compile(await readFile(file));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
