// Windows that lie over other windows' controls (the control yoke, open at
// start, over the switches and the clock of the main panel): such a window
// says how many controls it covers and carries a button that folds it away,
// so that a control that cannot be pressed is never silently so.
import { send } from './connection.js';
import { element } from './dom.js';
import { windowPlace } from './layout.js';
import { state } from './state.js';

// Whether panel point (x, y) lies on a window where this page shows it (a
// layout may move a window away from the others).
function inside(x, y, win) {
  const at = windowPlace(win);
  return x >= at.x && x < at.x + win.info.width && y >= at.y && y < at.y + win.info.height;
}

// The pressing rectangles of open windows below `upper` whose centre lies
// under it, counted.
function coveredBy(upper, order) {
  let count = 0;
  order.forEach((win, i) => {
    if (i >= order.indexOf(upper) || !win.open) return;
    const at = windowPlace(win);
    for (const g of win.info.gauges) {
      const [fw, fh] = g.face;
      for (const a of g.areas) {
        if (!a.press) continue;
        const [l, t, r, b] = a.box;
        const x = at.x + g.x + (((l + r) / 2) * g.width) / fw;
        const y = at.y + g.y + (((t + b) / 2) * g.height) / fh;
        if (inside(x, y, upper)) count += 1;
      }
    }
  });
  return count;
}

// Refreshes every open window's fold button (after windows open or close).
export function showCovering() {
  const order = [...state.windows.values()];
  for (const win of order) {
    const count = win.open ? coveredBy(win, order) : 0;
    let fold = win.div.querySelector('.fold');
    if (!count) {
      if (fold) fold.remove();
      continue;
    }
    if (!fold) {
      fold = element('button', {
        class: 'fold',
        type: 'button',
        'data-fold': win.info.ident,
        onclick: () => send({ type: 'window', ident: win.info.ident, open: false }),
      });
      win.div.append(fold);
    }
    const what = `${count} control${count === 1 ? '' : 's'}`;
    fold.textContent = `▾ Fold away: ${what} under it`;
    fold.setAttribute('aria-label', `Fold the ${win.info.title.toLowerCase()} away: it covers ${what}`);
    fold.title = `The ${win.info.title.toLowerCase()} lies over ${what} of the panel below; fold it away to reach them, open it again from Windows or its spot on the panel.`;
  }
}
