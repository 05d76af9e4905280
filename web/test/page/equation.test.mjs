// The «Εξίσωση» line in chromium: an equation typed there (or given by
// #eq=…) answers the program's prompts with its coefficients, the run is
// the terminal's own with those lines, the working holds the fractions
// written, and the address keeps the line; a refusal reaches nothing,
// says why in one sentence and marks the place, in the input too.
import assert from "node:assert/strict";

import {
  audit,
  check,
  checkAtWidths,
  expectRun,
  finish,
  native,
  server,
  typeLines,
} from "../support/harness.mjs";

/** Types `text` into the equation's line and submits it with Enter. */
async function solve(
  /** @type {import("playwright-core").Page} */ page,
  /** @type {string} */ text,
) {
  await page.getByRole("textbox", { name: "Εξίσωση" }).fill(text);
  await page.getByRole("textbox", { name: "Εξίσωση" }).press("Enter");
}

const notes = (/** @type {import("playwright-core").Page} */ page) =>
  page.locator("#working .working-note").allTextContents();

await checkAtWidths("an equation as a student writes it answers the prompts", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  await solve(page, "x² − 2/3x + 1/9 = 0");
  const lines = ["1", "-0.6666666666666666", "0.1111111111111111"];
  await expectRun(page, "from the equation's line", lines, native(lines));
  assert.equal(
    await page.locator("#equation-message").textContent(),
    `Στο πρόγραμμα δίνονται a = 1, b = -0.6666666666666666, c = 0.1111111111111111.`,
  );
  assert.match((await notes(page))[0], /b = −2\/3 ως -0\.6666666666666666/);
  const formulas = await page
    .locator("#working math")
    .evaluateAll((maths) => maths.map((math) => math.getAttribute("data-linear")));
  assert.ok(
    formulas.includes("f(x) = α(x − x1)² = (x − 1/3)²"),
    "the working of the fractions written",
  );
  // The address holds the line as written, and opens it again.
  const url = page.url();
  assert.equal(new URL(url).hash, "#eq=x%C2%B2%20%E2%88%92%202/3x%20+%201/9%20=%200");
  await page.goto("about:blank");
  await page.goto(url);
  await expectRun(page, "the equation's link", lines, native(lines));
  assert.equal(
    await page.getByRole("textbox", { name: "Εξίσωση" }).inputValue(),
    "x² − 2/3x + 1/9 = 0",
  );
  assert.ok(
    await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
    "the line fits the screen",
  );
});

await check(
  "an equation submitted before the later script has run is solved once it has",
  async (page) => {
    // The page stays busy: its idle moment, when it runs the later script,
    // comes when the check says.
    await page.addInitScript(() => {
      /** @type {any} */ (window).requestIdleCallback = (/** @type {() => void} */ task) => {
        /** @type {any} */ (window).idle = task;
      };
    });
    await page.goto(server.url);
    await page.locator('#console[data-state="reading"]').waitFor();
    await solve(page, "x^2 - 5x + 6 = 0");
    assert.equal(await page.locator("#equation-message").textContent(), "");
    await page.evaluate(() => /** @type {any} */ (window).idle());
    const lines = ["1", "-5", "6"];
    await expectRun(page, "from the equation's line, once read", lines, native(lines));
  },
);

await check("a link with the equation as students type it, + and all", async (page) => {
  await page.goto(`${server.url}#eq=2x^2-3x+1/2=0`);
  const lines = ["2", "-3", "0.5"];
  await expectRun(page, "#eq=2x^2-3x+1/2=0", lines, native(lines));
  assert.equal(new URL(page.url()).hash, "#eq=2x^2-3x+1/2=0");
});

await check("a refusal reaches nothing and points at the place", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  const before = await page.locator("#screen").textContent();
  await solve(page, "2x^3 − x = 1");
  const input = page.getByRole("textbox", { name: "Εξίσωση" });
  assert.equal(await input.getAttribute("aria-invalid"), "true");
  assert.equal(await page.locator("#equation-message mark").textContent(), "2x^3");
  assert.match(
    (await page.locator("#equation-message").textContent()) ?? "",
    /^Εδώ υπάρχει όρος βαθμού μεγαλύτερου του 2/,
  );
  assert.deepEqual(
    await input.evaluate((element) => [element.selectionStart, element.selectionEnd]),
    [0, 4],
    "the place selected in the input",
  );
  assert.equal(await page.locator("#screen").textContent(), before, "nothing reached the program");
  await audit(page, "a refusal");
  // Mended, it runs; the mark goes as soon as the line changes.
  await input.fill("2x^2 − x = 1");
  assert.equal(await input.getAttribute("aria-invalid"), null);
  await input.press("Enter");
  const lines = ["2", "-1", "-1"];
  await expectRun(page, "mended", lines, native(lines));
});

await check("an equation in the middle of a run starts a run of its own", async (page) => {
  await page.goto(server.url);
  await typeLines(page, ["5"]);
  await solve(page, "x^2 = 4");
  const lines = ["1", "0", "-4"];
  await expectRun(page, "after a coefficient typed", lines, native(lines));
  await solve(page, "x = 1");
  const next = ["0", "1", "-1"];
  await expectRun(page, "after a run", next, native(next));
});

/** A paste into whatever has the focus, as the browser delivers one. */
async function pasteHere(
  /** @type {import("playwright-core").Page} */ page,
  /** @type {string} */ text,
) {
  await page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    document.activeElement?.dispatchEvent(
      new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
    );
  }, text);
}

const focused = (/** @type {import("playwright-core").Page} */ page) =>
  page.evaluate(() => document.activeElement?.id);

// The page starts where the student starts: in the «Εξίσωση» box, which
// «Νέα εξίσωση» goes back to. A script's three lines pasted there still
// answer the console's three prompts, at the start and after a run.
await check(
  "the «Εξίσωση» box has the focus, and three pasted lines go to the console",
  async (page) => {
    await page.goto(server.url);
    await page.locator('#console[data-state="reading"]').waitFor();
    assert.equal(await focused(page), "equation");
    await page.keyboard.type("x^2-5x+6=0");
    await page.keyboard.press("Enter");
    const lines = ["1", "-5", "6"];
    await expectRun(page, "typed at load", lines, native(lines));
    await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
    assert.equal(await focused(page), "equation");
    await page.locator('#console[data-state="reading"]').waitFor();
    await pasteHere(page, "1\n-3\n2");
    // The last line waits in the console's input for its Enter.
    assert.equal(await focused(page), "typed");
    assert.equal(await page.locator("#typed").inputValue(), "2");
    await page.keyboard.press("Enter");
    await expectRun(page, "pasted into the box", ["1", "-3", "2"], native(["1", "-3", "2"]));
    // The box follows the console's run, as it follows the sliders.
    assert.equal(
      await page.getByRole("textbox", { name: "Εξίσωση" }).inputValue(),
      "x² − 3x + 2 = 0",
    );
    // After a run, the same paste begins a new one; a line and its end stays in the box.
    await page.getByRole("textbox", { name: "Εξίσωση" }).focus();
    await pasteHere(page, "2\n0\n-8\n");
    await expectRun(page, "pasted after a run", ["2", "0", "-8"], native(["2", "0", "-8"]));
    await page.getByRole("textbox", { name: "Εξίσωση" }).focus();
    await pasteHere(page, "x^2 = 9\n");
    assert.equal(await focused(page), "equation");
  },
);

// A whole equation typed at a prompt: the program reads it as it reads any
// line, and the page offers at once to solve it from the box.
await check("an equation typed at a prompt is offered to the «Εξίσωση» box", async (page) => {
  await page.goto(server.url);
  await typeLines(page, ["x^2-5x+6=0"]);
  const offer = page.locator("#offer");
  await offer.waitFor();
  assert.equal(
    await page.locator("#offer-text").textContent(),
    "Η γραμμή «x^2-5x+6=0» δίνει όλη την εξίσωση μαζί, ενώ η κονσόλα ζητά τους συντελεστές έναν έναν.",
  );
  // The program has taken the line as a, and asks for b.
  assert.equal(await page.locator("#typed").getAttribute("aria-label"), "Συντελεστής b");
  await audit(page, "the offer");
  await page.getByRole("button", { name: "Μεταφορά στο πλαίσιο «Εξίσωση» και λύση" }).click();
  const lines = ["1", "-5", "6"];
  await expectRun(page, "taken into the box", lines, native(lines));
  assert.ok(await offer.isHidden(), "the offer is gone with its run");
  assert.equal(await page.getByRole("textbox", { name: "Εξίσωση" }).inputValue(), "x^2-5x+6=0");
  // Numbers, and a text that is no equation, get no offer.
  await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
  await typeLines(page, ["1", "2,5", "-3"]);
  await expectRun(page, "a comma", ["1", "2,5", "-3"], native(["1", "2,5", "-3"]));
  assert.ok(await offer.isHidden(), "no offer for numbers");
});

// Three lines pasted into the box in the middle of a run begin a run of
// their own, as an equation does, rather than answer the prompts left.
await check("three lines pasted into the box mid-run are a run of their own", async (page) => {
  await page.goto(server.url);
  await typeLines(page, ["1"]);
  await page.getByRole("textbox", { name: "Εξίσωση" }).focus();
  // Two lines, a line end after each, are no coefficients for the console.
  await pasteHere(page, "2\n3\n");
  assert.equal(await page.locator("#typed").getAttribute("aria-label"), "Συντελεστής b");
  await pasteHere(page, "2\n3\n4\n");
  await expectRun(page, "pasted mid-run", ["2", "3", "4"], native(["2", "3", "4"]));
});

// A line with x that is no equation, or one too long to quote, gets no offer.
await check("no offer for a line that is no equation, or too long", async (page) => {
  await page.goto(server.url);
  for (const [at, line] of [
    ["a", "0x10"],
    ["b", `x^2${"0".repeat(300)}=0`],
  ]) {
    await page.locator(`#typed[aria-label="Συντελεστής ${at}"]`).waitFor();
    await page.locator("#typed").click();
    await page.keyboard.type(line);
    await page.keyboard.press("Enter");
    assert.ok(await page.locator("#offer").isHidden(), `no offer for ${line.slice(0, 12)}…`);
  }
});

// The place a refusal marks reads in both schemes: its text against its
// background at WCAG's 4.5:1 at least, by the contrast formula worked here.
await check("a refusal's mark reads in light and dark", async (page) => {
  const luminance = (/** @type {string} */ rgb) => {
    const [r, g, b] = (rgb.match(/\d+/g) ?? []).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  for (const colorScheme of /** @type {const} */ (["light", "dark"])) {
    await page.emulateMedia({ colorScheme });
    await page.goto(server.url);
    await solve(page, "2x^3 + 1 = 0");
    const [text, back] = await page
      .locator("#equation-message mark")
      .evaluate((mark) => [getComputedStyle(mark).color, getComputedStyle(mark).backgroundColor]);
    const [l1, l2] = [luminance(text), luminance(back)].sort((x, y) => y - x);
    const ratio = (l1 + 0.05) / (l2 + 0.05);
    assert.ok(ratio >= 4.5, `${colorScheme}: ${text} on ${back}, ${ratio.toFixed(2)}:1`);
  }
});

// Two numbers by their sum and product, typed as the book asks them.
await check("«S = 5, P = 6» is solved as x² − 5x + 6 = 0", async (page) => {
  await page.goto(server.url);
  await page.locator('#console[data-state="reading"]').waitFor();
  await solve(page, "S = 5, P = 6");
  await expectRun(page, "the sum and the product", ["1", "-5", "6"], native(["1", "-5", "6"]));
  const steps = await page.locator("#working .working-steps > li > p").allTextContents();
  assert.match(steps[0], /^Δύο αριθμοί με άθροισμα S και γινόμενο P είναι οι ρίζες/);
  assert.ok(
    steps.includes("Οι ζητούμενοι αριθμοί είναι οι ρίζες, το 2 και το 3."),
    steps.join(" | "),
  );
});

await finish();
