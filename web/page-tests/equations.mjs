// Random equations as students and scripts give them, repeatable from a
// seed: zeros of both signs, small integers, decimals, and extreme
// exponents up to overflow and down through the subnormals.
export function randomEquations(count, seed = 1) {
  let state = seed >>> 0;
  // mulberry32
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = (list) => list[Math.floor(random() * list.length)];
  const between = (low, high) => low + Math.floor(random() * (high - low + 1));
  const sign = () => (random() < 0.5 ? "-" : "");
  const mantissa = () => `${between(1, 9)}.${between(0, 999)}`;
  const kinds = [
    () => pick(["0", "-0"]),
    () => `${sign()}${between(1, 12)}`,
    () => `${sign()}${between(0, 99)}.${between(0, 99)}`,
    () => `${sign()}${mantissa()}e${sign()}${between(0, 20)}`,
    () => `${sign()}${mantissa()}e${between(280, 308)}`,
    () => `${sign()}${mantissa()}e-${between(280, 308)}`,
    () => `${sign()}${between(1, 9)}e-${between(309, 324)}`,
  ];
  const equations = [];
  for (let i = 0; i < count; ++i) equations.push([0, 1, 2].map(() => pick(kinds)()));
  return equations;
}
