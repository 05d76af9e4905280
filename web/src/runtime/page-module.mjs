// @ts-check
// The program's module as the page holds it. It is inside the page
// (web/tools/make-page.mjs puts it there), so the page is one file that
// opens from a server or from the disk, offline, and fetches nothing that
// a server could refuse or mislabel. It is held deflated (a page's gzip
// shrinks its base64 less than a quarter), inflated by the browser's own
// DecompressionStream, and compiled.

// What stops the page before the program runs, told in Greek with what to do.
export class StartFailure extends Error {}

const modernBrowser =
  "Ανοίξτε τη σελίδα σε έναν σύγχρονο φυλλομετρητή (Firefox, Chrome, Edge, Safari).";

/** @param {Document} document @returns {Promise<WebAssembly.Module>} */
export async function loadModule(document) {
  if (typeof WebAssembly !== "object") {
    throw new StartFailure(
      `Αυτός ο φυλλομετρητής δεν εκτελεί WebAssembly, που χρειάζεται η σελίδα. ${modernBrowser}`,
    );
  }
  const inside = document.getElementById("module");
  if (inside === null) {
    // The template, served: its sentence is the module script's.
    const script = /** @type {HTMLElement} */ (document.querySelector("script[data-template]"));
    throw new StartFailure(script.dataset.template ?? "");
  }
  if (typeof DecompressionStream !== "function") {
    throw new StartFailure(
      `Αυτός ο φυλλομετρητής δεν μπορεί να αποσυμπιέσει το πρόγραμμα της σελίδας (δεν έχει DecompressionStream). ${modernBrowser}`,
    );
  }
  // The zlib form, which every DecompressionStream reads (not every one
  // reads raw deflate).
  const deflated = new Blob([fromBase64(inside.textContent ?? "")]);
  const inflated = deflated.stream().pipeThrough(new DecompressionStream("deflate"));
  return WebAssembly.compile(await new Response(inflated).arrayBuffer());
}

/** @param {string} text @returns {Uint8Array<ArrayBuffer>} */
function fromBase64(text) {
  const withBase64 = /** @type {any} */ (Uint8Array);
  if (typeof withBase64.fromBase64 === "function") return withBase64.fromBase64(text.trim());
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
