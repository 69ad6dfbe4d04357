// A gauge's mouse rectangles as the host resolves them: which one a face
// point presses, which one gives its cursor and help, the rectangle that
// steps the other way, and a point the host gives to a chosen rectangle.

// Cursors 1 and 2: the rectangle steps its value up, or down.
export const STEP_UP = 1;
export const STEP_DOWN = 2;

function holds(a, x, y) {
  const [l, t, r, b] = a.box;
  return x >= l && x < r && y >= t && y < b;
}

// The rectangle a press at face point (x, y) goes to: the first that takes one.
export function pressIndexAt(gauge, x, y) {
  return gauge.areas.findIndex((a) => a.press && holds(a, x, y));
}

// The deepest rectangle holding the point, the help text that applies (the
// nearest one set from there outwards) and the rectangle a press goes to.
export function areaAt(gauge, x, y) {
  const areas = gauge.areas;
  let best = -1;
  areas.forEach((a, i) => {
    if (holds(a, x, y) && (best < 0 || a.depth > areas[best].depth)) best = i;
  });
  if (best < 0) return null;
  return { index: best, cursor: areas[best].cursor, help: helpOf(gauge, best), press: pressIndexAt(gauge, x, y) };
}

// The help text of a rectangle: its own, or the nearest set around it.
export function helpOf(gauge, index) {
  const areas = gauge.areas;
  for (let i = index; i >= 0; i = areas[i].parent) if (areas[i].help) return areas[i].help;
  return null;
}

// Whether a pressing rectangle steps up (+1), down (-1), or neither (0):
// its own cursor, else the cursor of the deepest rectangle at its centre.
export function stepOf(gauge, index) {
  const a = gauge.areas[index];
  const [cx, cy] = centreOf(a);
  const under = areaAt(gauge, cx, cy);
  const cursor = a.cursor === STEP_UP || a.cursor === STEP_DOWN ? a.cursor : under ? under.cursor : 0;
  return cursor === STEP_UP ? 1 : cursor === STEP_DOWN ? -1 : 0;
}

export function centreOf(a) {
  const [l, t, r, b] = a.box;
  return [Math.floor((l + r - 1) / 2), Math.floor((t + b - 1) / 2)];
}

// A face point inside rectangle `index` that the host gives to it (another
// rectangle earlier in the list may overlap it): `near` first, clamped into
// the box, then the centre, then the first point on a coarse grid.
export function pointFor(gauge, index, near = null) {
  const a = gauge.areas[index];
  const [l, t, r, b] = a.box;
  const tries = [];
  if (near) tries.push([Math.min(r - 1, Math.max(l, near[0])), Math.min(b - 1, Math.max(t, near[1]))]);
  tries.push(centreOf(a));
  for (let y = t; y < b; y += Math.max(1, Math.floor((b - t) / 6)))
    for (let x = l; x < r; x += Math.max(1, Math.floor((r - l) / 6))) tries.push([x, y]);
  return tries.find(([x, y]) => pressIndexAt(gauge, x, y) === index) || null;
}

// The rectangle that steps the other way beside a stepping one (the other
// half of a knob): the nearest pressing rectangle of the opposite step.
export function partnerOf(gauge, index) {
  const step = stepOf(gauge, index);
  if (!step) return -1;
  const [cx, cy] = centreOf(gauge.areas[index]);
  let best = -1;
  let bestDistance = Infinity;
  gauge.areas.forEach((a, i) => {
    if (i === index || !a.press || stepOf(gauge, i) !== -step) return;
    const [x, y] = centreOf(a);
    const d = Math.hypot(x - cx, y - cy);
    if (d < bestDistance) [best, bestDistance] = [i, d];
  });
  // A rectangle far away belongs to another knob.
  const [l, t, r, b] = gauge.areas[index].box;
  return bestDistance <= 3 * Math.max(r - l, b - t) ? best : -1;
}

// The rectangles that step a value, as {up, down} pairs of indices (either
// may be -1 when a knob turns one way only).
export function stepPair(gauge, index) {
  const step = stepOf(gauge, index);
  if (!step) return null;
  const other = partnerOf(gauge, index);
  return step > 0 ? { up: index, down: other } : { up: other, down: index };
}
