// The plot without a browser, fed the program's own values: the module
// (build/wasm/web/quadratic.wasm, or QUADRATIC_WASM) solves each equation
// through the exports the page uses. Tick labels as a reader reads them,
// ticks at round steps, the cases that give no picture, and, for thousands
// of random equations at a phone's and a desktop's width, a picture whose
// every coordinate is finite and every mark inside it.
//   node --test web/test/unit/plot.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { matchFixture } from "../support/fixtures.mjs";
import { pathThrough } from "../support/picture.mjs";
import { moduleExports } from "../support/module.mjs";
import { randomEquations } from "../fixtures/equations.mjs";
import { escape, plotEquation } from "../../src/plot/plot.mjs";
import { overlap } from "../../src/plot/labels.mjs";
import { tickLabel, ticks } from "../../src/plot/scales.mjs";
import { formatterOf, solutionOf } from "../../src/values/values.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);
const solve = (lines) => solutionOf(exports, lines);

test("tick labels: n·10^e, compact", () => {
  for (const [n, e, label] of [
    [0, 3, "0"],
    [3, 0, "3"],
    [12, 5, "1200000"],
    // Positional up to six digits before the point, then with an exponent.
    [9, 6, "9000000"],
    [1, 7, "1e7"],
    [5, 7, "5e7"],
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
    // Down in the subnormals, where 10⁻³²⁴ is 0 in doubles: steps of 10⁻³²³.
    [0, 7e-323, Array.from({ length: 8 }, (_, k) => Number(`${k}e-323`))],
  ]) {
    assert.deepEqual(
      ticks(low, high).map((tick) => tick.value),
      values,
      `${low} to ${high}`,
    );
  }
  // Narrower than the values' own precision: no ticks rather than wrong ones;
  // none for an empty, reversed or endless span, nor past the safe integers,
  // where counting them by ones would never end.
  for (const [low, high] of [
    [1, 1 + 2 ** -52],
    [2, 2],
    [3, 1],
    [0, Infinity],
    [-Infinity, Infinity],
    [2 ** 53 - 4, 2 ** 53 + 2],
  ]) {
    assert.deepEqual(ticks(low, high), [], `${low} to ${high}`);
  }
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
  const infinite =
    "Δεν σχεδιάζεται γραφική παράσταση: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.";
  const overflow =
    "Δεν σχεδιάζεται γραφική παράσταση: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.";
  for (const [lines, caption] of [
    [["inf", "0", "1"], infinite],
    [["1", "nan", "1"], infinite],
    [["1e200", "1e200", "1e200"], overflow],
    [["0", "1e-300", "1e300"], overflow],
    [["1e300", "0", "-1e300"], overflow],
    [["1e200", "0", "1e200"], overflow],
    // Every value finite, but the curve past the doubles across most of
    // its window.
    [["2.429e-18", "22.18", "1.290e308"], overflow],
  ]) {
    assert.deepEqual(plotEquation(solve(lines), 640, format), { svg: null, caption }, `${lines}`);
    // Nor a word on the exact case where there is no picture.
    const exactly = plotEquation(solve(lines), 640, format, null, "two");
    assert.deepEqual(exactly, { svg: null, caption }, `${lines}, exactly two roots`);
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
      const path = svg.match(/class="curve" d="([^"]*)"/)[1];
      assert.match(path, /^M[-\d.]+ [-\d.]+(?:[ML][-\d.]+ [-\d.]+)*$/, `${what}: the path's steps`);
      const points = [...path.matchAll(/[ML]([-\d.]+) ([-\d.]+)/g)].map((m) => [
        Number(m[1]),
        Number(m[2]),
      ]);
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
      // Drawn left to right, through the vertex and each root in the window
      // as points of its own, and never past the window's edges.
      points.forEach(([x], k) => {
        if (k > 0) assert.ok(x >= points[k - 1][0], `${what}: the path turns back at x = ${x}`);
      });
      const area = svg.match(
        /<clipPath id="plot-area"><rect x="([^"]*)" y="[^"]*" width="([^"]*)"/,
      );
      const [left, right] = [Number(area[1]), Number(area[1]) + Number(area[2])];
      assert.ok(points[0][0] >= left - 0.01 && points.at(-1)[0] <= right + 0.01, what);
      // From one edge of the area to the other.
      assert.ok(
        Math.abs(points[0][0] - left) <= 0.01,
        `${what}: the path starts at ${points[0][0]}`,
      );
      assert.ok(
        Math.abs(points.at(-1)[0] - right) <= 0.01,
        `${what}: the path ends at ${points.at(-1)[0]}`,
      );
      const marks = [...svg.matchAll(/class="root"[^>]* cx="([^"]*)"/g)].map((m) => Number(m[1]));
      for (const x of [vx, ...marks].filter((x) => x > left && x < right)) {
        assert.ok(
          points.some(([px]) => Math.abs(px - x) < 0.01),
          `${what}: no point of the path at the mark x = ${x}`,
        );
      }
    }
  }
  // Zoomed in between the roots: the path stays within the window.
  const { svg } = plotEquation(solve(["1", "-3", "2"]), 390, format, { x: [1.2, 1.8] });
  const xs = [...svg.match(/class="curve" d="([^"]*)"/)[1].matchAll(/[ML]([-\d.]+) /g)].map((m) =>
    Number(m[1]),
  );
  const area = svg.match(/<clipPath id="plot-area"><rect x="([^"]*)" y="[^"]*" width="([^"]*)"/);
  assert.ok(Math.min(...xs) >= Number(area[1]) - 0.01, `the path starts at ${Math.min(...xs)}`);
  assert.ok(
    Math.max(...xs) <= Number(area[1]) + Number(area[2]) + 0.01,
    "the path ends in the window",
  );
  // Roots outside the window (their marks clipped) get no label, nor the
  // y-intercept outside it.
  assert.ok(!/<text class="label"[^>]*>x[12] /.test(svg), "a root's label outside the window");
  assert.ok(
    !/<text class="label intercept"/.test(svg),
    "the y-intercept's label outside the window",
  );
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

test("where the exact case is not the program's, the caption says which is drawn", () => {
  const solution = solve(["1e-320", "1e-320", "-1e-320"]);
  assert.equal(solution.kind, "double");
  const { caption } = plotEquation(solution, 640, format, null, "two");
  assert.ok(caption.startsWith("Η παραβολή εφάπτεται του άξονα x′x στη διπλή ρίζα."), caption);
  assert.match(
    caption,
    /δείχνει την περίπτωση του προγράμματος· με ακριβείς πράξεις η εξίσωση έχει δύο πραγματικές ρίζες/,
  );
  const same = plotEquation(solution, 640, format, null, "double").caption;
  assert.ok(!same.includes("ακριβώς"), same);
  // Each exact case in its words, whichever the program's.
  for (const [lines, exactKind, words] of [
    [["1", "0.2", "0.01"], "double", "έχει μια διπλή ρίζα"],
    [["1e-320", "1e-320", "-1e-320"], "complex", "δεν έχει πραγματικές ρίζες"],
    [["1", "2", "1"], "two", "έχει δύο πραγματικές ρίζες"],
  ]) {
    const drawn = plotEquation(solve(lines), 390, format, null, exactKind).caption;
    const said = ` Η εικόνα δείχνει την περίπτωση του προγράμματος· με ακριβείς πράξεις η εξίσωση ${words}, όπως εξηγεί η λύση βήμα βήμα.`;
    assert.ok(drawn.endsWith(said), `${lines}: ${drawn}`);
  }
});

test("the picture's text escaped as SVG needs, and nothing else", () => {
  assert.equal(escape(`x < 1 & "y" > 2`), "x &lt; 1 &amp; &quot;y&quot; &gt; 2");
  assert.equal(escape("x₁ = 1.5e-7 ≈ (0, −3)·'a'"), "x₁ = 1.5e-7 ≈ (0, −3)·'a'");
});

// ---- The picture read back by its own axes ----

const attributes = (/** @type {string} */ tag) =>
  Object.fromEntries([...tag.matchAll(/([\w-]+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
const elements = (/** @type {string} */ svg, /** @type {string} */ kind) =>
  [...svg.matchAll(new RegExp(`<(\\w+) class="${kind}"([^>]*)>(?:([^<]*)</\\1>)?`, "g"))].map(
    (m) => ({ ...attributes(m[2]), text: m[3] }),
  );

// The value → pixel line through a row of tick labels, held to every label
// in it (coordinates are written to 0.01 px); their values are evenly
// spaced, by 1, 2 or 5 times a power of ten.
function axisOf(/** @type {{ value: number, at: number }[]} */ marks, /** @type {string} */ what) {
  assert.ok(marks.length >= 2, `${what}: ${marks.length} ticks`);
  const [first, last] = [marks[0], marks.at(-1)];
  const slope = (last.at - first.at) / (last.value - first.value);
  const map = (/** @type {number} */ v) => first.at + (v - first.value) * slope;
  const step = marks[1].value - marks[0].value;
  const power = 10 ** Math.floor(Math.log10(step));
  assert.ok(
    [1, 2, 5, 10].some((m) => Math.abs(step - m * power) <= 1e-9 * step),
    `${what}: a step of ${step}`,
  );
  marks.forEach(({ value, at }, k) => {
    assert.ok(
      Math.abs(value - (first.value + k * step)) <= 1e-9 * Math.abs(step),
      `${what}: ${value}`,
    );
    assert.ok(Math.abs(map(value) - at) <= 0.02, `${what}: the tick ${value} at ${at}`);
  });
  return { map, from: (/** @type {number} */ px) => first.value + (px - first.at) / slope };
}

test("the picture read back by its own ticks: each mark, line and point where its value is", () => {
  for (const lines of [
    ["1", "-3", "2"],
    ["-1", "3", "-2"],
    ["1", "2", "1"],
    ["1", "2", "5"],
    ["2", "0", "-1"],
    ["0", "2", "4"],
    ["0", "0", "7"],
    ["1e150", "-3e150", "2e150"],
  ]) {
    const solution = solve(lines);
    const [a, b, c] = [solution.a, solution.b, solution.c];
    for (const width of [320, 390, 900]) {
      const what = `${lines.join(", ")} at ${width} px`;
      const { svg } = plotEquation(solution, width, format);
      const ticksOf = (/** @type {string} */ kind, /** @type {string} */ name) =>
        elements(svg, `tick ${kind}`).map((t) => {
          // The book's form: the decimal comma, a true minus, no ".0".
          const value = Number(t.text.replace("−", "-").replace(",", "."));
          const written = format(value).replace(/\.0$/, "").replace(/^-/, "−").replace(".", ",");
          assert.equal(written, t.text, `${what}: a tick label in the book's form`);
          return { value, at: Number(t[name]) };
        });
      const x = axisOf(ticksOf("x", "x"), `${what}, x`);
      const y = axisOf(ticksOf("y", "y"), `${what}, y`);
      const near = (
        /** @type {string} */ at,
        /** @type {number} */ px,
        /** @type {string} */ name,
      ) => assert.ok(Math.abs(Number(at) - px) <= 0.02, `${what}: ${name} at ${at}, not ${px}`);
      const grid = elements(svg, "grid");
      for (const t of ticksOf("x", "x"))
        assert.ok(
          grid.some((g) => g.x1 === String(t.at) && g.x1 === g.x2),
          `${what}: grid at x ${t.value}`,
        );
      for (const t of ticksOf("y", "y"))
        assert.ok(
          grid.some((g) => g.y1 === String(t.at) && g.y1 === g.y2),
          `${what}: grid at y ${t.value}`,
        );
      const axes = elements(svg, "axis");
      assert.ok(
        axes.some((l) => l.y1 === l.y2 && Math.abs(Number(l.y1) - y.map(0)) <= 0.02),
        `${what}: the x-axis`,
      );
      const [low, high] = /data-window="([^"]*)"/.exec(svg)[1].split(" ").map(Number);
      if (low <= 0 && high >= 0) {
        assert.ok(
          axes.some((l) => l.x1 === l.x2 && Math.abs(Number(l.x1) - x.map(0)) <= 0.02),
          `${what}: the y-axis`,
        );
        const [intercept] = elements(svg, "intercept");
        near(intercept.cx, x.map(0), "the y-intercept");
        near(intercept.cy, y.map(c), "the y-intercept");
        assert.ok(svg.includes(`>(0, ${format(c)})</text>`), `${what}: the y-intercept's label`);
      }
      const roots = elements(svg, "root");
      const real = solution.complex ? [] : solution.roots;
      assert.deepEqual(
        roots.map((r) => r["data-x"]),
        real.map((r) => r.text),
        what,
      );
      real.forEach((root, k) => {
        near(roots[k].cx, x.map(root.value), root.name);
        near(roots[k].cy, y.map(0), root.name);
      });
      const [vertex] = elements(svg, "vertex");
      assert.equal(vertex !== undefined, solution.vertex !== null, `${what}: a vertex`);
      if (solution.vertex) {
        near(String(Number(vertex.x) + 4), x.map(solution.vertex.x), "the vertex");
        near(String(Number(vertex.y) + 4), y.map(solution.vertex.y), "the vertex");
        const [axis] = elements(svg, "symmetry");
        near(axis.x1, x.map(solution.vertex.x), "the axis of symmetry");
        assert.ok(
          svg.includes(`>x = ${solution.vertex.xText.replace(/^-(0\.0)$/, "$1")}</text>`),
          `${what}: the axis's label`,
        );
      }
      // Each point drawn inside the area lies on y = a·x² + b·x + c.
      const [area] = [.../<clipPath[^>]*><rect ([^>]*)\/>/.exec(svg).slice(1)].map(attributes);
      const [top, bottom] = [Number(area.y), Number(area.y) + Number(area.height)];
      const path = elements(svg, "curve")[0].d;
      for (const [, px, py] of path.matchAll(/[ML]([-\d.]+) ([-\d.]+)/g)) {
        if (Number(py) <= top || Number(py) >= bottom) continue;
        const v = x.from(Number(px));
        const off = Math.abs(y.map(a * v * v + b * v + c) - Number(py));
        assert.ok(off <= 1, `${what}: (${px}, ${py}) is ${off.toFixed(2)} px off the curve`);
      }
    }
  }
});

test("the y-axis, the y-intercept and a root's label only where the window holds x = 0 or the root, its edges included", () => {
  const solution = solve(["1", "-3", "2"]);
  for (const [x, axis, intercept, labels] of [
    [[0.5, 1.5], false, false, ["x1"]],
    [[0, 2.25], true, true, ["x1", "x2"]],
    [[-0.1125, 0], true, true, []],
    [[-0.09, -0.07], false, false, []],
    [[1, 1.5], false, false, ["x1"]],
    [[1.5, 2], false, false, ["x2"]],
  ]) {
    const view = { x: /** @type {[number, number]} */ (x) };
    const { svg } = plotEquation(solution, 390, format, view);
    const what = `in [${x}]`;
    const vertical = elements(svg, "axis").filter((line) => line.x1 === line.x2);
    assert.equal(vertical.length, axis ? 1 : 0, `${what}: the y-axis`);
    assert.equal(elements(svg, "intercept").length, intercept ? 1 : 0, `${what}: the y-intercept`);
    const named = elements(svg, "label").map((label) => label.text.split(" ")[0]);
    assert.deepEqual(named, labels, `${what}: the roots' labels`);
  }
});

test("the caption: the case, features too close to tell apart, then each named as printed", () => {
  const two = "Η παραβολή τέμνει τον άξονα x′x στις δύο ρίζες.";
  for (const [lines, title, caption] of [
    [
      ["1", "-3", "2"],
      "Η παραβολή y = αx² + βx + γ",
      `${two} x1 = 1.0· x2 = 2.0· κορυφή στο (1.5, -0.25)· τομή με τον άξονα y′y στο (0, 2.0).`,
    ],
    [
      ["1", "-3", "0"],
      "Η παραβολή y = αx² + βx + γ",
      `${two} x1 = 0.0· x2 = 3.0· κορυφή στο (1.5, -2.25)· τομή με τον άξονα y′y στο (0, 0.0).`,
    ],
    [
      ["1", "2", "1"],
      "Η παραβολή y = αx² + βx + γ",
      "Η παραβολή εφάπτεται του άξονα x′x στη διπλή ρίζα. x = -1.0· κορυφή στο (-1.0, 0.0)· τομή με τον άξονα y′y στο (0, 1.0).",
    ],
    // −b/(2a) is −0 for b = 0: the point 0, shown without the sign.
    [
      ["1", "0", "-8"],
      "Η παραβολή y = αx² + βx + γ",
      `${two} x1 = -2.8284271247461903· x2 = 2.8284271247461903· κορυφή στο (0.0, -8.0)· τομή με τον άξονα y′y στο (0, -8.0).`,
    ],
    [
      ["1", "2", "5"],
      "Η παραβολή y = αx² + βx + γ",
      "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x′x. Κορυφή στο (-1.0, 4.0)· τομή με τον άξονα y′y στο (0, 5.0).",
    ],
    [
      ["0", "2", "4"],
      "Η ευθεία y = βx + γ",
      "Η ευθεία y = βx + γ τέμνει τον άξονα x′x στη ρίζα. x = -2.0· τομή με τον άξονα y′y στο (0, 4.0).",
    ],
    [
      ["0", "0", "7"],
      "Η ευθεία y = βx + γ",
      "Η ευθεία y = γ είναι παράλληλη στον άξονα x′x: δεν τον τέμνει, καμία λύση. Τομή με τον άξονα y′y στο (0, 7.0).",
    ],
    // The y-intercept at the very ends of the y range.
    ...["-", ""].map((sign) => [
      ["0", "0", `${sign}1.7976931348623157e308`],
      "Η ευθεία y = βx + γ",
      `Η ευθεία y = γ είναι παράλληλη στον άξονα x′x: δεν τον τέμνει, καμία λύση. Τομή με τον άξονα y′y στο (0, ${sign}1.7976931348623157e+308).`,
    ]),
    [
      ["0", "0", "0"],
      "Η ευθεία y = βx + γ",
      "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x′x: κάθε x ∈ ℝ είναι λύση. Τομή με τον άξονα y′y στο (0, 0.0).",
    ],
    [
      ["1", "1e8", "1"],
      "Η παραβολή y = αx² + βx + γ",
      `${two} Σε αυτή την κλίμακα η ρίζα x2 = -7.450580596923828e-09 δεν ξεχωρίζει από το 0. x1 = -100000000.0· x2 = -7.450580596923828e-09· κορυφή στο (-50000000.0, -2499999999999999.0)· τομή με τον άξονα y′y στο (0, 1.0).`,
    ],
  ]) {
    const { svg, caption: shown } = plotEquation(solve(lines), 390, format);
    assert.equal(shown, caption, lines.join(", "));
    assert.ok(
      svg.includes(
        `<title id="plot-title">${title}</title><desc id="plot-description">${shown}</desc>`,
      ),
      lines.join(", "),
    );
  }
  // In a window the reader chose: two roots a pixel apart; roots a pixel
  // from 0 and from each other, each pair said once; x = 0 off the window,
  // so no y-intercept, and for y = 7 nothing left to name.
  const apart = `${two} Σε αυτή την κλίμακα`;
  const [x1, x2] = ["9.683772233983158e-10", "1.0316227766016844e-09"];
  const named = `x1 = ${x1}· x2 = ${x2}· κορυφή στο (1e-09, -1.0000000000000332e-21)`;
  for (const [lines, x, caption] of [
    [
      ["1", "-2", "0.9999999999999999"],
      [-10, 10],
      `${apart} οι ρίζες x1 και x2 δεν ξεχωρίζουν μεταξύ τους. x1 = 0.9999999894632878· x2 = 1.0000000105367122· κορυφή στο (1.0, -1.1102230246251565e-16)· τομή με τον άξονα y′y στο (0, 0.9999999999999999).`,
    ],
    // 0 in the window, at an edge or inside; and just off it, where only
    // the roots a pixel apart are said.
    ...[
      [-10, 10],
      [0, 10],
      [-10, 0],
    ].map((x) => [
      ["1", "-2e-9", "9.99e-19"],
      x,
      `${apart} η ρίζα x1 = ${x1} δεν ξεχωρίζει από το 0 και οι ρίζες x1 και x2 δεν ξεχωρίζουν μεταξύ τους και η ρίζα x2 = ${x2} δεν ξεχωρίζει από το 0. ${named}· τομή με τον άξονα y′y στο (0, 9.99e-19).`,
    ]),
    ...[
      [1e-8, 10],
      [-10, -1e-8],
    ].map((x) => [
      ["1", "-2e-9", "9.99e-19"],
      x,
      `${apart} οι ρίζες x1 και x2 δεν ξεχωρίζουν μεταξύ τους. ${named}.`,
    ]),
    [["1", "-3", "2"], [5, 10], `${two} x1 = 1.0· x2 = 2.0· κορυφή στο (1.5, -0.25).`],
    [
      ["0", "0", "7"],
      [5, 10],
      "Η ευθεία y = γ είναι παράλληλη στον άξονα x′x: δεν τον τέμνει, καμία λύση.",
    ],
  ]) {
    const view = { x: /** @type {[number, number]} */ (x) };
    assert.equal(plotEquation(solve(lines), 390, format, view).caption, caption, lines.join(", "));
  }
});

test("the picture's layout as drawn, element by element, the curve's points aside", () => {
  const drawn = (/** @type {string} */ heading) => {
    const [width, typed] = heading.split(": ");
    // A window the reader chose, after « in ».
    const [lines, chosen] = typed.split(" in ");
    const view = chosen ? { x: JSON.parse(chosen) } : null;
    const { svg } = plotEquation(solve(lines.split(", ")), Number(width), format, view);
    return svg.replace(/(<path class="curve") d="[^"]*"/, "$1").replace(/></g, ">\n<");
  };
  assert.equal(matchFixture(new URL("../fixtures/plot-layout.txt", import.meta.url), drawn), 10);
});

// The box each label's text takes as drawn: 13 px monospace, whose
// characters are at most 0.6 em (7.8 px) wide, 10 px above the baseline and
// 3 below; a label with dy="0.35em" stands centred on its y.
function labelBoxes(/** @type {string} */ svg) {
  return [
    ...svg.matchAll(
      /<text [^>]*x="([^"]*)" y="([^"]*)"( dy="0.35em")? text-anchor="([^"]*)">([^<]*)</g,
    ),
  ].map(([, x, y, centred, anchor, text]) => {
    const width = [...text.replace(/&[a-z]+;/g, "&")].length * 7.8;
    const left = Number(x) - (anchor === "middle" ? width / 2 : anchor === "end" ? width : 0);
    const baseline = Number(y) + (centred ? 0.35 * 13 : 0);
    const below = /[(),;gjpqy]/.test(text) ? 3 : 0;
    return { text, left, right: left + width, top: baseline - 10, bottom: baseline + below };
  });
}

test("two labels' boxes overlap closer than 3 px, on any side", () => {
  const box = { left: 0, right: 10, top: 0, bottom: 10 };
  /** @type {[string, number, number, boolean][]} */
  const rows = [
    // The other box moved by (dx, dy): 3 px apart, or 1 px.
    ["right, apart", 13, 0, false],
    ["right, close", 11, 0, true],
    ["left, apart", -13, 0, false],
    ["left, close", -11, 0, true],
    ["below, apart", 0, 13, false],
    ["above, apart", 0, -13, false],
    ["above, close", 0, -11, true],
  ];
  for (const [what, dx, dy, expected] of rows) {
    const other = { left: dx, right: dx + 10, top: dy, bottom: dy + 10 };
    assert.equal(overlap(other, box), expected, what);
  }
});

// Whether the curve as drawn passes through a box: its path, clipped to
// the plot area.
function curveThrough(/** @type {string} */ svg, box) {
  const area = attributes(/<clipPath[^>]*><rect ([^>]*)\/>/.exec(svg)[1]);
  const [left, top] = [Number(area.x), Number(area.y)];
  const clip = { left, top, right: left + Number(area.width), bottom: top + Number(area.height) };
  return pathThrough(elements(svg, "curve")[0].d, clip, box);
}

// Textbook equations, at a phone's widths and a desktop's, in the window
// they open in and zoomed in and out about its middle as «Μεγέθυνση» and
// «Σμίκρυνση» do: no label drawn with the curve through it, and in their
// own window every root's, the y-intercept's (where x = 0 is in it) and the
// axis's label shown.
test("the curve never through a label", () => {
  const equations = [
    ["1", "-5", "6"],
    ["-1", "0", "4"],
    ["2", "-3", "0.5"],
    ["1", "-3", "2"],
    ["-1", "3", "-2"],
    ["1", "2", "1"],
    ["1", "2", "5"],
    ["1", "0", "-4"],
    ["0", "2", "4"],
  ];
  for (const lines of equations) {
    const solution = solve(lines);
    for (const width of [320, 390, 1280]) {
      const own = plotEquation(solution, width, format).x;
      const middle = (own[0] + own[1]) / 2;
      for (const factor of [1, 0.5, 2]) {
        const half = ((own[1] - own[0]) / 2) * factor;
        const view = factor === 1 ? null : { x: [middle - half, middle + half] };
        const what = `${lines.join(", ")} at ${width} px, zoomed ×${factor}`;
        const { svg } = plotEquation(solution, width, format, view);
        const boxes = labelBoxes(svg);
        for (const box of boxes) {
          assert.ok(!curveThrough(svg, box), `${what}: the curve through «${box.text}»`);
        }
        if (view !== null) continue;
        // A root's label in its printed digits or, after ≈, in fewer.
        const texts = boxes.map((box) => box.text.replace(/ ≈ .*/, " ="));
        const [low, high] = /data-window="([^"]*)"/.exec(svg)[1].split(" ").map(Number);
        const named = [
          ...(solution.complex ? [] : solution.roots.map((root) => `${root.name} =`)),
          ...(low <= 0 && high >= 0 ? [`(0, ${format(solution.c)})`] : []),
          // The point 0 without the sign of −b/(2a) for b = 0.
          ...(solution.vertex ? [`x = ${solution.vertex.xText.replace(/^-(0\.0)$/, "$1")}`] : []),
        ];
        for (const name of named) {
          assert.ok(
            texts.some((text) => text === name || text.startsWith(`${name} `)),
            `${what}: «${name}» shown`,
          );
        }
      }
    }
  }
});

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
        assert.match(caption, /^Δεν σχεδιάζεται γραφική παράσταση/, what);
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
      // The curve's path moves to its first point, and again after a gap
      // where the values pass the doubles.
      const [curvePath] = elements(svg, "curve");
      assert.match(curvePath.d, /^(?:M[-\d.]+ [-\d.]+(?:L[-\d.]+ [-\d.]+)*)*$/, what);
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
      // Every label's text inside the picture, and no two crossed.
      const boxes = labelBoxes(svg);
      for (const [at, box] of boxes.entries()) {
        const where = `${what}: «${box.text}»`;
        assert.ok(box.left >= 0 && box.right <= w && box.top >= 0 && box.bottom <= h, where);
        for (const other of boxes.slice(at + 1)) {
          const apart =
            box.right <= other.left ||
            other.right <= box.left ||
            box.bottom <= other.top ||
            other.bottom <= box.top;
          assert.ok(apart, `${where} crosses «${other.text}»`);
        }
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
