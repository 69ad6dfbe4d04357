// The mouse or pen on the gauges: presses, drags and releases sent to the
// host in face pixels, each area's cursor, its help text as a tooltip; the
// wheel over a knob steps it, with Ctrl it zooms. Fingers are touch.js's.
import { areaAt, pointFor, stepPair } from './areas.js';
import { send } from './connection.js';
import { $ } from './dom.js';
import { state } from './state.js';
import { hideTooltip, showTooltip } from './tooltip.js';
import { wireTouch } from './touch.js';
import { zoomStep } from './view.js';

const HOVER_DELAY_MS = 550;

const LONG_PRESS_MS = 650;

// Cursors for the mouse rectangles that step a value up or down.
function arrowCursor(up) {
  const path = up ? 'M12 2 L21 13 H15 V22 H9 V13 H3 Z' : 'M12 22 L21 11 H15 V2 H9 V11 H3 Z';
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">` +
    `<path d="${path}" fill="white" stroke="black" stroke-width="1.5" stroke-linejoin="round"/></svg>`;
  const hotspot = up ? '12 2' : '12 22';
  return `url("data:image/svg+xml,${encodeURIComponent(svg)}") ${hotspot}, ${up ? 'n-resize' : 's-resize'}`;
}

const CURSORS = { 1: arrowCursor(true), 2: arrowCursor(false), 5: 'pointer' };

function facePoint(canvas, event) {
  const r = canvas.getBoundingClientRect();
  return [
    Math.floor(((event.clientX - r.left) * canvas.width) / r.width),
    Math.floor(((event.clientY - r.top) * canvas.height) / r.height),
  ];
}

function canvasOf(target) {
  return target instanceof Element ? target.closest('canvas.gauge') : null;
}

function gaugeOf(target) {
  const canvas = canvasOf(target);
  return canvas ? state.gauges.get(canvas.dataset.gauge) : null;
}

// What a press area does, for the panel builder.
function describeArea(a) {
  const what = a.event_name ? `${a.event_name} (event ${a.event})` : a.event ? `event ${a.event}` : 'handler';
  return `${what}${a.repeat ? ', repeats while held' : ''}${a.drag ? ', follows a drag' : ''}`;
}

let hotArea = null;

function markHot(canvas, gauge, index) {
  const next =
    index >= 0
      ? canvas.parentElement.querySelector(`.area[data-gauge="${CSS.escape(gauge.name)}"][data-area="${index}"]`)
      : null;
  if (next === hotArea) return;
  if (hotArea) hotArea.classList.remove('hot');
  hotArea = next;
  if (hotArea) hotArea.classList.add('hot');
}

function beginPress(event) {
  const canvas = canvasOf(event.target);
  const gauge = gaugeOf(event.target);
  if (!gauge || state.press || event.pointerType === 'touch') return;
  if (event.pointerType === 'mouse' && event.button !== 0) return;
  event.preventDefault();
  hideTooltip();
  const [x, y] = facePoint(canvas, event);
  try {
    canvas.setPointerCapture(event.pointerId);
  } catch (e) {
    // a synthetic pointer cannot be captured; the press works all the same
  }
  state.press = { gauge, canvas, pointerId: event.pointerId, x, y, longPress: null };
  canvas.classList.add('pressed');
  send({ type: 'press', gauge: gauge.name, x, y });
  if (event.pointerType !== 'mouse') {
    const found = areaAt(gauge, x, y);
    if (found && found.help) {
      const at = { x: event.clientX, y: event.clientY };
      state.press.longPress = setTimeout(() => showTooltip(found.help, at.x, at.y - 40), LONG_PRESS_MS);
    }
  }
}

function movePress(event) {
  const press = state.press;
  if (!press || event.pointerId !== press.pointerId) return false;
  const [x, y] = facePoint(press.canvas, event);
  if (x !== press.x || y !== press.y) {
    press.x = x;
    press.y = y;
    send({ type: 'drag', x, y });
    if (press.longPress && event.pointerType !== 'mouse') {
      clearTimeout(press.longPress);
      press.longPress = null;
    }
  }
  return true;
}

export function endPress(sendRelease, event) {
  const press = state.press;
  if (!press) return;
  if (event && event.pointerId !== press.pointerId) return;
  state.press = null;
  clearTimeout(press.longPress);
  press.canvas.classList.remove('pressed');
  if (sendRelease) send({ type: 'release' });
  if (event && event.pointerType !== 'mouse') setTimeout(hideTooltip, 1200);
}

function hover(event) {
  const canvas = canvasOf(event.target);
  const gauge = gaugeOf(event.target);
  if (!gauge || event.pointerType === 'touch') return;
  const [x, y] = facePoint(canvas, event);
  const found = areaAt(gauge, x, y);
  canvas.style.cursor = (found && CURSORS[found.cursor]) || '';
  markHot(canvas, gauge, found ? found.press : -1);
  const key = found ? `${gauge.name}#${found.index}#${found.press}` : null;
  const h = state.hover;
  if (h && h.key === key) {
    h.x = event.clientX;
    h.y = event.clientY;
    return;
  }
  clearTimeout(h && h.timer);
  hideTooltip();
  state.hover = { key, x: event.clientX, y: event.clientY, timer: null };
  let text = found ? found.help : null;
  if (found && state.overlay && found.press >= 0) {
    const detail = `${gauge.name}: ${describeArea(gauge.areas[found.press])}`;
    text = text ? `${text}\n${detail}` : detail;
  }
  if (text) {
    const mine = state.hover;
    mine.timer = setTimeout(() => showTooltip(text, mine.x, mine.y), HOVER_DELAY_MS);
  }
}

function leave() {
  markHot(null, null, -1);
  if (state.hover) clearTimeout(state.hover.timer);
  state.hover = null;
  if (!state.press) hideTooltip();
}

// The wheel over a knob steps it: up turns it the way its "up" half does,
// down the other way, a step a notch (a touchpad's small scrolls add up).
// With Ctrl (a pinch on a touchpad) it zooms around the pointer.
const WHEEL_NOTCH = 100;
let wheelSum = 0;

function wheel(event) {
  if (event.ctrlKey) {
    event.preventDefault();
    zoomStep(event.deltaY < 0 ? 1 : -1, event.clientX, event.clientY);
    return;
  }
  const canvas = canvasOf(event.target);
  const gauge = gaugeOf(event.target);
  if (!gauge) return;
  const face = facePoint(canvas, event);
  const found = areaAt(gauge, ...face);
  const pair = found && found.press >= 0 ? stepPair(gauge, found.press) : null;
  if (!pair) return;
  event.preventDefault();
  const delta = event.deltaMode === 0 ? event.deltaY : event.deltaY * WHEEL_NOTCH;
  wheelSum = Math.sign(delta) !== Math.sign(wheelSum) ? delta : wheelSum + delta;
  if (Math.abs(delta) < WHEEL_NOTCH / 2 && Math.abs(wheelSum) < WHEEL_NOTCH) return;
  wheelSum = 0;
  const index = delta < 0 ? pair.up : pair.down;
  const at = index >= 0 ? pointFor(gauge, index, face) : null;
  if (at && send({ type: 'press', gauge: gauge.name, x: at[0], y: at[1] })) send({ type: 'release' });
}

export function wirePointer() {
  const root = $('#panel');
  root.addEventListener('pointerdown', beginPress);
  root.addEventListener('pointermove', (e) => {
    if (!movePress(e)) hover(e);
  });
  root.addEventListener('pointerup', (e) => endPress(true, e));
  root.addEventListener('pointercancel', (e) => endPress(true, e));
  root.addEventListener('lostpointercapture', (e) => endPress(true, e));
  root.addEventListener('pointerout', (e) => {
    if (gaugeOf(e.target) && !state.press) leave();
  });
  root.addEventListener('contextmenu', (e) => {
    if (gaugeOf(e.target)) e.preventDefault();
  });
  $('#stage').addEventListener('wheel', wheel, { passive: false });
  wireTouch();
}
