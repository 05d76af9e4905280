// Holds the release's package-manager manifests to their projects' own
// JSON schemas: Scoop's for scoop/quadratic.json, winget's 1.6.0 schemas
// for each of winget/*.yaml by its ManifestType. The schemas are not part
// of this project; their folder is given, with the files as the projects
// publish them (manifest.TYPE.1.6.0.json, scoop.schema.json).
//   node packaging/tools/check_manifests.mjs SCHEMAS_FOLDER RELEASE_FOLDER
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { Ajv } from "ajv";
import addFormats from "ajv-formats";
import { parse } from "yaml";

const [schemas, release] = process.argv.slice(2);
if (!schemas || !release) {
  console.error("usage: check_manifests.mjs SCHEMAS_FOLDER RELEASE_FOLDER");
  process.exit(64);
}

// winget's schemas name a format "long" for 64-bit integers; neither
// project's schema is written for ajv's strict mode.
const ajv = new Ajv({ strict: false, allErrors: true });
// ajv-formats is CommonJS with its plugin as `default` too.
addFormats.default(ajv);
ajv.addFormat("long", { type: "number", validate: Number.isInteger });
const schema = (/** @type {string} */ file) =>
  JSON.parse(readFileSync(join(schemas, file), "utf8"));

/** @type {string[]} */
const problems = [];
/** @param {string} what @param {unknown} document @param {string} file */
function check(what, document, file) {
  const validate = ajv.compile(schema(file));
  if (!validate(document)) {
    problems.push(
      `${what} against ${file}: ${ajv.errorsText(validate.errors, { separator: "; " })}`,
    );
  }
}

check(
  "scoop/quadratic.json",
  JSON.parse(readFileSync(join(release, "scoop/quadratic.json"), "utf8")),
  "scoop.schema.json",
);
const manifests = readdirSync(join(release, "winget")).filter((file) =>
  file.endsWith(".yaml"),
);
for (const file of manifests) {
  const manifest = parse(readFileSync(join(release, "winget", file), "utf8"));
  check(
    `winget/${file}`,
    manifest,
    `manifest.${manifest.ManifestType}.1.6.0.json`,
  );
}
if (manifests.length !== 4)
  problems.push(`winget/ holds ${manifests.length} manifests, not 4`);
if (problems.length) {
  console.error(problems.join("\n"));
  process.exit(1);
}
console.log(
  `manifests: scoop/quadratic.json and ${manifests.length} winget manifests valid against their schemas`,
);
