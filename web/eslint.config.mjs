// Lint for the page's JavaScript: ESLint's recommended rules. The page's
// modules run in a browser; the rest under node, the test's callbacks for
// page.evaluate in the browser too.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  { files: ["**/*.mjs"], languageOptions: { globals: globals.node } },
  {
    files: ["console.mjs", "asyncify.mjs", "wasi.mjs", "page.test.mjs"],
    languageOptions: { globals: globals.browser },
  },
  { ignores: ["node_modules/"] },
];
