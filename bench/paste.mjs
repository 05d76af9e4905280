// A long line entered at the console, in Debian's headless chromium: the
// longest frame from its entry to the console's answer, for a line of a
// million characters of each of several scripts, pasted with its line end
// or typed into the input and ended with Enter. Target: no frame
// longer than 100 ms. The frames are the browser's long animation frames,
// and the gaps between animation frames where it has none.
//   node bench/paste.mjs [build/wasm] [--characters N]
import { join } from "node:path";
import { parseArgs } from "node:util";

import { launchChromium, paste, serve } from "../web/test/support/browser.mjs";

const { values: options, positionals } = parseArgs({
  options: { characters: { type: "string", default: "1000000" } },
  allowPositionals: true,
});
const site = join(positionals[0] ?? "build/wasm", "web");
const characters = Number(options.characters);
const longestFrame = 100;
/** @type {[string, string][]} */
const scripts = [
  ["ASCII digits", "1234567890"],
  ["Greek letters", "αβγδεζηθικλμνξοπρστυφχψω"],
  ["U+FFFD", "\uFFFD"],
  ["Arabic-Indic digits", "١٢٣٤٥٦٧٨٩٠"],
  ["lone surrogates", "\uD800"],
  ["CJK ideographs", "二次方程式"],
];

const server = await serve(site);
const browser = await launchChromium();
let failures = 0;

/**
 * The longest frame from a line's entry to the console's answer (the
 * transcript holding the line, and two frames after it), on a fresh page.
 * @param {string} line
 * @param {(page: import("playwright-core").Page, line: string) => Promise<void>} enter
 * @returns {Promise<number>}
 */
async function longestFrameOf(line, enter) {
  const page = await browser.newPage({ viewport: { width: 390, height: 844 } });
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  await page.evaluate(() => {
    const w = /** @type {any} */ (window);
    w.longest = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        w.longest = Math.max(w.longest, entry.duration);
    }).observe({ type: "long-animation-frame" });
    let last = performance.now();
    const tick = (/** @type {number} */ now) => {
      w.longest = Math.max(w.longest, now - last);
      last = now;
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const before = await page
    .locator("#screen")
    .evaluate((screen) => screen.textContent?.length ?? 0);
  await enter(page, line);
  await page.waitForFunction(
    (/** @type {number} */ length) =>
      (document.querySelector("#screen")?.textContent?.length ?? 0) > length,
    before + line.length / 2,
    { timeout: 600_000 },
  );
  const longest = await page.evaluate(
    () =>
      new Promise((resolve) =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() =>
            resolve(/** @type {any} */ (window).longest),
          ),
        ),
      ),
  );
  await page.close();
  return /** @type {number} */ (longest);
}
/** @type {[string, (page: import("playwright-core").Page, line: string) => Promise<void>][]} */
const ways = [
  ["pasted with its line end", (page, line) => paste(page, line + "\n")],
  [
    "typed, then Enter",
    async (page, line) => {
      await page.locator("#typed").fill(line);
      await page.keyboard.press("Enter");
    },
  ],
];
for (const [name, unit] of scripts) {
  for (const [way, enter] of ways) {
    const longest = await longestFrameOf(
      unit.repeat(Math.ceil(characters / unit.length)).slice(0, characters),
      enter,
    );
    const met = longest <= longestFrame;
    if (!met) failures += 1;
    console.log(
      `${characters} characters of ${name}, ${way}: longest frame ${longest.toFixed(0)} ms (target at most ${longestFrame} ms) ${met ? "met" : "NOT MET"}`,
    );
  }
}
await browser.close();
server.close();
process.exit(failures ? 1 : 0);
