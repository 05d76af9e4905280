// @ts-check
// The picture's x window as the reader moves it: zoomed about a value,
// moved by a part of its width, and the value under a point. Pure, so that
// the buttons, the keys, the wheel, a drag and a pinch all move it alike.

/** @typedef {[number, number]} Span  low < high, both finite */

const largest = Number.MAX_VALUE;

/** The value a fraction of the way across the window: 0 is its left edge. */
export function valueAt(/** @type {Span} */ [low, high], /** @type {number} */ fraction) {
  // Weighted ends: the width of a window of huge values may overflow.
  return low * (1 - fraction) + high * fraction;
}

/**
 * The window `factor` times as wide (below 1 zooms in), `around` staying
 * where it is; the window as it was where the new one would not be a
 * window of finite, distinct doubles.
 * @returns {Span}
 */
export function zoomed(
  /** @type {Span} */ span,
  /** @type {number} */ factor,
  around = valueAt(span, 0.5),
) {
  const [low, high] = span;
  const next = /** @type {Span} */ ([
    around - (around - low) * factor,
    around + (high - around) * factor,
  ]);
  return isWindow(next) && next[1] - next[0] > Math.abs(around) * 1e-12 ? next : span;
}

/** The window moved right by `fraction` of its width (left where negative). @returns {Span} */
export function panned(/** @type {Span} */ span, /** @type {number} */ fraction) {
  const shift = (span[1] / 2 - span[0] / 2) * (2 * fraction);
  /** @type {Span} */
  const next = [span[0] + shift, span[1] + shift];
  return isWindow(next) ? next : span;
}

const isWindow = (/** @type {Span} */ [low, high]) =>
  Math.abs(low) <= largest && Math.abs(high) <= largest && high > low;

/**
 * A slider's scale for a coefficient: from −10 to 10 in tenths, or past
 * that, the power of ten above it in hundredths.
 */
export function sliderScale(/** @type {number} */ value) {
  const size = Math.abs(value);
  const top = Number.isFinite(size) && size > 10 ? 10 ** Math.ceil(Math.log10(size)) : 10;
  return { min: -top, max: top, step: top / 100 };
}
