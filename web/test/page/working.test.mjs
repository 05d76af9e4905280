// «Η λύση βήμα βήμα» in chromium, at a narrow phone's and a desktop's
// width: for every equation of the table, run from its link in the page
// opened from the disk, the working shows its Δ, its roots and its notes;
// each formula is MathML that the accessibility tree holds as math, wide
// ones scroll in their own box and never the page; axe finds nothing, in
// light and dark; on paper the working is there, whole, with the run.
import assert from "node:assert/strict";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { audit, check, ended, finish, fromDisk } from "../support/harness.mjs";
import { workingTable } from "../fixtures/working-table.mjs";
import { exercises } from "../fixtures/exercises.mjs";

const linkTo = (lines) =>
  `${pathToFileURL(join(fromDisk, "index.html")).href}#${new URLSearchParams({
    a: lines[0],
    b: lines[1],
    c: lines[2],
  })}`;

// What the section shows: its formulas as linear text, its notes, and how
// wide each formula box is against the room it has.
async function shown(page) {
  await page.locator("#working:not([hidden])").waitFor();
  return page.evaluate(() => {
    const boxes = [...document.querySelectorAll("#working .formula")];
    return {
      formulas: [...document.querySelectorAll("#working math")].map((math) =>
        math.getAttribute("data-linear"),
      ),
      notes: [...document.querySelectorAll("#working .working-note")].map((p) => p.textContent),
      pageOverflow: document.documentElement.scrollWidth - innerWidth,
      boxes: boxes.map((box) => ({
        inside: box.getBoundingClientRect().right <= innerWidth + 0.5,
        // Scrolls where it must, with a shadow at the side that hides more.
        scrolls:
          box.scrollWidth <= box.clientWidth ||
          (getComputedStyle(box).overflowX === "auto" &&
            /radial-gradient/.test(getComputedStyle(box).backgroundImage)),
        wide: box.scrollWidth > box.clientWidth,
      })),
    };
  });
}

for (const [width, height] of [
  [320, 640],
  [900, 700],
]) {
  await check(
    `the working of every equation in the table, ${width} px wide`,
    async (page) => {
      let wide = 0;
      for (const row of workingTable) {
        const what = `${row.lines.join(", ")} at ${width} px`;
        await page.goto(linkTo(row.lines));
        await ended(page);
        const got = await shown(page);
        if (row.d) {
          assert.ok(
            got.formulas.some(
              (formula) => formula.startsWith("Δ = ") && formula.endsWith(`= ${row.d}`),
            ),
            `${what}: Δ = ${row.d} in ${got.formulas.join(" | ")}`,
          );
        }
        for (const [at, root] of (row.roots ?? []).entries()) {
          const name = row.roots.length === 1 ? "x" : `x${at + 1}`;
          assert.ok(
            got.formulas.some(
              // The exact root last, or before its ≈ value.
              (formula) =>
                formula.startsWith(name) && formula.replace(/ ≈ [^=]*$/, "").endsWith(`= ${root}`),
            ),
            `${what}: ${name} = ${root} in ${got.formulas.join(" | ")}`,
          );
        }
        assert.equal(got.notes.length, (row.notes ?? got.notes).length, `${what}: ${got.notes}`);
        (row.notes ?? []).forEach((note, at) =>
          assert.ok(got.notes[at].includes(note), `${what}: ${got.notes[at]}`),
        );
        assert.ok(
          got.pageOverflow <= 0,
          `${what}: the page runs ${got.pageOverflow} px off the side`,
        );
        for (const box of got.boxes) {
          assert.ok(box.inside && box.scrolls, `${what}: a formula box ${JSON.stringify(box)}`);
          if (box.wide) wide += 1;
        }
      }
      if (width === 320)
        assert.ok(wide > 0, "no formula is wider than a narrow phone: none scrolls");
    },
    { viewport: { width, height } },
  );
}

// The accessibility tree holds each formula as math, with its fractions
// and roots; axe finds nothing, in light and in dark.
for (const colorScheme of ["light", "dark"]) {
  await check(
    `the working read aloud and audited, ${colorScheme}`,
    async (page) => {
      await page.goto(linkTo(["2", "3", "-7"]));
      await ended(page);
      const got = await shown(page);
      const client = await page.context().newCDPSession(page);
      const { nodes } = await client.send("Accessibility.getFullAXTree");
      const count = (role) => nodes.filter((node) => node.role?.value === role).length;
      // What a closed question holds is read once it is opened.
      const open = await page
        .locator("#working math")
        .evaluateAll(
          (maths) => maths.filter((math) => !math.closest("details:not([open])")).length,
        );
      assert.ok(open < got.formulas.length, "a question folded");
      assert.equal(count("MathMLMath"), open, "each formula is math to a screen reader");
      assert.ok(
        count("MathMLFraction") > 0 && count("MathMLSquareRoot") > 0,
        "fractions and roots",
      );
      const table = await page.evaluate(() =>
        [
          .../** @type {HTMLTableElement} */ (document.querySelector("#working .sign-table")).rows,
        ].map((tr) =>
          [...tr.cells].map(
            (cell) => cell.querySelector("math")?.getAttribute("data-linear") ?? cell.textContent,
          ),
        ),
      );
      // At 390 px the table stands on its side: x down its first column.
      assert.deepEqual(
        table,
        [
          ["x", "f(x)"],
          ["−∞", ""],
          ["", "+"],
          ["(−3 − √65)/4", "0"],
          ["", "−"],
          ["(−3 + √65)/4", "0"],
          ["", "+"],
          ["+∞", ""],
        ],
        "the sign table, its values and signs in MathML, each sign between its values",
      );
      const scopes = await page
        .locator("#working .sign-table th")
        .evaluateAll((ths) => ths.map((th) => th.getAttribute("scope")));
      assert.deepEqual(scopes, ["col", "col"], "its headers head the columns");
      const said = await page
        .locator("#working .sign-table td:nth-child(2) math")
        .evaluateAll((maths) =>
          maths.map((math) => math.querySelector("[intent]")?.getAttribute("intent") ?? "—"),
        );
      assert.deepEqual(
        said,
        ["_θετικό", "—", "_αρνητικό", "—", "_θετικό"],
        "each sign said as the sign of a value, a root's 0 as itself",
      );
      await audit(page, `the working, ${colorScheme}`);
      await page.goto(linkTo(["1", "2", "5"]));
      await ended(page);
      await shown(page);
      await audit(page, `the complex working, ${colorScheme}`);
    },
    { viewport: { width: 390, height: 844 }, colorScheme },
  );
}

// A note opens with its one sentence, the exact root beside the printed
// one; the explanation waits behind «Γιατί;», a click away.
await check("a note is one sentence, its explanation a click away", async (page) => {
  await page.goto(linkTo(["2", "3", "-7"]));
  await ended(page);
  await shown(page);
  const note = page.locator("#working .working-note").first();
  assert.equal(
    await note.locator("> p").textContent(),
    "Η ακριβής ρίζα είναι x₂ ≈ 1,2655644370746375· το πρόγραμμα τυπώνει 1.2655644370746373.",
  );
  const why = note.locator("details");
  assert.equal(await why.evaluate((details) => details.open), false);
  assert.ok(await why.locator("p").isHidden(), "the explanation is closed at first");
  await why.getByText("Γιατί;").click();
  assert.match(
    await why.locator("p").textContent(),
    /^Το x2 που τυπώνει το πρόγραμμα, 1\.2655644370746373,/,
  );
  assert.ok(await why.locator("p").isVisible(), "and opens with a click");
  // The roots' expressions by S and P: a question closed until it is opened.
  const question = page.locator("#working details", { hasText: "Παραστάσεις των ριζών" });
  assert.ok(await question.locator("math").first().isHidden(), "closed at first");
  await question.getByText("Παραστάσεις των ριζών").click();
  assert.ok(await question.locator("math").first().isVisible(), "open at a click");
  // On a wide screen the sign table reads across, as the book prints it.
  const across = await page
    .locator("#working .sign-table")
    .evaluate((table) => [table.className, [...table.rows].map((tr) => tr.cells.length)]);
  assert.deepEqual(across, ["sign-table", [8, 8]]);
});

// On a 320 px phone every formula of an ordinary exercise fits its box, as
// a teacher writes a chain that does not fit on one line: one relation a
// line, aligned, holding the same formula; the sign table on its side.
await check(
  "at 320 px the exercises' working fits, chains down the board",
  async (page) => {
    await page.goto(pathToFileURL(join(fromDisk, "index.html")).href);
    let stacked = 0;
    let onItsSide = 0;
    for (const exercise of exercises) {
      await page.getByRole("textbox", { name: "Εξίσωση" }).fill(exercise);
      await page.getByRole("textbox", { name: "Εξίσωση" }).press("Enter");
      await ended(page);
      await shown(page);
      const boxes = await page.locator("#working .formula").evaluateAll((all) =>
        all.map((box) => {
          const table = box.querySelector("mtable");
          const said = table?.getAttribute("intent") ?? null;
          // What each cell holds, where it holds anything: the cells of a
          // column are as wide as the column whatever their content.
          const lines = [...(table?.children ?? [])].map((tr) =>
            [...tr.children].map((td) => td.firstElementChild?.getBoundingClientRect() ?? null),
          );
          return {
            over: box.scrollWidth - box.clientWidth,
            said,
            linear: box.querySelector("math")?.getAttribute("data-linear") ?? "",
            // The stacked chain's text, read line after line, without blanks.
            read: table?.textContent?.replace(/\s/g, "") ?? null,
            // Each line's relation, its left and right edges.
            relations: lines.flatMap((cells) =>
              cells[1] ? [[cells[1].left, cells[1].right]] : [],
            ),
            lefts: lines.flatMap((cells) => (cells[2] ? [cells[2].left] : [])),
          };
        }),
      );
      for (const box of boxes) {
        assert.ok(box.over <= 1, `${exercise}: «${box.linear}» runs ${box.over} px past its box`);
        if (box.read === null) continue;
        stacked += 1;
        // A reader hears lines of relations, not a table.
        assert.equal(box.said, ":system-of-equations", `${exercise}: ${box.linear}`);
        // The same formula: its linear text with the reading's blanks,
        // parentheses, slashes, radical signs and powers' marks aside,
        // which MathML draws rather than writes.
        const plain = (/** @type {string} */ text) =>
          text.replace(/[\s()/√^]/g, "").replace(/²/g, "2");
        assert.equal(plain(box.read), plain(box.linear), `${exercise}: ${box.linear}`);
        const centres = box.relations.map(([left, right]) => Math.round((left + right) / 2));
        assert.ok(
          centres.every((c) => Math.abs(c - centres[0]) <= 1),
          `${exercise}: relations aligned: ${centres}`,
        );
        assert.ok(
          box.lefts.every((x) => Math.abs(x - box.lefts[0]) <= 1),
          `${exercise}: right sides aligned`,
        );
      }
      const table = await page.locator("#working .sign-table").evaluate((t) => t.className);
      if (table === "sign-table down") onItsSide += 1;
      // Laid out when shown as it is measured afresh at the same width: a
      // width one pixel more and back again.
      const layout = () =>
        page
          .locator("#working .formula")
          .evaluateAll((all) =>
            all
              .map((box) =>
                box.querySelector("mtable, table.down")
                  ? "d"
                  : box.classList.contains("tight")
                    ? "t"
                    : "1",
              )
              .join(""),
          );
      const shownFirst = await layout();
      const settled = () =>
        page.evaluate(
          () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))),
        );
      await page.setViewportSize({ width: 321, height: 700 });
      await settled();
      await page.setViewportSize({ width: 320, height: 700 });
      await settled();
      assert.equal(shownFirst, await layout(), `${exercise}: laid out when shown as afresh`);
    }
    assert.ok(
      stacked > 20 && onItsSide > 10,
      `${stacked} chains down the board, ${onItsSide} sign tables on their side`,
    );
  },
  { viewport: { width: 320, height: 700 } },
);

// On a wide screen the working stands beside the console and the picture,
// from the top; on a phone it follows the picture.
for (const [width, beside] of [
  [1280, true],
  [390, false],
]) {
  await check(
    `the working ${beside ? "beside" : "under"} the picture, ${width} px wide`,
    async (page) => {
      await page.goto(linkTo(["2", "3", "-7"]));
      await ended(page);
      await shown(page);
      const [plot, working, console] = await Promise.all(
        ["#plot", "#working", "#console"].map((selector) => page.locator(selector).boundingBox()),
      );
      assert.ok(plot && working && console);
      assert.equal(working.x >= plot.x + plot.width, beside, "the working right of the picture");
      assert.equal(working.y < console.y + console.height, beside, "from the top of the page");
      assert.ok(working.x + working.width <= width, "inside the page");
    },
    { viewport: { width, height: 900 } },
  );
}

// The intervals' meaning in the MathML itself, for a screen reader: each
// interval's mrow has its intent, its two ends their args.
await check("the intervals say what they mean in the MathML", async (page) => {
  await page.goto(linkTo(["1", "-3", "2"]));
  await ended(page);
  await shown(page);
  const intervals = await page
    .locator('#working mrow[intent$="interval($from,$to)"]')
    .evaluateAll((rows) =>
      rows.map((row) => [
        row.getAttribute("intent"),
        [...row.children]
          .filter((part) => part.hasAttribute("arg"))
          .map((part) => part.textContent),
      ]),
    );
  assert.deepEqual(intervals, [
    ["open-interval($from,$to)", ["−∞", "1"]],
    ["open-interval($from,$to)", ["2", "+∞"]],
    ["open-closed-interval($from,$to)", ["−∞", "1"]],
    ["closed-open-interval($from,$to)", ["2", "+∞"]],
    ["open-interval($from,$to)", ["1", "2"]],
    ["closed-interval($from,$to)", ["1", "2"]],
  ]);
  // The ± pair of roots: x₁,₂ said as the two roots, each ± as the two
  // terms it stands between.
  const pair = await page
    .locator("#working li", { hasText: "Οι ρίζες:" })
    .locator("mrow[intent]")
    .evaluateAll((rows) =>
      rows
        .filter((row) => !row.getAttribute("intent")?.endsWith("interval($from,$to)"))
        .map((row) => [
          row.getAttribute("intent"),
          [...row.children]
            .filter((part) => part.hasAttribute("arg"))
            .map((part) => `${part.querySelector("msqrt") ? "√" : ""}${part.textContent}`),
        ]),
    );
  assert.deepEqual(pair, [
    ["_x-1-και-x-2", []],
    ["plus-or-minus($left,$right)", ["−β", "√Δ"]],
    ["plus-or-minus($left,$right)", ["−(−3)", "1"]],
    ["plus-or-minus($left,$right)", ["3", "1"]],
  ]);
});

// x(x − 3) = 0 as the book writes it: parentheses a line high, not stretched
// around the rest of the chain.
await check("the common factor's parentheses keep their height", async (page) => {
  await page.goto(linkTo(["1", "-3", "0"]));
  await ended(page);
  await shown(page);
  const step = page.locator("#working li", { hasText: "κοινό παράγοντα" });
  const stretchy = await step
    .locator("mo")
    .evaluateAll((mos) =>
      mos.filter((mo) => mo.textContent === "(").map((mo) => mo.getAttribute("stretchy")),
    );
  assert.deepEqual(stretchy, ["false"]);
});

await check("on paper: the picture and the working, whole, with no console", async (page) => {
  await page.goto(linkTo(["1", "1e8", "1"]));
  await ended(page);
  await shown(page);
  await page.emulateMedia({ media: "print" });
  const printed = await page.evaluate(() => {
    const visible = (selector) => {
      const node = document.querySelector(selector);
      return node !== null && node.getBoundingClientRect().height > 0;
    };
    return {
      run: visible("#screen"),
      picture: visible("#plot svg"),
      working: visible("#working math"),
      buttons: visible("#actions"),
      clipped: [...document.querySelectorAll("#working .formula")].some(
        (box) => getComputedStyle(box).overflowX !== "visible",
      ),
    };
  });
  // No transcript of the console and no controls: the working tells it.
  assert.deepEqual(printed, {
    run: false,
    picture: true,
    working: true,
    buttons: false,
    clipped: false,
  });
  const pdf = await page.pdf({ format: "A4" });
  assert.ok(pdf.length > 10000, "a printed page");
  // An ordinary exercise on one A4 page, counted in the PDF itself; the
  // screen's media again, so that the console's end shows.
  await page.emulateMedia({ media: null });
  for (const lines of [
    ["1", "-3", "2"],
    ["2", "3", "-7"],
    ["1", "2", "5"],
    ["1", "0", "-4"],
  ]) {
    // A new page, not a hash change the old one reloads on; printed with
    // the print stylesheet, as a PDF always is unless told otherwise.
    await page.goto("about:blank");
    await page.goto(linkTo(lines));
    await ended(page);
    await shown(page);
    const sheets = (await page.pdf({ format: "A4" }))
      .toString("latin1")
      .match(/\/Type\s*\/Page(?![a-zA-Z])/g);
    assert.equal(sheets?.length, 1, `${lines}: one A4 page`);
  }
});

await finish();
