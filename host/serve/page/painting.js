// Painting the gauges from their draw operations once their bitmaps and
// fonts are loaded, and telling the tests when all painting is done.
import { paintEnlarged } from './enlarged.js';
import { logLine } from './event_log.js';
import { bitmapsOf, fault, fontReady, fontsOf, loadFont, paint } from './painter.js';
import { bitmaps, markReady, state } from './state.js';
import { flash } from './status.js';

// What a gauge's operations still wait for: bitmaps being fetched, fonts.
export function waitsFor(gauge) {
  const waits = [];
  for (const url of bitmapsOf(gauge.module, gauge.ops, state.night)) {
    if (!bitmaps.settled(url)) waits.push(bitmaps.load(url));
  }
  for (const [family, bold] of fontsOf(gauge.ops)) {
    if (!fontReady(family, bold)) waits.push(loadFont(family, bold));
  }
  return waits;
}

// Operations the page cannot paint: said in the log, the console and the
// flash line, once each, and the gauge marked.
const faultsSaid = new Set();

export function reportFaults(gauge) {
  const faults = gauge.ops.map(fault).filter(Boolean);
  for (const c of gauge.canvases) c.canvas.classList.toggle('fault', faults.length > 0);
  for (const f of faults) {
    const text = `${gauge.name}: ${f}`;
    if (faultsSaid.has(text)) continue;
    faultsSaid.add(text);
    console.error(`live panel: ${text}`);
    logLine({ error: text });
    flash(text);
  }
}

// Whether any of the gauge's placements is on a window this page shows.
export function gaugeShown(gauge) {
  return gauge.canvases.some((c) => {
    const win = state.windows.get(c.window);
    return win && win.open;
  });
}

// Paints the gauge now if it has what it needs (true), else once it has.
// A gauge nobody sees (its windows hidden here, or the tab hidden) keeps its
// operations and is painted, fetching its bitmaps, when it shows again.
export function paintGauge(gauge) {
  const seq = ++gauge.seq;
  if (document.hidden || !gaugeShown(gauge)) {
    gauge.stale = true;
    return false;
  }
  gauge.stale = false;
  const waits = waitsFor(gauge);
  if (!waits.length) {
    draw(gauge);
    return true;
  }
  state.pending += 1;
  Promise.all(waits).then(() => {
    state.pending -= 1;
    if (gauge.seq === seq && state.gauges.get(gauge.name) === gauge) paintGauge(gauge);
    settleIdle();
  });
  return false;
}

// Paints the gauge's operations on its first canvas and copies the face to
// its other placements.
export function draw(gauge) {
  const [first, ...others] = gauge.canvases;
  paint(first.ctx, gauge.module, gauge.ops, state.night, bitmaps);
  for (const c of others) {
    c.ctx.clearRect(0, 0, c.canvas.width, c.canvas.height);
    c.ctx.drawImage(first.canvas, 0, 0);
  }
  if (state.enlarged && state.enlarged.gauge === gauge) paintEnlarged();
}

export function repaintStale() {
  for (const gauge of state.gauges.values()) if (gauge.stale) paintGauge(gauge);
}

export function repaintAll() {
  let painted = 0;
  for (const gauge of state.gauges.values()) if (paintGauge(gauge)) painted += 1;
  return painted;
}

export function settleIdle() {
  if (state.pending > 0) return;
  if (state.firstFrame) markReady();
  const waiters = state.idleWaiters;
  state.idleWaiters = [];
  for (const w of waiters) w();
}

export function idle() {
  return new Promise((resolve) => {
    state.idleWaiters.push(resolve);
    if (state.pending === 0) settleIdle();
  });
}
