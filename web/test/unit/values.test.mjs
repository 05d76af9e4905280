// The page's contract with the module: the page's list of cases is the
// program's, name for name and in its order.
//   node --test web/test/unit/values.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleExports } from "../support/module.mjs";
import { Case, caseNamesOf, realOf, solutionOf } from "../../src/values/values.mjs";
import { samples } from "../../src/app/warm.mjs";

const exports = await moduleExports();

test("the page names the cases as the program does", () => {
  assert.deepEqual(Object.values(Case), caseNamesOf(exports));
});

test("each equation's case is one of them", () => {
  const equations = [
    [["0", "0", "0"], Case.indeterminate],
    [["0", "0", "7"], Case.impossible],
    [["0", "2", "4"], Case.linear],
    [["nan", "1", "1"], Case.discriminant],
    [["1", "2", "1"], Case.double],
    [["1", "-3", "2"], Case.two],
    [["1", "2", "5"], Case.complex],
  ];
  for (const [lines, kind] of equations)
    assert.equal(solutionOf(exports, lines)?.kind, kind, lines.join(", "));
});

test("the solution as the page reads it from the program, field by field", () => {
  const root = (/** @type {string} */ name, /** @type {string} */ text, re = NaN, im = NaN) => ({
    name,
    text,
    value: Number.isNaN(re) ? Number(text) : NaN,
    re,
    im,
  });
  const texts = (/** @type {string[]} */ [a, b, c]) => ({ a, b, c });
  for (const [lines, expected] of [
    [
      ["1", "-3", "2"],
      {
        kind: Case.two,
        a: 1,
        b: -3,
        c: 2,
        d: 1,
        dText: "1.0",
        texts: texts(["1", "-3", "2"]),
        roots: [root("x1", "1.0"), root("x2", "2.0")],
        complex: false,
        vertex: { x: 1.5, y: -0.25, xText: "1.5", yText: "-0.25" },
      },
    ],
    [
      ["1", "2", "5"],
      {
        kind: Case.complex,
        a: 1,
        b: 2,
        c: 5,
        d: -16,
        dText: "-16.0",
        texts: texts(["1", "2", "5"]),
        roots: [
          root("x1", "(-1.0000000000000002-2j)", -1.0000000000000002, -2),
          root("x2", "(-0.9999999999999999+2j)", -0.9999999999999999, 2),
        ],
        complex: true,
        vertex: { x: -1, y: 4, xText: "-1.0", yText: "4.0" },
      },
    ],
    // The reader's digits folded, its underscores dropped.
    [
      ["1_0", "٢", "-3"],
      {
        kind: Case.two,
        a: 10,
        b: 2,
        c: -3,
        d: 124,
        dText: "124.0",
        texts: texts(["10", "2", "-3"]),
        roots: [root("x1", "-0.6567764362830022"), root("x2", "0.45677643628300213")],
        complex: false,
        vertex: { x: -0.1, y: -3.1, xText: "-0.1", yText: "-3.1" },
      },
    ],
    [
      ["0", "2", "-3"],
      {
        kind: Case.linear,
        a: 0,
        b: 2,
        c: -3,
        d: NaN,
        dText: "nan",
        texts: texts(["0", "2", "-3"]),
        roots: [root("x", "1.5")],
        complex: false,
        vertex: null,
      },
    ],
    // b² − 4ac is inf − inf: no roots, a vertex without a height.
    [
      ["1e200", "1e200", "1e200"],
      {
        kind: Case.discriminant,
        a: 1e200,
        b: 1e200,
        c: 1e200,
        d: NaN,
        dText: "nan",
        texts: texts(["1e200", "1e200", "1e200"]),
        roots: [],
        complex: false,
        vertex: { x: -0.5, y: NaN, xText: "-0.5", yText: "nan" },
      },
    ],
  ]) {
    assert.deepEqual(
      solutionOf(exports, /** @type {string[]} */ (lines)),
      expected,
      lines.join(", "),
    );
  }
  assert.equal(solutionOf(exports, ["1", "x", "1"]), null, "a line that is no number");
});

test("the equations the page warms its redraw on are as the program gives them", () => {
  for (const sample of samples) {
    const { a, b, c } = sample.texts;
    assert.deepEqual(solutionOf(exports, [a, b, c]), sample, `${a}, ${b}, ${c}`);
  }
});

test("a number in the program's text form, read back exactly", () => {
  for (const [text, value] of [
    ["inf", Infinity],
    ["-inf", -Infinity],
    ["nan", NaN],
    ["-0.0", -0],
    ["1e-07", 1e-7],
    ["1.7976931348623157e+308", Number.MAX_VALUE],
    ["5e-324", Number.MIN_VALUE],
  ]) {
    assert.ok(Object.is(realOf(text), value), text);
  }
});
