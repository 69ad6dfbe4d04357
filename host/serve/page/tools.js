// The panel builder's tools: the windows, failures, flights, speeds, and
// the keyboard (the page's keys and the host's shortcuts).
import { send } from './connection.js';
import { $, element } from './dom.js';
import { toggleWindow } from './panel_view.js';
import { state } from './state.js';
import { setNight, setOverlay, setTools } from './view.js';

export function buildWindowList() {
  const list = $('#windows');
  list.replaceChildren();
  for (const win of state.windows.values()) {
    const box = element('input', {
      type: 'checkbox',
      'data-window-toggle': win.info.ident,
      onchange: (e) => toggleWindow(win, e.target.checked),
    });
    box.checked = win.open;
    list.append(
      element(
        'label',
        { class: `toggle${win.open ? ' on' : ''}` },
        box,
        element('span', { class: 'ident', text: String(win.info.ident) }),
        element('span', { text: win.info.title }),
      ),
    );
  }
}

export function buildFailures(failures) {
  const list = $('#failures');
  list.replaceChildren();
  for (const f of failures) {
    const box = element('input', {
      type: 'checkbox',
      'data-failure': f.key,
      onchange: (e) => send({ type: 'fail', key: f.key, on: e.target.checked }),
    });
    box.checked = state.failuresOn.has(f.key);
    list.append(element('label', { class: `toggle failure${box.checked ? ' on' : ''}` }, box, element('span', { text: f.name })));
  }
}

export function buildScripts(scenarios, situations) {
  const select = $('#script');
  select.replaceChildren();
  const group = (label, kind, names) => {
    if (!names.length) return;
    const g = element('optgroup', { label });
    for (const n of names) g.append(element('option', { value: `${kind}:${n}`, text: n }));
    select.append(g);
  };
  group('Situations', 'situation', situations);
  group('Scenarios', 'scenario', scenarios);
}

// The model's speeds the host offers.
export function buildSpeeds(speeds) {
  const select = $('#speed');
  select.replaceChildren(...speeds.map((s) => element('option', { value: String(s), text: `×${s}` })));
  select.value = String(state.speed);
}

let shortcuts = new Map();

const PAGE_KEYS = [
  { key: 'O', what: 'areas', run: () => setOverlay(!state.overlay) },
  { key: 'N', what: 'night', run: () => setNight(!state.night) },
  { key: 'P', what: 'pause', run: () => send({ type: 'pause', on: !state.paused }) },
  { key: 'S', what: 'step', run: () => send({ type: 'step' }) },
  { key: 'T', what: 'tools', run: () => setTools(document.body.classList.contains('tools-hidden')) },
];

export function buildShortcutHelp(list) {
  shortcuts = new Map(list.map((s) => [s.key, s]));
  const page = PAGE_KEYS.map((k) => `Shift+${k.key} ${k.what}`).join(' · ');
  const panel = list.map((s) => `${s.key} ${s.name}`).join(' · ');
  $('#keys').textContent = `Page keys: ${page}${panel ? `   —   Panel keys: ${panel}` : ''}`;
}

export function onKey(e) {
  // Typing in a field is not flying; a checkbox or button keeps the keys.
  const t = e.target;
  const typing =
    (t instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(t.type)) ||
    t instanceof HTMLSelectElement ||
    t instanceof HTMLTextAreaElement;
  if (typing) return;
  if (e.ctrlKey || e.metaKey || e.altKey) return;
  if (e.shiftKey) {
    const page = PAGE_KEYS.find((k) => k.key === e.key.toUpperCase());
    if (page && !shortcuts.has(e.key)) {
      e.preventDefault();
      page.run();
      return;
    }
  }
  const s = shortcuts.get(e.key);
  if (s) {
    e.preventDefault();
    if (!e.repeat) send({ type: 'event', id: s.event });
  }
}
