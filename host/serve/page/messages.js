// What the host says: the hello that describes the panel, the frames of
// what changed, the watched values, the scripts' results.
import { $ } from './dom.js';
import { logLine } from './event_log.js';
import { dialText, formatValue, renderSearch, renderWatch, sendWatch } from './watch_list.js';
import { hintTokens, showHint } from './takeoff_hint.js';
import { paintGauge, reportFaults, settleIdle } from './painting.js';
import { showCovering } from './covering.js';
import { buildPanel, setWindowOpen, showMap } from './panel_view.js';
import { bitmaps, state } from './state.js';
import { countFrame, flash, showWarnings, updateStatus } from './status.js';
import { buildShortcutHelp, leverTokens } from './keys.js';
import { buildFailures, buildScripts, buildSpeeds, buildWindowList, showFailures } from './tools.js';
import { applyZoom } from './view.js';
import { keepAwake } from './device.js';
import { chooseLayout, layoutShows, placeWindows } from './layout.js';

export function onHello(hello) {
  // A host that greets is back for good: the next loss retries quickly again.
  state.attempt = 0;
  bitmaps.forgetFailed();
  state.hello = hello;
  state.firstFrame = false;
  state.mapSeq = null;
  state.catalogue = new Map((hello.catalogue || []).map((row) => [row.token, row]));
  state.values = new Map((hello.catalogue || []).map((row) => [row.token, row.initial]));
  buildPanel(hello.panel);
  chooseLayout();
  placeWindows();
  buildWindowList();
  buildFailures(hello.failures || []);
  buildScripts(hello.scenarios || [], hello.situations || []);
  buildSpeeds(hello.speeds || []);
  buildShortcutHelp(hello.shortcuts || []);
  state.quietTokens = [...leverTokens(), ...hintTokens()];
  state.watched = state.watched.filter((t) => state.catalogue.has(t));
  renderWatch();
  renderSearch();
  if (state.watched.length || state.quietTokens.length) sendWatch();
  applyZoom();
  updateStatus();
}

// What this page may do, and whether the server asks for a token (then the
// page offers its address as a QR code, for another screen).
export function onAccess(access) {
  state.operates = access.operates !== false;
  document.body.classList.toggle('watching', !state.operates);
  const share = $('#share');
  share.hidden = !access.shared;
  if (access.shared) {
    $('#share-operate').hidden = !state.operates;
    if (state.operates) $('#share-operate img').src = 'share/operate.svg';
    $('#share-watch img').src = 'share/watch.svg';
  }
  updateStatus();
}

export function onFrame(frame) {
  countFrame();
  state.tick = frame.tick;
  if (typeof frame.seconds === 'number') state.seconds = frame.seconds;
  if (typeof frame.paused === 'boolean' && frame.paused !== state.paused) {
    state.paused = frame.paused;
    keepAwake();
  }
  if (typeof frame.speed === 'number') state.speed = frame.speed;
  if (frame.link) state.link = frame.link;
  if (frame.windows) {
    for (const [key, open] of Object.entries(frame.windows)) {
      const ident = Number(key);
      const win = state.windows.get(ident);
      if (win) win.hostOpen = !!open;
      // The first frame: the layout says what this page shows.
      setWindowOpen(ident, !state.firstFrame && state.layout ? layoutShows(ident) : !!open);
    }
    showCovering();
    applyZoom();
  }
  if (frame.failures) state.failuresOn = new Set(frame.failures);
  if (frame.forced) state.failuresForced = new Set(frame.forced);
  if (frame.failures || frame.forced) showFailures();
  if (frame.events) for (const e of frame.events) logLine({ tick: frame.tick, ...e });
  if (frame.faults) {
    for (const fault of frame.faults) logLine({ error: fault });
    if (frame.faults.length) flash(`module fault: ${frame.faults[0]}`);
  }
  if (frame.messages) for (const m of frame.messages) logLine({ tick: frame.tick, message: m });
  if (Array.isArray(frame.warnings)) showWarnings(frame.warnings);
  if (frame.map !== undefined && frame.map !== null) showMap(frame.map);
  if (frame.gauges) {
    const start = performance.now();
    let painted = 0;
    for (const [name, ops] of Object.entries(frame.gauges)) {
      const gauge = state.gauges.get(name);
      if (!gauge) continue;
      gauge.ops = ops;
      reportFaults(gauge);
      if (paintGauge(gauge)) painted += 1;
    }
    const ms = performance.now() - start;
    state.frameTimes.push({ tick: frame.tick, gauges: painted, ms });
    if (state.frameTimes.length > 500) state.frameTimes.shift();
  }
  if (!state.firstFrame) {
    state.firstFrame = true;
    settleIdle();
  }
  updateStatus();
}

export function onVars(values) {
  for (const [token, value] of Object.entries(values)) {
    state.values.set(Number(token), value);
    const cell = document.querySelector(`#watch [data-token="${token}"] .value`);
    const dial = document.querySelector(`#watch [data-token="${token}"] .dial`);
    if (dial) dial.textContent = dialText(Number(token), value);
    if (cell) {
      cell.textContent = formatValue(Number(token), value);
      cell.classList.remove('changed');
      void cell.offsetWidth;
      cell.classList.add('changed');
    }
  }
  showHint();
}

export function onScript(message) {
  const out = $('#script-output');
  out.hidden = false;
  out.dataset.exit = message.exit;
  out.textContent = `${message.name}: exit ${message.exit}\n${message.output || ''}`;
  out.classList.toggle('failed', message.exit !== 0);
}
