// What the page's checks share: the built page served and Debian's chromium,
// headless, driven by playwright-core, typing and pasting as a person does;
// the Linux build's bytes for the same lines; an accessibility audit; and
// `check`, which runs one check, a test of node:test, in a fresh page. Each
// run's screen must be what a terminal shows for the same typing: the
// program's output with each typed line after its prompt, and a message
// from standard error on a line of its own. Each file of checks ends with
// `finish`.
// The builds are build/wasm and build/test, or QUADRATIC_WASM_BUILD and
// QUADRATIC_NATIVE_BUILD; the pages opened from the disk are the wasm
// build's, or those of the page's zip unpacked in QUADRATIC_UNPACKED.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import { launchChromium, paste, serve } from "./browser.mjs";

export { paste };

const root = fileURLToPath(new URL("../../../", import.meta.url));
const options = {
  wasm: process.env.QUADRATIC_WASM_BUILD || join(root, "build/wasm"),
  native: process.env.QUADRATIC_NATIVE_BUILD || join(root, "build/test"),
  unpacked: process.env.QUADRATIC_UNPACKED || undefined,
};
export const site = join(options.wasm, "web");
export const fromDisk = options.unpacked ?? site;
export const shots = join(options.wasm, "screenshots");
mkdirSync(shots, { recursive: true });

/** @typedef {import("playwright-core").Page} Page */
/** @typedef {import("playwright-core").BrowserContextOptions} ContextOptions */

// What the Linux build writes for these lines, piped in.
/** @param {string[]} lines */
export function native(lines) {
  const result = spawnSync(join(options.native, "quadratic"), {
    input: lines.map((line) => line + "\n").join(""),
    encoding: "utf8",
    maxBuffer: 1 << 30,
  });
  assert.equal(result.error, undefined, "the Linux build runs (cmake --workflow --preset test)");
  return { output: result.stdout, errors: result.stderr, status: result.status };
}

const utf8 = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
const text = (/** @type {string} */ hex) => utf8.decode(Buffer.from(hex, "hex"));

// The table's runs and the program's prompts, as print_runs gives them.
const printed = spawnSync(join(options.native, "tests/print_runs"), { encoding: "utf8" });
assert.equal(printed.status, 0, "print_runs prints the table");
const table = JSON.parse(printed.stdout);
/** @type {string[]} */
const prompts = table.prompts.map(text);

// The table's rows that a person can type: UTF-8 lines with no control
// characters, at least three of them, each ended by Enter.
/** @typedef {{ what: string, lines: string[], output: string, errors: string, status: number }} Row */
/** @returns {Row[]} */
export function typeableRows() {
  /** @type {Row[]} */
  const rows = [];
  for (const row of table.runs) {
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
/** @param {string[]} lines @param {string} output */
function onScreen(lines, output) {
  let screen = "";
  let rest = output;
  lines.slice(0, 3).forEach((line, i) => {
    const end = rest.indexOf(prompts[i]) + prompts[i].length;
    screen += rest.slice(0, end) + line + "\n";
    rest = rest.slice(end);
  });
  return screen + rest;
}

const console_ = (/** @type {Page} */ page) => page.locator("#console");
export const state = (/** @type {Page} */ page) => console_(page).getAttribute("data-state");

/** @param {Page} page */
export async function ended(page) {
  await page.locator('#console[data-state="ended"], #console[data-state="failed"]').waitFor();
  return {
    screen: await page.locator("#screen").textContent(),
    status: Number(await console_(page).getAttribute("data-exit-status")),
  };
}

/**
 * @param {Page} page @param {string} what @param {string[]} lines
 * @param {{ output: string, errors: string, status: number }} expected
 */
export async function expectRun(page, what, lines, expected) {
  const got = await ended(page);
  assert.equal(
    await state(page),
    "ended",
    `${what}: ${await page.locator("#trouble").textContent()}`,
  );
  assert.ok(
    got.screen !== null && got.screen === onScreen(lines, expected.output) + expected.errors,
    `${what}: the screen differs from the terminal's:\n${got.screen?.slice(0, 2000)}`,
  );
  assert.equal(got.status, expected.status, what);
}

// Types each line as keys, checking that the input is focused and named for
// the coefficient it asks for. The student taps the console's input first:
// the page starts in the «Εξίσωση» box.
/** @param {Page} page @param {string[]} lines */
export async function typeLines(page, lines) {
  for (const [i, line] of lines.entries()) {
    const name = `Συντελεστής ${"abc"[i]}`;
    await page.locator('#console[data-state="reading"]').waitFor();
    if (i === 0) await page.locator("#typed").click();
    assert.equal(await page.locator("#typed").getAttribute("aria-label"), name);
    assert.equal(await page.evaluate(() => document.activeElement?.id), "typed");
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
}

// Puts each line in the input whole, as a person's paste of one line does.
/** @param {Page} page @param {string[]} lines */
export async function fillLines(page, lines) {
  for (const line of lines) {
    await page.locator("#typed").fill(line);
    await page.keyboard.press("Enter");
  }
}

// A paste as the browser makes it from its clipboard, Ctrl+V into the input.
/** @param {Page} page @param {string} text */
export async function realPaste(page, text) {
  await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
  await page.locator("#typed").focus();
  await page.keyboard.press("ControlOrMeta+V");
}

// The page's accessibility, as axe-core audits it, in the state it is in now.
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  "utf8",
);
/** @param {Page} page @param {string} what */
export async function audit(page, what) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const result = await /** @type {any} */ (window).axe.run(document, {
      runOnly: {
        type: "tag",
        values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"],
      },
    });
    return result.violations.map(
      (/** @type {{ id: string, nodes: { target: string[] }[] }} */ v) =>
        `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`,
    );
  });
  assert.deepEqual(violations, [], `${what}: accessibility`);
}

// The page, and the same page sent in two pieces, the second once the test
// asks for /slow/rest: cut before the console's code (/slow), or in the
// middle of the module's rest, after what runs to the program's first
// read (/slower).
const whole = readFileSync(join(site, "index.html"), "utf8");
/** @type {() => void} */
let sendRest = () => {};
/** @param {string} at @param {number} [past] characters after it @returns {import("./browser.mjs").Handler} */
function inTwo(at, past = 0) {
  const found = whole.indexOf(at);
  assert.ok(found >= 0, `the page has ${at}`);
  const cut = found + past;
  return (request, response) => {
    response.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    response.write(whole.slice(0, cut));
    sendRest = () => response.end(whole.slice(cut));
  };
}
export const server = await serve(site, {
  "/slow": inTwo('<script type="text/plain" id="console-code"'),
  "/slower": inTwo('<script type="application/wasm" id="module-rest"', 1000),
  "/slow/rest": (request, response) => {
    sendRest();
    response.end();
  },
});
export const browser = await launchChromium();

// Each check a test, in a fresh page; a thrown assertion, an error on the
// page or one in its console (unless `consoleErrors` are what it checks)
// fails it.
/** @typedef {(page: Page) => Promise<void>} Body */
/**
 * @param {string} what @param {Body} body @param {ContextOptions} [contextOptions]
 * @param {{ consoleErrors?: boolean }} [options]
 */
export async function check(what, body, contextOptions = {}, { consoleErrors = false } = {}) {
  await test(what, () => inFreshPage(what, body, contextOptions, consoleErrors));
}

/**
 * @param {string} what @param {Body} body @param {ContextOptions} contextOptions
 * @param {boolean} consoleErrors
 */
async function inFreshPage(what, body, contextOptions, consoleErrors) {
  const context = await browser.newContext({
    viewport: { width: 1280, height: 800 },
    permissions: ["clipboard-read", "clipboard-write"],
    ...contextOptions,
  });
  const page = await context.newPage();
  /** @type {string[]} */
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error" && !consoleErrors) {
      pageErrors.push(`console: ${message.text()}`);
    }
  });
  try {
    await body(page);
    assert.deepEqual(pageErrors, [], `${what}: errors on the page`);
  } finally {
    await context.close();
  }
}

export const typical = ["1", "-3", "2"];

// A check at a narrow phone's, a phone's and a desktop's width, each in a
// fresh page.
/** @param {string} what @param {Body} body */
export async function checkAtWidths(what, body) {
  for (const [width, height] of [
    [320, 640],
    [390, 844],
    [900, 700],
  ]) {
    await check(`${what}, ${width} px wide`, body, { viewport: { width, height } });
  }
}

// Ends a file's checks: the browser and the server closed.
export async function finish() {
  await browser.close();
  server.close();
}
