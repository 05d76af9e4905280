// The page's visual system is written once, at the top of its stylesheet:
// the colours of each scheme, the type scale and the spacing are custom
// properties of :root, and the rules use them, not numbers of their own;
// every property used is defined, and every one defined is used.
//   node --test web/test/unit/style.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

const css = readFileSync(new URL("../../src/page.css", import.meta.url), "utf8").replace(
  /\/\*[\s\S]*?\*\//g,
  "",
);
// The :root blocks, the light scheme's and the dark one's, and the rest.
const roots = [...css.matchAll(/:root\s*\{([^}]*)\}/g)].map((match) => match[1]);
const rules = css.replace(/:root\s*\{[^}]*\}/g, "");

test("colours and type sizes are written only in :root", () => {
  assert.equal(roots.length, 2, "a :root for each scheme");
  assert.deepEqual(rules.match(/#[0-9a-f]{3,8}\b|rgba?\(/gi) ?? [], [], "a colour of its own");
  const sizes = [...rules.matchAll(/font-size:\s*([^;]+);/g)].map((match) => match[1]);
  assert.ok(sizes.length > 5, `${sizes.length} sizes`);
  assert.deepEqual(
    sizes.filter((size) => !/^var\(--text-[a-z-]+\)$/.test(size)),
    [],
    "a type size outside the scale",
  );
  const spacing = [...rules.matchAll(/(?:margin|padding|gap)[a-z-]*:\s*([^;]+);/g)].flatMap(
    (match) => match[1].split(/\s+/),
  );
  assert.deepEqual(
    spacing.filter((value) => /^(0\.25|0\.5|0\.75|1|1\.5)rem$/.test(value)),
    [],
    "a step of the spacing scale written as a number",
  );
});

test("every custom property used is defined in :root, and every one defined is used", () => {
  const defined = new Set(
    roots.flatMap((block) => [...block.matchAll(/(--[a-z0-9-]+):/g)].map((m) => m[1])),
  );
  const used = new Set([...css.matchAll(/var\((--[a-z0-9-]+)\)/g)].map((m) => m[1]));
  assert.deepEqual(
    [...used].filter((name) => !defined.has(name)),
    [],
    "used, not defined",
  );
  assert.deepEqual(
    [...defined].filter((name) => !used.has(name)),
    [],
    "defined, not used",
  );
});
