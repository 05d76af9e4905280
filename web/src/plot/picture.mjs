// @ts-check
// The picture under the console, drawn by plot.mjs for the width it has,
// and again when that changes; in the window the reader moved it to, if
// they did. Nothing here runs until the page's root calls it.
import { plotEquation } from "./plot.mjs";

/**
 * @typedef {{ plot: HTMLElement, picture: HTMLElement, caption: HTMLElement,
 *   points: HTMLTableElement }} PictureParts
 * @typedef {{ solution: import("../values/values.mjs").Solution, format: (x: number) => string,
 *   view: { x: [number, number] } | null, span: [number, number] | null,
 *   exactKind: import("../values/values.mjs").CaseName | null }} Drawn
 * The run's values and the window the reader chose (`view`), and the one
 * drawn (`span`).
 * @typedef {{ drawn: Drawn | null, kept: Drawn | null, lastWidth: number }} PictureState
 * What is drawn; what a run from the sliders keeps of the run before (its
 * window); the width drawn for.
 */

/**
 * @param {PictureParts} parts @param {PictureState} state
 * @param {number} [measured] the picture's width, where the caller has read it
 */
export function drawPicture({ picture, caption, points }, state, measured) {
  const { drawn } = state;
  if (drawn === null) return;
  // Drawn for this width: the width's watcher draws it again only for another.
  state.lastWidth = measured ?? picture.clientWidth;
  const drawing = plotEquation(
    drawn.solution,
    state.lastWidth || 640,
    drawn.format,
    drawn.view,
    drawn.exactKind,
  );
  drawn.span = drawing.svg === null ? null : drawing.x;
  picture.innerHTML = drawing.svg ?? "";
  caption.textContent = drawing.caption;
  showPoints(points, "points" in drawing ? drawing.points : []);
}

/** The key points' table: a header cell for each point, its numbers beside. */
function showPoints(/** @type {HTMLTableElement} */ table, /** @type {[string, string][]} */ rows) {
  table.hidden = rows.length === 0;
  const body = table.tBodies[0] ?? table.createTBody();
  body.replaceChildren();
  for (const [name, value] of rows) {
    const row = body.insertRow();
    const header = document.createElement("th");
    header.scope = "row";
    header.textContent = name;
    row.append(header);
    row.insertCell().textContent = value;
  }
}

/**
 * The picture of a run, shown.
 * @param {PictureParts} parts @param {PictureState} state @param {Drawn} drawn
 * @param {number} [width] the picture's width, where the caller has read it, shown
 */
export function showPicture(parts, state, drawn, width) {
  state.drawn = drawn;
  parts.plot.hidden = false;
  drawPicture(parts, state, width);
}

/** The picture drawn again when its width changes. @param {PictureParts} parts @param {PictureState} state */
export function followWidth(parts, state) {
  new ResizeObserver(() => {
    if (parts.picture.clientWidth !== state.lastWidth) {
      state.lastWidth = parts.picture.clientWidth;
      drawPicture(parts, state);
    }
  }).observe(parts.picture);
}
