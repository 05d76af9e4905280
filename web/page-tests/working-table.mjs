// The working's table: equations as typed, each with what «Η λύση βήμα
// βήμα» shows for it. Read by working.test.mjs (under node, with the exact
// arithmetic checked independently) and by working.mjs here (in chromium,
// at a phone's and a desktop's width).
// Each row: the three lines typed; the case; Δ and the roots as the working
// writes them; texts that its notes hold, in order (none: no note).
export const workingTable = [
  { lines: ["1", "-3", "2"], kind: "two", d: "1", roots: ["1", "2"], notes: [] },
  { lines: ["1", "0", "-2"], kind: "two", d: "8", roots: ["−√2", "√2"], notes: [] },
  { lines: ["2", "3", "-7"], kind: "two", d: "65", roots: ["(−3 − √65)/4", "(−3 + √65)/4"] },
  {
    lines: ["1", "2", "5"],
    kind: "complex",
    d: "−16",
    roots: ["−1 − 2i", "−1 + 2i"],
    notes: [
      "(-1.0000000000000002-2j) είναι το −1 − 2i",
      "-1.0000000000000002 και -0.9999999999999999, διαφέρουν από τον πλησιέστερο αριθμό διπλής ακρίβειας στο ακριβές −b/(2a), που είναι -1.0: η √Δ υπολογίζεται σε πολική μορφή",
    ],
  },
  {
    lines: ["1", "1", "1"],
    kind: "complex",
    d: "−3",
    roots: ["−1/2 − (√3/2)·i", "−1/2 + (√3/2)·i"],
  },
  { lines: ["1", "2", "1"], kind: "double", d: "0", roots: ["−1"], notes: [] },
  { lines: ["0", "2", "-3"], kind: "linear", roots: ["3/2"], notes: [] },
  { lines: ["0", "0", "5"], kind: "impossible", roots: [], notes: [] },
  { lines: ["0", "0", "0"], kind: "indeterminate", roots: [], notes: [] },
  {
    lines: ["0.1", "0.2", "-0.3"],
    kind: "two",
    d: "0.16",
    roots: ["−3", "1"],
    notes: [
      "Το x1 που τυπώνει το πρόγραμμα, -3.0000000000000004, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -3.0: οι συντελεστές δεν είναι ακριβώς αριθμοί του υπολογιστή (το 0.1 γίνεται 0.1000000000000000055511151231257827021181583404541015625)",
    ],
  },
  {
    lines: ["1", "1e8", "1"],
    kind: "two",
    d: "9999999999999996",
    roots: ["−50000000 − √2499999999999999", "−50000000 + √2499999999999999"],
    notes: [
      "Το x1 που τυπώνει το πρόγραμμα, -100000000.0,",
      "Το x2 που τυπώνει το πρόγραμμα, -7.450580596923828e-09, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -1e-08: στο −b + √Δ αφαιρούνται σχεδόν ίσοι αριθμοί, γιατί το b² είναι πολύ μεγαλύτερο από το 4·a·c",
    ],
  },
  {
    lines: ["1e-30", "1", "1e-30"],
    kind: "two",
    notes: [
      "το 1e-30 γίνεται 0.00000000000000000000000000000100000000000000008",
      "Το x2 που τυπώνει το πρόγραμμα, 0.0, δεν είναι ο πλησιέστερος αριθμός διπλής ακρίβειας στην ακριβή τιμή, που είναι -1e-30: στο −b + √Δ αφαιρούνται σχεδόν ίσοι",
    ],
  },
  { lines: ["-0", "1", "1"], kind: "linear", roots: ["−1"], notes: [] },
  { lines: ["1", "-0", "-4"], kind: "two", d: "16", roots: ["−2", "2"], notes: [] },
  { lines: ["١", "٢", "١"], kind: "double", d: "0", roots: ["−1"], notes: [] },
  // A square of a prime past the trial divisors: 3·10007².
  { lines: ["1", "0", "-300420147"], kind: "two", d: "1201680588", roots: ["−10007√3", "10007√3"] },
  { lines: ["1_000", "0", "-0.25e1"], kind: "two", d: "10000", roots: ["−1/20", "1/20"] },
  {
    lines: ["1e300", "1", "1"],
    exact: false,
    notes: ["περισσότερα από 40 ψηφία ή πολύ μεγάλο εκθέτη"],
  },
  { lines: ["1".repeat(300), "1", "1"], exact: false, notes: ["περισσότερα από 40 ψηφία"] },
  { lines: ["inf", "1", "1"], exact: false, notes: ["άπειρο ή nan"] },
  { lines: ["1", "nan", "1"], exact: false, notes: ["άπειρο ή nan"] },
];
