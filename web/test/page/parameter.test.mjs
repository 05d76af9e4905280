// An equation with a parameter in chromium: the line reads it and gives the
// program the equation at one value of λ, the working holds the
// discussion, and the slider and the buttons under the picture run the
// program again at other values, each run the terminal's own with the
// lines the test works out, the address keeping the value; the case the
// discussion gives is told beside the program's, and where they differ,
// why. Axe clean at every width.
import assert from "node:assert/strict";

import {
  audit,
  check,
  checkAtWidths,
  ended,
  expectRun,
  finish,
  native,
  server,
} from "../support/harness.mjs";

const book = "(l − 1)x² − 2lx + l + 2 = 0";
const link = (/** @type {string} */ text, at = "") =>
  `${server.url}#eq=${encodeURIComponent(text)}${at ? `&at=${at}` : ""}`;
const told = (/** @type {import("playwright-core").Page} */ page) =>
  page.locator("#parameter-case").textContent();

await checkAtWidths("the discussion, and the program at each value of λ", async (page) => {
  await page.goto(link(book));
  // At λ = 1 the equation is of the first degree: the program is given λ = 2,
  // where α = 2 − 1, β = −4, γ = 4.
  await expectRun(page, "at λ = 2", ["1", "-4", "4"], native(["1", "-4", "4"]));
  assert.equal(
    await page.locator("#equation-message").textContent(),
    "Η εξίσωση έχει την παράμετρο λ (το l διαβάζεται λ)· για λ = 2 στο πρόγραμμα δίνονται a = 1, b = -4, c = 4.",
  );
  const steps = await page.locator("#working-body > ol > li").allTextContents();
  assert.match(steps[0], /^Η εξίσωση είναι της μορφής αx² \+ βx \+ γ = 0, με παράμετρο λ ∈ ℝ/);
  assert.ok(
    steps.some((step) => step.startsWith("Συμπέρασμα")),
    "the cases gathered",
  );
  assert.ok(steps.some((step) => step.startsWith("Για λ = 2, την τιμή που δίνεται στο πρόγραμμα")));
  // The cases as a table where it fits, down the board as a list where not.
  const width = page.viewportSize()?.width ?? 0;
  assert.equal(
    await page.locator("#working .cases-table").count(),
    width > 400 ? 1 : 0,
    "the table",
  );
  assert.equal(await page.locator("#working .cases-list").count(), width > 400 ? 0 : 1, "the list");
  const boxes = await page
    .locator("#working .formula")
    .evaluateAll((all) => all.filter((box) => box.scrollWidth > box.clientWidth + 1).length);
  assert.equal(boxes, 0, "every box fits");
  assert.equal(
    await told(page),
    "Για λ = 2, η εξίσωση έχει μία διπλή ρίζα· το ίδιο βρίσκει και το πρόγραμμα.",
  );
  assert.deepEqual(await page.locator("#parameter-values button").allTextContents(), [
    "λ = 1",
    "λ = 2",
  ]);
  // One step up the slider: λ = 2,1, and Δ = −4λ + 8 < 0.
  await page.locator("#slider-parameter").focus();
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => location.hash.endsWith("at=2.1"));
  await expectRun(page, "at λ = 2.1", ["1.1", "-4.2", "4.1"], native(["1.1", "-4.2", "4.1"]));
  assert.equal(await page.locator("#parameter-value").textContent(), "2,1");
  assert.equal(
    await told(page),
    "Για λ = 2,1, η εξίσωση δεν έχει πραγματικές ρίζες· το ίδιο βρίσκει και το πρόγραμμα.",
  );
  // λ = 1: the equation of the first degree, −2x + 3 = 0.
  await page.getByRole("button", { name: "λ = 1" }).click();
  await page.waitForFunction(() => location.hash.endsWith("at=1"));
  await expectRun(page, "at λ = 1", ["0", "-2", "3"], native(["0", "-2", "3"]));
  assert.equal(
    await told(page),
    "Για λ = 1, η εξίσωση είναι πρώτου βαθμού, με μοναδική λύση· το ίδιο βρίσκει και το πρόγραμμα.",
  );
  await audit(page, "an equation with a parameter");
});

await check(
  "a link keeps the value, and a new equation without λ hides the slider",
  async (page) => {
    await page.goto(link(book, "3/2"));
    // At λ = 3/2: α = 1/2, β = −3, γ = 7/2.
    await expectRun(page, "at λ = 3/2", ["0.5", "-3", "3.5"], native(["0.5", "-3", "3.5"]));
    assert.equal(await page.locator("#parameter-value").textContent(), "1,5");
    // The slider of a leaves the equation with λ for numbers: no λ slider after it.
    await page.locator("#slider-a").focus();
    await page.keyboard.press("ArrowRight");
    await page.waitForFunction(() => !location.hash.includes("at="));
    await ended(page);
    assert.ok(await page.locator("#parameter").isHidden(), "no λ slider after the slider of a");
    await page.getByRole("textbox", { name: "Εξίσωση" }).fill("x² − 5x + 6 = 0");
    await page.getByRole("textbox", { name: "Εξίσωση" }).press("Enter");
    await expectRun(page, "without λ", ["1", "-5", "6"], native(["1", "-5", "6"]));
    assert.ok(
      await page.locator("#slider-parameter").isHidden(),
      "no slider for an equation without λ",
    );
    // Its roots' expression asked, and worked with S = 5 and P = 6: 25 − 12 = 13.
    await page.getByRole("combobox", { name: "Ερώτηση" }).selectOption("expression");
    await page.getByRole("textbox", { name: "Παράσταση" }).fill("x1^2 + x2^2");
    await page.getByRole("textbox", { name: "Παράσταση" }).press("Enter");
    await page.waitForFunction(() => location.hash.includes("q=expression"));
    await ended(page);
    const last = page.locator("#working-body > ol > li").last();
    assert.match((await last.textContent()) ?? "", /^Η παράσταση x₁² \+ x₂² είναι συμμετρική/);
    assert.equal(
      await last.locator("math").getAttribute("data-linear"),
      "x1² + x2² = S² − 2P = 5² − 2·6 = 13",
    );
  },
);

await check("a question chosen from the book's, answered, and kept by the link", async (page) => {
  await page.goto(link(book));
  await ended(page);
  await page
    .getByRole("combobox", { name: "Ερώτηση" })
    .selectOption({ label: "Να έχει δύο ρίζες ομόσημες" });
  await page.waitForFunction(() => location.hash.includes("q=same-sign"));
  await ended(page);
  const steps = await page.locator("#working-body > ol > li").allTextContents();
  const asked = steps.findIndex((step) =>
    step.startsWith("Για να έχει η εξίσωση δύο ρίζες ομόσημες, πρέπει και αρκεί"),
  );
  assert.ok(asked > 0, "the question's steps");
  // Δ = −4λ + 8 ≥ 0 and P = (λ + 2)/(λ − 1) > 0, worked here: λ < −2 or 1 < λ ≤ 2.
  const answer = await page
    .locator("#working-body > ol > li")
    .nth(asked + 2)
    .locator("math")
    .getAttribute("data-linear");
  assert.equal(answer, "λ ∈ (−∞, −2) ∪ (1, 2]");
  // A number as a root: ρ = −1 is one where 4λ + 1 = 0, worked here from (λ − 1) + 2λ + λ + 2.
  await page.getByRole("combobox", { name: "Ερώτηση" }).selectOption("root");
  await page.getByRole("textbox", { name: "Αριθμός" }).fill("−1");
  await page.getByRole("textbox", { name: "Αριθμός" }).press("Enter");
  await page.waitForFunction(() => location.hash.includes("q=root%3A-1"));
  await ended(page);
  const rootSteps = await page.locator("#working-body > ol > li").allTextContents();
  const answered = rootSteps.find((step) =>
    step.startsWith("Άρα η εξίσωση έχει ρίζα τον αριθμό −1"),
  );
  assert.ok(answered, "the root question answered");
  // The link opens the same question, and the slider keeps it.
  await page.goto(link(book, "3") + "&q=same-sign");
  await ended(page);
  assert.equal(await page.getByRole("combobox", { name: "Ερώτηση" }).inputValue(), "same-sign");
  await page.locator("#slider-parameter").focus();
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction(() => location.hash.includes("at=2.9&q=same-sign"));
  await audit(page, "a question asked");
});

// Δ = 4λ² − 4λ² = 0 for every λ; at λ = 0,1 the program's 0,2·0,2 is not
// its 4·1·0,01, and it prints two roots.
await check("where the program's case is not the discussion's, the page says why", async (page) => {
  await page.goto(link("x² + 2λx + λ² = 0", "0.1"));
  const lines = ["1", "0.2", "0.01"];
  const expected = native(lines);
  await expectRun(page, "at λ = 0.1", lines, expected);
  assert.match(expected.output, /x1 =/, "the program prints two roots");
  assert.equal(
    await told(page),
    "Για λ = 0,1, κατά τη διερεύνηση η εξίσωση έχει μία διπλή ρίζα, ενώ κατά το πρόγραμμα η εξίσωση έχει δύο ρίζες πραγματικές και άνισες: οι αριθμοί διπλής ακρίβειας του προγράμματος αλλάζουν εδώ την περίπτωση· οι σημειώσεις της λύσης λένε πώς.",
  );
  await ended(page);
});

await finish();
