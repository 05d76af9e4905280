// Lint for the page's JavaScript: ESLint's recommended rules. What ships
// (src/) runs in a browser, its service worker in a worker, and its
// runtime under node too; the tools and the tests run under node, the
// page checks' callbacks for page.evaluate in the browser too.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  { files: ["**/*.mjs"], languageOptions: { globals: globals.node } },
  {
    files: [
      "src/**/*.mjs",
      "test/page/**/*.mjs",
      "test/support/harness.mjs",
      "test/support/browser.mjs",
    ],
    languageOptions: { globals: globals.browser },
  },
  { files: ["src/**/*.js"], languageOptions: { globals: globals.serviceworker } },
  { ignores: ["node_modules/"] },
];
