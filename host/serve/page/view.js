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
  $('#zoom').value = state.zoom;
  if (state.zoom === 'fit' && fit !== extent) {
    stage.scrollLeft = (fit.x - extent.x) * scale;
    stage.scrollTop = (fit.y - extent.y) * scale;
  }
}

export function setZoom(zoom) {
  state.zoom = zoom;
  remember('zoom', zoom);
  applyZoom();
}
