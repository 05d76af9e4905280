// A link to an equation: the address's hash answers the prompts as typed
// lines, a run leaves its equation in the address, a button copies it, and
// a hostile hash is only typed text.
import assert from "node:assert/strict";

import {
  audit,
  check,
  checkAtWidths,
  expectRun,
  finish,
  native,
  server,
  state,
  typeLines,
  typical,
} from "../support/harness.mjs";

const linkOf = (lines) => `#${new URLSearchParams(lines.map((line, i) => ["abc"[i], line]))}`;

await checkAtWidths("a link runs its equation, and a run leaves its link", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3&c=2`);
  await expectRun(page, "opened by its link", typical, native(typical));
  assert.ok(await page.locator("#plot svg").isVisible(), "the picture");
  // Typed lines with other scripts' digits and blanks, as URLSearchParams
  // writes them, and back.
  await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
  const lines = ["١", "\u00a0-٣ ", "２&c=9"];
  await typeLines(page, lines);
  await expectRun(page, "typed", lines, native(lines));
  const url = page.url();
  assert.equal(new URL(url).hash, linkOf(lines));
  await page.getByRole("button", { name: "Αντιγραφή συνδέσμου" }).click();
  await page.getByRole("status").filter({ hasText: "Ο σύνδεσμος αντιγράφηκε." }).waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), url);
  await audit(page, "the link copied");
  await page.goto("about:blank");
  await page.goto(url);
  await expectRun(page, "the copied link", lines, native(lines));
});

await check("a link with a and b only waits for c", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3`);
  await page.locator('#console[data-state="reading"]').waitFor();
  assert.equal(await page.locator("#typed").getAttribute("aria-label"), "Συντελεστής c");
  await page.keyboard.type("2");
  await page.keyboard.press("Enter");
  await expectRun(page, "completed by typing", typical, native(typical));
});

await check("a hostile link is only typed text", async (page) => {
  let dialogs = 0;
  page.on("dialog", (dialog) => {
    dialogs += 1;
    return dialog.dismiss();
  });
  const lines = ['<img src=x onerror="alert(1)">', "\u001b[31m", "</span><b>2"];
  await page.goto(`${server.url}${linkOf(lines)}`);
  await expectRun(page, "hostile", lines, native(lines));
  assert.equal(await page.locator("#screen img, #screen b").count(), 0, "no markup from the link");
  assert.equal(dialogs, 0);
  // Past the bound: not run, and told.
  const long = `#a=${"1".repeat(20000)}&b=1&c=1`;
  await page.goto(`${server.url}?long${long}`);
  await page.locator('#console[data-state="reading"]').waitFor();
  assert.equal(await page.locator("#typed").getAttribute("aria-label"), "Συντελεστής a");
  assert.match(await page.locator("#trouble").textContent(), /^Ο σύνδεσμος είναι πολύ μεγάλος/);
  assert.equal(await state(page), "reading");
  // An equation's line that is not percent-encoded right: not run, and told.
  await page.goto(`${server.url}?broken#eq=x%ED%A0%80%3D0`);
  await page.locator('#console[data-state="reading"]').waitFor();
  assert.equal(await page.locator("#typed").getAttribute("aria-label"), "Συντελεστής a");
  assert.match(
    await page.locator("#trouble").textContent(),
    /^Ο σύνδεσμος δεν είναι σωστά κωδικοποιημένος/,
  );
  assert.equal(await page.locator("#equation").inputValue(), "");
});

await check("a link opened in the same tab, its hash changed, runs too", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3&c=2`);
  await expectRun(page, "first", typical, native(typical));
  const reloaded = page.waitForEvent("load");
  await page.evaluate(() => {
    location.hash = "a=1&b=2&c=1";
  });
  await reloaded;
  await expectRun(page, "the new hash", ["1", "2", "1"], native(["1", "2", "1"]));
});

await finish();
