// The working's exact arithmetic at its limits: the longest time workingOf
// takes for an equation the page works exactly, against a frame (16 ms).
// The inputs are the largest it accepts (40-digit coefficients, exponents at
// the bound, coefficients divided by a common factor to come within it,
// radicands that Pollard's rho cannot split within its budget),
// each timed as the page meets it: the first time, and the median of 5.
//   node bench/working.mjs        (after cmake --build --preset wasm)
import { moduleExports } from "../web/test/support/module.mjs";
import { formatterOf, solutionOf } from "../web/src/values/values.mjs";
import { workingOf } from "../web/src/working/working.mjs";
import { readEquation } from "../web/src/equation/equation.mjs";
import { parameterSteps } from "../web/src/working/parameter.mjs";
import {
  beyondDiscussion,
  parametric,
} from "../web/test/fixtures/parametric.mjs";

const exports = await moduleExports();
const format = formatterOf(exports);
const frame = 16;

let seed = 7;
const random = () => (seed = (seed * 48271) % 2147483647) / 2147483647;
const digits = (/** @type {number} */ count) =>
  String(1 + Math.floor(random() * 9)) +
  Array.from({ length: count - 1 }, () => Math.floor(random() * 10)).join("");

const equations = [
  ["1e-40", "1", "1e-40"],
  [digits(40), digits(40), `-${digits(40)}`],
  [`${digits(40)}e-40`, `${digits(40)}`, `-${digits(20)}e-20`],
  [`0.${digits(39)}`, `-${digits(40)}`, `${digits(40)}`],
  ["1e39", "3", "-1e-40"],
  // Pollard's rho at work: a factor found, and its whole budget spent on a
  // product of two twelve-digit primes.
  ["1", "0", "-527166435138002980787707"],
  ["1", "0", "-318665857834031151167461"],
];
for (let k = 0; k < 40; k += 1) {
  const exponent = () => Math.floor(random() * 41) - 40;
  equations.push([
    `${digits(1 + Math.floor(random() * 40))}e${exponent()}`,
    `-${digits(1 + Math.floor(random() * 40))}e${exponent()}`,
    `${digits(1 + Math.floor(random() * 40))}e${exponent()}`,
  ]);
}

// Notes whose causes are found by replaying the program's arithmetic.
equations.push(
  ["4.25", "91e2", "5626"],
  ["598.65", "0", "-36238"],
  ["1", "1e8", "1"],
);
equations.push(
  ["-2.460e297", "-2.856e304", "5.560e292"],
  ["-8.367e291", "-1.106e295", "-0"],
);
// Far from 1 but alike: divided by their common factor first, the largest
// that still fit.
equations.push(["1e-320", "1e-320", "-1e-320"]);
for (let k = 0; k < 10; k += 1) {
  equations.push([
    `${digits(20)}e-300`,
    `-${digits(20)}e-310`,
    `${digits(20)}e-320`,
  ]);
}

/** @type {{ time: number, lines: string[] }} */
let worst = { time: 0, lines: [] };
for (const lines of equations) {
  const solution = solutionOf(exports, lines);
  if (solution === null) throw new Error(`${lines.join(", ")} is not solved`);
  const times = [];
  for (let run = 0; run < 5; run += 1) {
    const start = performance.now();
    const working = workingOf(solution, format);
    times.push(performance.now() - start);
    if (!working.exact)
      throw new Error(`${lines.join(", ")} is not worked exactly`);
  }
  const time = Math.max(times[0], times.sort((x, y) => x - y)[2]);
  if (time > worst.time) worst = { time, lines };
}
// A coefficient of a million digits, zeros inside, is told too big for
// exact work within a frame too.
const long = `0.1${"0".repeat(1_000_000)}1`;
const longSolution = solutionOf(exports, [long, "1", "1"]);
if (longSolution === null)
  throw new Error("the long coefficient is not solved");
const longStart = performance.now();
if (workingOf(longSolution, format).exact)
  throw new Error("the long coefficient is worked exactly");
const longTime = performance.now() - longStart;
if (longTime > worst.time)
  worst = { time: longTime, lines: ["0.10…01 (a million digits)", "1", "1"] };
// The discussion of an equation with a parameter, as the page meets it:
// the question bank's forms, and polynomials in λ at the edge of the
// rational roots' search (coefficients near 10¹⁰ with 32 divisors each, so
// that 1024 candidates are each tried and none is a root).
const edge = "x² − (9999999003λ³ + 2λ + 9999999003)/4 = 0";
for (const text of [
  ...parametric,
  edge,
  ...beyondDiscussion.map(([text]) => text),
]) {
  const reading = readEquation(text);
  if (!reading.ok || !reading.parameter)
    throw new Error(`${text} has no parameter`);
  const times = [];
  for (let run = 0; run < 5; run += 1) {
    const start = performance.now();
    parameterSteps(reading.parameter);
    times.push(performance.now() - start);
  }
  const time = Math.max(times[0], times.sort((x, y) => x - y)[2]);
  if (time > worst.time) worst = { time, lines: [text] };
}
const met = worst.time <= frame;
console.log(
  `working: the slowest of ${equations.length} equations at the limits and ${parametric.length + 3} discussions took ${worst.time.toFixed(1)} ms ` +
    `(${worst.lines.join(", ")}); target at most ${frame} ms ${met ? "met" : "NOT MET"}`,
);
process.exit(met ? 0 : 1);
