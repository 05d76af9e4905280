// @ts-check
// A fixture of blocks, each «## » and its heading, then the text expected
// for it, after an opening paragraph that says what the file holds. With
// UPDATE_FIXTURES=1 the file is written anew from what the code gives, its
// opening paragraph kept, for a reviewer to read as a diff; otherwise each
// block is compared.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";

/**
 * The fixture's blocks, as heading and the lines below it.
 * @param {URL} url
 * @returns {{ heading: string, expected: string }[]}
 */
export function fixtureBlocks(url) {
  return readFileSync(url, "utf8")
    .split(/^## /m)
    .slice(1)
    .map((block) => {
      const [heading, ...expected] = block.trimEnd().split("\n");
      return { heading, expected: expected.join("\n") };
    });
}

/**
 * Holds each block to `actual` of its heading, or writes the fixture anew.
 * @param {URL} url
 * @param {(heading: string) => string} actual
 */
export function matchFixture(url, actual) {
  const blocks = fixtureBlocks(url);
  if (process.env.UPDATE_FIXTURES === "1") {
    const opening = readFileSync(url, "utf8").split(/^## /m)[0];
    const written = blocks.map(({ heading }) => `## ${heading}\n${actual(heading)}\n`);
    writeFileSync(url, opening + written.join("\n"));
    return blocks.length;
  }
  for (const { heading, expected } of blocks) assert.equal(actual(heading), expected, heading);
  return blocks.length;
}
