// The web page in a real browser: Debian's chromium, headless, driven by
// playwright-core, typing and pasting as a person does, one feature to a
// file in page-tests/. The expected bytes come from the table's rows
// (print_runs) and from the Linux build itself.
//   npm test                       (from web/, after the test and wasm builds)
//   node web/page.test.mjs [--wasm build/wasm] [--native build/test] [--unpacked DIR] [--only TEXT]
// --unpacked: the page's zip, unpacked, for the pages opened from the disk
// (by default build/wasm/web). --only TEXT: the checks whose names hold it. Screenshots land in build/wasm/screenshots/.
import { finish } from "./page-tests/harness.mjs";

await import("./page-tests/console.mjs");
await import("./page-tests/plot.mjs");
await import("./page-tests/link.mjs");
await import("./page-tests/app.mjs");
await import("./page-tests/working.mjs");
await finish();
