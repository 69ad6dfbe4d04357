// The keyboard: the host's flying keys (each sends its key event; a held
// key repeats), the page's own keys (with Shift), and the sheet that lists
// them all (?). A key typed into a field is the field's; Escape leaves the
// field and the keys fly again.
import { send } from './connection.js';
import { $, element } from './dom.js';
import { state } from './state.js';
import { setNight, setOverlay, setTools, zoomStep } from './view.js';
import { closeEnlarged, enlargedOpen } from './enlarged.js';

// A held key sends again at most this often (the keyboard's own repeat is
// faster than a lever or a knob wants).
const REPEAT_MS = 90;
const LEVER_FULL = 16383;

let shortcuts = new Map();
const lastSent = new Map();

const PAGE_KEYS = [
  { key: 'O', what: 'outline the areas', run: () => setOverlay(!state.overlay) },
  { key: 'N', what: 'night lighting', run: () => setNight(!state.night) },
  { key: 'P', what: 'pause or run', run: () => send({ type: 'pause', on: !state.paused }) },
  { key: 'S', what: 'one step while paused', run: () => send({ type: 'step' }) },
  { key: 'T', what: 'show or hide the tools', run: () => setTools(document.body.classList.contains('tools-hidden')) },
];

// Keys that need no Shift.
const PLAIN_KEYS = [
  { key: '?', what: 'this list', run: () => showKeys(true) },
  { key: '+', what: 'zoom in 10 %', run: () => zoomStep(1) },
  { key: '-', what: 'zoom out 10 %', run: () => zoomStep(-1) },
];

// The levers the keys move, watched quietly so a key knows where they are.
export function leverTokens() {
  return [...new Set([...shortcuts.values()].filter((s) => s.lever).map((s) => s.lever))];
}

export function buildShortcutHelp(list) {
  shortcuts = new Map(list.map((s) => [s.key, s]));
  const throttle = ['F1', 'F2', 'F3', 'F4'].map((k) => shortcuts.get(k)).filter(Boolean);
  const line = throttle.map((s) => `${s.key} ${s.name}`).join(' · ');
  $('#keys').textContent = `${line}${line ? ' · ' : ''}? every key and gesture`;
  fillSheet(list);
}

function keyName(key) {
  return key === ' ' ? 'Space' : key;
}

function fillSheet(list) {
  const sheet = $('#keys-sheet .lists');
  const table = (title, rows) =>
    element(
      'section',
      {},
      element('h3', { text: title }),
      element('dl', {}, ...rows.flatMap(([k, what]) => [element('dt', {}, element('kbd', { text: k })), element('dd', { text: what })])),
    );
  sheet.replaceChildren(
    table('Flying', list.map((s) => [keyName(s.key), s.name])),
    table('The page', [
      ...PAGE_KEYS.map((k) => [`Shift+${k.key}`, k.what]),
      ...PLAIN_KEYS.map((k) => [k.key, k.what]),
      ['Ctrl+wheel', 'zoom around the pointer'],
      ['wheel over a knob', 'turns it: up is the knob’s “up”'],
      ['Esc', 'leave a field, close a sheet or an enlarged gauge'],
    ]),
    table('Fingers', [
      ['tap a gauge', 'opens it enlarged; zoomed in so a place is a finger wide, operates it'],
      ['in the enlarged gauge', 'tap: one step · hold: keeps turning · swipe or turn: steps · drag a lever'],
      ['one finger moving', 'pans the panel when zoomed'],
      ['two fingers', 'pinch to zoom around them'],
      ['long press', 'the help of the place under the finger, nothing operated'],
    ]),
  );
}

export function showKeys(open) {
  const sheet = $('#keys-sheet');
  if (open && !sheet.open) sheet.showModal();
  if (!open && sheet.open) sheet.close();
}

function typingIn(t) {
  return (
    (t instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(t.type)) ||
    t instanceof HTMLSelectElement ||
    t instanceof HTMLTextAreaElement
  );
}

// Sends a flying key's event: a lever key moves its lever from where it
// was last seen (and remembers where it sent it, so held keys add up).
function fly(s) {
  if (!s.lever) return send(s.parameter === undefined ? { type: 'event', id: s.event } : { type: 'event', id: s.event, parameter: s.parameter });
  const was = state.values.get(s.lever) ?? 0;
  const to = Math.max(0, Math.min(LEVER_FULL, Math.round(was + s.by)));
  state.values.set(s.lever, to);
  return send({ type: 'event', id: s.event, parameter: to });
}

export function onKey(e) {
  const t = e.target;
  if (typingIn(t)) {
    if (e.key === 'Escape') t.blur();
    return;
  }
  if (e.key === 'Escape') {
    if (enlargedOpen()) closeEnlarged();
    return;
  }
  if (e.ctrlKey || e.metaKey || e.altKey) return;
  if (e.shiftKey) {
    const page = PAGE_KEYS.find((k) => k.key === e.key.toUpperCase());
    if (page && !shortcuts.has(e.key)) {
      e.preventDefault();
      if (!e.repeat) page.run();
      return;
    }
  }
  const plain = PLAIN_KEYS.find((k) => k.key === e.key);
  if (plain) {
    e.preventDefault();
    if (!e.repeat || plain.key !== '?') plain.run();
    return;
  }
  const s = shortcuts.get(e.key);
  if (!s) return;
  e.preventDefault();
  const now = performance.now();
  if (e.repeat && now - (lastSent.get(e.key) ?? 0) < REPEAT_MS) return;
  lastSent.set(e.key, now);
  fly(s);
}

export function wireKeys() {
  document.addEventListener('keydown', onKey);
  // A tap or a click on the panel leaves any field: the keys fly again.
  $('#stage').addEventListener('pointerdown', () => {
    if (typingIn(document.activeElement)) document.activeElement.blur();
  });
  $('#keys-help').addEventListener('click', () => showKeys(true));
  $('#keys-sheet-close').addEventListener('click', () => showKeys(false));
}
