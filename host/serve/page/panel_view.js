// The panel's windows: a picture and a canvas for each gauge placed in
// them, the outlines of the mouse rectangles, the GPS map.
import { send } from './connection.js';
import { $, element } from './dom.js';
import { layoutShows, placeWindows } from './layout.js';
import { repaintStale } from './painting.js';
import { applyZoom } from './view.js';
import { state } from './state.js';
import { showCovering } from './covering.js';

export function buildPanel(panel) {
  const root = $('#panel');
  root.replaceChildren();
  root.style.width = `${panel.width}px`;
  root.style.height = `${panel.height}px`;
  state.gauges.clear();
  state.windows.clear();
  panel.windows.forEach((info, order) => {
    const div = element('div', {
      class: `window${info.background ? '' : ' plain'}`,
      'data-window': info.ident,
      'data-title': info.title,
      style: {
        left: `${info.x}px`,
        top: `${info.y}px`,
        width: `${info.width}px`,
        height: `${info.height}px`,
        zIndex: String(order + 1),
        display: 'none',
      },
    });
    const win = { info, div, open: false, hostOpen: false, map: null, background: null };
    if (info.map) {
      win.map = element('img', { class: 'map', alt: '', draggable: 'false' });
      win.map.style.visibility = 'hidden';
      div.append(win.map);
    }
    if (info.background) {
      // Fetched when the window first shows on this page.
      win.background = element('img', { class: 'background', alt: '', draggable: 'false' });
      div.append(win.background);
    }
    const areas = element('div', { class: 'areas' });
    for (const g of info.gauges) {
      const [fw, fh] = g.face;
      const canvas = element('canvas', {
        class: 'gauge',
        'data-gauge': g.name,
        'data-window': info.ident,
        width: fw,
        height: fh,
        style: { left: `${g.x}px`, top: `${g.y}px`, width: `${g.width}px`, height: `${g.height}px` },
      });
      // A gauge may sit in several windows: one drawing, a canvas in each.
      let gauge = state.gauges.get(g.name);
      if (!gauge) {
        gauge = { name: g.name, module: g.name.split('!')[0], areas: g.areas, ops: [], seq: 0, canvases: [] };
        state.gauges.set(g.name, gauge);
      }
      gauge.canvases.push({ canvas, ctx: canvas.getContext('2d'), window: info.ident, place: [g.x, g.y, g.width, g.height] });
      div.append(canvas);
      addAreaOutlines(areas, g);
      addSourceLabel(areas, g);
    }
    areas.append(element('div', { class: 'window-label', text: `${info.ident} ${info.title}` }));
    div.append(areas);
    root.append(div);
    state.windows.set(info.ident, win);
  });
}

export function backgroundUrl(ident) {
  return `background/${ident}${state.night ? '-night' : ''}.webp`;
}

// A window's picture for the lighting now, fetched only while it shows.
export function showBackground(win) {
  if (!win.background || !win.open) return;
  const url = backgroundUrl(win.info.ident);
  if (win.background.getAttribute('src') !== url) win.background.src = url;
}

// Where the gauge's values come from while a real simulator flies the
// aircraft: the simulator, the host's own model, or both.
const SOURCE_NAMES = { simulator: 'simulator', host: 'host model', both: 'simulator + host model' };
function addSourceLabel(layer, g) {
  if (!g.source) return;
  layer.append(
    element('div', {
      class: `gauge-source ${g.source}`,
      'data-gauge': g.name,
      text: SOURCE_NAMES[g.source] || g.source,
      style: { left: `${g.x}px`, top: `${g.y + g.height}px` },
    }),
  );
}

// The rectangles that take a press, outlined over the gauge.
function addAreaOutlines(layer, g) {
  const [fw, fh] = g.face;
  const sx = g.width / fw;
  const sy = g.height / fh;
  g.areas.forEach((a, index) => {
    if (!a.press) return;
    const [l, t, r, b] = a.box;
    const label = a.event_name || (a.event ? `event ${a.event}` : a.handler ? 'handler' : '');
    const marks = `${a.repeat ? ' ↻' : ''}${a.drag ? ' ⇕' : ''}`;
    const kind = a.drag ? 'drag' : a.repeat ? 'repeat' : 'click';
    layer.append(
      element(
        'div',
        {
          class: `area ${kind}`,
          'data-gauge': g.name,
          'data-area': index,
          style: {
            left: `${g.x + l * sx}px`,
            top: `${g.y + t * sy}px`,
            width: `${Math.max(1, (r - l) * sx)}px`,
            height: `${Math.max(1, (b - t) * sy)}px`,
          },
        },
        element('span', { text: `${label}${marks}` }),
      ),
    );
  });
}

// Shows the windows as the layout now chosen has them (or as the aircraft
// has them open, without one).
export function showWindows() {
  placeWindows();
  for (const win of state.windows.values())
    setWindowOpen(win.info.ident, state.layout ? layoutShows(win.info.ident) : win.hostOpen);
  showCovering();
  applyZoom();
}

// The windows list's switch: a window the aircraft already has as asked
// (open but left out of this page's layout, or shown by the layout while
// closed) shows or hides on this page alone; otherwise the aircraft's
// window opens or closes, for every page.
export function toggleWindow(win, open) {
  if (win.hostOpen === open) {
    setWindowOpen(win.info.ident, open);
    showCovering();
    applyZoom();
    return;
  }
  send({ type: 'window', ident: win.info.ident, open });
}

export function setWindowOpen(ident, open) {
  const win = state.windows.get(ident);
  if (!win) return;
  win.open = open;
  win.div.style.display = open ? '' : 'none';
  if (open) {
    showBackground(win);
    repaintStale();
    if (win.map && state.mapSeq !== null) showMap(state.mapSeq);
  }
  const toggle = document.querySelector(`[data-window-toggle="${ident}"]`);
  if (toggle) {
    toggle.checked = open;
    toggle.closest('label').classList.toggle('on', open);
  }
}

export function showMap(seq) {
  state.mapSeq = seq;
  // Nobody sees the map: it is fetched when its window shows again.
  const seen = [...state.windows.values()].some((w) => w.map && w.open);
  if (!seen || document.hidden) return;
  const url = `map/${seq}.png`;
  const next = new Image();
  next.onload = () => {
    if (state.mapSeq !== seq) return;
    for (const win of state.windows.values()) {
      if (!win.map) continue;
      win.map.src = url;
      win.map.style.visibility = '';
    }
  };
  next.src = url;
}
