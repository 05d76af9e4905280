// The web page's size and start, in Debian's headless chromium:
// - quadratic.wasm gzipped, at most 150 KiB; index.html (the page, with the
//   module inside) gzipped, at most 200 KiB;
// - the time from the start of loading until the first prompt is on the
//   screen (the first frame after its text is in place), at most 1.15 times
//   what a static page takes to show the same text from an inline script
//   (the page's own HTML and style, no program): the median of 15 fresh
//   loads of each, alternating, in one run, so that the machine's speed
//   cancels out.
// For information, a third page: the static page carrying the module's
// bytes where the page has them, still with no program. Against it, the
// page's time is what running the program costs; against the static page,
// it is what the program's bytes cost.
//   node bench/page_load.mjs [build/wasm]
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { launchChromium, serve } from "../web/browser.mjs";

const site = join(process.argv[2] ?? "build/wasm", "web");
const gzipped = (file) =>
  gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kib = (bytes) => (bytes / 1024).toFixed(1);
let met = true;
function report(what, value, target, unit) {
  const ok = value <= target;
  met &&= ok;
  console.log(
    `page: ${what} ${value}${unit} (target at most ${target}${unit}) ${ok ? "met" : "NOT MET"}`,
  );
}

report("quadratic.wasm gzipped", kib(gzipped("quadratic.wasm")), 150, " KiB");
report("index.html gzipped", kib(gzipped("index.html")), 200, " KiB");

// The floor: the page with its script replaced by one that writes what the
// program writes up to its first prompt.
const index = readFileSync(join(site, "index.html"), "utf8");
const firstScreen =
  "Εύρεση των λύσεων της δευτεροβάθμιας εξίσωσης\n" +
  "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...\n" +
  "Επίλυση της εξίσωσης: a*x^2 + b*x + c = 0 \n" +
  "Δώστε για a έναν πραγματικό αριθμό, α = ";
const staticScript =
  `<script>document.getElementById("screen").append(${JSON.stringify(firstScreen)});` +
  'document.getElementById("console").dataset.state = "reading";</script>';
const floor = index.replace(
  /<script type="application\/wasm"[^]*<\/script>/,
  () => staticScript,
);
if (floor === index)
  throw new Error("index.html has no inline module script to replace");
const carrying = index.replace(
  /(<script type="application\/wasm"[^>]*>[^<]*<\/script>)[^]*<\/script>/,
  (_, module) => module + staticScript,
);
if (carrying === index) throw new Error("index.html has no module to carry");

// Marks the first frame after the console waits for a line.
function markShown() {
  new MutationObserver((_, observer) => {
    if (document.getElementById("console")?.dataset.state !== "reading") return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => performance.mark("shown")));
  }).observe(document, { subtree: true, childList: true, attributes: true });
}

const server = await serve(site, {
  "/floor.html": floor,
  "/carrying.html": carrying,
});
const browser = await launchChromium();
const times = { page: [], floor: [], carrying: [] };
for (let i = 0; i < 15; ++i) {
  for (const [which, path] of [
    ["page", ""],
    ["floor", "floor.html"],
    ["carrying", "carrying.html"],
  ]) {
    const context = await browser.newContext();
    await context.addInitScript(markShown);
    const page = await context.newPage();
    await page.goto(server.url + path);
    await page.waitForFunction(
      () => performance.getEntriesByName("shown").length > 0,
    );
    const shown = await page.locator("#screen").textContent();
    if (shown !== firstScreen)
      throw new Error(`${which}: the first screen differs: ${shown}`);
    times[which].push(
      await page.evaluate(
        () => performance.getEntriesByName("shown")[0].startTime,
      ),
    );
    await context.close();
  }
}
await browser.close();
server.close();
const median = (list) =>
  list.sort((x, y) => x - y)[Math.floor(list.length / 2)];
const [page, floorTime, carryingTime] = [
  times.page,
  times.floor,
  times.carrying,
].map(median);
console.log(
  `page: first prompt ${page.toFixed(0)} ms, static page ${floorTime.toFixed(0)} ms, ` +
    `static page carrying the module's bytes ${carryingTime.toFixed(0)} ms ` +
    `(medians of ${times.page.length}, alternating)`,
);
console.log(
  `page: for information: the module's bytes alone ${(carryingTime / floorTime).toFixed(2)}× ` +
    `the static page; running the program ${(page / carryingTime).toFixed(2)}× the page carrying them`,
);
report(
  "first prompt against the static page",
  (page / floorTime).toFixed(2),
  1.15,
  "×",
);
process.exitCode = met ? 0 : 1;
