// Makes the page as one file: the page's modules (console.mjs and what it
// imports) inlined into index.html as one script, and the WebAssembly
// module inside it in base64. It opens from a server or from the disk,
// offline, where browsers fetch nothing.
// The script is a classic one, in a strict function of its own (the scope
// a module has): it runs as the parser reaches it, so that the program
// writes its first prompt before the first frame, where a module script
// would wait for the parse to end and a frame to pass.
//   node web/make-page.mjs quadratic.wasm OUT.html
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const [wasm, out] = process.argv.slice(2);
if (!wasm || !out) {
  console.error("usage: node web/make-page.mjs quadratic.wasm OUT.html");
  process.exit(64);
}
const here = fileURLToPath(new URL(".", import.meta.url)); // node 18 has no import.meta.dirname
const importLine = /^import \{[^}]*\} from "\.\/([\w-]+\.mjs)";$/;

// The modules in an order where each comes after those it imports, each
// without its import lines and with its exports as plain declarations. A
// name declared twice stops the page at once, so the page's test finds it.
function inline(file, done = new Set()) {
  if (done.has(file)) return "";
  done.add(file);
  let before = "";
  const body = [];
  for (const line of readFileSync(join(here, file), "utf8").split("\n")) {
    const imported = importLine.exec(line);
    if (imported) {
      before += inline(imported[1], done);
    } else if (/^import\b/.test(line)) {
      throw new Error(`${file}: an import that is not on one line from a sibling: ${line}`);
    } else {
      body.push(line.replace(/^export (?=async |function |class |const |let )/, ""));
    }
  }
  const text = body.join("\n");
  if (/^export\b/m.test(text)) throw new Error(`${file}: an export this maker cannot inline`);
  return `${before}// ${file}\n${text}`;
}

const script = inline("console.mjs");
if (/<\/script/i.test(script)) throw new Error("a module's text closes the script element");
const page = readFileSync(join(here, "index.html"), "utf8");
const tag = /<script\s+type="module"\s+src="console\.mjs"[^>]*>\s*<\/script>/;
if (!tag.test(page)) throw new Error("index.html has no module script console.mjs");
const base64 = readFileSync(wasm).toString("base64");
const inside = `<script type="application/wasm" id="module">${base64}</script>\n`;
writeFileSync(
  out,
  page.replace(tag, () => `${inside}<script>\n(() => {\n"use strict";\n${script}})();\n</script>`),
);
