// @ts-check
// The picture to explore: «Μεγέθυνση», «Σμίκρυνση» and «Επαναφορά»; on
// the picture, dragging, pinching and the wheel, and with the keyboard the
// arrows, + and − and 0; and a slider for each of a, b and c that runs the
// program again with the new coefficient. The window's arithmetic is
// plot/view.mjs's; the console draws and runs.
import { coefficientNames as coefficients } from "../values/values.mjs";
import { panned, sliderScale, valueAt, zoomed } from "./view.mjs";

/** @typedef {import("./view.mjs").Span} Span */
/**
 * @typedef {{ span: () => Span | null, show: (span: Span | null) => void,
 *   run: (lines: string[]) => void }} Console
 * the window drawn now, a window to draw (null: the one the picture
 * chooses), and a run with the three lines
 */

/** @param {Document} document @param {Console} console */
export function exploreControls(document, console) {
  const element = (/** @type {string} */ id) =>
    /** @type {HTMLElement} */ (document.getElementById(id));
  const picture = element("plot-picture");
  /** @type {Move} */
  const move = (change) => {
    const span = console.span();
    if (span !== null) console.show(change(span));
  };
  element("zoom-in").addEventListener("click", () => move((span) => zoomed(span, 0.5)));
  element("zoom-out").addEventListener("click", () => move((span) => zoomed(span, 2)));
  element("zoom-reset").addEventListener("click", () => console.show(null));
  pictureKeys(picture, console, move);
  wheelZoom(picture, move);
  dragAndPinch(picture, move);
  return sliders(document, element, console);
}

/** @typedef {(change: (span: Span) => Span) => void} Move the window drawn, changed */

/** On the picture, the arrows move it, + and − zoom it, 0 gives the picture's own window. */
function pictureKeys(
  /** @type {HTMLElement} */ picture,
  /** @type {Console} */ console,
  /** @type {Move} */ move,
) {
  picture.addEventListener("keydown", (event) => {
    /** @type {Record<string, (span: Span) => Span>} */
    const keys = {
      ArrowLeft: (span) => panned(span, -0.1),
      ArrowRight: (span) => panned(span, 0.1),
      "+": (span) => zoomed(span, 0.5),
      "=": (span) => zoomed(span, 0.5),
      "-": (span) => zoomed(span, 2),
    };
    if (event.key === "0") console.show(null);
    else if (event.key in keys) move(keys[event.key]);
    else return;
    event.preventDefault();
  });
}

// The fraction of the plot area's width at a client x: the area is the
// picture's clip, in the picture's own units, which are CSS pixels.
const fractionAt = (/** @type {HTMLElement} */ picture, /** @type {number} */ clientX) => {
  const area = picture.querySelector("#plot-area rect");
  const svg = picture.querySelector("svg");
  if (!area || !svg) return 0.5;
  const left = Number(area.getAttribute("x"));
  const width = Number(area.getAttribute("width"));
  return (clientX - svg.getBoundingClientRect().left - left) / width;
};
const areaWidth = (/** @type {HTMLElement} */ picture) =>
  Number(picture.querySelector("#plot-area rect")?.getAttribute("width") || 1);

/** The wheel zooms about the point under it. */
function wheelZoom(/** @type {HTMLElement} */ picture, /** @type {Move} */ move) {
  picture.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      const factor = event.deltaY < 0 ? 0.8 : 1.25;
      move((span) => zoomed(span, factor, valueAt(span, fractionAt(picture, event.clientX))));
    },
    { passive: false },
  );
}

/** Pointers down on the picture: one drags the window, two pinch it. */
function dragAndPinch(/** @type {HTMLElement} */ picture, /** @type {Move} */ move) {
  /** @type {Map<number, number>} */
  const down = new Map();
  picture.addEventListener("pointerdown", (event) => {
    picture.setPointerCapture(event.pointerId);
    down.set(event.pointerId, event.clientX);
  });
  picture.addEventListener("pointermove", (event) => {
    const before = down.get(event.pointerId);
    if (before === undefined) return;
    const others = [...down].filter(([id]) => id !== event.pointerId).map(([, x]) => x);
    down.set(event.pointerId, event.clientX);
    if (others.length === 0) {
      move((span) => panned(span, (before - event.clientX) / areaWidth(picture)));
    } else {
      const other = others[0];
      const [was, now] = [Math.abs(before - other), Math.abs(event.clientX - other)];
      if (was < 4 || now < 4) return;
      const middle = fractionAt(picture, (event.clientX + other) / 2);
      move((span) => zoomed(span, was / now, valueAt(span, middle)));
    }
  });
  for (const type of ["pointerup", "pointercancel"]) {
    picture.addEventListener(type, (event) => {
      down.delete(/** @type {PointerEvent} */ (event).pointerId);
    });
  }
}

/**
 * A slider for each of a, b and c, which runs the program again with its
 * coefficient; and, after a run, the sliders at its coefficients, each on a
 * scale that holds it.
 * @param {Document} document @param {(id: string) => HTMLElement} element @param {Console} console
 */
function sliders(document, element, console) {
  const all = coefficients.map((name) => ({
    input: /** @type {HTMLInputElement} */ (element(`slider-${name}`)),
    output: element(`slider-${name}-value`),
  }));
  /** @type {string[]} */
  let lines = [];
  all.forEach(({ input, output }, at) => {
    input.addEventListener("input", () => {
      performance.mark("slider-input");
      const line = input.value.replace("e+", "e");
      output.textContent = line;
      lines = lines.map((given, k) => (k === at ? line : given));
      console.run(lines);
    });
  });
  return (/** @type {string[]} */ given, /** @type {number[]} */ values) => {
    lines = given.slice(0, 3);
    all.forEach(({ input, output }, at) => {
      const value = values[at];
      const within = value >= Number(input.min) && value <= Number(input.max);
      if (!within || input.step === "") Object.assign(input, stringScale(sliderScale(value)));
      if (document.activeElement !== input) input.value = String(value);
      output.textContent = lines[at].trim();
    });
  };
}

const stringScale = (/** @type {{ min: number, max: number, step: number }} */ scale) => ({
  min: String(scale.min),
  max: String(scale.max),
  step: String(scale.step),
});
