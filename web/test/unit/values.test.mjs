// The page's contract with the module: the page's list of cases is the
// program's, name for name and in its order.
//   node --test web/test/unit/values.test.mjs   (after cmake --build --preset wasm)
import assert from "node:assert/strict";
import { test } from "node:test";

import { moduleExports } from "../support/module.mjs";
import { Case, caseNamesOf, solutionOf } from "../../src/values/values.mjs";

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
