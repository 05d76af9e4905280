// The plot in chromium, as a reader sees it: each mark where the axes' own
// tick labels put its value, within a pixel; the curve through each root;
// the caption for the case with the printed digits; every label inside the
// picture and clear of the others and of the curve, in the browser's own
// text boxes, at a narrow phone's, a phone's and a desktop's width; a
// sample of random equations; light and dark, and on paper.
import assert from "node:assert/strict";
import { join } from "node:path";

import { randomEquations } from "../fixtures/equations.mjs";
import { expectLabelsClear } from "../support/picture.mjs";
import {
  audit,
  check,
  ended,
  finish,
  native,
  server,
  shots,
  typeLines,
  typical,
} from "../support/harness.mjs";

// The roots are the digits the Linux build prints.
const captions = {
  two: "Η παραβολή τέμνει τον άξονα x′x στις δύο ρίζες.",
  double: "Η παραβολή εφάπτεται του άξονα x′x στη διπλή ρίζα.",
  complex: "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x′x.",
  linear: "Η ευθεία y = βx + γ τέμνει τον άξονα x′x στη ρίζα.",
  impossible: "Η ευθεία y = γ είναι παράλληλη στον άξονα x′x: δεν τον τέμνει, καμία λύση.",
  indeterminate: "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x′x: κάθε x ∈ ℝ είναι λύση.",
  infinite:
    "Δεν σχεδιάζεται γραφική παράσταση: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.",
  overflow:
    "Δεν σχεδιάζεται γραφική παράσταση: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.",
};
const plotRows = [
  { what: "two real roots", lines: ["1", "-3", "2"], caption: captions.two },
  { what: "roots the other way round", lines: ["-1", "3", "-2"], caption: captions.two },
  { what: "a double root", lines: ["1", "2", "1"], caption: captions.double },
  { what: "complex roots", lines: ["1", "2", "5"], caption: captions.complex },
  { what: "complex roots, a negative", lines: ["-1", "0", "-4"], caption: captions.complex },
  { what: "linear", lines: ["0", "2", "4"], caption: captions.linear },
  { what: "impossible", lines: ["0", "0", "7"], caption: captions.impossible },
  { what: "indeterminate", lines: ["0", "0", "0"], caption: captions.indeterminate },
  { what: "very large coefficients", lines: ["1e150", "-3e150", "2e150"], caption: captions.two },
  { what: "very small coefficients", lines: ["1e-150", "0", "-1e-150"], caption: captions.two },
  {
    what: "roots apart by 1e8, one 1e-8 from zero",
    lines: ["1", "1e8", "1"],
    caption: `${captions.two} Σε αυτή την κλίμακα η ρίζα x2 = -7.450580596923828e-09 δεν ξεχωρίζει από το 0.`,
  },
  { what: "an infinite coefficient", lines: ["inf", "0", "1"], caption: captions.infinite },
  { what: "not a number", lines: ["1", "nan", "1"], caption: captions.infinite },
  { what: "4·a·c overflows", lines: ["1e200", "0", "1e200"], caption: captions.overflow },
];

// The real roots the program printed, by name.
function printedRoots(output) {
  const roots = [];
  for (const line of output.split("\n")) {
    const found =
      /^(x1|x2) = {2}(-?[\d.]+(?:e[-+]\d+)?)$|μια (?:διπλή )?λύση[,.] x = {2}(\S+)$/.exec(line);
    if (found) roots.push(found[2] ?? found[3]);
  }
  return roots;
}

// What the picture shows, in its own units, and the size of one unit on the
// screen.
async function seen(page) {
  return page.locator("#plot svg").evaluate((svg) => {
    const number = (element, name) => Number(element.getAttribute(name));
    const ticks = (axis, name) =>
      [...svg.querySelectorAll(`text.tick.${axis}`)].map((t) => ({
        // The book's form: the decimal comma and a true minus.
        value: Number((t.textContent ?? "").replace("−", "-").replace(",", ".")),
        at: number(t, name),
      }));
    const xAxis = [...svg.querySelectorAll("line.axis")].find(
      (line) => line.getAttribute("y1") === line.getAttribute("y2"),
    );
    const vertex = svg.querySelector("rect.vertex");
    return {
      unit: svg.getBoundingClientRect().width / svg.viewBox.baseVal.width,
      xTicks: ticks("x", "x"),
      yTicks: ticks("y", "y"),
      axisY: number(xAxis, "y1"),
      roots: [...svg.querySelectorAll("circle.root")].map((c) => ({
        text: c.dataset.x,
        x: number(c, "cx"),
        y: number(c, "cy"),
      })),
      vertex: vertex && {
        x: number(vertex, "x") + 4,
        y: number(vertex, "y") + 4,
      },
      curve: svg
        .querySelector("path.curve")
        .getAttribute("d")
        .split(/(?=[ML])/)
        .map((step) => step.slice(1).split(" ").map(Number)),
      labelled: svg.getAttribute("role") === "img" && svg.querySelector("title, desc") !== null,
      fits: document.documentElement.scrollWidth <= window.innerWidth,
    };
  });
}

// Where the tick labels put a value: the line through the first and last.
function scale(ticks) {
  assert.ok(ticks.length >= 2, `at least two ticks: ${JSON.stringify(ticks)}`);
  const [first, last] = [ticks[0], ticks.at(-1)];
  return (v) => first.at + ((v - first.value) * (last.at - first.at)) / (last.value - first.value);
}

// The curve's height at x, between the drawn points that straddle it.
function curveAt(curve, x) {
  for (let i = 1; i < curve.length; ++i) {
    const [[x0, y0], [x1, y1]] = [curve[i - 1], curve[i]];
    if (x0 <= x && x <= x1) return x1 === x0 ? y0 : y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
  }
  return NaN;
}

async function expectPlot(page, row) {
  await ended(page);
  await page.locator("#plot:not([hidden])").waitFor();
  const caption = await page.locator("#plot-caption").textContent();
  const drawn = await page.locator("#plot svg").count();
  if (row.caption === captions.infinite || row.caption === captions.overflow) {
    assert.equal(caption, row.caption, row.what);
    assert.equal(drawn, 0, `${row.what}: no picture`);
    return;
  }
  // The case, then every root with its printed digits, in the caption and
  // in the picture's text alternative.
  assert.ok(caption.startsWith(row.caption), `${row.what}: ${caption}`);
  const description = await page.locator("#plot desc").textContent();
  assert.equal(description, caption, `${row.what}: the text alternative`);
  for (const root of printedRoots(native(row.lines).output)) {
    assert.ok(caption.includes(` = ${root}`), `${row.what}: ${root} in the caption`);
  }
  const got = await seen(page);
  assert.ok(got.labelled && got.fits, `${row.what}: named as an image, and fits the width`);
  const pixels = (units) => Math.abs(units) * got.unit;
  const [xAt, yAt] = [scale(got.xTicks), scale(got.yTicks)];
  const expected = printedRoots(native(row.lines).output);
  assert.deepEqual(
    got.roots.map((root) => root.text),
    expected,
    `${row.what}: the roots as printed`,
  );
  for (const root of got.roots) {
    assert.ok(pixels(root.x - xAt(Number(root.text))) <= 1, `${row.what}: ${root.text} at its x`);
    assert.ok(pixels(root.y - got.axisY) <= 1, `${row.what}: ${root.text} on the axis`);
    const through = curveAt(got.curve, root.x);
    assert.ok(pixels(through - got.axisY) <= 1, `${row.what}: the curve through ${root.text}`);
  }
  const [a, b, c] = row.lines.map(Number);
  assert.equal(got.vertex === null, a === 0, `${row.what}: a vertex only for a parabola`);
  if (got.vertex) {
    const x = -b / (2 * a);
    const y = a * x * x + b * x + c;
    assert.ok(pixels(got.vertex.x - xAt(x)) <= 1, `${row.what}: the vertex's x`);
    assert.ok(pixels(got.vertex.y - yAt(y)) <= 1, `${row.what}: the vertex's y`);
  }
}

// On a phone every control a finger uses is at least 44 by 44 px, measured.
await check("every control a target a finger hits, 320 and 390 px wide", async (page) => {
  for (const width of [320, 390]) {
    await page.setViewportSize({ width, height: 800 });
    await page.goto(server.url);
    await typeLines(page, typical);
    await ended(page);
    const small = await page
      .locator("button:visible, input:visible, summary:visible")
      .evaluateAll((controls) =>
        controls
          .map((control) => [control.id || control.textContent, control.getBoundingClientRect()])
          .filter(([, box]) => box.width < 44 || box.height < 44)
          .map(([name, box]) => `${name}: ${Math.round(box.width)}×${Math.round(box.height)}`),
      );
    assert.deepEqual(small, [], `${width} px`);
  }
});

// The key points beside the caption, as the accessibility tree gives them:
// a table named by its caption, a row header for each point, the program's
// numbers, the vertex's by this test's own arithmetic.
await check("the picture's key points, a table a screen reader reads", async (page) => {
  await page.goto(server.url);
  await typeLines(page, typical);
  await ended(page);
  const table = page.getByRole("table", { name: "Τα σημεία της γραφικής παράστασης" });
  const rows = await table
    .getByRole("row")
    .evaluateAll((trs) =>
      trs.map((tr) => [...tr.children].map((cell) => [cell.tagName, cell.textContent])),
    );
  const [a, b, c] = typical.map(Number);
  const x = -b / (2 * a);
  const expected = [
    ...printedRoots(native(typical).output).map((root, k) => [`Ρίζα x${k + 1}`, root]),
    ["Κορυφή", `(${x}, ${a * x * x + b * x + c})`],
    ["Άξονας συμμετρίας", `x = ${x}`],
    ["Τομή με τον άξονα y′y", `(0, ${c}.0)`],
  ];
  assert.deepEqual(
    rows,
    expected.map(([name, value]) => [
      ["TH", name],
      ["TD", value],
    ]),
  );
  assert.equal(
    await page.getByRole("rowheader", { name: "Κορυφή" }).count(),
    1,
    "the point's name is its row's header",
  );
});

await check(
  "the plot: marks where the axes put them, the curve through the roots",
  async (page) => {
    await page.goto(server.url);
    for (const [i, row] of plotRows.entries()) {
      await typeLines(page, row.lines);
      await expectPlot(page, row);
      await page.locator("#plot").screenshot({ path: join(shots, `plot-${i + 1}.png`) });
      await page.getByRole("button", { name: "Νέα εξίσωση" }).click();
      assert.equal(await page.locator("#plot").isHidden(), true, "the plot goes with its run");
    }
  },
);

// On a narrow phone in the dark, audited; and as the README shows it.
for (const [width, height, scheme, shot] of [
  [320, 640, "dark", "plot-narrow-dark.png"],
  [900, 600, "light", "plot.png"],
]) {
  await check(
    `the plot, ${width} px wide, ${scheme}, audited`,
    async (page) => {
      await page.emulateMedia({ colorScheme: scheme });
      await page.goto(server.url);
      await typeLines(page, typical);
      await expectPlot(page, plotRows[0]);
      await expectLabelsClear(page, "1, -3, 2");
      await audit(page, "plot");
      await page.screenshot({ path: join(shots, shot), fullPage: true });
      // On paper the picture stays, beside the working on one A4 page (at
      // most 11 cm, some 416 px, and no less than 8 cm), and the button goes.
      await page.emulateMedia({ media: "print" });
      // Narrower on paper, the picture is drawn again for its width.
      // Measured where it is waited for: the picture is replaced as it is
      // drawn again, and a second look may find it between two drawings.
      const printed = await (
        await page.waitForFunction(() => {
          const drawn = document.querySelector("#plot svg")?.getBoundingClientRect().width ?? 0;
          return drawn > 0 && drawn <= 420 && drawn;
        })
      ).jsonValue();
      assert.ok(
        printed > Math.min(300, width / 2) && printed <= 420,
        `the picture prints: ${printed}`,
      );
      await expectLabelsClear(page, `1, -3, 2 on paper, from ${width} px`);
      assert.equal(await page.locator("#again").isHidden(), true, "no button on paper");
    },
    { viewport: { width, height } },
  );
}

// An equation opened by its link, in a new document each time.
let opened = 0;
async function openEquation(page, lines) {
  const hash = new URLSearchParams(lines.map((line, i) => ["abc"[i], line]));
  opened += 1;
  await page.goto(`${server.url}?${opened}#${hash}`);
  await ended(page);
}

const crowded = [
  ["1", "0", "-2"],
  ["1", "-1", "-1"],
  ["3", "1", "-1"],
  ["2", "-3", "-7"],
  ["1", "2", "1"],
  ["1", "1e8", "1"],
  ["3", "-1e-308", "0"],
  ["0", "5e-324", "0"],
  ["1e-200", "1", "1e200"],
  ["-5.1e-270", "13", "-1e308"],
];
for (const [width, height] of [
  [320, 640],
  [390, 844],
  [900, 700],
]) {
  await check(
    `labels inside the picture and clear of each other, ${width} px wide`,
    async (page) => {
      for (const lines of crowded) {
        await openEquation(page, lines);
        const what = `${lines.join(", ")} at ${width} px`;
        assert.ok(await page.locator("#plot svg").isVisible(), `${what}: a picture`);
        await expectLabelsClear(page, what);
        const caption = await page.locator("#plot-caption").textContent();
        for (const root of printedRoots(native(lines).output)) {
          assert.ok(caption.includes(` = ${root}`), `${what}: ${root} in the caption`);
        }
      }
      await page.locator("#plot").screenshot({ path: join(shots, `plot-crowded-${width}.png`) });
    },
    { viewport: { width, height } },
  );
}

await check(
  "random equations on a narrow phone: a valid picture or the sentence",
  async (page) => {
    for (const lines of randomEquations(40, 156)) {
      await openEquation(page, lines);
      const what = lines.join(", ");
      const caption = await page.locator("#plot-caption").textContent();
      if ((await page.locator("#plot svg").count()) === 0) {
        assert.match(caption, /^Δεν σχεδιάζεται γραφική παράσταση/, what);
      } else {
        await expectLabelsClear(page, what);
      }
    }
  },
  { viewport: { width: 320, height: 640 } },
);

await finish();
