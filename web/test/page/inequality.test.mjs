// An inequality in the «Εξίσωση» line, in chromium: the page solves it
// with a sign table and gives the program nothing (the program solves
// equations); the answer is the one the test works out, the address keeps
// the inequality, every box fits at a phone's width, axe clean.
import assert from "node:assert/strict";

import { audit, checkAtWidths, finish, server } from "../support/harness.mjs";

await checkAtWidths("an inequality solved by its sign table, with no run", async (page) => {
  // (x − 1)(x − 2)/(x − 3) ≥ 0: 0 at 1 and 2, undefined at 3; worked here,
  // it is ≥ 0 on [1, 2] and past 3.
  await page.goto(`${server.url}#eq=${encodeURIComponent("(x² − 3x + 2)/(x − 3) ≥ 0")}`);
  await page.locator('#console[data-state="reading"]').waitFor();
  await page.locator("#working:not([hidden])").waitFor();
  assert.ok(await page.locator("#plot").isHidden(), "no picture");
  assert.equal(
    await page
      .locator("#screen")
      .textContent()
      .then((t) => (t ?? "").includes("x1 =")),
    false,
    "no run",
  );
  const answer = await page
    .locator("#working-body > ol > li")
    .last()
    .locator("math")
    .getAttribute("data-linear");
  assert.equal(answer, "x ∈ [1, 2] ∪ (3, +∞)");
  const steps = await page.locator("#working-body > ol > li").allTextContents();
  assert.ok(steps.includes("Πρέπει x − 3 ≠ 0, δηλαδή x ≠ 3."), steps.join(" | "));
  await page.waitForFunction(() => document.querySelectorAll("#working .formula").length > 0);
  const over = await page
    .locator("#working .formula")
    .evaluateAll((all) => all.filter((box) => box.scrollWidth > box.clientWidth + 1).length);
  assert.equal(over, 0, "every box fits");
  // Typed in the line: the address follows.
  await page.getByRole("textbox", { name: "Εξίσωση" }).fill("(x − 1)(x² − 4) < 0");
  await page.getByRole("textbox", { name: "Εξίσωση" }).press("Enter");
  await page.waitForFunction(() => decodeURIComponent(location.hash) === "#eq=(x − 1)(x² − 4) < 0");
  await audit(page, "an inequality");
});

await finish();
