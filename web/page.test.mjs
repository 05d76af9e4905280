// The web page in a real browser: Debian's chromium, headless, driven by
// playwright-core, typing as a person types. Each run's screen must be what
// a terminal shows for the same typing: the program's output (the same
// module under node's WASI, web/wasi-run.mjs) with each typed line after its
// prompt, and a message from standard error on a line of its own, in a
// colour of its own. Screenshots at a desktop's and a phone's width land in
// BUILD/screenshots/.
//   node web/page.test.mjs build/wasm
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";

import { launchChromium, serve } from "./browser.mjs";

const build = process.argv[2] ?? "build/wasm";
const site = join(build, "web");
const shots = join(build, "screenshots");
mkdirSync(shots, { recursive: true });

const server = await serve(site);
const url = server.url;

// What the program writes for these lines, as a script that pipes them in.
function piped(lines) {
  const result = spawnSync(
    process.execPath,
    ["--no-warnings", join(import.meta.dirname, "wasi-run.mjs"), join(build, "quadratic.wasm")],
    { input: lines.map((line) => line + "\n").join(""), encoding: "utf8" },
  );
  return { output: result.stdout, errors: result.stderr, status: result.status };
}

// What a terminal shows: each typed line after the prompt that asked it.
const promptEnds = ["α = ", "b = ", "c =  "];
function onScreen(lines, output) {
  let screen = "";
  let rest = output;
  lines.forEach((line, i) => {
    const end = rest.indexOf(promptEnds[i]) + promptEnds[i].length;
    screen += rest.slice(0, end) + line + "\n";
    rest = rest.slice(end);
  });
  return screen + rest;
}

const browser = await launchChromium();
let failures = 0;

async function typeRun(page, lines) {
  for (const line of lines) {
    const input = page.locator("#typed");
    await input.waitFor({ state: "visible" });
    // The keyboard is ready at once: the input has the focus.
    assert.equal(await page.evaluate(() => document.activeElement?.id), "typed");
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
  }
  await page.waitForFunction(() => window.quadraticStatus !== undefined);
}

async function check(page, what, lines) {
  const expected = piped(lines);
  await typeRun(page, lines);
  const screen = await page.locator("#screen").textContent();
  assert.equal(screen, onScreen(lines, expected.output) + expected.errors, what);
  assert.equal(await page.evaluate(() => window.quadraticStatus), expected.status, what);
  if (expected.errors !== "") {
    const [message, messageColor, textColor, display] = await page.evaluate(() => {
      const span = document.querySelector("#screen .errors");
      const screenStyle = getComputedStyle(document.getElementById("screen"));
      return [span.textContent, getComputedStyle(span).color, screenStyle.color,
              getComputedStyle(span).display];
    });
    assert.equal(message, expected.errors, what);
    assert.notEqual(messageColor, textColor, `${what}: the message has a colour of its own`);
    assert.equal(display, "block", `${what}: the message stands on a line of its own`);
  }
  // After the end, a way to run again.
  assert.ok(await page.locator("#again").isVisible(), what);
  console.log(`ok: ${what}`);
}

const sessions = [
  ["typical run", ["1", "-3", "2"]],
  ["other scripts' digits", ["١", "\u00A0-٣", "２"]],
  ["a bad text", ["1", "1,5", "2"]],
];
for (const [viewport, name] of [[{ width: 1280, height: 800 }, "desktop"],
                                [{ width: 390, height: 844 }, "phone"]]) {
  const context = await browser.newContext({ viewport, hasTouch: name === "phone" });
  const page = await context.newPage();
  page.on("pageerror", (error) => {
    console.error(`page error: ${error}`);
    failures += 1;
  });
  await page.goto(url);
  for (let i = 0; i < sessions.length; ++i) {
    const [what, lines] = sessions[i];
    try {
      if (i > 0) await page.locator("#again").click();  // run again
      await check(page, `${name}, ${what}${i > 0 ? " (run again)" : ""}`, lines);
      await page.screenshot({ path: join(shots, `${name}-${i + 1}.png`), fullPage: true });
    } catch (error) {
      console.error(`FAILED: ${name}, ${what}: ${error.message}`);
      failures += 1;
    }
  }
  await context.close();
}

await browser.close();
server.close();
if (failures > 0) {
  console.error(`${failures} page check(s) failed`);
  process.exit(1);
}
