// The picture's window as the reader moves it, and where the picture
// widens its window to show the y-axis: tables of windows before and after.
//   node --test web/test/unit/view.test.mjs
import assert from "node:assert/strict";
import { test } from "node:test";

import { curve, withYAxis, xWindow } from "../../src/plot/scales.mjs";
import { panned, sliderScale, valueAt, zoomed } from "../../src/plot/view.mjs";

const max = Number.MAX_VALUE;

test("zoomed about a value, moved by a part of the width, and the value at a point", () => {
  /** @type {[string, [number, number], [number, number]][]} */
  const rows = [
    ["in, about the middle", zoomed([0, 4], 0.5), [1, 3]],
    ["out, about the middle", zoomed([0, 4], 2), [-2, 6]],
    ["in, about a value that stays put", zoomed([0, 4], 0.5, 1), [0.5, 2.5]],
    ["right by a tenth", panned([0, 10], 0.1), [1, 11]],
    ["left by a quarter", panned([-2, 2], -0.25), [-3, 1]],
    // Past the largest double, or narrower than the doubles can tell: as it was.
    ["out past the largest", zoomed([-max, max], 2), [-max, max]],
    ["right past the largest", panned([0, max], 0.5), [0, max]],
    ["in past what doubles tell", zoomed([1, 1 + 2 ** -40], 2 ** -20), [1, 1 + 2 ** -40]],
    ["in past a millionth of a millionth", zoomed([1, 1 + 2 ** -30], 2 ** -12), [1, 1 + 2 ** -30]],
    ["out past the largest on one side", zoomed([-max, 0], 2, 0), [-max, 0]],
    ["right so far that the width is lost", panned([1, 1 + 2 ** -40], 2 ** 60), [1, 1 + 2 ** -40]],
    // Up to the largest double itself: a window still.
    ["left to the largest", panned([-max / 2, 0], -1), [-max, -max / 2]],
    ["right to the largest", panned([0, max / 2], 1), [max / 2, max]],
    // Huge values, whose width overflows: halves first.
    ["in, a window as wide as the doubles", zoomed([-max, max], 0.5), [-max / 2, max / 2]],
  ];
  for (const [what, got, expected] of rows) assert.deepEqual(got, expected, what);
  assert.ok(Math.abs(valueAt([-max, max], 0.75) / (max / 2) - 1) < 1e-15, "finite, and right");
  assert.equal(valueAt([2, 4], 0), 2);
});

test("the y-axis joins the window where that at most doubles it", () => {
  /** @type {[[number, number], [number, number]][]} */
  const rows = [
    [
      [1, 3],
      [-0.15, 3],
    ],
    [
      [-4, -2],
      [-4, 0.15],
    ],
    [
      [-1, 1],
      [-1, 1],
    ],
    // Twice its width exactly, on either side, and a window that ends at 0.
    [
      [2, 4],
      [-0.15, 4],
    ],
    [
      [0, 2],
      [0, 2],
    ],
    [
      [-2, 0],
      [-2, 0],
    ],
    // Features far from 0 keep a window of their own.
    [
      [100, 101],
      [100, 101],
    ],
    [
      [-101, -100],
      [-101, -100],
    ],
    [
      [1e300, 1.5e300],
      [1e300, 1.5e300],
    ],
  ];
  for (const [window, expected] of rows) assert.deepEqual(withYAxis(window), expected, `${window}`);
});

test("the window the features choose", () => {
  /** @type {[string, number[], number, (x: number) => number, [number, number]][]} */
  const rows = [
    // A quarter of the features' distance on each side.
    ["two roots", [1, 2, 1.5], 1, curve(1, -3, 2, { x: 1.5, y: -0.25 }), [0.75, 2.25]],
    // One feature: half its distance from 0 on each side, or 1 at 0 …
    ["a line's root", [-2], 0, curve(0, 2, 4, null), [-3, -1]],
    ["y = 7", [0], 0, curve(0, 0, 7, null), [-1, 1]],
    ["a double root", [-1, -1], 1, curve(1, 2, 1, { x: -1, y: 0 }), [-1.5, -0.5]],
    // … or as far as the curve takes to rise from its vertex by as much
    // again: y = (x + 1)² + 4 is 8 at x = −1 ± 2, and the window 1.5 times that.
    ["a vertex above the axis", [-1], 1, curve(1, 2, 5, { x: -1, y: 4 }), [-4, 2]],
  ];
  for (const [what, xs, a, y, expected] of rows)
    assert.deepEqual(xWindow(xs, a, y), expected, what);
});

test("a slider's scale holds its coefficient", () => {
  for (const [value, top] of [
    [0, 10],
    [-3, 10],
    [10, 10],
    [10.5, 100],
    [-2500, 10000],
    [1e300, 1e300],
    [Infinity, 10],
  ]) {
    assert.deepEqual(sliderScale(value), { min: -top, max: top, step: top / 100 }, `${value}`);
  }
});
