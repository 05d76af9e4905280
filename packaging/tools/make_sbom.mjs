// @ts-check
// The release's bill of materials (CycloneDX 1.5 JSON), made from the same
// rows as NOTICES (packaging/third-party.txt), validated by the CycloneDX
// project's own library against the 1.5 schema before it is written.
//
//   node packaging/tools/make_sbom.mjs --check-notices SOURCE_FOLDER
//     NOTICES has one section per heading of the rows, in the rows' order.
//   node packaging/tools/make_sbom.mjs --out FILE --version V KIND=FILE...
//     The bill for the release files given (KIND: tar, deb, exe or web, the
//     keys of the rows' files column): each file with its SHA-256, and each
//     component from others with its version, licence and the files that
//     contain it or, for the .deb, link it at run time (its dependencies
//     from Debian, which it does not contain). Versions of Debian packages are read with dpkg-query on
//     this machine, the one that built the files.
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(fileURLToPath(import.meta.url), "..", "..", "..");
const kinds = ["tar", "deb", "exe", "web"];

/**
 * @typedef {{ heading: string, name: string, version: string, licence: string,
 *   files: string[], links: string[], site: string }} Row
 * @typedef {{ kind: string, path: string, sha256: string }} ReleaseFile
 */

/** The rows of packaging/third-party.txt. @returns {Row[]} */
export function thirdParty(folder = root) {
  const text = readFileSync(
    join(folder, "packaging", "third-party.txt"),
    "utf8",
  );
  return text
    .split("\n")
    .filter((line) => line.trim() && !line.startsWith("#"))
    .map((line) => {
      const cells = line.split(" | ").map((cell) => cell.trim());
      if (cells.length !== 6)
        throw new Error(`packaging/third-party.txt: not six columns: ${line}`);
      const [heading, name, version, licence, files, site] = cells;
      const words = files.split(" ");
      const links = words
        .filter((word) => word.startsWith("linked:"))
        .map((word) => word.slice("linked:".length));
      const contained = words.filter((word) => !word.startsWith("linked:"));
      const unknown = [...contained, ...links].filter(
        (kind) => !kinds.includes(kind),
      );
      if (unknown.length)
        throw new Error(
          `packaging/third-party.txt: unknown files ${unknown} in: ${line}`,
        );
      return { heading, name, version, licence, files: contained, links, site };
    });
}

/** The names of NOTICES' numbered sections, in order: "N. NAME, in WHERE". */
/** @param {string} text */
export function noticeSections(text) {
  const lines = text.split("\n");
  /** @type {{ number: number, name: string }[]} */
  const sections = [];
  lines.forEach((line, i) => {
    if (!/^-{3,}$/.test(line)) return;
    let first = i;
    while (first > 0 && lines[first - 1].trim()) first -= 1;
    const heading = lines.slice(first, i).join(" ").replace(/\s+/g, " ");
    const match = /^(\d+)\. (.*), in (.*)$/.exec(heading);
    if (match) sections.push({ number: Number(match[1]), name: match[2] });
  });
  return sections;
}

/** The rows' headings, each once, in order: NOTICES' sections. */
/** @param {Row[]} rows */
export function headings(rows) {
  return rows
    .map((row) => row.heading)
    .filter((heading, i, all) => i === 0 || all[i - 1] !== heading);
}

/** @param {string} folder */
function checkNotices(folder) {
  const rows = headings(thirdParty(folder));
  const sections = noticeSections(
    readFileSync(join(folder, "NOTICES"), "utf8"),
  );
  const problems = [];
  for (let i = 0; i < Math.max(rows.length, sections.length); i += 1) {
    const row = rows[i];
    const section = sections[i];
    if (!section)
      problems.push(`NOTICES has no section ${i + 1} for the row "${row}"`);
    else if (!row)
      problems.push(
        `NOTICES section ${section.number} "${section.name}" has no row`,
      );
    else if (section.number !== i + 1 || section.name !== row)
      problems.push(
        `NOTICES section ${section.number} is "${section.name}", the row ${i + 1} says "${row}"`,
      );
  }
  if (problems.length) {
    console.error(problems.join("\n"));
    process.exit(1);
  }
  console.log(
    `NOTICES: ${sections.length} sections, as packaging/third-party.txt has them`,
  );
}

/** @param {string} source */
function versionOf(source) {
  const [where, name] = source.split(/:(.*)/);
  if (where === "deb") {
    return execFileSync("dpkg-query", ["-W", "-f=${Version}", name], {
      encoding: "utf8",
    }).trim();
  }
  if (where === "npm") {
    const json = (/** @type {string} */ folder) =>
      JSON.parse(readFileSync(join(root, folder, "package.json"), "utf8"));
    /** @type {string[]} */
    const workspaces = json(".").workspaces;
    for (const folder of workspaces) {
      const pin = json(folder).devDependencies?.[name];
      if (pin) return pin;
    }
    throw new Error(`no npm workspace (${workspaces.join(", ")}) pins ${name}`);
  }
  throw new Error(`no way to read a version from ${source}`);
}

/** @param {string} source @param {string} version */
function packageUrl(source, version) {
  const [where, name] = source.split(/:(.*)/);
  if (where === "deb")
    return `pkg:deb/debian/${name}@${encodeURIComponent(version)}`;
  return `pkg:npm/${name.replace("@", "%40")}@${version}`;
}

/** A UUID (version 5 form) from a digest, so that one release gives one serial number. */
/** @param {string} digest */
function uuidOf(digest) {
  const hex = digest.slice(0, 32).split("");
  hex[12] = "5";
  hex[16] = "89ab"[parseInt(hex[16], 16) % 4];
  const text = hex.join("");
  return `${text.slice(0, 8)}-${text.slice(8, 12)}-${text.slice(12, 16)}-${text.slice(16, 20)}-${text.slice(20)}`;
}

/**
 * @param {{ version: string, epoch: number, files: ReleaseFile[], rows: Row[] }} release
 */
export function billOfMaterials({ version, epoch, files, rows }) {
  const fileComponents = files.map(({ kind, path, sha256 }) => ({
    type: "file",
    "bom-ref": `file:${kind}`,
    name: basename(path),
    version,
    hashes: [{ alg: "SHA-256", content: sha256 }],
  }));
  const present = new Set(files.map((file) => file.kind));
  const libraries = rows
    .filter((row) =>
      [...row.files, ...row.links].some((kind) => present.has(kind)),
    )
    .map((row, i) => {
      const libraryVersion = versionOf(row.version);
      return {
        row,
        component: {
          type: "library",
          "bom-ref": `component:${i + 1}`,
          name: row.name,
          version: libraryVersion,
          licenses: [{ expression: row.licence }],
          purl: packageUrl(row.version, libraryVersion),
          ...(row.links.length > 0 && {
            description: `Not contained: linked at run time by ${row.links
              .map((kind) =>
                basename(files.find((f) => f.kind === kind)?.path ?? kind),
              )
              .join(", ")}, which depends on it`,
          }),
          externalReferences: [{ type: "website", url: row.site }],
        },
      };
    });
  const digest = createHash("sha256")
    .update(
      files.map((file) => `${file.sha256}  ${basename(file.path)}\n`).join(""),
    )
    .digest("hex");
  return {
    $schema: "http://cyclonedx.org/schema/bom-1.5.schema.json",
    bomFormat: "CycloneDX",
    specVersion: "1.5",
    serialNumber: `urn:uuid:${uuidOf(digest)}`,
    version: 1,
    metadata: {
      timestamp: new Date(epoch * 1000).toISOString().replace(/\.000Z$/, "Z"),
      // What made the bill: this script, and the library that validated it.
      tools: {
        components: [
          {
            type: "application",
            name: "make_sbom.mjs",
            version,
            description: "quadratic's packaging/tools/make_sbom.mjs",
          },
          {
            type: "library",
            name: "@cyclonedx/cyclonedx-library",
            version: versionOf("npm:@cyclonedx/cyclonedx-library"),
            purl: packageUrl(
              "npm:@cyclonedx/cyclonedx-library",
              versionOf("npm:@cyclonedx/cyclonedx-library"),
            ),
          },
        ],
      },
      component: {
        type: "application",
        "bom-ref": "quadratic",
        name: "quadratic",
        version,
        description:
          "solve a second-degree equation in a Greek console dialogue",
        licenses: [{ license: { id: "MIT" } }],
        // The project publishes no package of its own yet: a generic URL.
        purl: `pkg:generic/quadratic@${version}`,
      },
    },
    components: [
      ...fileComponents,
      ...libraries.map((library) => library.component),
    ],
    // Each release file depends on what it contains, and the .deb on the
    // libraries it links (named as not contained); the program is what the
    // files are of, not something that depends on them.
    dependencies: [
      ...files.map((file) => ({
        ref: `file:${file.kind}`,
        dependsOn: libraries
          .filter((library) =>
            [...library.row.files, ...library.row.links].includes(file.kind),
          )
          .map((library) => library.component["bom-ref"]),
      })),
      ...libraries.map((library) => ({
        ref: library.component["bom-ref"],
        dependsOn: [],
      })),
    ],
  };
}

/** @param {string[]} args */
async function writeBill(args) {
  const option = (/** @type {string} */ name) => {
    const at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.length) throw new Error(`missing ${name}`);
    return args.splice(at, 2)[1];
  };
  const out = option("--out");
  const version = option("--version");
  const epoch = Number(process.env.SOURCE_DATE_EPOCH);
  if (!Number.isInteger(epoch))
    throw new Error("SOURCE_DATE_EPOCH is not set to whole seconds");
  const files = args.map((arg) => {
    const [kind, path] = arg.split(/=(.*)/);
    if (!kinds.includes(kind) || !path)
      throw new Error(`not KIND=FILE with KIND one of ${kinds}: ${arg}`);
    return {
      kind,
      path,
      sha256: createHash("sha256").update(readFileSync(path)).digest("hex"),
    };
  });
  const text = `${JSON.stringify(billOfMaterials({ version, epoch, files, rows: thirdParty() }), null, 2)}\n`;
  // Only the bill needs the validator: the checks of NOTICES and the rows
  // are plain text, and run without the release's npm packages.
  const { Spec, Validation } = await import("@cyclonedx/cyclonedx-library");
  const error = await new Validation.JsonStrictValidator(
    Spec.Version.v1dot5,
  ).validate(text);
  if (error) {
    console.error(
      `the bill of materials is not valid CycloneDX 1.5: ${JSON.stringify(error, null, 2)}`,
    );
    process.exit(1);
  }
  writeFileSync(out, text);
  console.log(`${out}: CycloneDX 1.5, valid; ${files.length} files`);
}

/**
 * The Debian packages a release file of `kind` links at run time, as its
 * rows name them (deb:libc6 → libc6), sorted, one to a line.
 */
export function linkedPackages(/** @type {string} */ kind, folder = root) {
  return thirdParty(folder)
    .filter((row) => row.links.includes(kind))
    .map((row) => row.version.replace(/^deb:/, ""))
    .sort();
}

const args = process.argv.slice(2);
if (args[0] === "--check-notices") checkNotices(args[1] ?? root);
else if (args[0] === "--linked")
  console.log(linkedPackages(args[1] ?? "").join("\n"));
else if (args.includes("--out")) await writeBill(args);
else {
  console.error(
    "usage: make_sbom.mjs --check-notices FOLDER | --linked KIND | --out FILE --version V KIND=FILE...",
  );
  process.exit(2);
}
