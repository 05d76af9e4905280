// The parabola y = a·x² + b·x + c drawn under the console, from the
// program's own numbers: a, b and c as its reader read them, and the roots
// as its report printed them (their digits read back exactly). The vertex
// and the curve are computed from a, b and c in doubles.

// Points along the curve: more than the widest picture has pixels to tell.
const samples = 480;

// The roots from the report's lines, as printed.
//   two real roots     "x1 =  1.0", "x2 =  2.0"
//   a double root      "... μια διπλή λύση. x =  -1.0"
//   a linear equation  "... μια λύση, x =  -2.0"
//   complex roots      "x1 =  (-1-2j)": no real root
export function reportedRoots(report) {
  const roots = [];
  for (const line of report.split("\n")) {
    const found = /^(x1|x2) = {2}(.*)$|^Η εξίσωση έχει μια (?:διπλή )?λύση[,.] x = {2}(.*)$/.exec(
      line,
    );
    if (found) roots.push({ name: found[1] ?? "x", text: found[2] ?? found[3] });
  }
  return roots;
}

// Ticks at round values, 1, 2 or 5 times a power of ten, about `count`
// across [low, high]; none where the window is narrower than its values'
// precision.
export function ticks(low, high, count = 6) {
  const rough = high / count - low / count;
  if (!(rough > 0) || !Number.isFinite(rough)) return [];
  let power = Math.floor(Math.log10(rough));
  let unit = 10 ** power;
  let multiple = [1, 2, 5, 10].find((m) => m * unit >= rough * 0.999999) ?? 10;
  if (multiple === 10) {
    multiple = 1;
    power += 1;
    unit = 10 ** power;
  }
  const step = multiple * unit;
  const first = Math.ceil(low / step);
  const last = Math.floor(high / step);
  if (!Number.isSafeInteger(first) || !Number.isSafeInteger(last) || last - first > 4 * count) {
    return [];
  }
  const list = [];
  for (let k = first; k <= last; ++k) {
    list.push({ value: k * step, label: tickLabel(k * multiple, power) });
  }
  return list;
}

// n·10^e written compactly: positional for modest sizes, else d.ddeN.
export function tickLabel(n, e) {
  if (n === 0) return "0";
  let digits = String(Math.abs(n));
  while (digits.length > 1 && digits.endsWith("0")) {
    digits = digits.slice(0, -1);
    e += 1;
  }
  const sign = n < 0 ? "-" : "";
  const exponent = e + digits.length - 1; // of the leading digit
  if (exponent >= -4 && exponent < 7) {
    if (e >= 0) return sign + digits + "0".repeat(e);
    const padded = digits.padStart(-e + 1, "0");
    return `${sign}${padded.slice(0, padded.length + e)}.${padded.slice(padded.length + e)}`;
  }
  const mantissa = digits.length > 1 ? `${digits[0]}.${digits.slice(1)}` : digits;
  return `${sign}${mantissa}e${exponent}`;
}

// The value of a·x² + b·x + c, grouped as written.
const curve = (a, b, c) => (x) => a * x * x + b * x + c;

// Where x falls in [low, high] as a fraction, halved first so that the
// difference of two large values cannot overflow.
const fraction = (x, low, high) => (x / 2 - low / 2) / (high / 2 - low / 2);

// The x window: the features with a margin, or, around a single feature, a
// width that shows the curve's shape.
function xWindow(xs, a, b, c) {
  const low = Math.min(...xs);
  const high = Math.max(...xs);
  if (high > low) {
    const margin = (high / 2 - low / 2) * 0.5;
    return [low - margin, high + margin];
  }
  const at = low;
  let half = Math.abs(at) / 2;
  if (a !== 0) {
    // Far enough that the curve rises from its vertex by as much again.
    const rise = Math.abs(curve(a, b, c)(at));
    const wide = rise > 0 ? Math.sqrt(rise / Math.abs(a)) * 1.5 : 0;
    half = Math.max(half, wide);
  }
  if (!(half > 0) || !Number.isFinite(half)) half = 1;
  return [at - half, at + half];
}

const escape = (text) =>
  String(text).replace(
    /[&<>"]/g,
    (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c],
  );
const fixed = (v) => (Math.round(v * 100) / 100).toString();

// The picture for a run that reached the report, `width` CSS pixels wide:
// { svg, caption }, with svg null and a caption that says why when there is
// nothing to draw. A unit of the picture is a pixel, so that its text reads
// at the page's size on a phone as on a desktop.
export function plotEquation(a, b, c, report, width = 640) {
  const height = Math.round(Math.min(360, Math.max(220, width * 0.6)));
  const area = { left: 60, right: width - 16, top: 16, bottom: height - 36 };
  const nothing = (caption) => ({ svg: null, caption });
  if (![a, b, c].every(Number.isFinite)) {
    return nothing("Δεν σχεδιάζεται γράφημα: ένας συντελεστής είναι άπειρος ή δεν είναι αριθμός.");
  }
  const overflow = nothing(
    "Δεν σχεδιάζεται γράφημα: οι τιμές της εξίσωσης ξεπερνούν το εύρος των αριθμών του προγράμματος.",
  );
  const y = curve(a, b, c);
  const printed = reportedRoots(report);
  const real = printed.filter((root) => !root.text.startsWith("(") && !root.text.endsWith("j"));
  const roots = real.map((root) => ({ ...root, value: Number(root.text) }));
  if (roots.some((root) => !Number.isFinite(root.value))) return overflow;

  let vertex = null;
  let kind;
  if (a !== 0) {
    const x = -b / (2 * a);
    vertex = { x, y: y(x) };
    if (!Number.isFinite(vertex.x) || !Number.isFinite(vertex.y)) return overflow;
    // No root line: the discriminant overflowed to not-a-number.
    if (printed.length === 0) return overflow;
    kind = roots.length === 2 ? "two" : roots.length === 1 ? "double" : "complex";
  } else {
    kind = b !== 0 ? "linear" : c === 0 ? "every" : "none";
  }

  const xs = [...roots.map((root) => root.value), ...(vertex ? [vertex.x] : [])];
  const [xLow, xHigh] = xWindow(xs.length > 0 ? xs : [0], a, b, c);
  if (!Number.isFinite(xLow) || !Number.isFinite(xHigh)) return overflow;

  // The curve, sampled evenly and at each feature exactly, so that it passes
  // through the roots and the vertex as drawn.
  const points = [];
  for (let i = 0; i <= samples; ++i) {
    const t = i / samples;
    points.push(xLow + (xHigh / 2 - xLow / 2) * 2 * t);
  }
  points.push(...xs.filter((x) => x > xLow && x < xHigh));
  points.sort((p, q) => p - q);
  const values = points.map(y);
  const finite = values.filter(Number.isFinite);
  if (finite.length < points.length / 2) return overflow;
  let yLow = Math.min(0, ...finite);
  let yHigh = Math.max(0, ...finite);
  if (vertex) {
    yLow = Math.min(yLow, vertex.y);
    yHigh = Math.max(yHigh, vertex.y);
  }
  if (yHigh === yLow) {
    yLow -= 1;
    yHigh += 1;
  }
  const yMargin = (yHigh / 2 - yLow / 2) * 0.2;
  yLow -= yMargin;
  yHigh += yMargin;
  if (!Number.isFinite(yLow) || !Number.isFinite(yHigh)) return overflow;

  const px = (x) => area.left + fraction(x, xLow, xHigh) * (area.right - area.left);
  const py = (v) => area.bottom - fraction(v, yLow, yHigh) * (area.bottom - area.top);
  // Off the area by far stays just off it, where the clip hides it.
  const clampY = (v) => Math.min(Math.max(v, area.top - 50), area.bottom + 50);

  let path = "";
  let pen = "M";
  points.forEach((x, i) => {
    if (!Number.isFinite(values[i])) {
      pen = "M";
      return;
    }
    path += `${pen}${fixed(px(x))} ${fixed(clampY(py(values[i])))}`;
    pen = "L";
  });

  const axisY = py(0);
  // What the plot area clips, and the labels, which may stand outside it.
  const inside = [];
  const labels = [];
  const vertical = (kind, x) =>
    `<line class="${kind}" x1="${x}" y1="${area.top}" x2="${x}" y2="${area.bottom}"/>`;
  const horizontal = (kind, y) =>
    `<line class="${kind}" x1="${area.left}" y1="${y}" x2="${area.right}" y2="${y}"/>`;
  for (const tick of ticks(xLow, xHigh)) {
    const x = fixed(px(tick.value));
    inside.push(vertical("grid", x));
    labels.push(
      `<text class="tick x" x="${x}" y="${area.bottom + 16}" text-anchor="middle">${tick.label}</text>`,
    );
  }
  for (const tick of ticks(yLow, yHigh, 5)) {
    const y = fixed(py(tick.value));
    inside.push(horizontal("grid", y));
    labels.push(
      `<text class="tick y" x="${area.left - 6}" y="${y}" dy="0.35em" text-anchor="end">${tick.label}</text>`,
    );
  }
  inside.push(horizontal("axis", fixed(axisY)));
  if (xLow <= 0 && xHigh >= 0) inside.push(vertical("axis", fixed(px(0))));
  if (vertex) inside.push(vertical("symmetry", fixed(px(vertex.x))));
  inside.push(`<path class="curve" d="${path}"/>`);
  if (vertex) {
    const [x, y] = [px(vertex.x), py(vertex.y)];
    inside.push(
      `<rect class="vertex" x="${fixed(x - 4)}" y="${fixed(y - 4)}" width="8" height="8" transform="rotate(45 ${fixed(x)} ${fixed(y)})"/>`,
    );
  }
  roots.forEach((root, i) => {
    const x = px(root.value);
    // Two labels side by side would meet: the second goes above the axis.
    const below = i === 0 || Math.abs(x - px(roots[0].value)) > 120;
    inside.push(
      `<circle class="root" data-x="${escape(root.text)}" cx="${fixed(x)}" cy="${fixed(axisY)}" r="4.5"/>`,
    );
    labels.push(
      `<text class="label" x="${fixed(x)}" y="${fixed(axisY + (below ? 20 : -10))}" text-anchor="middle">${escape(root.name)} = ${escape(root.text)}</text>`,
    );
  });

  // Features a pixel apart or closer cannot be told apart at this scale.
  const apart = [];
  const near = (p, q) => Math.abs(px(p) - px(q)) < 1.5;
  roots.forEach((root, i) => {
    if (root.value !== 0 && xLow <= 0 && xHigh >= 0 && near(root.value, 0)) {
      apart.push(`η ρίζα ${root.name} = ${root.text} δεν ξεχωρίζει από το 0`);
    }
    roots.slice(i + 1).forEach((other) => {
      if (other.value !== root.value && near(root.value, other.value)) {
        apart.push(`οι ρίζες ${root.name} και ${other.name} δεν ξεχωρίζουν μεταξύ τους`);
      }
    });
  });

  const captions = {
    two: "Η παραβολή τέμνει τον άξονα x στις δύο ρίζες.",
    double: "Η παραβολή εφάπτεται του άξονα x στη διπλή ρίζα.",
    complex: "Καμία πραγματική ρίζα: η παραβολή δεν τέμνει τον άξονα x.",
    linear: "Η ευθεία y = b·x + c τέμνει τον άξονα x στη ρίζα.",
    none: "Η ευθεία y = c είναι παράλληλη στον άξονα x: δεν τον τέμνει, καμία λύση.",
    every: "Η ευθεία y = 0 είναι ο ίδιος ο άξονας x: κάθε x είναι λύση.",
  };
  let caption = captions[kind];
  if (apart.length > 0) caption += ` Σε αυτή την κλίμακα ${apart.join(" και ")}.`;

  const named = [
    ...roots.map((root) => `${root.name} = ${root.text}`),
    ...(vertex ? [`κορυφή στο (${vertex.x}, ${vertex.y})`] : []),
  ];
  const title = a !== 0 ? "Η παραβολή y = a·x² + b·x + c" : "Η ευθεία y = b·x + c";
  const description = `${caption}${named.length > 0 ? ` ${named.join("· ")}.` : ""}`;
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} ${height}" role="img" ` +
    `aria-labelledby="plot-title plot-description">` +
    `<title id="plot-title">${escape(title)}</title>` +
    `<desc id="plot-description">${escape(description)}</desc>` +
    `<clipPath id="plot-area"><rect x="${area.left}" y="${area.top}" width="${area.right - area.left}" height="${area.bottom - area.top}"/></clipPath>` +
    `<g clip-path="url(#plot-area)">${inside.join("")}</g>${labels.join("")}` +
    `</svg>`;
  return { svg, caption };
}
