// The web page in a real browser: Debian's chromium, headless, driven by
// playwright-core, typing and pasting as a person does. Each run's screen
// must be what a terminal shows for the same typing: the program's output
// with each typed line after its prompt, and a message from standard error
// on a line of its own, in a colour of its own. The expected bytes come
// from the table's rows (print_runs) and from the Linux build itself.
//   npm test                       (from web/, after the test and wasm builds)
//   node web/page.test.mjs [--wasm build/wasm] [--native build/test] [--unpacked DIR]
// --unpacked: the page's zip, unpacked, for the pages opened from the disk
// (by default build/wasm/web). Screenshots land in build/wasm/screenshots/.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { parseArgs } from "node:util";

import { launchChromium, serve } from "./browser.mjs";

const root = resolve(import.meta.dirname, "..");
const { values: options } = parseArgs({
  options: {
    wasm: { type: "string", default: join(root, "build/wasm") },
    native: { type: "string", default: join(root, "build/test") },
    unpacked: { type: "string" },
  },
});
const site = join(options.wasm, "web");
const fromDisk = options.unpacked ?? site;
const shots = join(options.wasm, "screenshots");
mkdirSync(shots, { recursive: true });

// What the Linux build writes for these lines, piped in.
function native(lines) {
  const result = spawnSync(join(options.native, "quadratic"), {
    input: lines.map((line) => line + "\n").join(""),
    encoding: "utf8",
    maxBuffer: 1 << 30,
  });
  assert.equal(result.error, undefined, "the Linux build runs (cmake --workflow --preset test)");
  return { output: result.stdout, errors: result.stderr, status: result.status };
}

// The table's rows that a person can type: UTF-8 lines with no control
// characters, at least three of them, each ended by Enter.
function typeableRows() {
  const printed = spawnSync(join(options.native, "tests/print_runs"), { encoding: "utf8" });
  assert.equal(printed.status, 0, "print_runs prints the table");
  const utf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
  const text = (hex) => utf8.decode(Buffer.from(hex, "hex"));
  const rows = [];
  for (const row of JSON.parse(printed.stdout)) {
    let input;
    try {
      input = text(row.input);
    } catch {
      continue;
    }
    const lines = input.split("\n");
    if (lines.pop() !== "" || lines.length < 3) continue;
    // eslint-disable-next-line no-control-regex -- control characters are what it looks for
    if (/[\u0000-\u001f\u007f\ufeff]/.test(lines.join(""))) continue;
    rows.push({
      what: row.what,
      lines,
      output: text(row.output),
      errors: text(row.errors),
      status: row.status,
    });
  }
  return rows;
}

// What a terminal shows: each typed line after the prompt that read it.
const promptEnds = ["α = ", "b = ", "c =  "];
function onScreen(lines, output) {
  let screen = "";
  let rest = output;
  lines.slice(0, 3).forEach((line, i) => {
    const end = rest.indexOf(promptEnds[i]) + promptEnds[i].length;
    screen += rest.slice(0, end) + line + "\n";
    rest = rest.slice(end);
  });
  return screen + rest;
}

const console_ = (page) => page.locator("#console");
const state = (page) => console_(page).getAttribute("data-state");

async function ended(page) {
  await page.locator('#console[data-state="ended"], #console[data-state="failed"]').waitFor();
  return {
    screen: await page.locator("#screen").textContent(),
    status: Number(await console_(page).getAttribute("data-exit-status")),
  };
}

async function expectRun(page, what, lines, expected) {
  const got = await ended(page);
  assert.equal(
    await state(page),
    "ended",
    `${what}: ${await page.locator("#trouble").textContent()}`,
  );
  assert.ok(
    got.screen === onScreen(lines, expected.output) + expected.errors,
    `${what}: the screen differs from the terminal's:\n${got.screen.slice(0, 2000)}`,
  );
  assert.equal(got.status, expected.status, what);
}

// Types each line as keys, checking that the input is focused and named for
// the coefficient it asks for.
async function typeLines(page, lines) {
  for (const [i, line] of lines.entries()) {
    const name = `Συντελεστής ${"abc"[i]}`;
    await page.locator('#console[data-state="reading"]').waitFor();
    assert.equal(await page.locator("#typed").getAttribute("aria-label"), name);
    assert.equal(await page.evaluate(() => document.activeElement?.id), "typed");
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
}

// Puts each line in the input whole, as a person's paste of one line does.
async function fillLines(page, lines) {
  for (const line of lines) {
    await page.locator("#typed").fill(line);
    await page.keyboard.press("Enter");
  }
}

async function paste(page, text) {
  await page.locator("#typed").evaluate((input, pasted) => {
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    input.dispatchEvent(
      new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
    );
  }, text);
}

// The page's accessibility, as axe-core audits it, in the state it is in now.
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
async function audit(page, what) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: {
        type: "tag",
        values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"],
      },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`);
  });
  assert.deepEqual(violations, [], `${what}: accessibility`);
}

// The page, and the same page sent in two pieces: the second once the test
// asks for /slow/rest.
const whole = readFileSync(join(site, "index.html"), "utf8");
const cut = whole.indexOf('<script type="application/wasm"');
let sendRest;
const server = await serve(site, {
  "/slow": (request, response) => {
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.write(whole.slice(0, cut));
    sendRest = () => response.end(whole.slice(cut));
  },
  "/slow/rest": (request, response) => {
    sendRest();
    response.end();
  },
});
const browser = await launchChromium();
let failures = 0;

// Each check in a fresh page; a thrown assertion or an error on the page
// fails it.
async function check(what, body, contextOptions = {}) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    ...contextOptions,
  });
  const page = await context.newPage();
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  try {
    await body(page);
    assert.deepEqual(pageErrors, [], `${what}: errors on the page`);
    console.log(`ok: ${what}`);
  } catch (error) {
    console.error(`FAILED: ${what}: ${error.message}`);
    failures += 1;
  }
  await context.close();
}

const typical = ["1", "-3", "2"];

await check("the table's rows, one after another through «Νέα εξίσωση»", async (page) => {
  await page.goto(server.url);
  const rows = typeableRows();
  assert.ok(rows.length >= 25, `only ${rows.length} rows can be typed`);
  for (const [i, row] of rows.entries()) {
    if (i > 0) await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
    // Every other row pasted whole, lines after the third included.
    if (i % 2 === 0) {
      await fillLines(page, row.lines.slice(0, 3));
    } else {
      await page.locator('#console[data-state="reading"]').waitFor();
      await paste(page, row.lines.map((line) => line + "\n").join(""));
    }
    await expectRun(page, row.what, row.lines, row);
  }
  console.log(`   ${rows.length} rows`);
});

for (const [width, height, name] of [
  [390, 844, "phone"],
  [320, 640, "narrow phone"],
]) {
  await check(
    `typed by keyboard alone on a ${name}, ${width} px wide, light and dark`,
    async (page) => {
      for (const scheme of ["light", "dark"]) {
        await page.emulateMedia({ colorScheme: scheme });
        await page.goto(server.url);
        await typeLines(page, ["١", "\u00A0-٣", "２"]);
        await expectRun(
          page,
          "other scripts' digits",
          ["١", "\u00A0-٣", "２"],
          native(["١", "\u00A0-٣", "２"]),
        );
        // «Νέα εξίσωση» has the focus: Enter starts again.
        assert.equal(await page.evaluate(() => document.activeElement?.id), "again");
        await page.keyboard.press("Enter");
        const bad = ["1", "1,5", "2"];
        await typeLines(page, bad);
        await expectRun(page, "a bad text", bad, native(bad));
        const colours = await page.evaluate(() => [
          getComputedStyle(document.querySelector("#screen .errors")).color,
          getComputedStyle(document.getElementById("screen")).color,
          getComputedStyle(document.querySelector("#screen .errors")).display,
        ]);
        assert.notEqual(colours[0], colours[1], "the message has a colour of its own");
        assert.equal(colours[2], "block", "the message stands on a line of its own");
        const overflow = await page.evaluate(
          () => document.documentElement.scrollWidth - innerWidth,
        );
        assert.ok(overflow <= 0, `nothing runs off the side (${overflow} px)`);
        await audit(page, `${name}, ${scheme}, after a message`);
        await page.screenshot({
          path: join(shots, `${name.replace(" ", "-")}-${scheme}.png`),
          fullPage: true,
        });
      }
    },
    { viewport: { width, height }, hasTouch: true, isMobile: true },
  );
}

await check("the first prompt passes the accessibility audit", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  await audit(page, "first prompt");
  await page.screenshot({ path: join(shots, "desktop.png") });
});

await check("a pasted equation answers three prompts", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  await paste(page, "1\n-3\r\n2");
  // The last line waits in the input for its Enter, as at a terminal.
  await page.locator("#typed").and(page.getByLabel("Συντελεστής c")).waitFor();
  assert.equal(await page.locator("#typed").inputValue(), "2");
  await page.keyboard.press("Enter");
  await expectRun(page, "pasted", typical, native(typical));
});

await check("long lines: 100,000 characters typed, millions pasted", async (page) => {
  await page.goto(server.url);
  const b = "7".repeat(100_000);
  await fillLines(page, ["1", b, "2"]);
  await expectRun(page, "100,000 digits", ["1", b, "2"], native(["1", b, "2"]));
  await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
  await page.locator('#console[data-state="reading"]').waitFor();
  const a = "0".repeat(3_000_000) + "1";
  const c = "0." + "0".repeat(2_000_000) + "1";
  await paste(page, `${a}\n-3\n${c}\n`);
  await expectRun(page, "millions of digits pasted", [a, "-3", c], native([a, "-3", c]));
});

await check("keys typed while the page loads are kept", async (page) => {
  // The page arrives in two pieces: the console first, then the program.
  await page.goto(`${server.url}slow`, { waitUntil: "commit" });
  await page.locator("#typed").waitFor();
  assert.equal(await state(page), "loading");
  await fillLines(page, ["1", "-3"]);
  await page.keyboard.type("2");
  await page.evaluate(() => fetch("/slow/rest"));
  await page.keyboard.press("Enter");
  await expectRun(page, "typed ahead", typical, native(typical));
});

await check("the page needs no other file", async (page) => {
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  await page.goto(server.url);
  await fillLines(page, typical);
  await expectRun(page, "alone", typical, native(typical));
  assert.deepEqual(requests, [server.url]);
});

// Every failure to start is told on the page, in Greek, with what to do.
const damaged = readFileSync(join(site, "index.html"), "utf8").replace(
  /(<script type="application\/wasm" id="module">)[^<]*/,
  "$1AGFzbQEAAAAB",
);
const failuresToStart = [
  [
    "the module is damaged",
    (page) =>
      page.route(server.url, (route) =>
        route.fulfill({ contentType: "text/html; charset=utf-8", body: damaged }),
      ),
    server.url,
    "σταμάτησε απρόσμενα",
  ],
  [
    "no WebAssembly",
    (page) =>
      page.addInitScript(() => {
        delete globalThis.WebAssembly;
      }),
    server.url,
    "δεν εκτελεί WebAssembly",
  ],
  [
    "the template opened instead of the page",
    () => {},
    pathToFileURL(join(import.meta.dirname, "index.html")).href,
    "cmake --build --preset wasm",
  ],
];
for (const [what, arrange, url, words] of failuresToStart) {
  await check(`told on the page: ${what}`, async (page) => {
    await arrange(page);
    await page.goto(url);
    await page.locator('#console[data-state="failed"]').waitFor();
    const told = await page.getByRole("alert").textContent();
    assert.ok(told.includes(words), `the message: ${told}`);
    assert.ok(await page.locator("#typed").isHidden());
  });
}

// The plot, as a reader sees it: each mark where the axes' own tick labels
// put its value, within a pixel; the curve through each root; the caption
// for the case. The roots are the digits the Linux build prints.
const captions = {
  two: "Η παραβολή τέμνει τον άξονα x στις δύο ρίζες.",
  double: "Η παραβολή εφάπτεται του άξονα x στη διπλή ρίζα.",
  complex: "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x.",
  linear: "Η ευθεία y = b·x + c τέμνει τον άξονα x στη ρίζα.",
  none: "Η ευθεία y = c είναι παράλληλη στον άξονα x: δεν τον τέμνει, καμία λύση.",
  every: "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x: κάθε x είναι λύση.",
  infinite: "Δεν σχεδιάζεται γράφημα: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.",
  overflow:
    "Δεν σχεδιάζεται γράφημα: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.",
};
const plotRows = [
  { what: "two real roots", lines: ["1", "-3", "2"], caption: captions.two },
  { what: "roots the other way round", lines: ["-1", "3", "-2"], caption: captions.two },
  { what: "a double root", lines: ["1", "2", "1"], caption: captions.double },
  { what: "complex roots", lines: ["1", "2", "5"], caption: captions.complex },
  { what: "complex roots, a negative", lines: ["-1", "0", "-4"], caption: captions.complex },
  { what: "linear", lines: ["0", "2", "4"], caption: captions.linear },
  { what: "impossible", lines: ["0", "0", "7"], caption: captions.none },
  { what: "indeterminate", lines: ["0", "0", "0"], caption: captions.every },
  { what: "very large coefficients", lines: ["1e150", "-3e150", "2e150"], caption: captions.two },
  { what: "very small coefficients", lines: ["1e-150", "0", "-1e-150"], caption: captions.two },
  {
    what: "roots apart by 1e8, one 1e-8 from zero",
    lines: ["1", "1e8", "1"],
    caption: `${captions.two} Σε αυτή την κλίμακα η ρίζα x2 = -7.450580596923828e-09 δεν ξεχωρίζει από το 0.`,
  },
  { what: "an infinite coefficient", lines: ["inf", "0", "1"], caption: captions.infinite },
  { what: "not a number", lines: ["1", "nan", "1"], caption: captions.infinite },
  { what: "4·a·c overflows", lines: ["1e200", "0", "1e200"], caption: captions.overflow },
];

// The real roots the program printed, by name.
function printedRoots(output) {
  const roots = [];
  for (const line of output.split("\n")) {
    const found =
      /^(x1|x2) = {2}(-?[\d.]+(?:e[-+]\d+)?)$|μια (?:διπλή )?λύση[,.] x = {2}(\S+)$/.exec(line);
    if (found) roots.push(found[2] ?? found[3]);
  }
  return roots;
}

// What the picture shows, in its own units, and the size of one unit on the
// screen.
async function seen(page) {
  return page.locator("#plot svg").evaluate((svg) => {
    const number = (element, name) => Number(element.getAttribute(name));
    const ticks = (axis, name) =>
      [...svg.querySelectorAll(`text.tick.${axis}`)].map((t) => ({
        value: Number(t.textContent),
        at: number(t, name),
      }));
    const xAxis = [...svg.querySelectorAll("line.axis")].find(
      (line) => line.getAttribute("y1") === line.getAttribute("y2"),
    );
    const vertex = svg.querySelector("rect.vertex");
    return {
      unit: svg.getBoundingClientRect().width / svg.viewBox.baseVal.width,
      xTicks: ticks("x", "x"),
      yTicks: ticks("y", "y"),
      axisY: number(xAxis, "y1"),
      roots: [...svg.querySelectorAll("circle.root")].map((c) => ({
        text: c.dataset.x,
        x: number(c, "cx"),
        y: number(c, "cy"),
      })),
      vertex: vertex && {
        x: number(vertex, "x") + 4,
        y: number(vertex, "y") + 4,
      },
      curve: svg
        .querySelector("path.curve")
        .getAttribute("d")
        .split(/(?=[ML])/)
        .map((step) => step.slice(1).split(" ").map(Number)),
      labelled: svg.getAttribute("role") === "img" && svg.querySelector("title, desc") !== null,
      fits: document.documentElement.scrollWidth <= window.innerWidth,
    };
  });
}

// Where the tick labels put a value: the line through the first and last.
function scale(ticks) {
  assert.ok(ticks.length >= 2, `at least two ticks: ${JSON.stringify(ticks)}`);
  const [first, last] = [ticks[0], ticks.at(-1)];
  return (v) => first.at + ((v - first.value) * (last.at - first.at)) / (last.value - first.value);
}

// The curve's height at x, between the drawn points that straddle it.
function curveAt(curve, x) {
  for (let i = 1; i < curve.length; ++i) {
    const [[x0, y0], [x1, y1]] = [curve[i - 1], curve[i]];
    if (x0 <= x && x <= x1) return x1 === x0 ? y0 : y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
  }
  return NaN;
}

async function expectPlot(page, row) {
  await ended(page);
  await page.locator("#plot:not([hidden])").waitFor();
  assert.equal(await page.locator("#plot-caption").textContent(), row.caption, row.what);
  const drawn = await page.locator("#plot svg").count();
  if (row.caption === captions.infinite || row.caption === captions.overflow) {
    assert.equal(drawn, 0, `${row.what}: no picture`);
    return;
  }
  const got = await seen(page);
  assert.ok(got.labelled && got.fits, `${row.what}: named as an image, and fits the width`);
  const pixels = (units) => Math.abs(units) * got.unit;
  const [xAt, yAt] = [scale(got.xTicks), scale(got.yTicks)];
  const expected = printedRoots(native(row.lines).output);
  assert.deepEqual(
    got.roots.map((root) => root.text),
    expected,
    `${row.what}: the roots as printed`,
  );
  for (const root of got.roots) {
    assert.ok(pixels(root.x - xAt(Number(root.text))) <= 1, `${row.what}: ${root.text} at its x`);
    assert.ok(pixels(root.y - got.axisY) <= 1, `${row.what}: ${root.text} on the axis`);
    const through = curveAt(got.curve, root.x);
    assert.ok(pixels(through - got.axisY) <= 1, `${row.what}: the curve through ${root.text}`);
  }
  const [a, b, c] = row.lines.map(Number);
  assert.equal(got.vertex === null, a === 0, `${row.what}: a vertex only for a parabola`);
  if (got.vertex) {
    const x = -b / (2 * a);
    const y = a * x * x + b * x + c;
    assert.ok(pixels(got.vertex.x - xAt(x)) <= 1, `${row.what}: the vertex's x`);
    assert.ok(pixels(got.vertex.y - yAt(y)) <= 1, `${row.what}: the vertex's y`);
  }
}

await check(
  "the plot: marks where the axes put them, the curve through the roots",
  async (page) => {
    await page.goto(server.url);
    for (const [i, row] of plotRows.entries()) {
      await typeLines(page, row.lines);
      await expectPlot(page, row);
      await page.locator("#plot").screenshot({ path: join(shots, `plot-${i + 1}.png`) });
      await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
      assert.equal(await page.locator("#plot").isHidden(), true, "the plot goes with its run");
    }
  },
);

// On a narrow phone in the dark, audited; and as the README shows it.
for (const [width, height, scheme, shot] of [
  [320, 640, "dark", "plot-narrow-dark.png"],
  [900, 600, "light", "plot.png"],
]) {
  await check(
    `the plot, ${width} px wide, ${scheme}, audited`,
    async (page) => {
      await page.emulateMedia({ colorScheme: scheme });
      await page.goto(server.url);
      await typeLines(page, typical);
      await expectPlot(page, plotRows[0]);
      await audit(page, "plot");
      await page.screenshot({ path: join(shots, shot), fullPage: true });
      // On paper the picture stays, at the page's width, and the button goes.
      await page.emulateMedia({ media: "print" });
      const printed = await page.locator("#plot svg").boundingBox();
      assert.ok(printed !== null && printed.width > width / 2, "the picture prints");
      assert.equal(await page.locator("#again").isHidden(), true, "no button on paper");
    },
    { viewport: { width, height } },
  );
}

await check("opened from the disk, as the unpacked zip holds it", async (page) => {
  await page.goto(pathToFileURL(join(fromDisk, "index.html")).href);
  await typeLines(page, typical);
  await expectRun(page, "from the disk", typical, native(typical));
});

await browser.close();
server.close();
if (failures > 0) {
  console.error(`${failures} page check(s) failed`);
  process.exit(1);
}
