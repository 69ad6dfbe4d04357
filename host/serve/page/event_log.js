// The event log: key events and errors, newest first.
import { $, element } from './dom.js';

const LOG_LINES = 200;

export function logLine(e) {
  const log = $('#log');
  let li;
  if (e.error) {
    li = element('li', { class: 'error' }, element('span', { class: 'name', text: e.error }));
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
