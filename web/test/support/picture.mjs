// @ts-check
// What the picture checks share: its labels as the browser lays them out,
// and whether the curve as drawn passes through a box.
import assert from "node:assert/strict";

// Every label of the picture inside it and clear of every other and of the
// curve, as the browser lays out their text; no coordinate that is not a
// number.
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
  const crossed = await curveThroughLabels(page);
  assert.deepEqual(crossed, [], what);
}

// The labels the curve passes through, in the picture's own units: the
// text's box as the browser lays it out, the path and its clip as drawn.
/** @param {import("playwright-core").Page} page */
async function curveThroughLabels(page) {
  const { path, clip, boxes } = await page.locator("#plot svg").evaluate((svg) => {
    const area = /** @type {SVGRectElement} */ (svg.querySelector("#plot-area rect")).getBBox();
    const boxOf = (/** @type {DOMRect} */ b) => ({
      left: b.x,
      right: b.x + b.width,
      top: b.y,
      bottom: b.y + b.height,
    });
    return {
      path: svg.querySelector("path.curve")?.getAttribute("d") ?? "",
      clip: boxOf(area),
      boxes: [...svg.querySelectorAll("text")].map((text) => ({
        text: text.textContent,
        ...boxOf(text.getBBox()),
      })),
    };
  });
  return boxes
    .filter((box) => pathThrough(path, clip, box))
    .map((box) => `the curve through «${box.text}»`);
}

/** @typedef {{ left: number, right: number, top: number, bottom: number }} Box */

// Whether a path of straight lines (M and L, absolute) passes through a
// box where a clip shows it: each line walked a quarter unit at a time, a
// point counting where the clip holds it and the stroke's half width
// (1.25) reaches the box.
/** @param {string} path @param {Box} clip @param {Box} box */
export function pathThrough(path, clip, box) {
  const steps = [...path.matchAll(/([ML])([-\d.]+) ([-\d.]+)/g)].map(([, pen, x, y]) => ({
    pen,
    x: Number(x),
    y: Number(y),
  }));
  const reach = 1.25;
  /** @type {(x: number, y: number, b: Box, by: number) => boolean} */
  const within = (x, y, b, by) =>
    x >= b.left - by && x <= b.right + by && y >= b.top - by && y <= b.bottom + by;
  return steps.some(({ pen, x, y }, k) => {
    if (pen === "M") return false;
    const from = steps[k - 1];
    const count = Math.ceil(Math.hypot(x - from.x, y - from.y) * 4);
    for (let i = 0; i <= count; ++i) {
      const [px, py] = [from.x + ((x - from.x) * i) / count, from.y + ((y - from.y) * i) / count];
      if (within(px, py, clip, 0) && within(px, py, box, reach)) return true;
    }
    return false;
  });
}
