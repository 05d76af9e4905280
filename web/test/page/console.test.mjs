// The console: the table's rows typed and pasted, keyboard alone on phones,
// long lines, typing and pasting while the page loads, an extra Enter, the
// lines recalled and mended, the first screen written into the page, the
// failures to start, and the page opened from the disk.
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { deflateSync } from "node:zlib";

import {
  audit,
  check,
  checkAtWidths,
  expectRun,
  fillLines,
  finish,
  fromDisk,
  native,
  paste,
  realPaste,
  server,
  shots,
  site,
  state,
  typeLines,
  typeableRows,
  typical,
} from "../support/harness.mjs";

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
  console.log(`# ${rows.length} rows`);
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
        // The console has the focus, where one more Enter changes nothing;
        // «Νέα εξίσωση» is a Tab away.
        assert.equal(await page.evaluate(() => document.activeElement?.id), "console");
        await page.keyboard.press("Enter");
        assert.equal(await state(page), "ended");
        await page.keyboard.press("Tab");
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

// The greeting's Spanish line is marked Spanish for a screen reader, in the
// first screen the page holds and in every run after it.
await check("the greeting's Spanish line is marked as Spanish", async (page) => {
  await page.goto(server.url);
  const spanish = () =>
    page
      .locator("#screen [lang]")
      .evaluateAll((spans) => spans.map((span) => [span.lang, span.textContent]));
  const line = [
    "es",
    "Programa escrito por el equipo de desarrollo de quadratic, diciembre de 2026 ...",
  ];
  assert.deepEqual(await spanish(), [line], "in the first screen");
  await typeLines(page, typical);
  await expectRun(page, "first", typical, native(typical));
  await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
  await page.locator('#console[data-state="reading"]').waitFor();
  assert.deepEqual(await spanish(), [line], "in a new run");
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

// A line past what an input lays out at once leaves it for the screen
// before it, and typing goes on at its end; Enter ends the whole line. On
// the screen a long line stands in pieces laid out when scrolled to.
await check("a line too long for the input is held before it, whole", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  const a = "1" + "0".repeat(30_000);
  await page.locator("#typed").fill(a.slice(0, -1));
  assert.equal(await page.locator("#typed").inputValue(), "", "the input is left empty");
  assert.equal(await page.locator("#line .held").textContent(), a.slice(0, -1));
  await page.keyboard.type(a.slice(-1));
  await page.keyboard.press("Enter");
  assert.equal(await page.locator("#line .held").textContent(), "", "and empty again");
  await fillLines(page, ["-3", "2"]);
  await expectRun(page, "a long a", [a, "-3", "2"], native([a, "-3", "2"]));
  const pieces = await page.locator("#screen .piece").count();
  assert.ok(pieces >= 3, `${pieces} pieces of the long line on the screen`);
});
// Every way a long line reaches the input: typed as text (before the
// browser edits it in), recalled, the last line of a paste; Backspace and
// Escape edit the held line, and one Enter ends the whole of it.
await check("a held line is typed, recalled, pasted and edited as a line", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  const input = page.locator("#typed");
  const held = page.locator("#line .held");
  await input.click();
  const long = "5".repeat(12_000);
  await page.keyboard.insertText(long);
  assert.equal(await held.textContent(), long, "typed as text");
  await page.keyboard.press("Backspace");
  assert.equal(await held.textContent(), long.slice(0, -1), "Backspace takes one back");
  await page.keyboard.press("Escape");
  assert.equal(await held.textContent(), "", "Escape takes it all");
  await page.keyboard.insertText(long);
  await page.keyboard.press("Enter");
  await page.locator("#typed").and(page.getByLabel("Συντελεστής b")).waitFor();
  // Recalled, it is held again, and one Enter gives it.
  await page.keyboard.press("ArrowUp");
  assert.equal(await held.textContent(), long, "recalled");
  assert.equal(await input.inputValue(), "");
  await page.keyboard.press("Enter");
  await page.locator("#typed").and(page.getByLabel("Συντελεστής c")).waitFor();
  await paste(page, `7\n${long}`);
  assert.equal(await held.textContent(), long, "the last line of a paste");
  await page.keyboard.press("Enter");
  await expectRun(page, "held lines", [long, long, "7"], native([long, long, "7"]));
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

await check("the program reads before the rest of its module has arrived", async (page) => {
  await page.goto(`${server.url}slower`, { waitUntil: "commit" });
  await page.waitForFunction(() => document.getElementById("console")?.dataset.state === "reading");
  await fillLines(page, typical);
  // The lines wait for the rest: nothing of the report yet.
  await page.waitForTimeout(200);
  const screen = (await page.locator("#screen").textContent()) ?? "";
  assert.ok(!screen.includes("Λύνουμε"), "no report before the rest");
  assert.equal(await state(page), "running", "the program waits for its rest");
  await page.evaluate(() => fetch("/slow/rest"));
  await expectRun(page, "the rest after the first read", typical, native(typical));
});

// Every failure to start is told on the page, in Greek, with what to do.
// The page's module with other contents: a module cut short after its
// header, deflated as the page holds it, or bytes that are no deflated data.
const built = readFileSync(join(site, "index.html"), "utf8");
const withModule = (/** @type {string} */ base64) =>
  built.replace(
    /(<script type="application\/wasm" id="module"[^>]*>)[^<]*/,
    (_, open) => `${open}${base64}`,
  );
const damaged = withModule(deflateSync(Buffer.from("AGFzbQEAAAAB", "base64")).toString("base64"));
const undeflated = withModule("AGFzbQEAAAAB");
const withoutLater = built.replace(
  /(<script type="text\/plain" id="later-code">)[^]*?<\/script>/,
  (_, open) => `${open}</script>`,
);
// The page cut short inside each part of the module, as a connection lost.
/** @param {string} part @param {number} past */
const cutShort = (part, past) =>
  built.slice(0, built.indexOf(`<script type="application/wasm" id="${part}"`) + past);
/** The page's address answered with this page instead. @param {string} body */
const served = (body) => (/** @type {import("playwright-core").Page} */ page) =>
  page.route(server.url, (route) =>
    route.fulfill({ contentType: "text/html; charset=utf-8", body }),
  );
const failuresToStart = [
  ["the module is damaged", served(damaged), server.url, "σταμάτησε απρόσμενα"],
  ["the module's bytes are not deflated", served(undeflated), server.url, "σταμάτησε απρόσμενα"],
  [
    "the later script missing, at a run's report",
    served(withoutLater),
    `${server.url}#a=1&b=-3&c=2`,
    "σταμάτησε απρόσμενα",
  ],
  [
    "the page cut short in the module",
    served(cutShort("module", 1000)),
    server.url,
    "δεν φορτώθηκε ολόκληρη",
  ],
  [
    "the page cut short in the module's rest",
    served(cutShort("module-rest", 1000)),
    server.url,
    "δεν φορτώθηκε ολόκληρη",
  ],
  [
    "no DecompressionStream",
    (page) =>
      page.addInitScript(() => {
        delete globalThis.DecompressionStream;
      }),
    server.url,
    "δεν μπορεί να αποσυμπιέσει το πρόγραμμα",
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
    new URL("../../src/index.html", import.meta.url).href,
    "cmake --build --preset wasm",
  ],
];
for (const [what, arrange, url, words] of failuresToStart) {
  await check(
    `told on the page: ${what}`,
    async (page) => {
      await arrange(page);
      await page.goto(url);
      await page.locator('#console[data-state="failed"]').waitFor();
      const told = await page.getByRole("alert").textContent();
      assert.ok(told.includes(words), `the message: ${told}`);
      assert.ok(await page.locator("#typed").isHidden());
    },
    {},
    { consoleErrors: true },
  );
}

await check("opened from the disk, as the unpacked zip holds it", async (page) => {
  await page.goto(pathToFileURL(join(fromDisk, "index.html")).href);
  await typeLines(page, typical);
  await expectRun(page, "from the disk", typical, native(typical));
});

await checkAtWidths("one more Enter after the last line keeps the run", async (page) => {
  await page.goto(server.url);
  for (const delay of [0, 30, 120, 300]) {
    if (delay > 0) {
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
    }
    await typeLines(page, typical);
    await page.waitForTimeout(delay);
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    await expectRun(page, `Enter ${delay} ms after`, typical, native(typical));
    assert.ok(await page.locator("#plot svg").isVisible(), `${delay} ms: the picture stays`);
  }
});

await checkAtWidths("lines pasted while the page loads stay lines", async (page) => {
  await page.goto(`${server.url}slow`, { waitUntil: "commit" });
  await page.locator("#typed").waitFor();
  assert.equal(await state(page), "loading");
  await realPaste(page, "1\n-3\n2\n");
  await page.evaluate(() => fetch("/slow/rest"));
  await expectRun(page, "pasted ahead", typical, native(typical));
});

await check("the first screen in the page is the program's own", async () => {
  const html = readFileSync(join(site, "index.html"), "utf8");
  // The screen's text, its Spanish line's marks aside.
  const inPage = /<span id="screen"[^>]*>([\s\S]*?)<\/span><form/.exec(html)?.[1] ?? "";
  const text = inPage
    .replace(/<\/?span[^>]*>/g, "")
    .replace(/&(amp|lt|gt);/g, (_, name) => ({ amp: "&", lt: "<", gt: ">" })[name]);
  // With no input, the program writes its first screen and stops there.
  assert.equal(text, native([]).output);
});

await checkAtWidths("ArrowUp and ArrowDown walk through the lines typed before", async (page) => {
  await page.goto(server.url);
  await typeLines(page, typical);
  await expectRun(page, "first", typical, native(typical));
  await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
  await page.locator('#console[data-state="reading"]').waitFor();
  const input = page.locator("#typed");
  await input.click();
  await page.keyboard.type("x");
  for (const [key, value] of [
    ["ArrowUp", "2"],
    ["ArrowUp", "-3"],
    ["ArrowUp", "1"],
    ["ArrowUp", "1"],
    ["ArrowDown", "-3"],
    ["ArrowDown", "2"],
    ["ArrowDown", "x"],
    ["ArrowDown", "x"],
    ["ArrowUp", "2"],
  ]) {
    await page.keyboard.press(key);
    assert.equal(await input.inputValue(), value, `after ${key}`);
  }
  await page.keyboard.press("Enter");
  await fillLines(page, ["0", "-4"]);
  await expectRun(page, "recalled", ["2", "0", "-4"], native(["2", "0", "-4"]));
});

await checkAtWidths(
  "after a text that is not a number, the lines come back to mend",
  async (page) => {
    await page.goto(server.url);
    const bad = ["1", "2,5", "-3"];
    await typeLines(page, bad);
    await expectRun(page, "a comma", bad, native(bad));
    await audit(page, "after a comma, the lines to mend");
    // One action: the first button, a Tab away from the console.
    await page.keyboard.press("Tab");
    assert.equal(
      await page.evaluate(() => document.activeElement?.textContent),
      "Διόρθωση των συντελεστών",
    );
    await page.keyboard.press("Enter");
    const input = page.locator("#typed");
    const mended = ["1", "2.5", "-3"];
    for (const [i, line] of bad.entries()) {
      await page.locator('#console[data-state="reading"]').waitFor();
      assert.equal(await input.inputValue(), line, `${"abc"[i]} ready to edit`);
      if (line !== mended[i]) await input.fill(mended[i]);
      await page.keyboard.press("Enter");
    }
    await expectRun(page, "mended", mended, native(mended));
    assert.ok(await page.locator("#mend").isHidden(), "no mending after a good run");
  },
);

await check("the page's own files hold none of the program's report lines", async () => {
  // Each line the program writes after the prompts (the echo of the
  // equation, the report, the closing line), up to its first value.
  const said = new Set();
  for (const lines of [
    typical,
    ["1", "2", "1"],
    ["1", "2", "5"],
    ["0", "2", "4"],
    ["0", "0", "1"],
    ["0", "0", "0"],
  ]) {
    const output = native(lines).output;
    const prompt = "c =  ";
    for (const line of output.slice(output.lastIndexOf(prompt) + prompt.length).split("\n")) {
      const text = line.replace(/ [-(\d].*$/, "").trim();
      if (text.length > 3) said.add(text);
    }
  }
  assert.ok(said.size >= 8, `the report lines: ${[...said].join(" | ")}`);
  for (const folder of ["../../src/", "../../tools/"]) {
    const web = fileURLToPath(new URL(folder, import.meta.url));
    for (const file of readdirSync(web, { recursive: true, encoding: "utf8" })) {
      if (statSync(join(web, file)).isDirectory()) continue;
      const text = readFileSync(join(web, file), "utf8");
      for (const line of said) assert.ok(!text.includes(line), `${file} holds «${line}»`);
    }
  }
});

await finish();
