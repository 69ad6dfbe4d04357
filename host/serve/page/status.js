// The status line, as a cockpit would show it: the link, the flight's time,
// the updates a second, running or paused; and the flash line for errors.
import { $ } from './dom.js';
import { state } from './state.js';

export function setStatus(kind, text) {
  const s = $('#status');
  s.dataset.state = kind;
  $('#status-text').textContent = text;
}

// The flight's time as h:mm:ss.
function clock(seconds) {
  const s = Math.max(0, Math.floor(seconds));
  const two = (n) => String(n).padStart(2, '0');
  return `${Math.floor(s / 3600)}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}`;
}

// Frames heard in the last second.
export function countFrame() {
  const now = performance.now();
  state.frameStamps.push(now);
  while (state.frameStamps.length && state.frameStamps[0] < now - 1000) state.frameStamps.shift();
}

export function updateStatus() {
  if (!state.connected) return;
  const parts = [state.operates ? 'connected' : 'watching only'];
  if (state.pages > 1) parts.push(`${state.pages} pages`);
  parts.push(`flight ${clock(state.seconds)}`);
  parts.push(state.paused ? 'paused' : `${state.frameStamps.length}/s`);
  if (state.speed !== 1) parts.push(`×${state.speed}`);
  // A real simulator flying the aircraft: its link's state and delay.
  const link = state.link;
  if (link) {
    parts.push(link.state === 'connected' ? `${link.simulator}: ${link.text}, delay ${link.delay_ms} ms` : link.text);
    if (link.missing && link.missing.length) parts.push(`lacks ${link.missing.length} propert${link.missing.length === 1 ? 'y' : 'ies'}`);
  }
  const kind = link && link.state !== 'connected' ? 'simulator-lost' : state.paused ? 'paused' : 'connected';
  setStatus(kind, parts.join(' · '));
  $('#status').title = `model tick ${state.tick}`;
  $('#pause').setAttribute('aria-pressed', String(state.paused));
  $('#pause').textContent = state.paused ? 'Run' : 'Pause';
  $('#step').disabled = !state.paused;
  const speed = $('#speed');
  if (document.activeElement !== speed) speed.value = String(state.speed);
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
