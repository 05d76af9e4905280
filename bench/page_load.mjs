// The web page's size and start, in Debian's headless chromium, each time
// a ratio of two pages loaded side by side in one run (medians of fresh
// loads, alternating), so that the machine's speed cancels out:
// - index.html (the page, with the module inside) gzipped at most what the
//   README promises, quadratic.wasm at most 150 KiB;
// - the first prompt: the time from the start of loading until the first
//   prompt is on the screen (the first frame after its text is in place), at
//   most 1.10 times what the static page carrying the same bytes takes: the
//   page's own HTML and style and the module's bytes where the page has
//   them, with an inline script that writes the first screen instead of the
//   program;
// - on a slow phone, emulated through the DevTools protocol as
//   Lighthouse's slow 4G (150 ms round trip, 1.6 Mbit/s, the CPU 4 times
//   slower) with the pages gzip-encoded, against the page's markup up to
//   the end of the console, with the first screen, and nothing after it:
//   the first prompt painted, the frame in which the first screen's text is
//   drawn as the browser reports it (the render time of its
//   largest-contentful-paint entry), at most 1.10 times; and the console
//   reading, the time at which the program itself waits at its first
//   prompt and handles the keys (the page's mark "first-prompt"), at most
//   1.5 times that markup's first prompt painted. The frame after the
//   text is in place, which the first figure above measures, comes before
//   the browser has painted it where parsing the rest of a large page
//   delays the paint: that is why the figures differ.
// For information, the page against the static page without the bytes on
// this machine's own network and CPU.
//   node bench/page_load.mjs [build/wasm]
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { launchChromium, serve } from "../web/test/support/browser.mjs";

const site = join(process.argv[2] ?? "build/wasm", "web");
const gzipped = (/** @type {string} */ file) =>
  gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kib = (/** @type {number} */ bytes) => (bytes / 1024).toFixed(1);
let met = true;
/** @param {string} what @param {string} value as printed @param {number} target @param {string} unit */
function report(what, value, target, unit) {
  const ok = Number(value) <= target;
  met &&= ok;
  console.log(
    `page: ${what} ${value}${unit} (target at most ${target}${unit}) ${ok ? "met" : "NOT MET"}`,
  );
}

report("quadratic.wasm gzipped", kib(gzipped("quadratic.wasm")), 150, " KiB");
// The README's promise, "`index.html` (under N KiB gzipped)", which CI holds
// the page to as well.
const readme = readFileSync(
  fileURLToPath(new URL("../README.md", import.meta.url)),
  "utf8",
);
const promised = Number(
  /`index\.html` \(under (\d+) KiB gzipped\)/.exec(readme)?.[1],
);
report("index.html gzipped", kib(gzipped("index.html")), promised, " KiB");

// The static pages: the page with its first screen written by an inline
// script instead of the program, with the module's bytes or without.
const index = readFileSync(join(site, "index.html"), "utf8");
// The first screen's markup, its Spanish line's span and all, which the
// static pages write as it stands.
const screen = /(<span id="screen"[^>]*>)([\s\S]*?)(<\/span>)(?=<form)/;
const written = screen.exec(index)?.[2];
if (!written) throw new Error("index.html has no first screen");
// Its text, as the screen shows it.
const firstScreen = written
  .replace(/<[^>]*>/g, "")
  .replace(
    /&(amp|lt|gt);/g,
    (_, /** @type {"amp" | "lt" | "gt"} */ name) =>
      ({ amp: "&", lt: "<", gt: ">" })[name],
  );
const blank = index.replace(screen, (_, open, text, close) => open + close);
const staticScript = `<script>document.getElementById("screen").innerHTML = ${JSON.stringify(written)};</script>`;
// The module's parts, as the page holds them.
const module = blank
  .match(/<script type="application\/wasm"[^>]*>[^<]*<\/script>/g)
  ?.join("\n");
if (!module) throw new Error("index.html has no module to carry");
// The page's scripts, from the console's code to the later script's end.
const scripts = /<script type="text\/plain" id="console-code"[^]*<\/script>/;
const floor = blank.replace(scripts, () => staticScript);
const carrying = blank.replace(scripts, () => module + staticScript);
if (floor === blank || carrying === blank)
  throw new Error("index.html has no script to replace");
// The page's markup up to the end of the console, with its first screen,
// and nothing after it: what a phone must receive before the first prompt
// can show at all.
const consoleEnd =
  index.indexOf("</div>", index.search(screen)) + "</div>".length;
const markup = index.slice(0, consoleEnd);

// Marks the first frame after the first prompt is on the screen, and keeps
// the paints the browser reports of it.
/** @param {string} text */
function markShown(text) {
  /** @type {any} */ (window).screenPaints = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      const paint = /** @type {any} */ (entry);
      if (paint.element?.closest("#console"))
        /** @type {any} */ (window).screenPaints.push(
          paint.renderTime || paint.startTime,
        );
    }
  }).observe({ type: "largest-contentful-paint", buffered: true });
  const shown = () => document.getElementById("screen")?.textContent === text;
  new MutationObserver((_, observer) => {
    if (!shown()) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => performance.mark("shown")));
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const pages = { page: index, floor, carrying, markup };
/** @type {Record<string, string | import("../web/test/support/browser.mjs").Handler>} */
const handlers = {};
for (const [name, body] of Object.entries(pages)) {
  handlers[`/${name}.html`] = body;
  const zipped = gzipSync(body, { level: 9 });
  handlers[`/gzip/${name}.html`] = (request, response) => {
    response.writeHead(200, {
      "content-type": "text/html; charset=utf-8",
      "content-encoding": "gzip",
    });
    response.end(zipped);
  };
}
const server = await serve(site, handlers);
const browser = await launchChromium();

// Loads each page `rounds` times, alternating; for each, the medians in ms
// of the time to the first prompt (`shown`, the frame after its text is in
// place), to the first paint of the first screen (`painted`), and to the
// program's first read (`reading`, NaN for the static pages).
/**
 * @param {string[]} names @param {number} rounds
 * @param {{ gzip?: boolean, slowPhone?: boolean }} [options]
 * @returns {Promise<Record<string, { shown: number, painted: number, reading: number }>>}
 */
async function firstPrompts(
  names,
  rounds,
  { gzip = false, slowPhone = false } = {},
) {
  /** @type {Record<string, { shown: number, painted: number, reading: number }[]>} */
  const times = Object.fromEntries(names.map((name) => [name, []]));
  for (let i = 0; i < rounds; ++i) {
    for (const name of names) {
      const context = await browser.newContext();
      await context.addInitScript(markShown, firstScreen);
      const page = await context.newPage();
      if (slowPhone) {
        const session = await context.newCDPSession(page);
        await session.send("Network.enable");
        await session.send("Network.emulateNetworkConditions", {
          offline: false,
          latency: 150,
          downloadThroughput: (1.6 * 1024 * 1024) / 8,
          uploadThroughput: (750 * 1024) / 8,
        });
        await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      }
      await page.goto(`${server.url}${gzip ? "gzip/" : ""}${name}.html`);
      await page.waitForFunction(
        () => performance.getEntriesByName("shown").length > 0,
      );
      const shown = await page.locator("#screen").textContent();
      if (!shown?.startsWith(firstScreen))
        throw new Error(`${name}: the first screen differs`);
      if (name === "page")
        await page.waitForFunction(
          () => performance.getEntriesByName("first-prompt").length > 0,
        );
      // A paint is reported a moment after it.
      await page.waitForFunction(
        () => /** @type {any} */ (window).screenPaints.length > 0,
      );
      times[name].push(
        await page.evaluate(() => ({
          shown: performance.getEntriesByName("shown")[0].startTime,
          painted: /** @type {any} */ (window).screenPaints[0],
          reading:
            performance.getEntriesByName("first-prompt")[0]?.startTime ?? NaN,
        })),
      );
      await context.close();
    }
  }
  const median = (/** @type {number[]} */ list) =>
    list.sort((x, y) => x - y)[Math.floor(list.length / 2)];
  /** @type {(name: string, what: "shown" | "painted" | "reading") => number} */
  const middle = (name, what) => median(times[name].map((time) => time[what]));
  return Object.fromEntries(
    names.map((name) => [
      name,
      {
        shown: middle(name, "shown"),
        painted: middle(name, "painted"),
        reading: middle(name, "reading"),
      },
    ]),
  );
}

const here = await firstPrompts(["page", "floor", "carrying"], 15);
console.log(
  `page: first prompt ${here.page.shown.toFixed(0)} ms, static page carrying the module's bytes ` +
    `${here.carrying.shown.toFixed(0)} ms, static page ${here.floor.shown.toFixed(0)} ms (medians of 15, alternating)`,
);
console.log(
  `page: for information: against the static page without the bytes ${(here.page.shown / here.floor.shown).toFixed(2)}×`,
);
report(
  "first prompt against the static page carrying the same bytes",
  (here.page.shown / here.carrying.shown).toFixed(2),
  1.1,
  "×",
);

const phone = await firstPrompts(["page", "markup"], 9, {
  gzip: true,
  slowPhone: true,
});
console.log(
  `page: slow phone, gzip-encoded: first prompt painted ${phone.page.painted.toFixed(0)} ms ` +
    `(in place ${phone.page.shown.toFixed(0)} ms), console reading ${phone.page.reading.toFixed(0)} ms; ` +
    `the markup up to the console painted ${phone.markup.painted.toFixed(0)} ms (in place ${phone.markup.shown.toFixed(0)} ms) ` +
    `(medians of 9, alternating)`,
);
console.log(
  `page: for information: slow phone, first prompt in place against the markup up to the console ` +
    `${(phone.page.shown / phone.markup.shown).toFixed(2)}×`,
);
report(
  "first prompt painted on a slow phone against the markup up to the console",
  (phone.page.painted / phone.markup.painted).toFixed(2),
  1.1,
  "×",
);
report(
  "console reading on a slow phone against that markup's prompt painted",
  (phone.page.reading / phone.markup.painted).toFixed(2),
  1.5,
  "×",
);

await browser.close();
server.close();
process.exitCode = met ? 0 : 1;
