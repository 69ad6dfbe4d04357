// One gauge enlarged to fill the screen, for a finger: its own canvas drawn
// at that size from the same draw operations, every rectangle that takes a
// press reachable over at least 44 CSS pixels. A knob turns by a tap (one
// step), by a hold (the host's auto-repeat, while the finger stays) and by a
// swipe or a turn around it; a lever follows the finger over a travel of
// most of the screen. The close button, Escape or a tap beside the gauge
// return to the panel.
import { centreOf, helpOf, pointFor, pressIndexAt, stepOf, stepPair } from './areas.js';
import { send } from './connection.js';
import { $, element } from './dom.js';
import { paint } from './painter.js';
import { waitsFor } from './painting.js';
import { backgroundUrl } from './panel_view.js';
import { bitmaps, state } from './state.js';

// The least size of a place to press, in CSS pixels.
export const FINGER = 44;
// A finger that moves less than this is still.
const SLOP = 8;
// Held this long without moving, a press becomes a hold.
const HOLD_MS = 400;
// A knob steps once per this much swipe (CSS pixels) or turn (degrees).
const SWIPE_STEP = 28;
const TURN_STEP = 30;
// A lever's whole travel spans at least this share of the screen.
const LEVER_TRAVEL = 0.6;
// Turned a quarter when that makes the gauge this much larger.
const TURN_GAIN = 1.4;

let view = null;

function build() {
  const root = element(
    'div',
    { id: 'enlarged', role: 'dialog', 'aria-modal': 'true', 'aria-labelledby': 'enlarged-title', hidden: true },
    element(
      'header',
      {},
      element('h2', { id: 'enlarged-title' }),
      element('p', { id: 'enlarged-help', 'aria-live': 'polite' }),
      element('button', { id: 'enlarged-close', class: 'icon', type: 'button', title: 'Back to the panel (Esc)', 'aria-label': 'Back to the panel', text: '✕' }),
    ),
    element('div', { id: 'enlarged-stage' }, element('div', { id: 'enlarged-gauge' }, element('canvas', {}), element('div', { class: 'targets' }))),
    element('footer', { text: 'tap: one step · hold: keeps turning · swipe or turn around a knob: steps · drag a lever · Esc or tap beside: back' }),
  );
  document.body.append(root);
  $('#enlarged-close').addEventListener('click', closeEnlarged);
  const stage = $('#enlarged-stage');
  stage.addEventListener('pointerdown', down);
  stage.addEventListener('pointermove', move);
  stage.addEventListener('pointerup', up);
  stage.addEventListener('pointercancel', cancel);
  stage.addEventListener('contextmenu', (e) => e.preventDefault());
  new ResizeObserver(() => view && layout()).observe(stage);
  return root;
}

// A readable name for a gauge: the part after the module's.
export function gaugeTitle(gauge) {
  const own = gauge.name.split('!').pop();
  return own.replace(/([a-z])([A-Z0-9])/g, '$1 $2');
}

export function openEnlarged(gauge) {
  const root = $('#enlarged') || build();
  view = { gauge, scale: 1, targets: [], gesture: null, back: document.activeElement };
  state.enlarged = view;
  $('#enlarged-title').textContent = gaugeTitle(gauge);
  $('#enlarged-help').textContent = helpOf(gauge, 0) || '';
  root.hidden = false;
  document.body.classList.add('enlarged-open');
  layout();
  // Its bitmaps, should its windows be closed here and the gauge unpainted.
  Promise.all(waitsFor(gauge)).then(() => view && view.gauge === gauge && paintEnlarged());
  $('#enlarged-close').focus();
}

export function closeEnlarged() {
  if (!view) return;
  finish(view.gesture, false);
  const back = view.back;
  view = null;
  state.enlarged = null;
  $('#enlarged').hidden = true;
  document.body.classList.remove('enlarged-open');
  if (back && back.focus) back.focus();
}

export function enlargedOpen() {
  return view !== null;
}

// The gauge as large as the screen holds it, and its places to press.
function layout() {
  const { gauge } = view;
  const stage = $('#enlarged-stage');
  const [fw, fh] = faceOf(gauge);
  const style = getComputedStyle(stage);
  const width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const height = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  // A gauge much wider than a portrait screen (a radio on a phone) is
  // turned a quarter clockwise when that makes it far larger; a lever never
  // is, so that it moves the way it does on the panel.
  const upright = Math.min(width / fw, height / fh);
  const turned = Math.min(width / fh, height / fw);
  const lever = gauge.areas.some((a) => a.press && a.drag);
  view.turned = !lever && turned > upright * TURN_GAIN;
  const scale = Math.max(0.1, view.turned ? turned : upright);
  view.scale = scale;
  const holder = $('#enlarged-gauge');
  holder.style.width = `${fw * scale}px`;
  holder.style.height = `${fh * scale}px`;
  holder.classList.toggle('turned', view.turned);
  const canvas = holder.querySelector('canvas');
  const dpr = window.devicePixelRatio || 1;
  canvas.width = Math.round(fw * scale * dpr);
  canvas.height = Math.round(fh * scale * dpr);
  canvas.style.width = `${fw * scale}px`;
  canvas.style.height = `${fh * scale}px`;
  view.behind = null;
  view.targets = targetsOf(gauge, scale);
  holder.querySelector('.targets').replaceChildren(
    ...view.targets.map((t) =>
      element('div', {
        class: `target${t.drag ? ' drag' : ''}`,
        'data-area': t.index,
        style: { left: `${t.hit[0]}px`, top: `${t.hit[1]}px`, width: `${t.hit[2] - t.hit[0]}px`, height: `${t.hit[3] - t.hit[1]}px` },
      }),
    ),
  );
  paintEnlarged();
}

// The window's picture behind the gauge, as on the panel: a lever's slot
// and its marks, a knob's labels.
// Drawn again when the picture changes (night, day). The window need not
// be open on this page (a phone's layout may leave it out).
function showPanelBehind(holder, gauge, scale) {
  const placed = gauge.canvases.find((c) => {
    const win = state.windows.get(c.window);
    return win && win.background;
  });
  const win = placed && state.windows.get(placed.window);
  const src = win ? backgroundUrl(win.info.ident) : '';
  if (view.behind === src) return;
  view.behind = src;
  if (!win) {
    holder.style.backgroundImage = '';
    return;
  }
  const [x, y, w] = placed.place;
  // CSS pixels on the enlarged gauge for a pixel of the window.
  const k = (scale * faceOf(gauge)[0]) / w;
  Object.assign(holder.style, {
    backgroundImage: `url("${src}")`,
    backgroundSize: `${win.info.width * k}px ${win.info.height * k}px`,
    backgroundPosition: `${-x * k}px ${-y * k}px`,
  });
}

function faceOf(gauge) {
  const canvas = gauge.canvases[0].canvas;
  return [canvas.width, canvas.height];
}

// Each pressing rectangle's box on the enlarged gauge (CSS pixels) and the
// place a finger hits it: the box grown to FINGER where it is smaller.
function targetsOf(gauge, scale) {
  const targets = [];
  gauge.areas.forEach((a, index) => {
    if (!a.press) return;
    const [l, t, r, b] = a.box.map((v) => v * scale);
    const grow = (lo, hi) => {
      const need = Math.max(0, FINGER - (hi - lo)) / 2;
      return [lo - need, hi + need];
    };
    const [hl, hr] = grow(l, r);
    const [ht, hb] = grow(t, b);
    targets.push({ index, box: [l, t, r, b], hit: [hl, ht, hr, hb], drag: a.drag });
  });
  return targets;
}

// Paints the enlarged gauge from the gauge's own operations.
export function paintEnlarged() {
  if (!view) return;
  const canvas = $('#enlarged-gauge canvas');
  const scale = canvas.width / faceOf(view.gauge)[0];
  showPanelBehind($('#enlarged-gauge'), view.gauge, view.scale);
  paint(canvas.getContext('2d'), view.gauge.module, view.gauge.ops, state.night, bitmaps, scale);
}

// The place a finger at (x, y) (CSS pixels on the gauge) presses: the
// rectangle the host gives the point to, else the nearest whose grown box
// holds it.
function targetAt(x, y) {
  const fx = Math.floor(x / view.scale);
  const fy = Math.floor(y / view.scale);
  const own = pressIndexAt(view.gauge, fx, fy);
  if (own >= 0) return own;
  let best = -1;
  let bestDistance = Infinity;
  for (const t of view.targets) {
    const [hl, ht, hr, hb] = t.hit;
    if (x < hl || x >= hr || y < ht || y >= hb) continue;
    const [l, tp, r, b] = t.box;
    const d = Math.hypot(Math.max(l - x, 0, x - r), Math.max(tp - y, 0, y - b));
    if (d < bestDistance) [best, bestDistance] = [t.index, d];
  }
  return best;
}

// A page point on the enlarged gauge, in CSS pixels of the upright gauge.
function local(event) {
  return fromScreen(event.clientX, event.clientY);
}

function fromScreen(x, y) {
  const r = $('#enlarged-gauge').getBoundingClientRect();
  if (!view.turned) return [x - r.left, y - r.top];
  // Turned a quarter clockwise about its centre: screen (dx, dy) from the
  // centre is the gauge's (dy, -dx).
  const [w, h] = faceOf(view.gauge).map((v) => v * view.scale);
  const dx = x - (r.left + r.width / 2);
  const dy = y - (r.top + r.height / 2);
  return [dy + w / 2, -dx + h / 2];
}

function toScreen(x, y) {
  const r = $('#enlarged-gauge').getBoundingClientRect();
  if (!view.turned) return [r.left + x, r.top + y];
  const [w, h] = faceOf(view.gauge).map((v) => v * view.scale);
  return [r.left + r.width / 2 - (y - h / 2), r.top + r.height / 2 + (x - w / 2)];
}

function facePointOf([x, y]) {
  return [Math.floor(x / view.scale), Math.floor(y / view.scale)];
}

function mark(index, on) {
  const t = document.querySelector(`#enlarged .target[data-area="${index}"]`);
  if (t) t.classList.toggle('pressed', on);
}

// A press and its release on rectangle `index`, near a face point.
function tap(index, near) {
  const at = pointFor(view.gauge, index, near);
  if (!at) return;
  if (send({ type: 'press', gauge: view.gauge.name, x: at[0], y: at[1] })) send({ type: 'release' });
  mark(index, true);
  setTimeout(() => mark(index, false), 150);
}

function down(event) {
  if (!view || view.gesture) return;
  if (event.pointerType === 'mouse' && event.button !== 0) return;
  event.preventDefault();
  const at = local(event);
  const index = targetAt(...at);
  const [w, h] = faceOf(view.gauge).map((v) => v * view.scale);
  const beside = at[0] < 0 || at[1] < 0 || at[0] >= w || at[1] >= h;
  try {
    event.currentTarget.setPointerCapture(event.pointerId);
  } catch (e) {
    // a synthetic pointer cannot be captured
  }
  const screen = [event.clientX, event.clientY];
  const g = { pointerId: event.pointerId, start: at, last: at, screen, index, beside, mode: 'still', steps: 0, angle: 0, timer: null };
  view.gesture = g;
  if (index >= 0) {
    $('#enlarged-help').textContent = helpOf(view.gauge, index) || view.gauge.areas[index].event_name || '';
    g.timer = setTimeout(() => hold(g), HOLD_MS);
  }
}

// Still after HOLD_MS: the press goes to the host, which repeats it while
// the finger stays (on a rectangle that repeats).
function hold(g) {
  if (!view || view.gesture !== g || g.mode !== 'still') return;
  const at = pointFor(view.gauge, g.index, facePointOf(g.start));
  if (!at) return;
  g.mode = 'hold';
  mark(g.index, true);
  send({ type: 'press', gauge: view.gauge.name, x: at[0], y: at[1] });
}

function move(event) {
  const g = view && view.gesture;
  if (!g || event.pointerId !== g.pointerId) return;
  const at = local(event);
  const moved = Math.hypot(at[0] - g.start[0], at[1] - g.start[1]);
  if (g.mode === 'still' && moved > SLOP && g.index >= 0) {
    clearTimeout(g.timer);
    const area = view.gauge.areas[g.index];
    if (area.drag) {
      g.mode = 'drag';
      g.face = pointFor(view.gauge, g.index, facePointOf(g.start));
      mark(g.index, true);
      if (g.face) send({ type: 'press', gauge: view.gauge.name, x: g.face[0], y: g.face[1] });
    } else if (stepOf(view.gauge, g.index)) {
      g.mode = 'turn';
      g.pair = stepPair(view.gauge, g.index);
      g.centre = knobCentre(g.pair);
    } else {
      g.mode = 'moved';
    }
  }
  if (g.mode === 'drag' && g.face) dragLever(g, at);
  if (g.mode === 'turn') turnKnob(g, at, [event.clientX, event.clientY]);
  g.last = at;
}

// The knob's centre on the enlarged gauge: the middle of its two halves.
function knobCentre(pair) {
  const boxes = [pair.up, pair.down].filter((i) => i >= 0).map((i) => view.gauge.areas[i].box);
  const l = Math.min(...boxes.map((b) => b[0]));
  const t = Math.min(...boxes.map((b) => b[1]));
  const r = Math.max(...boxes.map((b) => b[2]));
  const b = Math.max(...boxes.map((bx) => bx[3]));
  return [((l + r) / 2) * view.scale, ((t + b) / 2) * view.scale];
}

// A swipe up or right, or a turn clockwise, steps the knob up; down, left
// or anticlockwise, down: one step per SWIPE_STEP pixels or TURN_STEP
// degrees, whichever has come further.
function turnKnob(g, at, screen) {
  const [cx, cy] = g.centre;
  const before = Math.atan2(g.last[1] - cy, g.last[0] - cx);
  const now = Math.atan2(at[1] - cy, at[0] - cx);
  let delta = now - before;
  if (delta > Math.PI) delta -= 2 * Math.PI;
  if (delta < -Math.PI) delta += 2 * Math.PI;
  // Close to the centre an angle means little.
  if (Math.hypot(at[0] - cx, at[1] - cy) > FINGER / 2) g.angle += (delta * 180) / Math.PI;
  const swipe = (screen[0] - g.screen[0] - (screen[1] - g.screen[1])) / SWIPE_STEP;
  const turn = g.angle / TURN_STEP;
  const want = Math.trunc(Math.abs(turn) > Math.abs(swipe) ? turn : swipe);
  while (g.steps !== want) {
    const up = want > g.steps;
    const index = up ? g.pair.up : g.pair.down;
    if (index < 0) break;
    tap(index, null);
    g.steps += up ? 1 : -1;
  }
}

// The lever follows the finger, its travel spread over most of the screen.
function dragLever(g, at) {
  const [l, t, r, b] = view.gauge.areas[g.index].box;
  const stage = $('#enlarged-stage');
  const vertical = b - t >= r - l;
  const onScreen = (vertical ? b - t : r - l) * view.scale;
  const acrossScreen = vertical !== !!view.turned;
  const travel = Math.max(onScreen, LEVER_TRAVEL * (acrossScreen ? stage.clientHeight : stage.clientWidth));
  const gain = onScreen / travel / view.scale;
  const x = Math.round(g.face[0] + (at[0] - g.start[0]) * gain);
  const y = Math.round(g.face[1] + (at[1] - g.start[1]) * gain);
  if (x === g.sentX && y === g.sentY) return;
  g.sentX = x;
  g.sentY = y;
  send({ type: 'drag', x, y });
}

function up(event) {
  const g = view && view.gesture;
  if (!g || event.pointerId !== g.pointerId) return;
  finish(g, true);
}

function cancel(event) {
  const g = view && view.gesture;
  if (!g || event.pointerId !== g.pointerId) return;
  finish(g, false);
}

// Ends a gesture: a still finger lifted is a tap (or, beside the gauge, the
// way back); a hold or a drag lets go.
function finish(g, lifted) {
  if (!g || !view) return;
  clearTimeout(g.timer);
  view.gesture = null;
  if (g.mode === 'hold' || g.mode === 'drag') {
    send({ type: 'release' });
    mark(g.index, false);
  } else if (lifted && g.mode === 'still') {
    if (g.index >= 0) tap(g.index, facePointOf(g.start));
    else if (g.beside) closeEnlarged();
  }
}

// For the tests: where a rectangle of the enlarged gauge lies on the page,
// and its size a finger meets.
export function enlargedTarget(index) {
  if (!view) return null;
  const t = view.targets.find((k) => k.index === index);
  if (!t) return null;
  const [cx, cy] = centreOf(view.gauge.areas[index]).map((v) => (v + 0.5) * view.scale);
  const [x, y] = toScreen(cx, cy);
  return { x, y, width: t.hit[2] - t.hit[0], height: t.hit[3] - t.hit[1] };
}
