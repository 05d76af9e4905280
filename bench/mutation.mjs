// What the page's node tests notice: Stryker (pinned in
// bench/mutation/package.json) changes the page's exact arithmetic, its
// working, its picture and its reading of the program's values one small
// edit at a time, a mutant, and runs the unit tests (web/test/unit/, each
// file only on the mutants it reaches) against each. A mutant no test
// fails on is a survivor: a change of behaviour that goes unseen, or an
// edit that changes nothing (an equivalent mutant). Prints, for each file,
// the mutants killed, survived and not reached by any node test (only the
// chromium checks reach the MathML and the page's controls), then each
// survivor with its place and edit; the target is a share of the mutants
// the node tests reach.
//   bash .ci/dependencies --mutation
//   node bench/mutation.mjs [--only PART] [--fraction F] [--seed S] [--fresh] [--concurrency N]
// after `cmake --build --preset wasm`. --only mutates just the files whose
// path holds PART (working/, plot.mjs; more than one --only, any of them). --fraction draws that share of each
// file's top-level declarations at random (seeded, 1 by default, meaning
// all), every mutant in a drawn declaration counted; --fresh runs every
// mutant again instead of reusing the last run's results for code and
// tests unchanged since; --concurrency runs that many test runners side by
// side (2 by default, for two cores).
import { spawn, spawnSync } from "node:child_process";
import { once } from "node:events";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const root = fileURLToPath(new URL("..", import.meta.url));
const out = join(root, "build/mutation");
const wasm =
  process.env.QUADRATIC_WASM ?? join(root, "build/wasm/web/quadratic.wasm");
const stryker = join(root, "node_modules/.bin/stryker");
const files = [
  "web/src/exact/rational.mjs",
  "web/src/exact/square-roots.mjs",
  "web/src/exact/doubles.mjs",
  "web/src/link/link.mjs",
  "web/src/equation/equation.mjs",
  "web/src/equation/polynomial.mjs",
  "web/src/working/causes.mjs",
  "web/src/working/formula.mjs",
  "web/src/working/notes.mjs",
  "web/src/working/numbers.mjs",
  "web/src/working/roots.mjs",
  "web/src/working/signs.mjs",
  "web/src/working/steps.mjs",
  "web/src/working/working.mjs",
  "web/src/plot/scales.mjs",
  "web/src/plot/labels.mjs",
  "web/src/plot/plot.mjs",
  "web/src/plot/view.mjs",
  "web/src/values/values.mjs",
];
// Of the mutants a node test reaches, at least this share is killed in
// every file: at the last whole measurement (--fresh) 95.3%, 3,390 of
// 3,557, every file at 92% or more (values.mjs the least). The survivors
// read are edits that change nothing the page shows: a guard that a later
// check repeats (a window that is no window, a coordinate that is not
// finite, an overflow the notes never replay), a bound no input meets (a
// sieve's last index, a rest of exactly 10²⁴, a box edge at exactly 1 px),
// Pollard's rho's budget moved by less than one of its doubling rounds, an
// anchor on a text that always matches whole; or that only the chromium
// checks see (the MathML). One would change a note: the cancellation's
// clause at a factor of exactly 2, which no equation found has.
const target = 0.9;

const { values: options } = parseArgs({
  options: {
    only: { type: "string", multiple: true, default: [] },
    fraction: { type: "string", default: "1" },
    seed: { type: "string", default: "1" },
    fresh: { type: "boolean", default: false },
    concurrency: { type: "string", default: "2" },
  },
});
const parts = options.only.length ? options.only : [""];
const mutated = files.filter((file) =>
  parts.some((part) => file.includes(part)),
);
if (!mutated.length)
  throw new Error(`no file to mutate holds ${parts.join(" or ")}`);
const fraction = Number(options.fraction);
if (!(fraction > 0 && fraction <= 1))
  throw new Error("--fraction is a share: above 0, at most 1");
for (const [what, path] of [
  ["the module (cmake --build --preset wasm)", wasm],
  ["Stryker (bash .ci/dependencies --mutation)", stryker],
]) {
  if (!existsSync(path))
    throw new Error(`${relative(root, path)} is missing: ${what}`);
}

/**
 * A file's top-level declarations as line ranges: each starts at a line
 * that begins a declaration at the margin (the code is Prettier's, so
 * nothing else starts there), with the comment above it.
 * @param {string} file @returns {[number, number][]}
 */
function declarations(file) {
  const lines = readFileSync(join(root, file), "utf8").split("\n");
  const starts = lines.flatMap((line, at) =>
    /^(export |async |function |const |let |class )/.test(line) ? [at + 1] : [],
  );
  return starts.map((start, k) => [
    start,
    (starts[k + 1] ?? lines.length + 1) - 1,
  ]);
}

/** The files to mutate, or, for a share, the drawn declarations as line ranges. */
function mutateList() {
  if (fraction === 1) return mutated;
  let seed = Number(options.seed) || 1;
  const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
  return mutated.flatMap((file) => {
    const all = declarations(file);
    const lines = all.reduce((sum, [start, end]) => sum + end - start + 1, 0);
    const drawn = [];
    for (
      let taken = 0, left = [...all];
      taken < fraction * lines && left.length;
    ) {
      const [start, end] = left.splice(
        Math.floor(random() * left.length),
        1,
      )[0];
      drawn.push(`${file}:${start}-${end}`);
      taken += end - start + 1;
    }
    return drawn;
  });
}

// Each selection keeps its own results, so that runs of parts do not undo each other.
const tag = options.only.length
  ? `-${options.only.join("-").replace(/[^\w.-]+/g, "_")}`
  : "";
mkdirSync(out, { recursive: true });
const config = {
  testRunner: "tap",
  // A mutant is killed at the first failing check: the files after it, and
  // the rest of its file, need not run.
  tap: { testFiles: ["web/test/unit/*.test.mjs"], forceBail: true },
  coverageAnalysis: "perTest",
  mutate: mutateList(),
  // The sandbox holds the page's code and tests, and the README they read.
  ignorePatterns: ["/*", "!/web", "!/README.md"],
  reporters: ["json", "progress-append-only"],
  jsonReporter: { fileName: `build/mutation/report${tag}.json` },
  tempDirName: "build/mutation/sandboxes",
  incremental: true,
  incrementalFile: `build/mutation/incremental${tag}.json`,
  force: options.fresh,
  disableTypeChecks: false,
  concurrency: Number(options.concurrency),
  plugins: ["@stryker-mutator/tap-runner"],
};
const configFile = join(out, `stryker${tag}.config.json`);
writeFileSync(configFile, JSON.stringify(config, null, 2));
// Stryker in a process group of its own: a test file that a mutant sent
// into an endless loop outlives the runner Stryker ends on its timeout, so
// such files are ended once they have run far longer than any test file
// does (seconds), and the whole group with Stryker.
const run = spawn(stryker, ["run", configFile], {
  cwd: root,
  stdio: "inherit",
  detached: true,
  env: { ...process.env, QUADRATIC_WASM: wasm },
});
const group = run.pid ?? 0;
const endGroup = () => {
  try {
    process.kill(-group, "SIGKILL");
  } catch {
    // Nothing is left of it.
  }
};
process.on("SIGINT", () => (endGroup(), process.exit(130)));
const sweep = setInterval(() => {
  const listed = spawnSync("ps", ["-e", "-o", "pid=,pgid=,etimes=,args="], {
    encoding: "utf8",
  });
  for (const line of listed.stdout.split("\n")) {
    const [pid, pgid, seconds, ...args] = line.trim().split(/\s+/);
    const test = args.some((arg) => arg.endsWith(".test.mjs"));
    if (Number(pgid) === group && Number(seconds) > 120 && test)
      process.kill(Number(pid), "SIGKILL");
  }
}, 20_000);
const [status] = await once(run, "exit");
clearInterval(sweep);
endGroup();
if (status !== 0) throw new Error(`stryker ended with status ${status}`);

/**
 * @typedef {{ line: number, column: number }} Position
 * @typedef {{ mutatorName: string, replacement?: string, status: string,
 *   location: { start: Position, end: Position } }} Mutant
 * @type {{ files: Record<string, { source: string, mutants: Mutant[] }> }}
 */
const report = JSON.parse(readFileSync(join(out, `report${tag}.json`), "utf8"));

/** The text a mutant replaces, on one line and cut short (the report counts from 1). */
function original(
  /** @type {string} */ source,
  /** @type {Mutant} */ { location },
) {
  const lines = source.split("\n");
  const { start, end } = location;
  const text =
    start.line === end.line
      ? lines[start.line - 1].slice(start.column - 1, end.column - 1)
      : [
          lines[start.line - 1].slice(start.column - 1),
          ...lines.slice(start.line, end.line - 1),
          lines[end.line - 1].slice(0, end.column - 1),
        ].join(" ");
  return short(text);
}
const short = (/** @type {string} */ text) => {
  const one = text.replace(/\s+/g, " ").trim();
  return one.length > 70 ? `${one.slice(0, 67)}...` : one;
};

const killed = (/** @type {Mutant} */ m) =>
  m.status === "Killed" || m.status === "Timeout";
const reached = (/** @type {Mutant} */ m) =>
  m.status !== "NoCoverage" && m.status !== "Ignored";
const survived = (/** @type {Mutant} */ m) => m.status === "Survived";
const total = { all: 0, reached: 0, killed: 0 };
/** @type {string[]} */
const survivors = [];
/** @type {string[]} */
const below = [];
console.log(
  "\nfile                          mutants  reached  killed  survived  unreached  killed of reached",
);
for (const file of Object.keys(report.files).sort()) {
  const { source, mutants } = report.files[file];
  const count = (/** @type {(m: Mutant) => boolean} */ test) =>
    mutants.filter(test).length;
  const row = {
    all: mutants.length,
    reached: count(reached),
    killed: count(killed),
    survived: count(survived),
  };
  const fileShare = row.reached ? row.killed / row.reached : 1;
  if (fileShare < target) below.push(file.replace(/^web\/src\//, ""));
  console.log(
    `${file.replace(/^web\/src\//, "").padEnd(28)}  ${[row.all, row.reached, row.killed, row.survived, row.all - row.reached].map((x) => String(x).padStart(7)).join("  ")}  ${(100 * fileShare).toFixed(1).padStart(16)}%`,
  );
  total.all += row.all;
  total.reached += row.reached;
  total.killed += row.killed;
  for (const m of mutants.filter(survived)) {
    const { line, column } = m.location.start;
    survivors.push(
      `${file}:${line}:${column} ${m.mutatorName}: ${original(source, m)} → ${short(m.replacement ?? "")}`,
    );
  }
}
console.log(`\nsurvivors:\n${survivors.join("\n")}`);
const share = total.reached ? total.killed / total.reached : 0;
const met = below.length === 0;
console.log(
  `\nmutation: ${total.killed} of the ${total.reached} mutants the node tests reach killed ` +
    `(${(100 * share).toFixed(1)}%; ${total.all} in all); target at least ${100 * target}% in every file ` +
    `${met ? "met" : `NOT MET (${below.join(", ")})`}`,
);
process.exit(met ? 0 : 1);
