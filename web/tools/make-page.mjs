// @ts-check
// Makes the page as one file: the page's modules, bundled by esbuild into
// two scripts in which each module keeps its own scope (src/app/main.mjs,
// the page's root, with the console and its runtime; src/app/features.mjs,
// the later one, with the picture, the working and the equation's line);
// its stylesheet, inlined; the WebAssembly module inside it in its two
// parts (split-module.mjs), each deflated, in base64; and its icon as a
// data address. It opens from a server or from
// the disk, offline, where browsers fetch nothing. The program's first
// screen, up to its first prompt, is written into the page as the program
// writes it, so that it shows before the rest of the page has arrived.
// Beside the page go the files that let it be installed and work offline
// when it is served: the manifest, the service worker and the icon.
// The scripts are classic ones, kept as text in the page: the console's
// run after the first frame (the program's first screen is in the page
// already), the later one after it, once the page is idle. The module's
// two parts come between them, so that the console's code can run while
// they arrive.
// With --depfile, every file the page was made from, for the build to
// remake it when one changes.
//   node web/tools/make-page.mjs FIRST.wasm REST.wasm OUT.html [--depfile FILE]
import { copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { build } from "esbuild";
import { zlibSync } from "fflate";

import { spanishLine } from "../src/console/console.mjs";
import { untilFirstRead } from "./first-read.mjs";

const {
  positionals: [firstWasm, restWasm, out],
  values: { depfile },
} = parseArgs({ allowPositionals: true, options: { depfile: { type: "string" } } });
if (!firstWasm || !restWasm || !out) {
  console.error(
    "usage: node web/tools/make-page.mjs FIRST.wasm REST.wasm OUT.html [--depfile FILE]",
  );
  process.exit(64);
}
// node 18 has no import.meta.dirname
const source = fileURLToPath(new URL("../src/", import.meta.url));
const read = new Set(
  ["", "./first-read.mjs"].map((file) => fileURLToPath(new URL(file, import.meta.url))),
);
const readSource = (/** @type {string} */ file) => {
  read.add(join(source, file));
  return readFileSync(join(source, file), "utf8");
};

// A root and the page's modules it imports as one script, each in its own
// scope: strict, as modules are, minified (what the page must receive and
// parse before its first frame), and the same bytes from every build.
async function bundle(/** @type {string} */ root) {
  const result = await build({
    entryPoints: [join(source, root)],
    absWorkingDir: source,
    bundle: true,
    format: "iife",
    banner: { js: '"use strict";' },
    charset: "utf8",
    target: "es2020",
    write: false,
    metafile: true,
    minify: true,
    logLevel: "warning",
  });
  for (const input of Object.keys(result.metafile.inputs)) read.add(resolve(source, input));
  return result.outputFiles[0].text;
}

/** @type {Record<string, string>} */
const entities = { "&": "&amp;", "<": "&lt;", ">": "&gt;" };
const escapeHtml = (/** @type {string} */ text) => text.replace(/[&<>]/g, (c) => entities[c]);

const script = await bundle("app/main.mjs");
const later = await bundle("app/features.mjs");
if (/<\/script/i.test(script + later)) throw new Error("a module's text closes the script element");
let page = readSource("index.html");
const tag = /<script\s+type="module"\s+src="app\/main\.mjs"[^>]*>\s*<\/script>/;
if (!tag.test(page)) throw new Error("index.html has no module script app/main.mjs");
const first = readFileSync(firstWasm);
// Deflated, as the page inflates it (runtime/page-module.mjs), by a deflater
// written in JavaScript and pinned, so that every builder's node, whatever
// zlib it carries, writes the same bytes.
const inBase64 = (/** @type {Uint8Array} */ bytes) =>
  Buffer.from(zlibSync(bytes, { level: 9 })).toString("base64");
const screen = '<span id="screen" role="log" aria-live="polite"></span>';
if (!page.includes(screen)) throw new Error("index.html has no empty screen");
// What the program writes before its first read, which needs its first part only.
const { text: shown } = await untilFirstRead(new WebAssembly.Module(first));
// Its Spanish line marked as Spanish, as the console marks it (console/console.mjs).
const [before, spanish, after] = spanishLine(shown) ?? [shown, "", ""];
const marked = spanish
  ? `${escapeHtml(before)}<span lang="es">${escapeHtml(spanish)}</span>${escapeHtml(after)}`
  : escapeHtml(shown);
page = page.replace(screen, () => screen.replace("></", `>${marked}</`));
// The stylesheet inside the page, as the module is.
const stylesheet = '<link rel="stylesheet" href="page.css" />';
if (!page.includes(stylesheet)) throw new Error("index.html has no stylesheet link page.css");
const style = readSource("page.css");
if (/<\/style/i.test(style)) throw new Error("page.css closes the style element");
page = page.replace(stylesheet, () => `<style>\n${style}</style>`);
const icon = '<link rel="icon" href="icon.svg" type="image/svg+xml" />';
if (!page.includes(icon)) throw new Error("index.html has no icon link");
const iconData = readSource("icon.svg")
  .replace(/\s*\n\s*/g, " ")
  .trim();
page = page.replace(
  icon,
  () =>
    `<link rel="icon" href="data:image/svg+xml,${encodeURIComponent(iconData)}" type="image/svg+xml" />`,
);
// Each part names the element after it, whose arrival tells the page that
// the part is whole (runtime/page-module.mjs).
const inside = `<script type="application/wasm" id="module" data-followed-by="module-rest">${inBase64(first)}</script>\n`;
const rest = `<script type="application/wasm" id="module-rest" data-followed-by="later-code">${inBase64(readFileSync(restWasm))}</script>`;
for (const file of ["manifest.webmanifest", "service-worker.js", "icon.svg"]) {
  read.add(join(source, file));
  copyFileSync(join(source, file), join(dirname(out), file));
}
// The console's code is kept as text and run once the first screen has been
// shown, so that compiling it does not hold back the first frame; at once in
// a hidden tab, where no frame comes.
const code = `<script type="text/plain" id="console-code">\n${script}</script>\n`;
// The later script after them: the console runs without waiting for it to
// arrive (app/main.mjs runs it once the page is idle).
const laterCode = `\n<script type="text/plain" id="later-code">\n${later}</script>`;
const loader =
  "<script>\n(() => {\n" +
  "  const run = () => {\n" +
  '    const code = document.createElement("script");\n' +
  '    code.textContent = document.getElementById("console-code").textContent;\n' +
  "    document.body.append(code);\n" +
  "  };\n" +
  '  if (document.visibilityState === "visible") requestAnimationFrame(() => setTimeout(run));\n' +
  "  else run();\n" +
  "})();\n</script>";
writeFileSync(
  out,
  page.replace(tag, () => `${code}${loader}\n${inside}${rest}${laterCode}`),
);
if (depfile) {
  const escape = (/** @type {string} */ path) => path.replace(/([ #$\\])/g, "\\$1");
  writeFileSync(
    depfile,
    `${escape(resolve(out))}: ${[...read].sort().map(escape).join(" \\\n  ")}\n`,
  );
}
