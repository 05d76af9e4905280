// A slider step on the page, in Debian's headless chromium: from the new
// coefficient (the slider's input event, the page's mark "slider-input") to
// the picture and the working redrawn from the program's run with it (the
// mark "redrawn"), for steps of each of a, b and c by keyboard; the median
// against a frame (16 ms), and the slowest for information.
//   node bench/slider.mjs [build/wasm]
import { join } from "node:path";

import { launchChromium, serve } from "../web/test/support/browser.mjs";

const site = join(process.argv[2] ?? "build/wasm", "web");
const frame = 16;
const stepsEach = 20;

const server = await serve(site);
const browser = await launchChromium();
const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
await page.goto(`${server.url}#a=1&b=-3&c=2`);
await page.locator('#console[data-state="ended"]').waitFor();
/** @type {number[]} */
const times = [];
for (const name of ["a", "b", "c"]) {
  await page.locator(`#slider-${name}`).focus();
  for (let step = 0; step < stepsEach; step += 1) {
    await page.evaluate(() => performance.clearMarks());
    await page.keyboard.press(step % 2 ? "ArrowLeft" : "ArrowRight");
    const time = await page.evaluate(async () => {
      for (;;) {
        const [input] = performance.getEntriesByName("slider-input");
        const [redrawn] = performance.getEntriesByName("redrawn");
        if (input && redrawn) return redrawn.startTime - input.startTime;
        await new Promise((resolve) => setTimeout(resolve, 1));
      }
    });
    times.push(time);
  }
}
await browser.close();
server.close();

times.sort((p, q) => p - q);
const median = times[Math.floor(times.length / 2)];
const ok = median <= frame;
console.log(
  `slider: a step, new coefficient to picture and working, median of ${times.length} ${median.toFixed(1)} ms (target at most ${frame} ms) ${ok ? "met" : "NOT MET"}; slowest ${times.at(-1)?.toFixed(1)} ms`,
);
process.exit(ok ? 0 : 1);
