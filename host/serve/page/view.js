// The view: night lighting, the area outlines, the zoom, the tools panel.
import { $ } from './dom.js';
import { repaintAll } from './painting.js';
import { backgroundUrl } from './panel_view.js';
import { state } from './state.js';

export function setNight(on) {
  state.night = on;
  document.body.classList.toggle('night', on);
  $('#night').setAttribute('aria-pressed', String(on));
  for (const win of state.windows.values()) {
    if (win.background) win.background.src = backgroundUrl(win.info.ident);
  }
  repaintAll();
}

export function setOverlay(on) {
  state.overlay = on;
  $('#panel').classList.toggle('show-areas', on);
  $('#overlay').setAttribute('aria-pressed', String(on));
}

export function setTools(show) {
  document.body.classList.toggle('tools-hidden', !show);
  $('#tools-toggle').setAttribute('aria-expanded', String(show));
  applyZoom();
}

export function applyZoom() {
  const panel = state.hello ? state.hello.panel : { width: 1, height: 1 };
  const stage = $('#stage');
  let scale;
  if (state.zoom === 'fit') {
    const w = stage.clientWidth - 16;
    const h = stage.clientHeight - 16;
    scale = Math.max(0.05, Math.min(w / panel.width, h / panel.height));
  } else {
    scale = Number(state.zoom);
  }
  state.scale = scale;
  const root = $('#panel');
  root.style.transform = `scale(${scale})`;
  root.style.setProperty('--zoom', String(scale));
  const size = $('#panel-size');
  size.style.width = `${Math.ceil(panel.width * scale)}px`;
  size.style.height = `${Math.ceil(panel.height * scale)}px`;
  showZoom();
}

// The zoom list shows the zoom in force, a step's percentage included.
function showZoom() {
  const select = $('#zoom');
  const value = String(state.zoom);
  let custom = select.querySelector('option[data-custom]');
  if (![...select.options].some((o) => o.value === value && !o.dataset.custom)) {
    if (!custom) {
      custom = document.createElement('option');
      custom.dataset.custom = '';
      select.append(custom);
    }
    custom.value = value;
    custom.textContent = `${Math.round(Number(value) * 100)}%`;
  } else if (custom) {
    custom.remove();
  }
  select.value = value;
}

export function setZoom(zoom) {
  state.zoom = zoom;
  applyZoom();
}

// The zoom a step of 10 % takes: the least and most a finger or a wheel
// brings the panel to.
const ZOOM_STEP = 1.1;
const ZOOM_LEAST = 0.1;
const ZOOM_MOST = 6;

// Zooms to `scale`, keeping the panel point under the page point (x, y)
// where it was (by default the stage's centre).
export function zoomAround(scale, x, y) {
  const stage = $('#stage');
  const box = stage.getBoundingClientRect();
  if (x === undefined) [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
  const before = $('#panel').getBoundingClientRect();
  const px = (x - before.left) / state.scale;
  const py = (y - before.top) / state.scale;
  state.zoom = Math.min(ZOOM_MOST, Math.max(ZOOM_LEAST, Math.round(scale * 1000) / 1000));
  applyZoom();
  const after = $('#panel').getBoundingClientRect();
  stage.scrollLeft += after.left + px * state.scale - x;
  stage.scrollTop += after.top + py * state.scale - y;
}

// One step in (+1) or out (-1) around a page point.
export function zoomStep(direction, x, y) {
  zoomAround(state.scale * (direction > 0 ? ZOOM_STEP : 1 / ZOOM_STEP), x, y);
}

// Moves the panel under a finger by (dx, dy) page pixels.
export function panBy(dx, dy) {
  const stage = $('#stage');
  stage.scrollLeft -= dx;
  stage.scrollTop -= dy;
}
