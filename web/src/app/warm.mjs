// @ts-check
// The redraw after a run, done once ahead on equations of its own while
// the program waits at its first prompt: the engine's first pass over the
// working's and the picture's code, and the browser's first layout of
// MathML (its fonts), which made the first redraw take two frames, are
// spent while nothing else is happening, the fitting to a phone's width
// included. Nothing of it is seen or heard:
// the working is laid out in a box that is not drawn, hidden from assistive
// technology, and removed at once, with the picture (without its ids,
// which are the page's picture's).
import { plotEquation } from "../plot/plot.mjs";
import { Case } from "../values/values.mjs";
import { fitWorking, renderWorking, workingOf } from "../working/working.mjs";

/**
 * Equations of their own, as the program gives them, one of each kind of
 * working that the redraw builds most: irrational roots, whose notes on
 * rounding are worked too (2x² + 3x − 7 = 0); rational roots, factored
 * (x² − 5x + 6 = 0); complex roots, not quite conjugate (x² + 4x + 13 = 0).
 * @type {import("../values/values.mjs").Solution[]}
 */
export const samples = [
  {
    kind: Case.two,
    a: 2,
    b: 3,
    c: -7,
    d: 65,
    dText: "65.0",
    texts: { a: "2", b: "3", c: "-7" },
    roots: [
      { name: "x1", text: "-2.7655644370746373", value: -2.7655644370746373, re: NaN, im: NaN },
      { name: "x2", text: "1.2655644370746373", value: 1.2655644370746373, re: NaN, im: NaN },
    ],
    complex: false,
    vertex: { x: -0.75, y: -8.125, xText: "-0.75", yText: "-8.125" },
  },
  {
    kind: Case.two,
    a: 1,
    b: -5,
    c: 6,
    d: 1,
    dText: "1.0",
    texts: { a: "1", b: "-5", c: "6" },
    roots: [
      { name: "x1", text: "2.0", value: 2, re: NaN, im: NaN },
      { name: "x2", text: "3.0", value: 3, re: NaN, im: NaN },
    ],
    complex: false,
    vertex: { x: 2.5, y: -0.25, xText: "2.5", yText: "-0.25" },
  },
  {
    kind: Case.complex,
    a: 1,
    b: 4,
    c: 13,
    d: -36,
    dText: "-36.0",
    texts: { a: "1", b: "4", c: "13" },
    roots: [
      { name: "x1", text: "(-2-3j)", value: NaN, re: -2, im: -3 },
      { name: "x2", text: "(-1.9999999999999998+3j)", value: NaN, re: -1.9999999999999998, im: 3 },
    ],
    complex: true,
    vertex: { x: -2, y: 9, xText: "-2.0", yText: "9.0" },
  },
];

// The program writes a double with its shortest digits and a point.
const format = (/** @type {number} */ x) => (Number.isInteger(x) ? `${x}.0` : String(x));

/**
 * Each sample in an idle moment of its own, so that no one of them holds
 * back a key typed meanwhile for long.
 * @param {Document} document @param {(task: () => void) => void} whenIdle
 */
export function warmRedraw(document, whenIdle) {
  const from = (/** @type {number} */ i) =>
    whenIdle(() => {
      warmOn(document, samples[i]);
      if (i + 1 < samples.length) from(i + 1);
      else performance.mark("warmed");
    });
  from(0);
}

/** @param {Document} document @param {import("../values/values.mjs").Solution} sample */
function warmOn(document, sample) {
  const box = document.createElement("div");
  box.setAttribute("aria-hidden", "true");
  box.style.cssText =
    "position: absolute; visibility: hidden; inset-inline-start: -100vw; inline-size: 20rem";
  box.className = "working";
  box.append(...renderWorking(document, workingOf(sample, format), 320));
  const picture = document.createElement("div");
  picture.innerHTML = (plotEquation(sample, 640, format).svg ?? "").replace(/ id="[^"]*"/g, "");
  box.append(picture);
  document.body.append(box);
  // Fitted to the box's phone width: the chains go down the board and the
  // sign table on its side, as they will on a phone.
  fitWorking(box);
  box.getBoundingClientRect();
  box.remove();
}
