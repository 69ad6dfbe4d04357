// The panel builder's tools: the windows, failures, flights and speeds.
import { send } from './connection.js';
import { $, element } from './dom.js';
import { toggleWindow } from './panel_view.js';
import { state } from './state.js';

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
    list.append(element('label', { class: 'toggle failure' }, box, element('span', { text: f.name })));
  }
  showFailures();
}

// The failures in force: those a pilot or a script asked for, checked in
// the list; those the aircraft holds itself (no power on their bus) apart,
// below it, and not to be ended from here.
export function showFailures() {
  const forced = $('#failures-forced');
  const list = $('#failures');
  for (const box of document.querySelectorAll('[data-failure]')) {
    const key = Number(box.dataset.failure);
    const held = state.failuresForced.has(key);
    const label = box.closest('label');
    box.checked = state.failuresOn.has(key) && !held;
    box.disabled = held;
    label.classList.toggle('on', box.checked);
    label.classList.toggle('forced', held);
    label.title = held ? 'the aircraft holds this failed: no power reaches it' : '';
    const home = held ? forced.querySelector('.toggles') : list;
    if (label.parentElement !== home) home.append(label);
  }
  forced.hidden = state.failuresForced.size === 0;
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
