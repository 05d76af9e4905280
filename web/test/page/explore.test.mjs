// The picture to explore, in chromium at a narrow phone's, a phone's and a
// desktop's width: the y-intercept and the axis of symmetry marked and
// named; the window zoomed and moved by the buttons, the keys, the wheel,
// a mouse's drag and two fingers, each by the amount the test computes; the
// sliders running the program again, by keyboard, mouse and touch, the
// link following; every label inside and apart, axe clean.
import assert from "node:assert/strict";

import {
  audit,
  check,
  checkAtWidths,
  ended,
  expectRun,
  finish,
  native,
  server,
} from "../support/harness.mjs";
import { expectLabelsClear } from "../support/picture.mjs";

/** @typedef {import("playwright-core").Page} Page */

/** The x window the picture shows. */
const windowOf = async (/** @type {Page} */ page) =>
  (await page.locator("#plot svg").getAttribute("data-window"))?.split(" ").map(Number) ?? [];

/** Within a millionth of the window's width, or `part` of it. */
function near(
  /** @type {number[]} */ got,
  /** @type {number[]} */ expected,
  what = "",
  part = 1e-6,
) {
  const tolerance = (expected[1] - expected[0]) * part;
  assert.ok(
    got.every((v, k) => Math.abs(v - expected[k]) <= tolerance),
    `${what}: ${got} instead of ${expected}`,
  );
}
const zoomedBy = (/** @type {number[]} */ [low, high], /** @type {number} */ factor) => {
  const middle = (low + high) / 2;
  return [middle - ((high - low) / 2) * factor, middle + ((high - low) / 2) * factor];
};

await checkAtWidths("the y-intercept and the axis of symmetry, marked and named", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3&c=2`);
  await ended(page);
  const texts = await page.locator("#plot svg text").allTextContents();
  assert.ok(texts.includes("(0, 2.0)"), `the y-intercept named: ${texts}`);
  assert.ok(texts.includes("x = 1.5"), `the axis of symmetry named: ${texts}`);
  const mark = await page
    .locator("#plot svg circle.intercept")
    .evaluate((c) => [Number(c.getAttribute("cx")), Number(c.getAttribute("cy"))]);
  // At x = 0 and y = 2 by the axes' own ticks.
  const ticks = await page
    .locator("#plot svg")
    .evaluate((svg) =>
      ["x", "y"].map((axis) =>
        [...svg.querySelectorAll(`text.tick.${axis}`)].map((t) => [
          Number(t.textContent),
          Number(t.getAttribute(axis)),
        ]),
      ),
    );
  ticks.forEach((axis, k) => {
    const [[v0, p0], [v1, p1]] = [axis[0], axis.at(-1) ?? axis[0]];
    const at = p0 + (([0, 2][k] - v0) * (p1 - p0)) / (v1 - v0);
    assert.ok(Math.abs(at - mark[k]) <= 1, `the intercept's ${"xy"[k]}: ${mark[k]}, not ${at}`);
  });
  assert.match(
    (await page.locator("#plot-caption").textContent()) ?? "",
    /τομή με τον άξονα y′y στο \(0, 2\.0\)/,
  );
  await expectLabelsClear(page, "1, -3, 2");
  await audit(page, "the picture to explore");
});

await checkAtWidths("zoom and move by buttons, keys, wheel and a drag", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3&c=2`);
  await ended(page);
  const start = await windowOf(page);
  await page.getByRole("button", { name: "Μεγέθυνση" }).click();
  near(await windowOf(page), zoomedBy(start, 0.5), "«Μεγέθυνση»");
  await page.getByRole("button", { name: "Σμίκρυνση" }).click();
  await page.getByRole("button", { name: "Σμίκρυνση" }).click();
  near(await windowOf(page), zoomedBy(start, 2), "«Σμίκρυνση» twice");
  await page.getByRole("button", { name: "Επαναφορά" }).click();
  near(await windowOf(page), start, "«Επαναφορά»");
  // The keyboard: the picture is a Tab stop.
  await page.locator("#plot-picture").focus();
  await page.keyboard.press("ArrowRight");
  const width = start[1] - start[0];
  near(await windowOf(page), [start[0] + width / 10, start[1] + width / 10], "ArrowRight");
  await page.keyboard.press("+");
  await page.keyboard.press("0");
  near(await windowOf(page), start, "0");
  // The wheel zooms about the value under the pointer.
  const box = /** @type {{ x: number, y: number, width: number, height: number }} */ (
    await page.locator("#plot svg").boundingBox()
  );
  const [left, areaWidth] = await page
    .locator("#plot-area rect")
    .evaluate((r) => [Number(r.getAttribute("x")), Number(r.getAttribute("width"))]);
  const pointer = box.x + left + areaWidth / 4;
  const under = start[0] + width / 4;
  await page.mouse.move(pointer, box.y + box.height / 2);
  await page.mouse.wheel(0, -100);
  const wheeled = await windowOf(page);
  // Pointers land on whole pixels: within one.
  const pixel = 1 / areaWidth;
  near(
    wheeled,
    [under - (under - start[0]) * 0.8, under + (start[1] - under) * 0.8],
    "the wheel",
    pixel,
  );
  // A drag of a quarter of the area to the left shows a quarter further right.
  await page.mouse.down();
  await page.mouse.move(pointer - areaWidth / 4, box.y + box.height / 2, { steps: 4 });
  await page.mouse.up();
  const moved = wheeled.map((v) => v + (wheeled[1] - wheeled[0]) / 4);
  near(await windowOf(page), moved, "a drag", 2 * pixel);
  await expectLabelsClear(page, "after zooming and moving");
});

await check(
  "two fingers apart zoom in; a tap on a slider runs the program again",
  async (page) => {
    await page.goto(`${server.url}#a=1&b=-3&c=2`);
    await ended(page);
    const start = await windowOf(page);
    await page.locator("#plot svg").scrollIntoViewIfNeeded();
    const box = /** @type {{ x: number, y: number, width: number, height: number }} */ (
      await page.locator("#plot svg").boundingBox()
    );
    const [y, middle] = [box.y + box.height / 2, box.x + box.width / 2];
    const client = await page.context().newCDPSession(page);
    /** @type {(type: string, xs: number[]) => Promise<unknown>} */
    const touch = (type, xs) =>
      client.send("Input.dispatchTouchEvent", {
        type,
        touchPoints: xs.map((x, id) => ({ x, y, id })),
      });
    await touch("touchStart", [middle - 40, middle + 40]);
    await touch("touchMove", [middle - 60, middle + 60]);
    await touch("touchMove", [middle - 80, middle + 80]);
    await touch("touchEnd", []);
    const pinched = await windowOf(page);
    assert.ok(
      Math.abs((pinched[1] - pinched[0]) / (start[1] - start[0]) - 0.5) < 0.01,
      `fingers twice as far apart show half the width: ${pinched} from ${start}`,
    );
    // A tap at the right end of a's slider: a = 10.
    await page.locator("#slider-a").scrollIntoViewIfNeeded();
    const slider = /** @type {{ x: number, y: number, width: number, height: number }} */ (
      await page.locator("#slider-a").boundingBox()
    );
    await page.touchscreen.tap(slider.x + slider.width - 2, slider.y + slider.height / 2);
    await page.waitForFunction(() => location.hash === "#a=10&b=-3&c=2");
    await expectRun(page, "a tapped to 10", ["10", "-3", "2"], native(["10", "-3", "2"]));
    assert.equal(new URL(page.url()).hash, "#a=10&b=-3&c=2");
  },
  { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
);

await checkAtWidths("the sliders run the program again, the link following", async (page) => {
  await page.goto(`${server.url}#a=1&b=-3&c=2`);
  await ended(page);
  // By keyboard: a step of b's slider, the focus staying on it.
  await page.getByRole("slider", { name: "b" }).focus();
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => location.hash === "#a=1&b=-2.9&c=2");
  await expectRun(page, "b one step up", ["1", "-2.9", "2"], native(["1", "-2.9", "2"]));
  assert.equal(await page.locator("#slider-b-value").textContent(), "-2.9");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "slider-b");
  assert.equal(new URL(page.url()).hash, "#a=1&b=-2.9&c=2");
  assert.ok((await page.locator("#working").textContent())?.includes("2.9"), "the working follows");
  // The «Εξίσωση» box and its line follow too, written anew.
  assert.equal(
    await page.getByRole("textbox", { name: "Εξίσωση" }).inputValue(),
    "x² − 2,9x + 2 = 0",
  );
  assert.equal(
    await page.locator("#equation-message").textContent(),
    "Στο πρόγραμμα δίνονται a = 1, b = -2.9, c = 2.",
  );
  // By mouse: the middle of c's slider is 0.
  await page.locator("#slider-c").scrollIntoViewIfNeeded();
  const slider = /** @type {{ x: number, y: number, width: number, height: number }} */ (
    await page.locator("#slider-c").boundingBox()
  );
  await page.mouse.click(slider.x + slider.width / 2, slider.y + slider.height / 2);
  await page.waitForFunction(() => location.hash === "#a=1&b=-2.9&c=0");
  await expectRun(page, "c clicked to 0", ["1", "-2.9", "0"], native(["1", "-2.9", "0"]));
  await expectLabelsClear(page, "after the sliders");
});

await finish();
