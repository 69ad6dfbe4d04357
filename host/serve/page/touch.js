// Fingers on the panel: nothing reaches the host until the gesture is
// known. One finger that moves pans the panel, two pinch it larger or
// smaller around the fingers, a long press shows the help of the place under
// the finger; a tap opens the gauge enlarged, or, where the panel is zoomed
// so far that the place is a finger wide, operates it at once.
import { areaAt, helpOf, pointFor, pressIndexAt } from './areas.js';
import { send } from './connection.js';
import { $ } from './dom.js';
import { FINGER, gaugeTitle, openEnlarged } from './enlarged.js';
import { state } from './state.js';
import { hideTooltip, showTooltip } from './tooltip.js';
import { panBy, zoomAround } from './view.js';

const SLOP = 10;
const LONG_PRESS_MS = 550;

// The fingers down on the stage, by pointer id: {x, y}.
const fingers = new Map();
// The gesture the fingers make: a possible tap, a pan, a pinch.
let gesture = null;

function gaugeAt(x, y) {
  const hit = document.elementFromPoint(x, y);
  const canvas = hit && hit.closest ? hit.closest('#panel canvas.gauge') : null;
  if (!canvas) return null;
  const gauge = state.gauges.get(canvas.dataset.gauge);
  const r = canvas.getBoundingClientRect();
  const face = [Math.floor(((x - r.left) * canvas.width) / r.width), Math.floor(((y - r.top) * canvas.height) / r.height)];
  return { gauge, canvas, face, cssPerFace: r.width / canvas.width };
}

function down(event) {
  if (event.pointerType !== 'touch') return;
  event.preventDefault();
  try {
    $('#stage').setPointerCapture(event.pointerId);
  } catch (e) {
    // a synthetic pointer cannot be captured
  }
  fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (fingers.size === 1) {
    const at = { x: event.clientX, y: event.clientY };
    gesture = { kind: 'still', start: at, last: at, on: gaugeAt(at.x, at.y), timer: null, helped: false };
    const g = gesture;
    g.timer = setTimeout(() => longPress(g), LONG_PRESS_MS);
  } else if (fingers.size === 2) {
    if (gesture) clearTimeout(gesture.timer);
    hideTooltip();
    const [a, b] = [...fingers.values()];
    gesture = { kind: 'pinch', distance: Math.hypot(a.x - b.x, a.y - b.y), scale: state.scale, mid: midpoint(a, b) };
  }
}

function midpoint(a, b) {
  return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
}

function move(event) {
  if (event.pointerType !== 'touch' || !fingers.has(event.pointerId)) return;
  fingers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  const g = gesture;
  if (!g) return;
  if (g.kind === 'pinch' && fingers.size >= 2) {
    const [a, b] = [...fingers.values()];
    const mid = midpoint(a, b);
    const distance = Math.hypot(a.x - b.x, a.y - b.y);
    if (g.distance > 0) zoomAround(g.scale * (distance / g.distance), mid.x, mid.y);
    panBy(mid.x - g.mid.x, mid.y - g.mid.y);
    g.mid = mid;
    return;
  }
  const at = { x: event.clientX, y: event.clientY };
  if (g.kind === 'still' && Math.hypot(at.x - g.start.x, at.y - g.start.y) > SLOP) {
    clearTimeout(g.timer);
    hideTooltip();
    g.kind = 'pan';
  }
  if (g.kind === 'pan') {
    panBy(at.x - g.last.x, at.y - g.last.y);
    g.last = at;
  }
}

function up(event) {
  if (event.pointerType !== 'touch' || !fingers.has(event.pointerId)) return;
  fingers.delete(event.pointerId);
  const g = gesture;
  if (fingers.size > 0) {
    // One finger of a pinch lifted: the other pans on from where it is.
    if (g && g.kind === 'pinch') {
      const [rest] = [...fingers.values()];
      gesture = { kind: 'pan', start: rest, last: rest };
    }
    return;
  }
  gesture = null;
  if (!g) return;
  clearTimeout(g.timer);
  if (g.helped) setTimeout(hideTooltip, 1500);
  if (g.kind === 'still' && !g.helped && event.type === 'pointerup') tapped(g.on);
}

// A still finger held: the help of the place under it, and nothing sent.
function longPress(g) {
  if (gesture !== g || g.kind !== 'still' || !g.on) return;
  const found = areaAt(g.on.gauge, ...g.on.face);
  const text = (found && found.help) || helpOf(g.on.gauge, 0) || gaugeTitle(g.on.gauge);
  g.helped = true;
  showTooltip(text, g.start.x, g.start.y - 60);
}

// A tap: where the place under the finger is a finger wide, it is
// operated; else its gauge opens enlarged.
function tapped(on) {
  if (!on) return;
  const { gauge, face, cssPerFace } = on;
  const index = pressIndexAt(gauge, ...face);
  if (index >= 0) {
    const [l, t, r, b] = gauge.areas[index].box;
    if (Math.min(r - l, b - t) * cssPerFace >= FINGER) {
      const at = pointFor(gauge, index, face);
      if (at && send({ type: 'press', gauge: gauge.name, x: at[0], y: at[1] })) send({ type: 'release' });
      return;
    }
  }
  openEnlarged(gauge);
}

export function wireTouch() {
  const stage = $('#stage');
  stage.addEventListener('pointerdown', down);
  stage.addEventListener('pointermove', move);
  stage.addEventListener('pointerup', up);
  stage.addEventListener('pointercancel', up);
}
