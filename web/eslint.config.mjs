// Lint for the page's JavaScript: ESLint's recommended rules. The page's
// modules run in a browser, its service worker in a worker; the rest under
// node, the tests' callbacks for page.evaluate in the browser too.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  { files: ["**/*.mjs"], languageOptions: { globals: globals.node } },
  {
    files: ["console.mjs", "asyncify.mjs", "wasi.mjs", "page.test.mjs", "page-tests/*.mjs"],
    languageOptions: { globals: globals.browser },
  },
  { files: ["service-worker.js"], languageOptions: { globals: globals.serviceworker } },
  { ignores: ["node_modules/"] },
];
