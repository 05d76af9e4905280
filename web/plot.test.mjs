// The plot's arithmetic, without a browser: tick labels as a reader reads
// them, ticks at round steps, roots read from the report as printed, and
// the cases that give no picture.
import assert from "node:assert/strict";
import { test } from "node:test";

import { plotEquation, reportedRoots, tickLabel, ticks } from "./plot.mjs";

test("tick labels: n·10^e, compact", () => {
  for (const [n, e, label] of [
    [0, 3, "0"],
    [3, 0, "3"],
    [12, 5, "1200000"],
    [15, 7, "1.5e8"],
    [-1, 8, "-1e8"],
    [-25, -2, "-0.25"],
    [5, -4, "0.0005"],
    [5, -5, "5e-5"],
    [1, -9, "1e-9"],
    [20, -1, "2"],
    [-75, 147, "-7.5e148"],
  ]) {
    assert.equal(tickLabel(n, e), label, `${n}e${e}`);
    assert.equal(Number(label), Number(`${n}e${e}`), label);
  }
});

test("ticks: 1, 2 or 5 times a power of ten, inside the window", () => {
  for (const [low, high, values] of [
    [0.75, 2.25, [1, 1.5, 2]],
    [-1, 1, [-1, -0.5, 0, 0.5, 1]],
    [-1.25e8, 2.5e7, [-1e8, -5e7, 0]],
    [99999999, 100000001, [99999999, 99999999.5, 100000000, 100000000.5, 100000001]],
  ]) {
    assert.deepEqual(
      ticks(low, high).map((tick) => Number(tick.label)),
      values,
      `${low} to ${high}`,
    );
  }
  // Narrower than the values' own precision: no ticks rather than wrong ones.
  assert.deepEqual(ticks(1, 1 + 2 ** -52), []);
});

test("roots as the report printed them", () => {
  assert.deepEqual(
    reportedRoots(
      "Η διακρίνουσα είναι Δ =  1.0\nΗ εξίσωση έχει δύο πραγματικές λύσεις.\nx1 =  1.0\nx2 =  2.0\n",
    ),
    [
      { name: "x1", text: "1.0" },
      { name: "x2", text: "2.0" },
    ],
  );
  assert.deepEqual(reportedRoots("Η εξίσωση έχει μια διπλή λύση. x =  -1.0\n"), [
    { name: "x", text: "-1.0" },
  ]);
  assert.deepEqual(reportedRoots("Η εξίσωση έχει μια λύση, x =  -2.0\n"), [
    { name: "x", text: "-2.0" },
  ]);
});

test("no picture for what cannot be drawn, and why", () => {
  const infinite = "Δεν σχεδιάζεται γράφημα: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.";
  const overflow =
    "Δεν σχεδιάζεται γράφημα: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.";
  for (const [a, b, c, report, caption] of [
    [Infinity, 0, 1, "Η διακρίνουσα είναι Δ =  -inf\n", infinite],
    [1, NaN, 1, "Η διακρίνουσα είναι Δ =  nan\n", infinite],
    [1e200, 1e200, 1e200, "Η διακρίνουσα είναι Δ =  nan\n", overflow],
    [0, 1e-300, 1e300, "Η εξίσωση έχει μια λύση, x =  -inf\n", overflow],
    [
      1e300,
      0,
      -1e300,
      "Η διακρίνουσα είναι Δ =  inf\nΗ εξίσωση έχει δύο πραγματικές λύσεις.\nx1 =  -inf\nx2 =  nan\n",
      overflow,
    ],
  ]) {
    assert.deepEqual(plotEquation(a, b, c, report), { svg: null, caption }, `${a}, ${b}, ${c}`);
  }
});
