// The web page's size and start: the .wasm raw and gzipped, and the time
// from the start of loading the page to the first prompt, in Debian's
// headless chromium (median of 15 loads, each in a fresh browser context).
// Targets: at most 150 KB gzipped, at most 200 ms to the first prompt.
//   node bench/page_load.mjs build/wasm
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { launchChromium, serve } from "../web/browser.mjs";

const site = join(process.argv[2] ?? "build/wasm", "web");
const wasm = readFileSync(join(site, "quadratic.wasm"));
const gzipped = gzipSync(wasm, { level: 9 }).length;

const server = await serve(site);
const browser = await launchChromium();
const times = [];
for (let i = 0; i < 15; ++i) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await page.locator("#typed").waitFor({ state: "visible" });
  times.push(await page.evaluate(() => window.quadraticFirstPrompt));
  await context.close();
}
await browser.close();
server.close();
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const sizeMet = gzipped <= 150 * 1024;
const timeMet = median <= 200;
console.log(`page: quadratic.wasm ${(wasm.length / 1024).toFixed(1)} KiB, gzipped ` +
            `${(gzipped / 1024).toFixed(1)} KiB (target at most 150) ${sizeMet ? "met" : "NOT MET"}`);
console.log(`page: first prompt ${median.toFixed(0)} ms after the page began loading, median of ` +
            `${times.length} (fastest ${times[0].toFixed(0)}, slowest ${times.at(-1).toFixed(0)}) ` +
            `(target at most 200) ${timeMet ? "met" : "NOT MET"}`);
process.exitCode = sizeMet && timeMet ? 0 : 1;
