// The view: night lighting, the area outlines, the zoom, the tools panel.
import { $ } from './dom.js';
import { repaintAll } from './painting.js';
import { viewBoxes } from './layout.js';
import { showBackground } from './panel_view.js';
import { remember } from './prefs.js';
import { state } from './state.js';

export function setNight(on) {
  state.night = on;
  document.body.classList.toggle('night', on);
  $('#night').setAttribute('aria-pressed', String(on));
  for (const win of state.windows.values()) showBackground(win);
  remember('night', on);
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

// Zooms the windows this page shows, "fit" to the stage: the layout's fill
// window, else all shown windows (not the empty screen around them).
export function applyZoom() {
  const { extent, fit } = viewBoxes();
  const stage = $('#stage');
  let scale;
  if (state.zoom === 'fit') {
    const w = stage.clientWidth - 16;
    const h = stage.clientHeight - 16;
    scale = Math.max(0.05, Math.min(w / (fit.right - fit.x), h / (fit.bottom - fit.y)));
  } else {
    scale = Number(state.zoom);
  }
  state.scale = scale;
  const root = $('#panel');
  root.style.transform = `translate(${-extent.x * scale}px, ${-extent.y * scale}px) scale(${scale})`;
  root.style.setProperty('--zoom', String(scale));
  const size = $('#panel-size');
  size.style.width = `${Math.ceil((extent.right - extent.x) * scale)}px`;
  size.style.height = `${Math.ceil((extent.bottom - extent.y) * scale)}px`;
  showZoom();
  if (state.zoom === 'fit' && fit !== extent) {
    stage.scrollLeft = (fit.x - extent.x) * scale;
    stage.scrollTop = (fit.y - extent.y) * scale;
  }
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
  remember('zoom', zoom);
  applyZoom();
}

// The zoom a step of 10 % takes: the least and most a finger or a wheel
// brings the panel to.
const ZOOM_STEP = 1.1;
export const ZOOM_LEAST = 0.1;
export const ZOOM_MOST = 6;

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
  remember('zoom', state.zoom);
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
