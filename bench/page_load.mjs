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
// - the first prompt on a slow phone, emulated through the DevTools
//   protocol as Lighthouse's slow 4G (150 ms round trip, 1.6 Mbit/s, the CPU
//   4 times slower) with the pages gzip-encoded: at most 1.10 times the
//   static page without the module's bytes.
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
const screen = /(<span id="screen"[^>]*>)([^<]*)(<\/span>)/;
const written = screen.exec(index)?.[2];
if (!written) throw new Error("index.html has no first screen");
const firstScreen = written.replace(
  /&(amp|lt|gt);/g,
  (_, /** @type {"amp" | "lt" | "gt"} */ name) =>
    ({ amp: "&", lt: "<", gt: ">" })[name],
);
const blank = index.replace(screen, (_, open, text, close) => open + close);
const staticScript = `<script>document.getElementById("screen").append(${JSON.stringify(firstScreen)});</script>`;
const module = /<script type="application\/wasm"[^>]*>[^<]*<\/script>/.exec(
  blank,
)?.[0];
if (!module) throw new Error("index.html has no module to carry");
const floor = blank.replace(
  /<script type="application\/wasm"[^]*<\/script>/,
  () => staticScript,
);
const carrying = blank.replace(
  /<script type="application\/wasm"[^]*<\/script>/,
  () => module + staticScript,
);
if (floor === blank || carrying === blank)
  throw new Error("index.html has no script to replace");

// Marks the first frame after the first prompt is on the screen.
/** @param {string} text */
function markShown(text) {
  const shown = () => document.getElementById("screen")?.textContent === text;
  new MutationObserver((_, observer) => {
    if (!shown()) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => performance.mark("shown")));
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const pages = { page: index, floor, carrying };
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

// Loads each page `rounds` times, alternating; the median time to the first
// prompt of each, in ms.
/**
 * @param {string[]} names @param {number} rounds
 * @param {{ gzip?: boolean, slowPhone?: boolean }} [options]
 * @returns {Promise<Record<string, number>>}
 */
async function firstPrompts(
  names,
  rounds,
  { gzip = false, slowPhone = false } = {},
) {
  /** @type {Record<string, number[]>} */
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
      times[name].push(
        await page.evaluate(
          () => performance.getEntriesByName("shown")[0].startTime,
        ),
      );
      await context.close();
    }
  }
  const median = (/** @type {number[]} */ list) =>
    list.sort((x, y) => x - y)[Math.floor(list.length / 2)];
  return Object.fromEntries(names.map((name) => [name, median(times[name])]));
}

const here = await firstPrompts(["page", "floor", "carrying"], 15);
console.log(
  `page: first prompt ${here.page.toFixed(0)} ms, static page carrying the module's bytes ` +
    `${here.carrying.toFixed(0)} ms, static page ${here.floor.toFixed(0)} ms (medians of 15, alternating)`,
);
console.log(
  `page: for information: against the static page without the bytes ${(here.page / here.floor).toFixed(2)}×`,
);
report(
  "first prompt against the static page carrying the same bytes",
  (here.page / here.carrying).toFixed(2),
  1.1,
  "×",
);

const phone = await firstPrompts(["page", "floor"], 9, {
  gzip: true,
  slowPhone: true,
});
console.log(
  `page: slow phone, gzip-encoded: first prompt ${phone.page.toFixed(0)} ms, ` +
    `static page ${phone.floor.toFixed(0)} ms (medians of 9, alternating)`,
);
report(
  "first prompt on a slow phone against the static page",
  (phone.page / phone.floor).toFixed(2),
  1.1,
  "×",
);

await browser.close();
server.close();
process.exitCode = met ? 0 : 1;
