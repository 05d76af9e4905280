// @ts-check
// What the picture checks share: its labels as the browser lays them out.
import assert from "node:assert/strict";

// Every label of the picture inside it and clear of every other, as the
// browser lays out their text; no coordinate that is not a number.
/** @param {import("playwright-core").Page} page @param {string} what */
export async function expectLabelsClear(page, what) {
  const found = await page.locator("#plot svg").evaluate((svg) => {
    const frame = svg.getBoundingClientRect();
    const boxes = [...svg.querySelectorAll("text")].map((text) => {
      const { left, right, top, bottom } = text.getBoundingClientRect();
      return { text: text.textContent, left, right, top, bottom };
    });
    const problems = [];
    for (const box of boxes) {
      if (
        box.left < frame.left - 0.5 ||
        box.right > frame.right + 0.5 ||
        box.top < frame.top - 0.5 ||
        box.bottom > frame.bottom + 0.5
      ) {
        problems.push(`«${box.text}» outside the picture`);
      }
    }
    boxes.forEach((p, i) =>
      boxes.slice(i + 1).forEach((q) => {
        if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) {
          problems.push(`«${p.text}» on «${q.text}»`);
        }
      }),
    );
    if (/NaN|Infinity/.test(svg.outerHTML)) problems.push("a coordinate not a number");
    return problems;
  });
  assert.deepEqual(found, [], what);
}
