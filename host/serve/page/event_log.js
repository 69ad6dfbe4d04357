// The event log: key events, the aircraft's messages and errors, newest first.
import { $, element } from './dom.js';

const LOG_LINES = 200;

export function logLine(e) {
  const log = $('#log');
  let li;
  if (e.error) {
    li = element('li', { class: 'error' }, element('span', { class: 'name', text: e.error }));
  } else if (e.message) {
    li = element(
      'li',
      { class: 'message' },
      element('span', { class: 'tick', text: String(e.tick) }),
      element('span', { class: 'name', text: e.message, title: e.message }),
    );
  } else {
    li = element(
      'li',
      { 'data-event': e.id },
      element('span', { class: 'tick', text: String(e.tick) }),
      element('span', { class: 'name', text: e.name || 'event', title: e.name || '' }),
      element('span', { class: 'id', text: `${e.id}${e.parameter ? ` (${e.parameter})` : ''}` }),
    );
  }
  log.prepend(li);
  while (log.children.length > LOG_LINES) log.lastElementChild.remove();
}
