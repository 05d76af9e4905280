// @ts-check
// The page's later script: what follows a run (the picture and its
// controls, the working) and the «Εξίσωση» line. The root (main.mjs) runs
// it once the console is reading, so that none of it holds back the
// program's first prompt, and takes its features from here.
import { equationForm } from "../equation/equation-form.mjs";
import { exploreControls } from "../plot/explore.mjs";
import { drawPicture, followWidth, showPicture } from "../plot/picture.mjs";
import { formatterOf, solutionOf } from "../values/values.mjs";
import { inequalityWorking } from "../working/inequality.mjs";
import { fitWorking, followWorkingWidth, renderWorking, workingOf } from "../working/working.mjs";
import { parameterControl } from "./parameter-control.mjs";
import { warmRedraw } from "./warm.mjs";

const features = {
  equationForm,
  exploreControls,
  parameterControl,
  drawPicture,
  followWidth,
  showPicture,
  formatterOf,
  solutionOf,
  renderWorking,
  fitWorking,
  followWorkingWidth,
  workingOf,
  inequalityWorking,
  warmRedraw,
};
/** @typedef {typeof features} Features */

/** @type {any} */ (window).pageFeatures(features);
