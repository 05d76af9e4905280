// The page as a web app: its description, colour, icon and title, the help
// on writing numbers; served, a manifest and a service worker that keep it
// working offline after the first visit; opened from the disk, no other
// file at all.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchWithProfile, serve } from "../support/browser.mjs";
import {
  audit,
  check,
  expectRun,
  fillLines,
  finish,
  fromDisk,
  native,
  site,
  typical,
} from "../support/harness.mjs";

for (const [width, height] of [
  [320, 640],
  [390, 844],
  [900, 700],
]) {
  await check(
    `a title, a description, a colour, an icon and help on numbers, ${width} px wide`,
    async (page) => {
      await page.goto(pathToFileURL(join(fromDisk, "index.html")).href);
      const heading = page.getByRole("heading", { level: 1 });
      assert.ok(await heading.isVisible(), "a visible title");
      const meta = (name) => page.locator(`meta[name="${name}"]`).getAttribute("content");
      assert.match(await meta("description"), /δευτεροβάθμια εξίσωση/);
      assert.match(await meta("theme-color"), /^#[0-9a-f]{6}$/);
      const icon = await page.locator('link[rel="icon"]').getAttribute("href");
      assert.match(icon, /^data:image\/svg\+xml,/, "the icon inside the page");
      const help = page.locator("details", { hasText: "Πώς γράφω αριθμούς" });
      assert.ok(await help.locator("li").first().isHidden(), "closed at first");
      await help.locator("summary").click();
      const text = await help.textContent();
      for (const shown of ["2.5", "-3", "2.5e-3", "١٢٣", "2,5"]) {
        assert.ok(text.includes(shown), `the help shows ${shown}`);
      }
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
      assert.ok(overflow <= 0, `nothing runs off the side (${overflow} px)`);
      await audit(page, `the help open, ${width} px`);
    },
    { viewport: { width, height } },
  );
}

await check("opened from the disk, the page asks for no other file", async (page) => {
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const url = pathToFileURL(join(fromDisk, "index.html")).href;
  await page.goto(url);
  await fillLines(page, typical);
  await expectRun(page, "alone", typical, native(typical));
  await page.waitForLoadState("load");
  assert.deepEqual(requests, [url]);
  assert.equal(await page.locator('link[rel="manifest"]').count(), 0, "no manifest");
});

await check("served, it installs and works offline after the first visit", async () => {
  const own = await serve(site);
  const profile = mkdtempSync(join(tmpdir(), "quadratic-profile-"));
  const browser = await launchWithProfile(profile);
  const page = await browser.newPage();
  await page.goto(own.url);
  await page.locator('link[rel="manifest"]').waitFor({ state: "attached" });
  const manifest = await page.evaluate(async () =>
    (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
  );
  assert.equal(manifest.lang, "el");
  assert.equal(manifest.start_url, "./");
  assert.ok(manifest.icons.some((icon) => icon.src === "icon.svg"));
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.context().newCDPSession(page);
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "installable");
  // The server goes away: the page, reloaded, comes from the worker's copy.
  own.close();
  await page.reload();
  await fillLines(page, typical);
  await expectRun(page, "offline", typical, native(typical));
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
});

await finish();
