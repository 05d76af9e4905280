// @ts-check
// The redraw after a run, done once ahead on an equation of its own while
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
 * 2x² + 3x − 7 = 0, as the program gives it: irrational roots, whose notes
 * on rounding are worked too.
 * @type {import("../values/values.mjs").Solution}
 */
export const sample = {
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
};

// The program writes a double with its shortest digits and a point.
const format = (/** @type {number} */ x) => (Number.isInteger(x) ? `${x}.0` : String(x));

/** @param {Document} document */
export function warmRedraw(document) {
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
  performance.mark("warmed");
}
