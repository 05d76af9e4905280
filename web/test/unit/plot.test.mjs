// The plot without a browser, fed the program's own values: the module
// (build/wasm/web/quadratic.wasm, or QUADRATIC_WASM) solves each equation
// through the exports the page uses. Tick labels as a reader reads them,
// ticks at round steps, the cases that give no picture, and, for thousands
// of random equations at a phone's and a desktop's width, a picture whose
// every coordinate is finite and every mark inside it.
//   node --test web/test/unit/plot.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleExports } from "../support/module.mjs";
import { randomEquations } from "../fixtures/equations.mjs";
import { plotEquation, tickLabel, ticks } from "../../src/plot/plot.mjs";
import { formatterOf, solutionOf } from "../../src/values/values.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);
const solve = (lines) => solutionOf(exports, lines);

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
    [-3e-309, 0, [-3e-309, -2.5e-309, -2e-309, -1.5e-309, -1e-309, -5e-310, 0]],
  ]) {
    assert.deepEqual(
      ticks(low, high).map((tick) => tick.value),
      values,
      `${low} to ${high}`,
    );
  }
  // Narrower than the values' own precision: no ticks rather than wrong ones.
  assert.deepEqual(ticks(1, 1 + 2 ** -52), []);
});

test("the program's values, in its text form", () => {
  const two = solve(["0.1", "0.2", "-0.3"]);
  assert.equal(two.kind, "two");
  assert.deepEqual(
    two.roots.map((root) => [root.name, root.text]),
    [
      ["x1", "-3.0000000000000004"],
      ["x2", "1.0"],
    ],
  );
  // −Δ/(4a) with the program's Δ, 0.16: 0.16/0.4 rounds up.
  assert.deepEqual([two.vertex.xText, two.vertex.yText], ["-1.0", "-0.39999999999999997"]);
  const complex = solve(["1", "2", "5"]);
  assert.equal(complex.complex, true);
  assert.equal(complex.roots[0].text, "(-1.0000000000000002-2j)");
  assert.equal(solve(["0", "٢", "-٤"]).roots[0].text, "2.0");
  assert.equal(solve(["1", "x", "1"]), null);
  for (const [x, text] of [
    [1e-7, "1e-07"],
    [-0, "-0.0"],
    [0.1 + 0.2, "0.30000000000000004"],
    [2.5e-309, "2.5e-309"],
    [Infinity, "inf"],
  ]) {
    assert.equal(format(x), text);
  }
});

test("no picture for what cannot be drawn, and why", () => {
  const infinite = "Δεν σχεδιάζεται γράφημα: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.";
  const overflow =
    "Δεν σχεδιάζεται γράφημα: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.";
  for (const [lines, caption] of [
    [["inf", "0", "1"], infinite],
    [["1", "nan", "1"], infinite],
    [["1e200", "1e200", "1e200"], overflow],
    [["0", "1e-300", "1e300"], overflow],
    [["1e300", "0", "-1e300"], overflow],
    [["1e200", "0", "1e200"], overflow],
  ]) {
    assert.deepEqual(plotEquation(solve(lines), 640, format), { svg: null, caption }, `${lines}`);
  }
});

// Every number in the picture's markup: attributes and the path's steps.
// The curve as drawn is a parabola: the one through the vertex's mark with
// its axis there, fitted to the points it draws, is within a pixel of every
// one of them; and it meets the axis at the root marks. Near a double root,
// a·x² + b·x + c in doubles drew steps instead. (With subnormal
// coefficients the vertex form in doubles is still grainy, by about a
// pixel: that needs more precision than doubles.)
test("the curve drawn is a smooth parabola through the marks", () => {
  const equations = [
    ["1", "-2", "0.9999999999999999"],
    ["5", "-85.4563", "365.1389604845"],
    ["1e-150", "0", "-1e-150"],
    ["1", "-3", "2"],
    ["-2", "1", "3"],
    ["1", "2", "5"],
  ];
  for (const lines of equations) {
    for (const width of [320, 390, 900]) {
      const { svg } = plotEquation(solve(lines), width, format);
      const what = `${lines.join(", ")} at ${width} px`;
      const points = [
        ...svg.match(/class="curve" d="([^"]*)"/)[1].matchAll(/[ML]([-\d.]+) ([-\d.]+)/g),
      ].map((m) => [Number(m[1]), Number(m[2])]);
      const [vx, vy] = [...svg.match(/class="vertex" x="([^"]*)" y="([^"]*)"/).slice(1)].map(
        (v) => Number(v) + 4,
      );
      // y = vy + A·(x − vx)², A by least squares over the points drawn.
      const clipped = points.filter(([, y]) => y > 0 && y < 400);
      const weights = clipped.map(([x]) => (x - vx) ** 2);
      const slope =
        clipped.reduce((sum, [, y], k) => sum + (y - vy) * weights[k], 0) /
        weights.reduce((sum, w) => sum + w * w, 0);
      for (const [x, y] of clipped) {
        const off = Math.abs(vy + slope * (x - vx) ** 2 - y);
        assert.ok(
          off <= 1,
          `${what}: the point (${x}, ${y}) is ${off.toFixed(2)} px off the parabola`,
        );
      }
      for (const m of svg.matchAll(/class="root"[^>]* cx="([^"]*)" cy="([^"]*)"/g)) {
        const [x, y] = [Number(m[1]), Number(m[2])];
        const off = Math.abs(vy + slope * (x - vx) ** 2 - y);
        assert.ok(off <= 1, `${what}: the root mark at (${x}, ${y}) is ${off.toFixed(2)} px off`);
      }
    }
  }
});

function coordinates(svg) {
  const numbers = [];
  for (const [, name, value] of svg.matchAll(/ ([\w-]+)="([^"]*)"/g)) {
    if (["x", "y", "cx", "cy", "x1", "x2", "y1", "y2", "width", "height", "r"].includes(name)) {
      numbers.push({ name, value: Number(value), text: value });
    } else if (name === "d" || name === "transform" || name === "viewBox") {
      for (const part of value.match(/[^\s,MLa-z()]+/g) ?? []) {
        numbers.push({ name, value: Number(part), text: part });
      }
    }
  }
  return numbers;
}

test("random equations: a valid picture or the no-picture sentence", () => {
  let pictures = 0;
  const equations = randomEquations(3000, 29).concat([
    ["0", "5e-324", "0"],
    ["1e-200", "1", "1e200"],
    ["-5.1e-270", "13", "-1e308"],
    ["3", "-1e-308", "0"],
    ["1", "2", "1"],
  ]);
  for (const lines of equations) {
    const solution = solve(lines);
    for (const width of [288, 358, 868]) {
      const { svg, caption } = plotEquation(solution, width, format);
      const what = `${lines.join(", ")} at ${width} px`;
      if (svg === null) {
        assert.match(caption, /^Δεν σχεδιάζεται γράφημα/, what);
        // Only when a value the picture needs is not finite.
        const needed = [
          solution.a,
          solution.b,
          solution.c,
          ...(solution.complex ? [] : solution.roots.map((root) => root.value)),
          ...(solution.vertex ? [solution.vertex.x, solution.vertex.y] : []),
        ];
        assert.ok(
          needed.some((v) => !Number.isFinite(v)) || solution.kind === "discriminant",
          `${what}: no picture, though every value is finite`,
        );
        continue;
      }
      pictures += 1;
      const [, , w, h] = /viewBox="([^"]*)"/.exec(svg)[1].split(" ").map(Number);
      assert.equal(w, width);
      for (const { name, value, text } of coordinates(svg)) {
        assert.ok(Number.isFinite(value), `${what}: ${name}="${text}"`);
      }
      const marks = [...svg.matchAll(/<circle class="root"[^>]* cx="([^"]*)" cy="([^"]*)"/g)]
        .map((m) => [Number(m[1]), Number(m[2])])
        .concat(
          [...svg.matchAll(/<rect class="vertex" x="([^"]*)" y="([^"]*)"/g)].map((m) => [
            Number(m[1]) + 4,
            Number(m[2]) + 4,
          ]),
        );
      assert.equal(
        marks.length,
        (solution.complex ? 0 : solution.roots.length) + (solution.vertex ? 1 : 0),
        what,
      );
      const intercepts = [...svg.matchAll(/<circle class="intercept" cx="([^"]*)" cy="([^"]*)"/g)];
      const [low, high] = /data-window="([^"]*)"/.exec(svg)[1].split(" ").map(Number);
      assert.ok(intercepts.length <= (low <= 0 && high >= 0 ? 1 : 0), `${what}: the y-intercept`);
      marks.push(...intercepts.map((m) => [Number(m[1]), Number(m[2])]));
      for (const [x, y] of marks) {
        assert.ok(x >= 0 && x <= w && y >= 0 && y <= h, `${what}: a mark at (${x}, ${y})`);
      }
      for (const m of svg.matchAll(/<text [^>]*x="([^"]*)" y="([^"]*)"/g)) {
        const [x, y] = [Number(m[1]), Number(m[2])];
        assert.ok(x >= 0 && x <= w && y >= 0 && y <= h, `${what}: a label at (${x}, ${y})`);
      }
      // A root's shortened value never reads as a number the picture shows
      // already: a tick, or the other root.
      const texts = (kind) =>
        [...svg.matchAll(new RegExp(`<text class="${kind}"[^>]*>([^<]*)<`, "g"))].map((m) => m[1]);
      const shown = [...texts("tick x"), ...texts("tick y"), ...solution.roots.map((r) => r.text)];
      const shortened = texts("label").flatMap((label) => label.split(" ≈ ").slice(1));
      for (const short of shortened) {
        assert.ok(!shown.includes(short), `${what}: ≈ ${short} reads as a number shown already`);
      }
      assert.equal(new Set(shortened).size, shortened.length, `${what}: ${shortened}`);
    }
  }
  console.log(`${pictures} pictures of ${equations.length * 3}`);
  assert.ok(pictures > equations.length, "most equations have a picture");
});

test("where the exact case is not the program's, the caption says which is drawn", () => {
  const solution = solve(["1e-320", "1e-320", "-1e-320"]);
  assert.equal(solution.kind, "double");
  const { caption } = plotEquation(solution, 640, format, null, "two");
  assert.ok(caption.startsWith("Η παραβολή εφάπτεται του άξονα x στη διπλή ρίζα."), caption);
  assert.match(
    caption,
    /δείχνει την περίπτωση του προγράμματος· ακριβώς, η εξίσωση έχει δύο πραγματικές ρίζες/,
  );
  const same = plotEquation(solution, 640, format, null, "double").caption;
  assert.ok(!same.includes("ακριβώς"), same);
});
