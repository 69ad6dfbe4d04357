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
  $('#zoom').value = state.zoom;
}

export function setZoom(zoom) {
  state.zoom = zoom;
  applyZoom();
}
