// The status line, as a cockpit would show it: the link, the flight's time,
// the updates a second, running or paused; and the flash line for errors.
import { $ } from './dom.js';
import { state } from './state.js';

// Sets a property only when it changes: a page element written every
// update, even with the same text, is laid out and drawn again, and the
// screen's compositor redraws everything between it and the gauges.
function put(element, property, value) {
  if (element[property] !== value) element[property] = value;
}

export function setStatus(kind, text) {
  const s = $('#status');
  if (s.dataset.state !== kind) s.dataset.state = kind;
  put($('#status-text'), 'textContent', text);
}

// The flight's time as h:mm:ss.
function clock(seconds) {
  const s = Math.max(0, Math.floor(seconds));
  const two = (n) => String(n).padStart(2, '0');
  return `${Math.floor(s / 3600)}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;
}

// Frames heard in the last second, and that count as the status line shows
// it: taken once a second, so that the line changes no more often.
let frameRate = 0;
let frameRateAt = 0;

export function countFrame() {
  const now = performance.now();
  state.frameStamps.push(now);
  while (state.frameStamps.length && state.frameStamps[0] < now - 1000) state.frameStamps.shift();
  if (now - frameRateAt >= 1000) {
    frameRate = state.frameStamps.length;
    frameRateAt = now;
  }
}

export function updateStatus() {
  if (!state.connected) return;
  const parts = [state.operates ? 'connected' : 'watching only'];
  if (state.pages > 1) parts.push(`${state.pages} pages`);
  parts.push(`flight ${clock(state.seconds)}`);
  parts.push(state.paused ? 'paused' : `${frameRate}/s`);
  if (state.speed !== 1) parts.push(`×${state.speed}`);
  // A real simulator flying the aircraft: its link's state and delay.
  const link = state.link;
  if (link) {
    parts.push(link.state === 'connected' ? `${link.simulator}: ${link.text}, delay ${link.delay_ms} ms` : link.text);
    if (link.missing && link.missing.length) parts.push(`lacks ${link.missing.length} propert${link.missing.length === 1 ? 'y' : 'ies'}`);
  }
  const kind = link && link.state !== 'connected' ? 'simulator-lost' : state.paused ? 'paused' : 'connected';
  const text = parts.join(' · ');
  // The model's tick in the tooltip, taken when the line changes.
  if ($('#status-text').textContent !== text) $('#status').title = `model tick ${state.tick}`;
  setStatus(kind, text);
  const pause = $('#pause');
  if (pause.getAttribute('aria-pressed') !== String(state.paused)) pause.setAttribute('aria-pressed', String(state.paused));
  put(pause, 'textContent', state.paused ? 'Run' : 'Pause');
  put($('#step'), 'disabled', !state.paused);
  const speed = $('#speed');
  if (document.activeElement !== speed) put(speed, 'value', String(state.speed));
}

// The warning horns sounding now ("stall", "gear"): a red word each in the
// bar while they sound.
export function showWarnings(names) {
  const w = $('#warnings');
  w.textContent = names.map((n) => `${n.toUpperCase()} HORN`).join(' · ');
  w.hidden = names.length === 0;
}

let flashTimer = null;

export function flash(text) {
  const f = $('#flash');
  f.textContent = text;
  f.hidden = false;
  clearTimeout(flashTimer);
  flashTimer = setTimeout(() => {
    f.hidden = true;
  }, 5000);
}
