// @ts-check
// What the page's test and benchmark share: a static server for a folder of
// the page's files, Debian's chromium, headless, through playwright-core,
// and a paste into the console.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { chromium } from "playwright-core";

/** @type {Record<string, string>} */
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// Serves the files of `folder`, and `extra` pages by path (a text, or a
// function that answers the request), on a free port of the loopback; its
// address.
/**
 * @typedef {(request: import("node:http").IncomingMessage,
 *   response: import("node:http").ServerResponse) => void} Handler
 * @param {string} folder @param {Record<string, string | Buffer | Handler>} [extra]
 */
export async function serve(folder, extra = {}) {
  const server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://localhost").pathname;
    const answer = extra[path];
    if (typeof answer === "function") {
      answer(request, response);
      return;
    }
    try {
      const body =
        answer ?? readFileSync(join(folder, path === "/" ? "index.html" : path.slice(1)));
      response.writeHead(200, { "content-type": types[extname(path)] ?? types[".html"] });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(undefined)));
  const { port } = /** @type {import("node:net").AddressInfo} */ (server.address());
  // Closed, it answers nothing more, on open connections either.
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${port}/`, close };
}

// Without the background services, which this machine's closed network
// refuses, many times a second.
const flags = {
  executablePath: "/usr/bin/chromium",
  args: [
    "--no-sandbox",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ],
};

export function launchChromium() {
  return chromium.launch(flags);
}

// A browser with a profile in `folder`, as a person's is: unlike a fresh
// context, it may install web apps.
/** @param {string} folder */
export function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, flags);
}

// A paste event with the text into the console's input, as a page sees one.
/** @param {import("playwright-core").Page} page @param {string} text */
export async function paste(page, text) {
  await page.locator("#typed").evaluate((input, pasted) => {
    input.focus();
    const data = new DataTransfer();
    data.setData("text/plain", pasted);
    input.dispatchEvent(
      new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }),
    );
  }, text);
}
