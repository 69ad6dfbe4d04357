// The variable watch list: the catalogue searched, the watched variables'
// values, and setting them.
import { send } from './connection.js';
import { remember } from './prefs.js';
import { $, element } from './dom.js';
import { state } from './state.js';
import { dialValue } from './units.js';

// Most variables the host lets a page watch, less those the page watches
// for itself (the levers its keys move, what the take-off hint reads).
function watchLimit() {
  return state.hello ? state.hello.watch_limit - state.quietTokens.length : 0;
}

// The watch list and the page's own, to the host.
export function sendWatch() {
  const tokens = [...new Set([...state.watched, ...state.quietTokens])];
  send({ type: 'watch', tokens });
}

// The value in its dial's unit ("" where the raw value is the dial's).
export function dialText(token, value) {
  const dial = dialValue(state.catalogue.get(token), value);
  return dial ? `${dial.text} ${dial.unit}` : '';
}

export function formatValue(token, value) {
  const row = state.catalogue.get(token);
  if (typeof value !== 'number') return String(value);
  if (row && row.type === 'bcd') return `0x${(value >>> 0).toString(16).toUpperCase()}`;
  if (Number.isInteger(value)) return String(value);
  return String(Number(value.toFixed(4)));
}

function parseValue(token, text) {
  const row = state.catalogue.get(token);
  const s = text.trim();
  if (!s) return NaN;
  if (row && row.type === 'bcd') return /^(0x)?[0-9a-f]+$/i.test(s) ? parseInt(s.replace(/^0x/i, ''), 16) : NaN;
  if (/^0x[0-9a-f]+$/i.test(s)) return parseInt(s, 16);
  return Number(s);
}

export function renderSearch() {
  const q = $('#var-search').value.trim().toLowerCase();
  const list = $('#var-results');
  list.replaceChildren();
  const rows = [...state.catalogue.values()].filter(
    (r) => !q || r.name.toLowerCase().includes(q) || String(r.token) === q || (r.unit || '').toLowerCase().includes(q),
  );
  for (const r of rows.slice(0, 60)) {
    const watched = state.watched.includes(r.token);
    list.append(
      element(
        'li',
        { 'data-token': r.token },
        element('button', {
          class: 'small',
          'data-watch': r.token,
          disabled: watched || state.watched.length >= watchLimit(),
          text: watched ? 'watching' : 'watch',
          onclick: () => watch(r.token),
        }),
        element('span', { class: 'name', text: r.name }),
        element('span', { class: 'token', text: `${r.token}` }),
      ),
    );
  }
  $('#var-count').textContent = rows.length > 60 ? `${rows.length} found, first 60 shown` : `${rows.length} found`;
}

export function watch(token) {
  if (state.watched.includes(token) || state.watched.length >= watchLimit()) return;
  state.watched.push(token);
  sendWatch();
  renderWatch();
  renderSearch();
}

function unwatch(token) {
  state.watched = state.watched.filter((t) => t !== token);
  sendWatch();
  renderWatch();
  renderSearch();
}

export function renderWatch() {
  remember('watched', state.watched);
  const list = $('#watch');
  list.replaceChildren();
  for (const token of state.watched) {
    const row = state.catalogue.get(token);
    const input = element('input', {
      type: 'text',
      class: 'set-value',
      inputmode: row && row.type === 'bcd' ? 'text' : 'decimal',
      placeholder: row && row.type === 'bcd' ? 'hex' : 'value',
      'aria-label': `new value of ${row ? row.name : token}`,
    });
    const set = () => {
      const value = parseValue(token, input.value);
      if (!Number.isFinite(value)) {
        input.classList.add('bad');
        return;
      }
      input.classList.remove('bad');
      send({ type: 'set', token, value });
    };
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') set();
    });
    list.append(
      element(
        'li',
        { 'data-token': token },
        element(
          'div',
          { class: 'line' },
          element('span', { class: 'name', text: row ? row.name : `token ${token}` }),
          element('span', { class: 'dial', text: dialText(token, state.values.get(token)) }),
          element('span', { class: 'value', title: 'the host\'s raw value', text: formatValue(token, state.values.get(token)) }),
          element('span', { class: 'unit', text: row ? row.unit : '' }),
        ),
        element(
          'div',
          { class: 'line' },
          input,
          element('button', { class: 'small', 'data-set': token, text: 'set', onclick: set }),
          element('button', { class: 'small quiet', 'data-unwatch': token, text: '✕', title: 'stop watching', onclick: () => unwatch(token) }),
        ),
      ),
    );
  }
  $('#watch-count').textContent = `${state.watched.length}/${watchLimit()}`;
}
