// The live panel page: the connection to the panel host, the panel windows
// with their gauges, the mouse (and pen, and finger) on the gauges, and the
// panel builder's tools.
import { Bitmaps, bitmapsOf, fontReady, fontsOf, loadFont, paint } from './painter.js';

const $ = (selector) => document.querySelector(selector);

function element(tag, attributes = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes)) {
    if (v === undefined || v === null || v === false) continue;
    if (k === 'class') e.className = v;
    else if (k === 'text') e.textContent = v;
    else if (k === 'style') Object.assign(e.style, v);
    else if (k.startsWith('on')) e.addEventListener(k.slice(2), v);
    else e.setAttribute(k, v === true ? '' : v);
  }
  for (const c of children) if (c !== null && c !== undefined) e.append(c);
  return e;
}

const SPEEDS = [0.25, 0.5, 1, 2, 4];
const LOG_LINES = 200;
const WATCH_LIMIT = 64;
const HOVER_DELAY_MS = 550;
const LONG_PRESS_MS = 650;
const RETRY_FIRST_MS = 500;
const RETRY_LAST_MS = 10000;

// Cursors for the mouse rectangles that step a value up or down.
function arrowCursor(up) {
  const path = up ? 'M12 2 L21 13 H15 V22 H9 V13 H3 Z' : 'M12 22 L21 11 H15 V2 H9 V11 H3 Z';
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">` +
    `<path d="${path}" fill="white" stroke="black" stroke-width="1.5" stroke-linejoin="round"/></svg>`;
  const hotspot = up ? '12 2' : '12 22';
  return `url("data:image/svg+xml,${encodeURIComponent(svg)}") ${hotspot}, ${up ? 'n-resize' : 's-resize'}`;
}
const CURSORS = { 1: arrowCursor(true), 2: arrowCursor(false), 5: 'pointer' };

// ---------------------------------------------------------------- state

const bitmaps = new Bitmaps();

const state = {
  socket: null,
  connected: false,
  attempt: 0,
  retryTimer: null,
  countdownTimer: null,
  hello: null,
  gauges: new Map(), // name -> gauge
  windows: new Map(), // ident -> window
  catalogue: new Map(), // token -> row
  values: new Map(), // token -> value
  watched: [],
  failuresOn: new Set(),
  tick: 0,
  seconds: 0,
  paused: false,
  speed: 1,
  night: false,
  overlay: false,
  zoom: 'fit',
  scale: 1,
  press: null,
  hover: null,
  pending: 0,
  idleWaiters: [],
  frameTimes: [],
  firstFrame: false,
  mapSeq: null,
};

let resolveReady;
const ready = new Promise((resolve) => {
  resolveReady = resolve;
});

// ---------------------------------------------------------------- connection

function send(message) {
  if (state.socket && state.socket.readyState === WebSocket.OPEN) {
    state.socket.send(JSON.stringify(message));
    return true;
  }
  return false;
}

function connect() {
  clearTimeout(state.retryTimer);
  clearInterval(state.countdownTimer);
  const url = `${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}/live`;
  setStatus('connecting', state.attempt ? `connecting (attempt ${state.attempt + 1})` : 'connecting');
  let socket;
  try {
    socket = new WebSocket(url);
  } catch (e) {
    scheduleReconnect();
    return;
  }
  state.socket = socket;
  socket.onopen = () => {
    state.connected = true;
    updateStatus();
  };
  socket.onmessage = (event) => {
    let message;
    try {
      message = JSON.parse(event.data);
    } catch (e) {
      return;
    }
    receive(message);
  };
  socket.onclose = () => {
    if (state.socket !== socket) return;
    state.connected = false;
    state.socket = null;
    endPress(false);
    scheduleReconnect();
  };
}

function scheduleReconnect() {
  const delay = Math.min(RETRY_LAST_MS, RETRY_FIRST_MS * 2 ** state.attempt);
  state.attempt += 1;
  const at = performance.now() + delay;
  const show = () => {
    const left = Math.max(0, Math.ceil((at - performance.now()) / 1000));
    setStatus('disconnected', `disconnected, reconnecting in ${left} s`);
  };
  show();
  state.countdownTimer = setInterval(show, 250);
  state.retryTimer = setTimeout(connect, delay);
}

function receive(message) {
  switch (message.type) {
    case 'hello':
      onHello(message);
      break;
    case 'frame':
      onFrame(message);
      break;
    case 'vars':
      onVars(message.values || {});
      break;
    case 'script':
      onScript(message);
      break;
    case 'error':
      logLine({ error: message.message || 'error' });
      flash(`host: ${message.message}`);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the panel

function onHello(hello) {
  // A host that greets is back for good: the next loss retries quickly again.
  state.attempt = 0;
  bitmaps.forgetFailed();
  state.hello = hello;
  state.firstFrame = false;
  state.mapSeq = null;
  state.catalogue = new Map((hello.catalogue || []).map((row) => [row.token, row]));
  state.values = new Map((hello.catalogue || []).map((row) => [row.token, row.initial]));
  buildPanel(hello.panel);
  buildWindowList();
  buildFailures(hello.failures || []);
  buildScripts(hello.scenarios || [], hello.situations || []);
  buildShortcutHelp(hello.shortcuts || []);
  state.watched = state.watched.filter((t) => state.catalogue.has(t));
  renderWatch();
  renderSearch();
  if (state.watched.length) send({ type: 'watch', tokens: state.watched });
  applyZoom();
  updateStatus();
}

function buildPanel(panel) {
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
    const win = { info, div, open: false, map: null, background: null };
    if (info.map) {
      win.map = element('img', { class: 'map', alt: '', draggable: 'false' });
      win.map.style.visibility = 'hidden';
      div.append(win.map);
    }
    if (info.background) {
      win.background = element('img', { class: 'background', alt: '', draggable: 'false' });
      win.background.src = backgroundUrl(info.ident);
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
      gauge.canvases.push({ canvas, ctx: canvas.getContext('2d'), window: info.ident });
      div.append(canvas);
      addAreaOutlines(areas, g);
    }
    areas.append(element('div', { class: 'window-label', text: `${info.ident} ${info.title}` }));
    div.append(areas);
    root.append(div);
    state.windows.set(info.ident, win);
  });
}

function backgroundUrl(ident) {
  return `background/${ident}${state.night ? '-night' : ''}.png`;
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

function setWindowOpen(ident, open) {
  const win = state.windows.get(ident);
  if (!win) return;
  win.open = open;
  win.div.style.display = open ? '' : 'none';
  const toggle = document.querySelector(`[data-window-toggle="${ident}"]`);
  if (toggle) {
    toggle.checked = open;
    toggle.closest('label').classList.toggle('on', open);
  }
}

function showMap(seq) {
  state.mapSeq = seq;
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

// ---------------------------------------------------------------- painting

// What a gauge's operations still wait for: bitmaps being fetched, fonts.
function waitsFor(gauge) {
  const waits = [];
  for (const url of bitmapsOf(gauge.module, gauge.ops, state.night)) {
    if (!bitmaps.settled(url)) waits.push(bitmaps.load(url));
  }
  for (const [family, bold] of fontsOf(gauge.ops)) {
    if (!fontReady(family, bold)) waits.push(loadFont(family, bold));
  }
  return waits;
}

// Paints the gauge now if it has what it needs (true), else once it has.
function paintGauge(gauge) {
  const seq = ++gauge.seq;
  const waits = waitsFor(gauge);
  if (!waits.length) {
    draw(gauge);
    return true;
  }
  state.pending += 1;
  Promise.all(waits).then(() => {
    state.pending -= 1;
    if (gauge.seq === seq && state.gauges.get(gauge.name) === gauge) paintGauge(gauge);
    settleIdle();
  });
  return false;
}

// Paints the gauge's operations on its first canvas and copies the face to
// its other placements.
function draw(gauge) {
  const [first, ...others] = gauge.canvases;
  paint(first.ctx, gauge.module, gauge.ops, state.night, bitmaps);
  for (const c of others) {
    c.ctx.clearRect(0, 0, c.canvas.width, c.canvas.height);
    c.ctx.drawImage(first.canvas, 0, 0);
  }
}

function repaintAll() {
  let painted = 0;
  for (const gauge of state.gauges.values()) if (paintGauge(gauge)) painted += 1;
  return painted;
}

function settleIdle() {
  if (state.pending > 0) return;
  if (state.firstFrame) resolveReady(true);
  const waiters = state.idleWaiters;
  state.idleWaiters = [];
  for (const w of waiters) w();
}

function idle() {
  return new Promise((resolve) => {
    state.idleWaiters.push(resolve);
    if (state.pending === 0) settleIdle();
  });
}

// ---------------------------------------------------------------- frames

function onFrame(frame) {
  state.tick = frame.tick;
  if (typeof frame.seconds === 'number') state.seconds = frame.seconds;
  if (typeof frame.paused === 'boolean') state.paused = frame.paused;
  if (typeof frame.speed === 'number') state.speed = frame.speed;
  if (frame.windows) {
    for (const [ident, open] of Object.entries(frame.windows)) setWindowOpen(Number(ident), !!open);
  }
  if (frame.failures) {
    state.failuresOn = new Set(frame.failures);
    for (const box of document.querySelectorAll('[data-failure]')) {
      box.checked = state.failuresOn.has(Number(box.dataset.failure));
      box.closest('label').classList.toggle('on', box.checked);
    }
  }
  if (frame.events) for (const e of frame.events) logLine({ tick: frame.tick, ...e });
  if (frame.faults) {
    for (const fault of frame.faults) logLine({ error: fault });
    if (frame.faults.length) flash(`module fault: ${frame.faults[0]}`);
  }
  if (frame.map !== undefined && frame.map !== null) showMap(frame.map);
  if (frame.gauges) {
    const start = performance.now();
    let painted = 0;
    for (const [name, ops] of Object.entries(frame.gauges)) {
      const gauge = state.gauges.get(name);
      if (!gauge) continue;
      gauge.ops = ops;
      if (paintGauge(gauge)) painted += 1;
    }
    const ms = performance.now() - start;
    state.frameTimes.push({ tick: frame.tick, gauges: painted, ms });
    if (state.frameTimes.length > 500) state.frameTimes.shift();
  }
  if (!state.firstFrame) {
    state.firstFrame = true;
    settleIdle();
  }
  updateStatus();
}

function onVars(values) {
  for (const [token, value] of Object.entries(values)) {
    state.values.set(Number(token), value);
    const cell = document.querySelector(`#watch [data-token="${token}"] .value`);
    if (cell) {
      cell.textContent = formatValue(Number(token), value);
      cell.classList.remove('changed');
      void cell.offsetWidth;
      cell.classList.add('changed');
    }
  }
}

function onScript(message) {
  const out = $('#script-output');
  out.hidden = false;
  out.dataset.exit = message.exit;
  out.textContent = `${message.name}: exit ${message.exit}\n${message.output || ''}`;
  out.classList.toggle('failed', message.exit !== 0);
}

// ---------------------------------------------------------------- status

function setStatus(kind, text) {
  const s = $('#status');
  s.dataset.state = kind;
  $('#status-text').textContent = text;
}

function updateStatus() {
  if (!state.connected) return;
  const parts = ['connected', `tick ${state.tick}`, `${state.seconds.toFixed(1)} s`];
  parts.push(state.paused ? 'paused' : 'running');
  if (state.speed !== 1) parts.push(`×${state.speed}`);
  setStatus(state.paused ? 'paused' : 'connected', parts.join(' · '));
  $('#pause').setAttribute('aria-pressed', String(state.paused));
  $('#pause').textContent = state.paused ? 'Run' : 'Pause';
  $('#step').disabled = !state.paused;
  const speed = $('#speed');
  if (document.activeElement !== speed) speed.value = String(state.speed);
}

let flashTimer = null;
function flash(text) {
  const f = $('#flash');
  f.textContent = text;
  f.hidden = false;
  clearTimeout(flashTimer);
  flashTimer = setTimeout(() => {
    f.hidden = true;
  }, 5000);
}

// ---------------------------------------------------------------- the mouse

function facePoint(canvas, event) {
  const r = canvas.getBoundingClientRect();
  return [
    Math.floor(((event.clientX - r.left) * canvas.width) / r.width),
    Math.floor(((event.clientY - r.top) * canvas.height) / r.height),
  ];
}

function canvasOf(target) {
  return target instanceof Element ? target.closest('canvas.gauge') : null;
}

function gaugeOf(target) {
  const canvas = canvasOf(target);
  return canvas ? state.gauges.get(canvas.dataset.gauge) : null;
}

// The deepest rectangle holding the point, and the help text that applies.
function areaAt(gauge, x, y) {
  const areas = gauge.areas;
  let best = -1;
  areas.forEach((a, i) => {
    const [l, t, r, b] = a.box;
    if (x >= l && x < r && y >= t && y < b && (best < 0 || a.depth > areas[best].depth)) best = i;
  });
  if (best < 0) return null;
  let help = null;
  for (let i = best; i >= 0 && help === null; i = areas[i].parent) help = areas[i].help || null;
  // The press goes to the first rectangle that takes one.
  const press = areas.findIndex((a) => {
    const [l, t, r, b] = a.box;
    return a.press && x >= l && x < r && y >= t && y < b;
  });
  return { index: best, cursor: areas[best].cursor, help, press };
}

// What a press area does, for the panel builder.
function describeArea(a) {
  const what = a.event_name ? `${a.event_name} (event ${a.event})` : a.event ? `event ${a.event}` : 'handler';
  return `${what}${a.repeat ? ', repeats while held' : ''}${a.drag ? ', follows a drag' : ''}`;
}

let hotArea = null;
function markHot(canvas, gauge, index) {
  const next =
    index >= 0
      ? canvas.parentElement.querySelector(`.area[data-gauge="${CSS.escape(gauge.name)}"][data-area="${index}"]`)
      : null;
  if (next === hotArea) return;
  if (hotArea) hotArea.classList.remove('hot');
  hotArea = next;
  if (hotArea) hotArea.classList.add('hot');
}

function beginPress(event) {
  const canvas = canvasOf(event.target);
  const gauge = gaugeOf(event.target);
  if (!gauge || state.press) return;
  if (event.pointerType === 'mouse' && event.button !== 0) return;
  event.preventDefault();
  hideTooltip();
  const [x, y] = facePoint(canvas, event);
  try {
    canvas.setPointerCapture(event.pointerId);
  } catch (e) {
    // a synthetic pointer cannot be captured; the press works all the same
  }
  state.press = { gauge, canvas, pointerId: event.pointerId, x, y, longPress: null };
  canvas.classList.add('pressed');
  send({ type: 'press', gauge: gauge.name, x, y });
  if (event.pointerType !== 'mouse') {
    const found = areaAt(gauge, x, y);
    if (found && found.help) {
      const at = { x: event.clientX, y: event.clientY };
      state.press.longPress = setTimeout(() => showTooltip(found.help, at.x, at.y - 40), LONG_PRESS_MS);
    }
  }
}

function movePress(event) {
  const press = state.press;
  if (!press || event.pointerId !== press.pointerId) return false;
  const [x, y] = facePoint(press.canvas, event);
  if (x !== press.x || y !== press.y) {
    press.x = x;
    press.y = y;
    send({ type: 'drag', x, y });
    if (press.longPress && event.pointerType !== 'mouse') {
      clearTimeout(press.longPress);
      press.longPress = null;
    }
  }
  return true;
}

function endPress(sendRelease, event) {
  const press = state.press;
  if (!press) return;
  if (event && event.pointerId !== press.pointerId) return;
  state.press = null;
  clearTimeout(press.longPress);
  press.canvas.classList.remove('pressed');
  if (sendRelease) send({ type: 'release' });
  if (event && event.pointerType !== 'mouse') setTimeout(hideTooltip, 1200);
}

function hover(event) {
  const canvas = canvasOf(event.target);
  const gauge = gaugeOf(event.target);
  if (!gauge || event.pointerType === 'touch') return;
  const [x, y] = facePoint(canvas, event);
  const found = areaAt(gauge, x, y);
  canvas.style.cursor = (found && CURSORS[found.cursor]) || '';
  markHot(canvas, gauge, found ? found.press : -1);
  const key = found ? `${gauge.name}#${found.index}#${found.press}` : null;
  const h = state.hover;
  if (h && h.key === key) {
    h.x = event.clientX;
    h.y = event.clientY;
    return;
  }
  clearTimeout(h && h.timer);
  hideTooltip();
  state.hover = { key, x: event.clientX, y: event.clientY, timer: null };
  let text = found ? found.help : null;
  if (found && state.overlay && found.press >= 0) {
    const detail = `${gauge.name}: ${describeArea(gauge.areas[found.press])}`;
    text = text ? `${text}\n${detail}` : detail;
  }
  if (text) {
    const mine = state.hover;
    mine.timer = setTimeout(() => showTooltip(text, mine.x, mine.y), HOVER_DELAY_MS);
  }
}

function leave() {
  markHot(null, null, -1);
  if (state.hover) clearTimeout(state.hover.timer);
  state.hover = null;
  if (!state.press) hideTooltip();
}

function showTooltip(text, x, y) {
  const tip = $('#tooltip');
  tip.textContent = text;
  tip.hidden = false;
  const w = tip.offsetWidth;
  const h = tip.offsetHeight;
  tip.style.left = `${Math.max(4, Math.min(window.innerWidth - w - 4, x + 14))}px`;
  tip.style.top = `${Math.max(4, Math.min(window.innerHeight - h - 4, y + 18))}px`;
}

function hideTooltip() {
  $('#tooltip').hidden = true;
}

function wirePointer() {
  const root = $('#panel');
  root.addEventListener('pointerdown', beginPress);
  root.addEventListener('pointermove', (e) => {
    if (!movePress(e)) hover(e);
  });
  root.addEventListener('pointerup', (e) => endPress(true, e));
  root.addEventListener('pointercancel', (e) => endPress(true, e));
  root.addEventListener('lostpointercapture', (e) => endPress(true, e));
  root.addEventListener('pointerout', (e) => {
    if (gaugeOf(e.target) && !state.press) leave();
  });
  root.addEventListener('contextmenu', (e) => {
    if (gaugeOf(e.target)) e.preventDefault();
  });
}

// ---------------------------------------------------------------- tools

function buildWindowList() {
  const list = $('#windows');
  list.replaceChildren();
  for (const win of state.windows.values()) {
    const box = element('input', {
      type: 'checkbox',
      'data-window-toggle': win.info.ident,
      onchange: (e) => send({ type: 'window', ident: win.info.ident, open: e.target.checked }),
    });
    box.checked = win.open;
    list.append(
      element(
        'label',
        { class: `toggle${win.open ? ' on' : ''}` },
        box,
        element('span', { class: 'ident', text: String(win.info.ident) }),
        element('span', { text: win.info.title }),
      ),
    );
  }
}

function buildFailures(failures) {
  const list = $('#failures');
  list.replaceChildren();
  for (const f of failures) {
    const box = element('input', {
      type: 'checkbox',
      'data-failure': f.key,
      onchange: (e) => send({ type: 'fail', key: f.key, on: e.target.checked }),
    });
    box.checked = state.failuresOn.has(f.key);
    list.append(element('label', { class: `toggle failure${box.checked ? ' on' : ''}` }, box, element('span', { text: f.name })));
  }
}

function buildScripts(scenarios, situations) {
  const select = $('#script');
  select.replaceChildren();
  const group = (label, kind, names) => {
    if (!names.length) return;
    const g = element('optgroup', { label });
    for (const n of names) g.append(element('option', { value: `${kind}:${n}`, text: n }));
    select.append(g);
  };
  group('Situations', 'situation', situations);
  group('Scenarios', 'scenario', scenarios);
}

let shortcuts = new Map();
const PAGE_KEYS = [
  { key: 'O', what: 'areas', run: () => setOverlay(!state.overlay) },
  { key: 'N', what: 'night', run: () => setNight(!state.night) },
  { key: 'P', what: 'pause', run: () => send({ type: 'pause', on: !state.paused }) },
  { key: 'S', what: 'step', run: () => send({ type: 'step' }) },
  { key: 'T', what: 'tools', run: () => setTools(document.body.classList.contains('tools-hidden')) },
];

function buildShortcutHelp(list) {
  shortcuts = new Map(list.map((s) => [s.key, s]));
  const page = PAGE_KEYS.map((k) => `Shift+${k.key} ${k.what}`).join(' · ');
  const panel = list.map((s) => `${s.key} ${s.name}`).join(' · ');
  $('#keys').textContent = `Page keys: ${page}${panel ? `   —   Panel keys: ${panel}` : ''}`;
}

function onKey(e) {
  // Typing in a field is not flying; a checkbox or button keeps the keys.
  const t = e.target;
  const typing =
    (t instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(t.type)) ||
    t instanceof HTMLSelectElement ||
    t instanceof HTMLTextAreaElement;
  if (typing) return;
  if (e.ctrlKey || e.metaKey || e.altKey) return;
  if (e.shiftKey) {
    const page = PAGE_KEYS.find((k) => k.key === e.key.toUpperCase());
    if (page && !shortcuts.has(e.key)) {
      e.preventDefault();
      page.run();
      return;
    }
  }
  const s = shortcuts.get(e.key);
  if (s) {
    e.preventDefault();
    if (!e.repeat) send({ type: 'event', id: s.event });
  }
}

// ---- the variable inspector

function formatValue(token, value) {
  const row = state.catalogue.get(token);
  if (typeof value !== 'number') return String(value);
  if (row && row.type === 'bcd') return `0x${(value >>> 0).toString(16).toUpperCase()}`;
  if (Number.isInteger(value)) return String(value);
  return String(Number(value.toFixed(4)));
}

function parseValue(token, text) {
  const row = state.catalogue.get(token);
  const s = text.trim();
  if (!s) return NaN;
  if (row && row.type === 'bcd') return /^(0x)?[0-9a-f]+$/i.test(s) ? parseInt(s.replace(/^0x/i, ''), 16) : NaN;
  if (/^0x[0-9a-f]+$/i.test(s)) return parseInt(s, 16);
  return Number(s);
}

function renderSearch() {
  const q = $('#var-search').value.trim().toLowerCase();
  const list = $('#var-results');
  list.replaceChildren();
  const rows = [...state.catalogue.values()].filter(
    (r) => !q || r.name.toLowerCase().includes(q) || String(r.token) === q || (r.unit || '').toLowerCase().includes(q),
  );
  for (const r of rows.slice(0, 60)) {
    const watched = state.watched.includes(r.token);
    list.append(
      element(
        'li',
        { 'data-token': r.token },
        element('button', {
          class: 'small',
          'data-watch': r.token,
          disabled: watched || state.watched.length >= WATCH_LIMIT,
          text: watched ? 'watching' : 'watch',
          onclick: () => watch(r.token),
        }),
        element('span', { class: 'name', text: r.name }),
        element('span', { class: 'token', text: `${r.token}` }),
      ),
    );
  }
  $('#var-count').textContent = rows.length > 60 ? `${rows.length} found, first 60 shown` : `${rows.length} found`;
}

function watch(token) {
  if (state.watched.includes(token) || state.watched.length >= WATCH_LIMIT) return;
  state.watched.push(token);
  send({ type: 'watch', tokens: state.watched });
  renderWatch();
  renderSearch();
}

function unwatch(token) {
  state.watched = state.watched.filter((t) => t !== token);
  send({ type: 'watch', tokens: state.watched });
  renderWatch();
  renderSearch();
}

function renderWatch() {
  const list = $('#watch');
  list.replaceChildren();
  for (const token of state.watched) {
    const row = state.catalogue.get(token);
    const input = element('input', {
      type: 'text',
      class: 'set-value',
      inputmode: row && row.type === 'bcd' ? 'text' : 'decimal',
      placeholder: row && row.type === 'bcd' ? 'hex' : 'value',
      'aria-label': `new value of ${row ? row.name : token}`,
    });
    const set = () => {
      const value = parseValue(token, input.value);
      if (!Number.isFinite(value)) {
        input.classList.add('bad');
        return;
      }
      input.classList.remove('bad');
      send({ type: 'set', token, value });
    };
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') set();
    });
    list.append(
      element(
        'li',
        { 'data-token': token },
        element(
          'div',
          { class: 'line' },
          element('span', { class: 'name', text: row ? row.name : `token ${token}` }),
          element('span', { class: 'value', text: formatValue(token, state.values.get(token)) }),
          element('span', { class: 'unit', text: row ? row.unit : '' }),
        ),
        element(
          'div',
          { class: 'line' },
          input,
          element('button', { class: 'small', 'data-set': token, text: 'set', onclick: set }),
          element('button', { class: 'small quiet', 'data-unwatch': token, text: '✕', title: 'stop watching', onclick: () => unwatch(token) }),
        ),
      ),
    );
  }
  $('#watch-count').textContent = `${state.watched.length}/${WATCH_LIMIT}`;
}

// ---- the event log

function logLine(e) {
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

// ---- view: night, overlay, zoom, tools

function setNight(on) {
  state.night = on;
  document.body.classList.toggle('night', on);
  $('#night').setAttribute('aria-pressed', String(on));
  for (const win of state.windows.values()) {
    if (win.background) win.background.src = backgroundUrl(win.info.ident);
  }
  repaintAll();
}

function setOverlay(on) {
  state.overlay = on;
  $('#panel').classList.toggle('show-areas', on);
  $('#overlay').setAttribute('aria-pressed', String(on));
}

function setTools(show) {
  document.body.classList.toggle('tools-hidden', !show);
  $('#tools-toggle').setAttribute('aria-expanded', String(show));
  applyZoom();
}

function applyZoom() {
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

function setZoom(zoom) {
  state.zoom = zoom;
  applyZoom();
}

// ---------------------------------------------------------------- wiring

function wireControls() {
  $('#pause').addEventListener('click', () => send({ type: 'pause', on: !state.paused }));
  $('#step').addEventListener('click', () => send({ type: 'step' }));
  $('#speed').replaceChildren(...SPEEDS.map((s) => element('option', { value: String(s), text: `×${s}` })));
  $('#speed').value = '1';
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
  $('#tools-toggle').addEventListener('click', () => setTools(document.body.classList.contains('tools-hidden')));
  $('#run-script').addEventListener('click', () => {
    const v = $('#script').value;
    if (!v) return;
    const i = v.indexOf(':');
    const out = $('#script-output');
    out.hidden = false;
    out.classList.remove('failed');
    delete out.dataset.exit;
    out.textContent = `${v.slice(i + 1)}: running…`;
    send({ type: v.slice(0, i), name: v.slice(i + 1) });
  });
  $('#var-search').addEventListener('input', renderSearch);
  $('#clear-log').addEventListener('click', () => $('#log').replaceChildren());
  document.addEventListener('keydown', onKey);
  new ResizeObserver(() => {
    if (state.zoom === 'fit') applyZoom();
  }).observe($('#stage'));
  if (window.matchMedia('(max-width: 900px)').matches) setTools(false);
}

// ---------------------------------------------------------------- hooks for tests

// Repaints every gauge `rounds` times and one gauge `rounds` times from their
// last operations, and gives the mean time of each in milliseconds.
function measurePaint(rounds = 20, one = null) {
  const gauges = [...state.gauges.values()].filter((g) => g.ops.length && !waitsFor(g).length);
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
  setZoom,
  setNight,
  setOverlay,
};

wireControls();
wirePointer();
connect();
