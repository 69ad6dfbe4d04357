// The status line and the flash line for errors.
import { $ } from './dom.js';
import { state } from './state.js';

export function setStatus(kind, text) {
  const s = $('#status');
  s.dataset.state = kind;
  $('#status-text').textContent = text;
}

export function updateStatus() {
  if (!state.connected) return;
  const parts = [state.operates ? 'connected' : 'watching only', `tick ${state.tick}`, `${state.seconds.toFixed(1)} s`];
  parts.push(state.paused ? 'paused' : 'running');
  if (state.speed !== 1) parts.push(`×${state.speed}`);
  // A real simulator flying the aircraft: its link's state and delay.
  const link = state.link;
  if (link) {
    parts.push(link.state === 'connected' ? `${link.simulator}: ${link.text}, delay ${link.delay_ms} ms` : link.text);
    if (link.missing && link.missing.length) parts.push(`lacks ${link.missing.length} propert${link.missing.length === 1 ? 'y' : 'ies'}`);
  }
  const kind = link && link.state !== 'connected' ? 'simulator-lost' : state.paused ? 'paused' : 'connected';
  setStatus(kind, parts.join(' · '));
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
