// The live panel page: the connection to the panel host, the panel windows
// with their gauges, the mouse (and pen, and finger) on the gauges, and the
// panel builder's tools, one module each; this one wires them and starts.
import { receive, retryNow, send, start } from './connection.js';
import { $ } from './dom.js';
import { renderSearch, watch } from './watch_list.js';
import { wireDevice } from './device.js';
import { pickLayout, screenKind } from './layout.js';
import { draw, gaugeShown, idle, waitsFor } from './painting.js';
import { showWindows } from './panel_view.js';
import { recall } from './prefs.js';
import { wirePointer } from './pointer.js';
import { ready, state } from './state.js';
import { closeEnlarged, enlargedOpen, enlargedTarget, openEnlarged } from './enlarged.js';
import { wireKeys } from './keys.js';
import { applyZoom, setNight, setOverlay, setTools, setZoom, ZOOM_LEAST, ZOOM_MOST, zoomStep } from './view.js';

// A fresh flight starts for every page on the panel: asked first, naming them.
function confirmReset(name, go) {
  const others = state.pages - 1;
  $('#confirm-reset-text').textContent =
    `“${name}” starts a fresh flight from the beginning` +
    (others > 0
      ? ` for all ${state.pages} pages on this panel: this one and ${others} other${others === 1 ? '' : 's'}, whose pilots see it restart too.`
      : '. No other page is on this panel.');
  const dialog = $('#confirm-reset');
  dialog.returnValue = '';
  dialog.onclose = () => {
    if (dialog.returnValue === 'start') go();
  };
  dialog.showModal();
}

// On a narrow screen the tools lie over the panel: a tap beside them closes them.
function closeToolsOnTapBeside(e) {
  if (!window.matchMedia('(max-width: 900px)').matches || document.body.classList.contains('tools-hidden')) return;
  if (e.target.closest && e.target.closest('#tools, #tools-toggle, dialog')) return;
  setTools(false);
}

function wireControls() {
  $('#pause').addEventListener('click', () => send({ type: 'pause', on: !state.paused }));
  $('#step').addEventListener('click', () => send({ type: 'step' }));
  $('#speed').addEventListener('change', (e) => {
    send({ type: 'speed', factor: Number(e.target.value) });
    e.target.blur();
  });
  $('#night').addEventListener('click', () => setNight(!state.night));
  $('#overlay').addEventListener('click', () => setOverlay(!state.overlay));
  $('#zoom').addEventListener('change', (e) => {
    setZoom(e.target.value);
    e.target.blur();
  });
  $('#layout').addEventListener('change', (e) => {
    pickLayout(e.target.value, showWindows);
    e.target.blur();
  });
  $('#tools-toggle').addEventListener('click', () => setTools(document.body.classList.contains('tools-hidden')));
  $('#run-script').addEventListener('click', () => {
    const v = $('#script').value;
    if (!v) return;
    const i = v.indexOf(':');
    confirmReset(v.slice(i + 1), () => {
      const out = $('#script-output');
      out.hidden = false;
      out.classList.remove('failed');
      delete out.dataset.exit;
      out.textContent = `${v.slice(i + 1)}: running…`;
      send({ type: v.slice(0, i), name: v.slice(i + 1) });
    });
  });
  $('#zoom-in').addEventListener('click', () => zoomStep(1));
  $('#zoom-out').addEventListener('click', () => zoomStep(-1));
  $('#retry-now').addEventListener('click', retryNow);
  document.addEventListener('pointerdown', closeToolsOnTapBeside);
  $('#var-search').addEventListener('input', renderSearch);
  $('#clear-log').addEventListener('click', () => $('#log').replaceChildren());
  wireKeys();
  new ResizeObserver(() => {
    if (state.zoom === 'fit') applyZoom();
  }).observe($('#stage'));
  // A phone or tablet gives the panel the whole width; ☰ brings the tools.
  if (window.matchMedia('(max-width: 900px)').matches || screenKind() !== 'desktop') setTools(false);
}

// Hooks for the browser test.

// Repaints every gauge `rounds` times and one gauge `rounds` times from their
// last operations, and gives the mean time of each in milliseconds.
function measurePaint(rounds = 20, one = null) {
  const gauges = [...state.gauges.values()].filter((g) => g.ops.length && gaugeShown(g) && !waitsFor(g).length);
  const single = (one && state.gauges.get(one)) || gauges[0];
  const time = (list) => {
    const start = performance.now();
    for (let i = 0; i < rounds; i++) for (const g of list) draw(g);
    return (performance.now() - start) / rounds;
  };
  return { gauges: gauges.length, fullMs: time(gauges), oneMs: single ? time([single]) : 0, one: single && single.name };
}

window.panelPage = {
  ready,
  idle,
  send,
  // A message taken as if the host had sent it.
  receive,
  measurePaint,
  get connected() {
    return state.connected;
  },
  get lastTick() {
    return state.tick;
  },
  get paused() {
    return state.paused;
  },
  get seconds() {
    return state.seconds;
  },
  get speed() {
    return state.speed;
  },
  get failures() {
    return [...state.failuresOn];
  },
  get night() {
    return state.night;
  },
  get scale() {
    return state.scale;
  },
  get hello() {
    return state.hello;
  },
  get frameTimes() {
    return state.frameTimes.slice();
  },
  value: (token) => state.values.get(token),
  // Adds a variable to the watch list, as its "watch" button does.
  watch,
  // The gauge's canvas in a window (by default the first open one holding it).
  gaugeCanvas: (name, ident) => {
    const g = state.gauges.get(name);
    if (!g) return null;
    const c =
      ident !== undefined
        ? g.canvases.find((k) => k.window === ident)
        : g.canvases.find((k) => state.windows.get(k.window).open) || g.canvases[0];
    return c ? c.canvas : null;
  },
  windowElement: (ident) => (state.windows.get(ident) || {}).div || null,
  windowOpen: (ident) => !!(state.windows.get(ident) || {}).open,
  get layout() {
    return state.layout ? state.layout.name : null;
  },
  setZoom,
  setNight,
  setOverlay,
  get pages() {
    return state.pages;
  },
  get enlarged() {
    return state.enlarged ? state.enlarged.gauge.name : null;
  },
  openEnlarged: (name) => openEnlarged(state.gauges.get(name)),
  closeEnlarged,
  enlargedOpen,
  // Where rectangle `index` of the enlarged gauge lies on the page.
  enlargedTarget,
};

// What this device chose last time.
state.watched = recall('watched', []).filter(Number.isInteger);
{
  // 'fit', or a zoom a step or a pinch left (within the view's limits).
  const zoom = recall('zoom', 'fit');
  state.zoom = zoom === 'fit' || (Number(zoom) >= ZOOM_LEAST && Number(zoom) <= ZOOM_MOST) ? zoom : 'fit';
}
if (recall('night', false) === true) setNight(true);

wireControls();

wireDevice();

wirePointer();

start();
