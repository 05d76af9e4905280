// A link's hash read and written, under node: what each hash asks for, the
// bound on both sides, and each written hash read back to the same run.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  equationOfHash,
  hashOfEquation,
  hashOfRun,
  linkLimit,
  linkedRun,
} from "../../src/link/link.mjs";

test("what a hash asks for", () => {
  for (const [hash, asked] of [
    ["", { kind: "none" }],
    ["#", { kind: "none" }],
    ["#a=1&b=-3&c=2", { kind: "lines", lines: ["1", "-3", "2"] }],
    ["#a=1&b=-3", { kind: "lines", lines: ["1", "-3"] }],
    // A missing b ends the lines: c alone answers no prompt.
    ["#a=1&c=2", { kind: "lines", lines: ["1"] }],
    ["#b=1", { kind: "lines", lines: [] }],
    // URLSearchParams' own: + is a blank, and line ends split a value.
    ["#a=%D9%A1&b=+-3&c=2%0D%0A5", { kind: "lines", lines: ["١", " -3", "2", "5"] }],
    ["#eq=2x^2-3x+1/2=0", { kind: "equation", text: "2x^2-3x+1/2=0" }],
    ["#eq=x%C2%B2%E2%88%925x%3D0", { kind: "equation", text: "x²−5x=0" }],
    ["#a=9&eq=x^2=1", { kind: "equation", text: "x^2=1" }],
    ["#eq=", { kind: "equation", text: "" }],
    // A lone surrogate and a cut escape are no text at all.
    ["#eq=x%ED%A0%80%3D0", { kind: "broken" }],
    ["#eq=x%3", { kind: "broken" }],
  ]) {
    assert.deepEqual(linkedRun(hash), asked, hash);
  }
});

test("a hash of the bound's length is taken, one longer is not", () => {
  const at = (/** @type {number} */ length) => `#a=${"1".repeat(length - 11)}&b=1&c=1`;
  assert.equal(at(linkLimit).length, linkLimit);
  assert.equal(linkedRun(at(linkLimit)).kind, "lines");
  assert.deepEqual(linkedRun(at(linkLimit + 1)), { kind: "too long" });
});

test("a run's hash: its equation's line, or its three lines, read back to the same run", () => {
  for (const [lines, equation, hash] of [
    [["1", "-3", "2"], null, "#a=1&b=-3&c=2"],
    [["١", "\u00a0-٣ ", "２&c=9"], null, "#a=%D9%A1&b=%C2%A0-%D9%A3+&c=%EF%BC%92%26c%3D9"],
    [["2", "-3", "0.5"], "2x^2-3x+1/2=0", "#eq=2x^2-3x+1/2=0"],
    [["1", "-5", "0"], "x² − 5x = 0", "#eq=x%C2%B2%20%E2%88%92%205x%20=%200"],
  ]) {
    assert.equal(hashOfRun(lines, equation), hash);
    const read = linkedRun(hash);
    assert.deepEqual(
      read,
      equation === null ? { kind: "lines", lines } : { kind: "equation", text: equation },
    );
  }
  assert.equal(equationOfHash(hashOfEquation("a&b#c d")), "a&b#c d");
  // A parameter's value beside its equation, a fraction or a decimal.
  for (const at of ["3/2", "-0.5"]) {
    const hash = /** @type {string} */ (hashOfRun(["1", "-3", "2"], "x^2-λx+2=0", at));
    assert.deepEqual(linkedRun(hash), { kind: "equation", text: "x^2-λx+2=0", at });
  }
});

test("a run without three lines, or past the bound, has no hash", () => {
  assert.equal(hashOfRun(["1", "-3"], null), null);
  const fits = "1".repeat(linkLimit - 11);
  assert.equal(hashOfRun([fits, "1", "1"], null)?.length, linkLimit);
  assert.equal(hashOfRun([`${fits}1`, "1", "1"], null), null);
  assert.equal(hashOfRun(["1", "1", "1"], "x".repeat(linkLimit)), null);
});
