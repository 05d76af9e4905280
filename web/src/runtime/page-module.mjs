// @ts-check
// The program's module as the page holds it. It is inside the page
// (web/tools/make-page.mjs puts it there), so the page is one file that
// opens from a server or from the disk, offline, and fetches nothing that
// a server could refuse or mislabel. It is held deflated (a page's gzip
// shrinks its base64 less than a quarter), inflated by the browser's own
// DecompressionStream, and compiled. It is in two parts (asyncify.mjs),
// after the console's code, each taken as soon as the page's parser has
// passed it: on a slow network the console's code runs while they arrive.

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
  const inside = await parsed(document, "module");
  if (inside === null) {
    // The template, served: its sentence is the module script's.
    const template = /** @type {HTMLElement | null} */ (
      document.querySelector("script[data-template]")
    );
    throw new StartFailure(template?.dataset.template ?? cutShort);
  }
  if (typeof DecompressionStream !== "function") {
    throw new StartFailure(
      `Αυτός ο φυλλομετρητής δεν μπορεί να αποσυμπιέσει το πρόγραμμα της σελίδας (δεν έχει DecompressionStream). ${modernBrowser}`,
    );
  }
  return compiled(inside);
}

/** The module's rest. @param {Document} document @returns {Promise<WebAssembly.Module>} */
export async function loadRest(document) {
  const inside = await parsed(document, "module-rest");
  if (inside === null) throw new StartFailure(cutShort);
  return compiled(inside);
}

const cutShort = "Η σελίδα δεν φορτώθηκε ολόκληρη. Φορτώστε την ξανά.";

/**
 * The element of that id once the parser has passed its end: the element
 * its data-followed-by names is in the page (scripts may append elements
 * after it before then). Null where the page has been read without either:
 * it was cut short, or it is the template, which has no module.
 * @param {Document} document @param {string} id @returns {Promise<HTMLElement | null>}
 */
function parsed(document, id) {
  const passed = () => {
    const element = document.getElementById(id);
    const next = element?.dataset.followedBy;
    if (element && next && document.getElementById(next)) return element;
    return document.readyState === "loading" ? undefined : null;
  };
  return new Promise((resolve) => {
    const now = passed();
    if (now !== undefined) return resolve(now);
    const observer = new MutationObserver(check);
    function check() {
      const element = passed();
      if (element === undefined) return;
      observer.disconnect();
      document.removeEventListener("readystatechange", check);
      resolve(element);
    }
    observer.observe(document, { childList: true, subtree: true });
    document.addEventListener("readystatechange", check);
  });
}

/** @param {HTMLElement} inside @returns {Promise<WebAssembly.Module>} */
async function compiled(inside) {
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
