// The page's redraw after a run, cold, in Debian's headless chromium: on a
// fresh page, three coefficients typed at the console's prompts, and the
// time from the program's end (the page's mark "run-ended", when the
// closing line is on the screen) to the page's last change (the last
// mutation of the document: the working, its MathML, the picture, the
// sliders); the median of fresh pages for each of four equations, at the
// machine's speed and with the CPU 4 times slower (through the DevTools
// protocol, as for a slow phone). Targets: within one frame (16 ms) at 1×,
// within four (64 ms) at 4×.
//   node bench/redraw.mjs [build/wasm]
import { join } from "node:path";

import { launchChromium, serve } from "../web/test/support/browser.mjs";

const site = join(process.argv[2] ?? "build/wasm", "web");
const frame = 16;
const pages = 7;
const equations = [
  ["1", "-3", "2"],
  ["1", "1", "1"],
  ["4", "-4", "1"],
  ["3", "5", "-1"],
];

const server = await serve(site);
const browser = await launchChromium();

/** The cold redraw of one run on a fresh page, in ms. @param {string[]} lines @param {number} rate */
async function redraw(lines, rate) {
  const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
  const session = await page.context().newCDPSession(page);
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  // As a person starts typing: after the page's idle moment (its mark
  // "warmed", when it has done the redraw's first pass ahead).
  await page.waitForFunction(
    () => performance.getEntriesByName("warmed").length > 0,
  );
  await page.evaluate(() => {
    const w = /** @type {any} */ (window);
    new MutationObserver(() => (w.lastChange = performance.now())).observe(
      document.body,
      {
        subtree: true,
        childList: true,
        attributes: true,
        characterData: true,
      },
    );
  });
  for (const line of lines) {
    await page.locator("#typed").fill(line);
    await page.keyboard.press("Enter");
  }
  await page.locator('#console[data-state="ended"]').waitFor();
  // Quiet for a while: nothing more is coming.
  await page.waitForTimeout(300);
  const time = await page.evaluate(() => {
    const [ended] = performance.getEntriesByName("run-ended");
    return /** @type {any} */ (window).lastChange - ended.startTime;
  });
  await page.close();
  return time;
}

let failures = 0;
for (const [rate, target] of [
  [1, frame],
  [4, 4 * frame],
]) {
  for (const lines of equations) {
    const times = [];
    for (let k = 0; k < pages; k += 1) times.push(await redraw(lines, rate));
    times.sort((p, q) => p - q);
    const median = times[Math.floor(pages / 2)];
    const met = median <= target;
    if (!met) failures += 1;
    console.log(
      `redraw, cold, CPU ${rate}×, ${lines.join(", ")}: median of ${pages} fresh pages ${median.toFixed(1)} ms (target at most ${target} ms) ${met ? "met" : "NOT MET"}; slowest ${times.at(-1)?.toFixed(1)} ms`,
    );
  }
}
await browser.close();
server.close();
process.exit(failures ? 1 : 0);
