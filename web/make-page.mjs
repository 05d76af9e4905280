// @ts-check
// Makes the page as one file: the page's modules (console.mjs and what it
// imports) inlined into index.html as one script, the WebAssembly module
// inside it in base64, and its icon as a data address. It opens from a
// server or from the disk, offline, where browsers fetch nothing. The
// program's first screen, up to its first prompt, is written into the page
// as the program writes it, so that it shows before the rest of the page
// has arrived. Beside the page go the files that let it be installed and
// work offline when it is served: the manifest, the service worker and the
// icon.
// The script is a classic one, in a strict function of its own (the scope
// a module has), kept as text in the page and run after the first frame:
// the program's first screen is in the page already.
//   node web/make-page.mjs quadratic.wasm OUT.html
import { copyFileSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { runProgram } from "./asyncify.mjs";
import { errno, fileType, wasiImports } from "./wasi.mjs";

const [wasm, out] = process.argv.slice(2);
if (!wasm || !out) {
  console.error("usage: node web/make-page.mjs quadratic.wasm OUT.html");
  process.exit(64);
}
const here = fileURLToPath(new URL(".", import.meta.url)); // node 18 has no import.meta.dirname
const importLine = /^import \{[^}]*\} from "\.\/([\w-]+\.mjs)";$/;

// The modules in an order where each comes after those it imports, each
// without its import lines and with its exports as plain declarations. They
// share one scope, so a name that two of them declare at their top level
// stops the making of the page.
const declared = new Map();
function inline(file, done = new Set()) {
  if (done.has(file)) return "";
  done.add(file);
  let before = "";
  const body = [];
  // An import that Prettier wraps over lines is read as one line.
  const source = readFileSync(join(here, file), "utf8").replace(
    /^import \{([^}]*)\} from/gm,
    (_, names) => `import {${names.replace(/\s+/g, " ")}} from`,
  );
  for (const line of source.split("\n")) {
    const imported = importLine.exec(line);
    if (imported) {
      before += inline(imported[1], done);
    } else if (/^import\b/.test(line)) {
      throw new Error(`${file}: an import that is not on one line from a sibling: ${line}`);
    } else {
      body.push(line.replace(/^export (?=async |function |class |const |let )/, ""));
    }
  }
  for (const line of body) {
    const name = /^(?:async function\*? |function\*? |class |const |let |var )(\w+)/.exec(
      line,
    )?.[1];
    if (name === undefined) continue;
    if (declared.has(name)) {
      throw new Error(`${file}: ${name} is declared in ${declared.get(name)} too`);
    }
    declared.set(name, file);
  }
  const text = body.join("\n");
  if (/^export\b/m.test(text)) throw new Error(`${file}: an export this maker cannot inline`);
  return `${before}// ${file}\n${text}`;
}

// What the program writes before its first read: it is stopped there.
async function firstScreen(module) {
  const stop = new Error("the first read");
  const decoder = new TextDecoder();
  let text = "";
  const streams = {
    read() {
      throw stop;
    },
    write(fd, bytes) {
      if (fd !== 1) throw new Error(`the program wrote to ${fd} before its first read`);
      text += decoder.decode(bytes, { stream: true });
      return errno.success;
    },
    kind: (fd) => (fd <= 2 ? { type: fileType.characterDevice, seekable: false } : errno.badf),
  };
  try {
    await runProgram(module, (host) => wasiImports(streams, host));
  } catch (error) {
    if (error === stop) return text;
    throw error;
  }
  throw new Error("the program ended without reading");
}

const escapeHtml = (text) =>
  text.replace(/[&<>]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;" })[c]);

const script = inline("console.mjs");
if (/<\/script/i.test(script)) throw new Error("a module's text closes the script element");
let page = readFileSync(join(here, "index.html"), "utf8");
const tag = /<script\s+type="module"\s+src="console\.mjs"[^>]*>\s*<\/script>/;
if (!tag.test(page)) throw new Error("index.html has no module script console.mjs");
const bytes = readFileSync(wasm);
const base64 = bytes.toString("base64");
const screen = '<span id="screen" role="log" aria-live="polite"></span>';
if (!page.includes(screen)) throw new Error("index.html has no empty screen");
const shown = await firstScreen(new WebAssembly.Module(bytes));
page = page.replace(screen, () => screen.replace("></", `>${escapeHtml(shown)}</`));
const icon = '<link rel="icon" href="icon.svg" type="image/svg+xml" />';
if (!page.includes(icon)) throw new Error("index.html has no icon link");
const iconData = readFileSync(join(here, "icon.svg"), "utf8")
  .replace(/\s*\n\s*/g, " ")
  .trim();
page = page.replace(
  icon,
  () =>
    `<link rel="icon" href="data:image/svg+xml,${encodeURIComponent(iconData)}" type="image/svg+xml" />`,
);
const inside = `<script type="application/wasm" id="module">${base64}</script>\n`;
for (const file of ["manifest.webmanifest", "service-worker.js", "icon.svg"]) {
  copyFileSync(join(here, file), join(dirname(out), file));
}
// The console's code is kept as text and run once the first screen has been
// shown, so that compiling it does not hold back the first frame; at once in
// a hidden tab, where no frame comes.
const code = `<script type="text/plain" id="console-code">\n(() => {\n"use strict";\n${script}})();\n</script>\n`;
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
  page.replace(tag, () => `${inside}${code}${loader}`),
);
