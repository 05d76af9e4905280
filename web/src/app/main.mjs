// @ts-check
// The page's root: it finds the page's parts, owns the page's state and
// wires the features to them. The program, quadratic.wasm, the same as on
// every other system, runs in the console (console/) through the page's
// runtime (runtime/); after a run that reached the report, the parabola is
// drawn under it (plot/) and the working written (working/), from the
// program's own values (values/); the «Εξίσωση» line (equation/) and a
// link (link/) give it an equation. This file is the page's script: it
// runs once, after the first screen has been shown (web/tools/make-page.mjs).
import { runProgram } from "../runtime/asyncify.mjs";
import { wasiImports } from "../runtime/wasi.mjs";
import { StartFailure, loadModule, loadRest } from "../runtime/page-module.mjs";
import {
  atFirstPrompt,
  consoleState,
  consoleStreams,
  endLine,
  holdLongLines,
  recallLines,
  setState,
  startRun,
} from "../console/console.mjs";
import { hashOfEquation, linkedRun, hashOfRun } from "../link/link.mjs";

/**
 * @typedef {import("../equation/equation-form.mjs").Written} Written
 * @typedef {import("./features.mjs").Features} Features
 * @typedef {{ lines?: string[], ready?: string[], line?: Written | null, keep?: boolean,
 *   inequality?: Written }} Run
 * A run: `lines` answer the first prompts as if typed; `ready` are offered
 * at the prompts, ready to edit; `line`, the equation's line they come
 * from. `keep`: a run from the sliders, which leaves the picture, the
 * working and the focus where they are until its own are ready.
 * `inequality`: a link's inequality, which the page solves beside a run
 * waiting for its coefficients.
 */

/** The page's parts, which index.html always has. @param {Document} document */
function pageParts(document) {
  const part = (/** @type {string} */ id) => {
    const element = document.getElementById(id);
    if (element === null) throw new Error(`the page has no #${id}`);
    return element;
  };
  return {
    console: {
      view: part("console"),
      screen: part("screen"),
      typed: /** @type {HTMLInputElement & { form: HTMLFormElement }} */ (part("typed")),
    },
    actions: { actions: part("actions"), again: part("again"), mend: part("mend") },
    link: { copy: part("copy-link"), copied: part("copied") },
    trouble: part("trouble"),
    picture: {
      plot: part("plot"),
      picture: part("plot-picture"),
      caption: part("plot-caption"),
      points: /** @type {HTMLTableElement} */ (part("plot-points")),
    },
    working: { working: part("working"), body: part("working-body") },
    equation: {
      form: /** @type {HTMLFormElement} */ (part("equation-form")),
      input: /** @type {HTMLInputElement} */ (part("equation")),
      message: part("equation-message"),
    },
    offer: { offer: part("offer"), text: part("offer-text"), take: part("take-equation") },
  };
}

/** @typedef {ReturnType<typeof pageParts>} Parts */

/**
 * The page's state, in one object: the console's lines and screen, the
 * picture, the module (compiling from the start), the equation's line of
 * this run, and a run asked for while one goes on (that one's input ends,
 * and this starts).
 * @param {Parts} parts @param {string[]} ahead
 * @param {{ first: Promise<WebAssembly.Module>, rest: Promise<WebAssembly.Module> }} compiled
 * the module's two parts
 */
function pageState(parts, ahead, compiled) {
  return {
    console: consoleState(ahead, parts.console.screen.textContent ?? ""),
    /** @type {import("../plot/picture.mjs").PictureState} */
    picture: { drawn: null, kept: null, lastWidth: 0 },
    compiled,
    /** @type {Written | null} */
    fromEquation: null,
    /** @type {Run | null} */
    restart: null,
  };
}

/** @typedef {ReturnType<typeof pageState>} State */

/** What the page says of a fault that stopped it. @param {unknown} error */
function failure(error) {
  return error instanceof StartFailure
    ? error.message
    : `Το πρόγραμμα σταμάτησε απρόσμενα (${error}). Φορτώστε ξανά τη σελίδα.`;
}

/** @param {Parts} parts @param {string} message */
function tell(parts, message) {
  parts.trouble.textContent = message;
  parts.trouble.hidden = false;
  setState(parts.console, "failed");
}

/**
 * After a run that reached the report: the picture, the sliders at its
 * coefficients, and the working.
 * @param {Parts} parts @param {State} state @param {Features} f the later script's features
 * @param {{ slidersAt: (given: string[], values: number[]) => void,
 *   parameterAt: ReturnType<Features["parameterControl"]> }} controls the sliders, set after the run
 * @param {import("../values/values.mjs").ProgramExports} exports @param {boolean} keep the window the reader chose
 */
function drawRun(parts, state, f, { slidersAt, parameterAt }, exports, keep) {
  const given = state.console.given;
  const solution = f.solutionOf(exports, given.slice(0, 3));
  if (solution === null) return;
  const format = f.formatterOf(exports);
  // The picture does not wait on the working: a fault in the working
  // leaves the picture, and is reported.
  let worked = null;
  try {
    worked = f.workingOf(solution, format, state.fromEquation?.equation);
  } catch (error) {
    console.error(error);
  }
  const view = keep ? (state.picture.kept?.view ?? null) : null;
  const exactKind = worked?.exact ? worked.values.kind : null;
  // The picture's and the working's widths read in one layout, with both
  // shown and the working empty, before anything is drawn in them.
  parts.picture.plot.hidden = false;
  parts.working.body.replaceChildren();
  parts.working.working.hidden = worked === null;
  const width = parts.picture.picture.clientWidth;
  const room = parts.working.body.clientWidth;
  f.showPicture(
    parts.picture,
    state.picture,
    { solution, format, view, span: null, exactKind },
    width,
  );
  slidersAt(given, [solution.a, solution.b, solution.c]);
  parameterAt(state.fromEquation, worked?.exact ? worked.values.kind : null, solution.kind);
  if (worked !== null) {
    // Laid out ahead for the room it has, by estimate, and measured at once:
    // a box too wide goes down the board before the frame is drawn, and one
    // still too wide is made tighter after it, where that is needed at all.
    parts.working.body.replaceChildren(...f.renderWorking(document, worked, room));
    f.fitWorking(parts.working.body, { passes: 1 });
    requestAnimationFrame(() => setTimeout(() => f.fitWorking(parts.working.body)));
  }
  performance.mark("redrawn");
}

/**
 * An inequality from the «Εξίσωση» line: the page solves it with no run,
 * since the program solves equations; its working where the working
 * stands, the picture put away, and the address holding it.
 * @param {Parts} parts @param {Features} f @param {Written} written
 */
function showInequality(parts, f, written) {
  const inequality = /** @type {import("../equation/equation.mjs").Inequality} */ (
    written.equation.inequality
  );
  parts.picture.plot.hidden = true;
  parts.working.body.replaceChildren();
  parts.working.working.hidden = false;
  const room = parts.working.body.clientWidth;
  const working = f.inequalityWorking(inequality, written.equation.shown);
  parts.working.body.replaceChildren(...f.renderWorking(document, working, room));
  requestAnimationFrame(() => setTimeout(() => f.fitWorking(parts.working.body)));
  history.replaceState(null, "", hashOfEquation(written.text));
}

/** The page as a run begins: no actions, and no picture or working unless kept. */
function clearForRun(/** @type {Parts} */ parts, /** @type {boolean} */ keep) {
  parts.offer.offer.hidden = true;
  parts.actions.actions.hidden = true;
  parts.link.copied.textContent = "";
  parts.console.typed.form.hidden = false;
  delete parts.console.view.dataset.exitStatus;
  if (!keep) {
    parts.picture.plot.hidden = true;
    parts.picture.picture.textContent = "";
    parts.working.working.hidden = true;
    parts.working.body.textContent = "";
  }
}

/**
 * The page after a run: the actions it allows, the address holding its
 * equation. The finished run stays until a new one is asked for: the focus
 * goes to the console, where one more Enter does nothing, and the buttons
 * are a Tab away. A slider keeps it.
 * @param {Parts} parts @param {State} state @param {number | null} status @param {boolean} keep
 */
function endRun(parts, state, status, keep) {
  parts.console.typed.value = "";
  parts.console.typed.form.hidden = true;
  if (parts.console.view.dataset.state === "failed") return;
  // Status 1: a coefficient is not a number (the page's input never ends).
  parts.actions.mend.hidden = status !== 1;
  const given = state.console.given.slice(0, 3);
  const from = state.fromEquation;
  const hash = hashOfRun(
    given,
    from?.text ?? null,
    from?.at ?? null,
    from?.equation.question ?? null,
  );
  history.replaceState(null, "", hash ?? location.pathname + location.search);
  parts.link.copy.hidden = hash === null;
  parts.actions.actions.hidden = false;
  // Where the reader is already: no scrolling, and no layout forced for one.
  if (!keep) parts.console.view.focus({ preventScroll: true });
}

/**
 * What follows a run, from the later script: its features, and the sliders
 * and zoom under the picture, which run the program again for their lines.
 * @param {Parts} parts @param {State} state @param {Promise<Features>} later
 * @param {(lines: string[]) => void} runAgain
 * @param {(at: string, question: string) => void} runAt the run's equation again, its
 * parameter at a value, and the question asked of it
 */
function afterRun(parts, state, later, runAgain, runAt) {
  return later.then((f) => ({
    f,
    parameterAt: f.parameterControl(document, runAt),
    slidersAt: f.exploreControls(document, {
      span: () => state.picture.drawn?.span ?? null,
      show: (span) => {
        if (state.picture.drawn === null) return;
        state.picture.drawn.view = span === null ? null : { x: span };
        f.drawPicture(parts.picture, state.picture);
      },
      run: runAgain,
    }),
  }));
}

/**
 * The page's runs: one at a time, a new one asked for during one ending its
 * input. What follows a run (the picture and its controls, the working)
 * comes with the later script.
 * @param {Parts} parts @param {State} state
 * @param {{ later: Promise<Features>, need: () => void }} later
 * @param {{ follow: (lines: string[]) => void,
 *   read: (text: string, at: string, question: string,
 *     take: (written: Written) => void) => void }} equationLine
 * the «Εξίσωση» line, which follows the lines of a run that did not come
 * from it, and reads its equation again at a parameter's value
 */
function runs(parts, state, { later, need }, equationLine) {
  const features = afterRun(
    parts,
    state,
    later,
    (lines) => {
      solve(lines, null, true);
      equationLine.follow(lines);
    },
    (at, question) => {
      const text = state.fromEquation?.text;
      if (text !== undefined)
        equationLine.read(text, at, question, (written) => solve(written.lines, written, true));
    },
  );
  // Its fault is told by the run that waits for it.
  features.catch(() => {});

  /** @param {Run} [request] */
  async function run({ lines = [], ready = [], line = null, keep = false, inequality } = {}) {
    state.fromEquation = line;
    state.picture.kept = keep ? state.picture.drawn : null;
    clearForRun(parts, keep);
    if (inequality)
      features.then(
        ({ f }) => showInequality(parts, f, inequality),
        () => {},
      );
    state.picture.drawn = null;
    startRun(parts.console, state.console, { lines, ready });
    /** @type {number | null} */
    let status = null;
    try {
      /** @type {() => any} */
      let exports = () => null;
      const streams = consoleStreams(parts.console, state.console, () => state.restart !== null);
      status = await runProgram(
        await state.compiled.first,
        (host) => {
          exports = host.exports;
          return wasiImports(streams, host);
        },
        state.compiled.rest,
      );
      performance.mark("run-ended");
      // Status 0: the report was written.
      if (status === 0) {
        need();
        const { f, slidersAt, parameterAt } = await features;
        drawRun(parts, state, f, { slidersAt, parameterAt }, exports(), keep);
      }
      parts.console.view.dataset.exitStatus = String(status);
      setState(parts.console, "ended");
    } catch (error) {
      tell(parts, failure(error));
    }
    // Lines typed past the end of a run are not kept for the next.
    state.console.pending = [];
    if (state.restart !== null) {
      const next = state.restart;
      state.restart = null;
      run(next);
      return;
    }
    endRun(parts, state, status, keep);
    if (status === 0 && line === null && !keep)
      equationLine.follow(state.console.given.slice(0, 3));
  }

  // Three lines from the equation's line or the sliders: at the first prompt
  // of a run they are typed in; otherwise a new run takes them.
  /** @param {string[]} lines @param {Written | null} line @param {boolean} keep */
  function solve(lines, line, keep) {
    parts.trouble.hidden = true;
    if (atFirstPrompt(parts.console, state.console)) {
      state.fromEquation = line;
      state.console.pending.push(...lines);
      state.console.wake?.();
    } else if (parts.console.view.dataset.state === "ended") {
      run({ lines, line, keep });
    } else {
      state.restart = { lines, line, keep };
      state.console.wake?.();
    }
  }
  /**
   * Lines pasted into the «Εξίσωση» box in the middle of a run: a run of
   * their own, as an equation starts one; false where the console is at its
   * first prompt or done, which take them as they are.
   * @param {string[]} lines
   */
  function startOver(lines) {
    const now = parts.console.view.dataset.state;
    if (now === "ended" || now === "loading" || atFirstPrompt(parts.console, state.console))
      return false;
    solve(lines, null, false);
    return true;
  }
  return { run, solve, startOver, features };
}

/**
 * What a link opened with the page asks for: a run, or a sentence and no
 * run. An equation waits for the later script, which reads it.
 * @param {Parts} parts
 * @param {Promise<{ read: (text: string, at?: string, q?: string) => Written | null }>} equationLine
 * @param {string} hash
 * @returns {Promise<Run>}
 */
async function linkedRequest(parts, equationLine, hash) {
  const linked = linkedRun(hash);
  /** @type {Record<string, string>} */
  const refused = {
    "too long": "Ο σύνδεσμος είναι πολύ μεγάλος: η εξίσωσή του δεν δόθηκε.",
    broken: "Ο σύνδεσμος δεν είναι σωστά κωδικοποιημένος: η εξίσωσή του δεν δόθηκε.",
  };
  if (linked.kind in refused) {
    parts.trouble.textContent = refused[linked.kind];
    parts.trouble.hidden = false;
  }
  if (linked.kind === "lines") {
    // A link short of c leaves the console asking for the rest.
    if (linked.lines.length < 3) parts.console.typed.focus();
    return { lines: linked.lines };
  }
  if (linked.kind !== "equation") return {};
  const written = (await equationLine).read(linked.text, linked.at, linked.q);
  if (written?.equation.inequality) return { inequality: written };
  return written === null ? {} : { lines: written.lines, line: written };
}

/**
 * The later script (the picture, the working, the equation's line), kept as
 * text in the page (web/tools/make-page.mjs) and run once the program waits
 * at its first prompt and the page is idle, or at once when something needs
 * it (`need`: a run's end, a link's equation); its features, once it has
 * run, or its fault. An inline script runs as it is added, so it has handed
 * its features over by then, or it failed.
 * @param {Promise<void>} firstRead @returns {{ later: Promise<Features>, need: () => void }}
 */
function laterFeatures(firstRead) {
  /** @type {(f: Features) => void} */
  let take = () => {};
  /** @type {(error: Error) => void} */
  let fail = () => {};
  /** @type {Promise<Features>} */
  const later = new Promise((resolve, reject) => {
    take = resolve;
    fail = reject;
  });
  /** @type {any} */ (window).pageFeatures = take;
  let asked = false;
  const run = () => {
    if (asked) return;
    asked = true;
    const code = document.createElement("script");
    code.textContent = document.getElementById("later-code")?.textContent ?? "";
    document.body.append(code);
    fail(new Error("the page's later script did not run"));
  };
  const need = () => {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", run);
    else run();
  };
  firstRead.then(() => whenIdle(need));
  return { later, need };
}

/** Once the page is idle, where the browser says so; else a moment later. @param {() => void} task */
function whenIdle(task) {
  if (typeof requestIdleCallback === "function") requestIdleCallback(task, { timeout: 1000 });
  else setTimeout(task, 200);
}

// Served over HTTP(S), the page can be installed and works offline after
// the first visit (a manifest and a service worker beside it); opened from
// the disk, it needs neither. Once the page has loaded, which may be before
// this code runs.
function offerInstall() {
  if (location.protocol !== "http:" && location.protocol !== "https:") return;
  const install = () => {
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.append(manifest);
    navigator.serviceWorker?.register("service-worker.js").catch(() => {});
  };
  if (document.readyState === "complete") install();
  else addEventListener("load", install);
}

/** The link's button: the address, copied, or shown where copying is not allowed. */
function copyLinkOnClick(/** @type {Parts["link"]} */ { copy, copied }) {
  copy.addEventListener("click", async () => {
    try {
      await navigator.clipboard.writeText(location.href);
      copied.textContent = "Ο σύνδεσμος αντιγράφηκε.";
    } catch {
      copied.textContent = `Η αντιγραφή δεν επιτράπηκε. Ο σύνδεσμος: ${location.href}`;
    }
  });
}

function main() {
  const parts = pageParts(document);
  /** @type {{ ahead: string[], take: (line: string) => void, equationAhead: boolean,
   *   startOver?: (lines: string[]) => boolean }} */
  const typing = /** @type {any} */ (window).pageTyping;
  const compiled = { first: loadModule(document), rest: loadRest(document) };
  // Told by the run that waits for it; not again here.
  compiled.first.catch(() => {});
  compiled.rest.catch(() => {});
  const state = pageState(parts, typing.ahead, compiled);
  /** @type {Promise<ReturnType<Features["equationForm"]>> | null} */
  let lineReady = null;
  /** What the «Εξίσωση» line does once it is there; a fault of its script is told by a run. */
  const withLine = (/** @type {(line: ReturnType<Features["equationForm"]>) => void} */ task) =>
    lineReady?.then(task, () => {});
  // A line given at a prompt may be a whole equation: the line offers to take it.
  typing.take = (typed) => {
    const line = endLine(state.console, typed);
    withLine((equation) => equation.offer(line));
  };
  recallLines(parts.console, state.console);
  holdLongLines(parts.console, state.console);
  // A link's equation needs the later script's reader before the first run.
  const features = laterFeatures(state.console.firstRead);
  if (linkedRun(location.hash).kind === "equation") features.need();
  const later = features.later;
  // A fault of the later script is told by the run that waits for it.
  later.then(
    (f) => {
      f.followWidth(parts.picture, state.picture);
      f.followWorkingWidth(parts.working.body);
    },
    () => {},
  );
  const { run, solve, startOver } = runs(parts, state, features, {
    follow: (lines) => withLine((line) => line.follow(lines)),
    read: (text, at, question, take) =>
      withLine((line) => {
        const written = line.read(text, at, question);
        if (written !== null) take(written);
      }),
  });
  typing.startOver = startOver;
  // A new equation starts where the student writes one, over the last one
  // or from it.
  parts.actions.again.addEventListener("click", () => {
    parts.trouble.hidden = true;
    run();
    parts.equation.input.focus();
    parts.equation.input.select();
  });
  parts.actions.mend.addEventListener("click", () => {
    parts.trouble.hidden = true;
    run({ ready: state.console.given.slice(0, 3) });
    parts.console.typed.focus();
  });
  copyLinkOnClick(parts.link);
  const equationLine = later.then((f) => {
    const line = f.equationForm(parts.equation, parts.offer, (written) =>
      written.equation.inequality
        ? showInequality(parts, f, written)
        : solve(written.lines, written, false),
    );
    if (typing.equationAhead) parts.equation.form.requestSubmit();
    return line;
  });
  equationLine.catch(() => {});
  lineReady = equationLine;
  // A link opened in the same tab changes only the hash: the page opens it
  // as it opens any link.
  addEventListener("hashchange", () => location.reload());
  // The first run leaves the focus to the «Εξίσωση» box's autofocus.
  linkedRequest(parts, equationLine, location.hash).then(run, (error) =>
    tell(parts, failure(error)),
  );
  later.then(
    (f) => f.warmRedraw(document, whenIdle),
    () => {},
  );
  offerInstall();
}

main();
