// Layouts: which of the panel's windows this page shows, where, and which
// part of the screen the view fits. A layout comes from the panel
// configuration and is chosen by the page's address (?layout=NAME), else by
// this device's last choice, else by the kind of screen (phone, tablet
// upright or across, desktop). Without one the page shows the windows the
// aircraft has open. The aircraft's windows stay shared: the layout picks
// what this page shows at the start, and the panel's own window switches
// still open and close windows here afterwards.
import { $, element } from './dom.js';
import { recall, remember } from './prefs.js';
import { state } from './state.js';
import { flash } from './status.js';

// The page's choice in the layout menu: a layout's name, `auto` (by the
// kind of screen) or `all` (the windows the aircraft has open).
const AUTO = 'auto';
const ALL = 'all';

export function screenKind() {
  const w = window.innerWidth;
  const h = window.innerHeight;
  const short = Math.min(w, h);
  const touch = navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  if (short < 600) return 'phone';
  if (touch && short <= 1100) return w < h ? 'tablet-portrait' : 'tablet-landscape';
  return 'desktop';
}

function layouts() {
  return (state.hello && state.hello.panel.layouts) || [];
}

function byChoice(choice) {
  if (choice === ALL) return null;
  if (choice === AUTO) return layouts().find((l) => l.screens.includes(screenKind())) || null;
  return layouts().find((l) => l.name === choice) || null;
}

// The layout for a fresh hello: the address's, the device's, the screen's.
export function chooseLayout() {
  const asked = new URLSearchParams(location.search).get('layout');
  let choice = recall('layout', AUTO);
  if (asked) {
    if (asked === ALL || layouts().some((l) => l.name === asked)) choice = asked;
    else flash(`no layout "${asked}" in this panel: ${layouts().map((l) => l.name).join(', ') || 'it has none'}`);
  }
  if (choice !== AUTO && choice !== ALL && !layouts().some((l) => l.name === choice)) choice = AUTO;
  state.layoutChoice = choice;
  state.layout = byChoice(choice);
  buildLayoutMenu();
}

export function layoutShows(ident) {
  return state.layout.windows.some((w) => w.ident === ident);
}

// Where the window lies on this page's screen.
export function windowPlace(win) {
  const own = state.layout && state.layout.windows.find((w) => w.ident === win.info.ident);
  return own && own.x !== undefined ? { x: own.x, y: own.y } : { x: win.info.x, y: win.info.y };
}

// The boxes the view spans (every shown window) and fits (the layout's fill
// window, else all shown), in panel pixels.
export function viewBoxes() {
  const panel = state.hello ? state.hello.panel : { width: 1, height: 1 };
  let extent = null;
  let fill = null;
  for (const win of state.windows.values()) {
    if (!win.open) continue;
    const { x, y } = windowPlace(win);
    const box = { x, y, right: x + win.info.width, bottom: y + win.info.height };
    extent = extent
      ? { x: Math.min(extent.x, box.x), y: Math.min(extent.y, box.y), right: Math.max(extent.right, box.right), bottom: Math.max(extent.bottom, box.bottom) }
      : box;
    if (state.layout && state.layout.fill === win.info.ident) fill = box;
  }
  if (!extent) extent = { x: 0, y: 0, right: panel.width, bottom: panel.height };
  return { extent, fit: fill || extent };
}

// Places the windows as the layout has them and sizes the panel's sheet to
// hold them all, with the windscreen's sky above the first window.
export function placeWindows() {
  const panel = state.hello.panel;
  let width = panel.width;
  let height = panel.height;
  for (const win of state.windows.values()) {
    const { x, y } = windowPlace(win);
    win.div.style.left = `${x}px`;
    win.div.style.top = `${y}px`;
    width = Math.max(width, x + win.info.width);
    height = Math.max(height, y + win.info.height);
  }
  const root = $('#panel');
  root.style.width = `${width}px`;
  root.style.height = `${height}px`;
  const first = panel.windows[0];
  root.style.setProperty('--glareshield', `${first ? Math.max(0, first.y) : 0}px`);
}

function buildLayoutMenu() {
  const select = $('#layout');
  if (!select) return;
  const option = (value, text) => element('option', { value, text });
  select.replaceChildren(
    option(AUTO, `auto (${(byChoice(AUTO) || { name: 'all' }).name})`),
    ...layouts().map((l) => option(l.name, l.name)),
    option(ALL, 'all open windows'),
  );
  select.value = state.layoutChoice;
  select.closest('label').hidden = layouts().length === 0;
}

// The page's choice from the layout menu, remembered on this device; `show`
// applies it to the windows.
export function pickLayout(choice, show) {
  state.layoutChoice = choice;
  state.layout = byChoice(choice);
  remember('layout', choice);
  show();
}
