// The WebSocket to the panel host: sending, receiving, and reconnecting
// with a growing delay when the host goes away. The host sends a frame at
// least once a second; a link silent for longer than SILENT_MS is taken as
// lost even before the socket says so. While the tab is hidden the page
// tells the host, which then sends it nothing until it shows again (and
// then the whole panel anew). A lost link dims the panel, says so,
// offers "retry now" and counts what the pilot pressed meanwhile.
import { $ } from './dom.js';
import { logLine } from './event_log.js';
import { onAccess, onFrame, onHello, onScript, onVars } from './messages.js';
import { endPress } from './pointer.js';
import { state } from './state.js';
import { flash, setStatus, updateStatus } from './status.js';

const RETRY_FIRST_MS = 500;

const RETRY_LAST_MS = 3000;

const SILENT_MS = 2500;

let dropped = 0;

export function send(message) {
  // A page that only watches asks for values, nothing else.
  if (!state.operates && message.type !== 'watch' && message.type !== 'visibility') {
    flash('this page only watches the panel');
    return false;
  }
  if (state.socket && state.socket.readyState === WebSocket.OPEN && state.connected) {
    state.socket.send(JSON.stringify(message));
    return true;
  }
  if (message.type !== 'watch' && message.type !== 'release' && message.type !== 'drag') {
    dropped += 1;
    flash(`not sent: no link to the panel host (${message.type === 'press' ? 'the press' : 'that'} did nothing)`);
    showOffline();
  }
  return false;
}

// The dimmed panel and its banner while the link is down.
function showOffline() {
  const offline = !state.connected;
  document.body.classList.toggle('offline', offline);
  $('#offline').hidden = !offline;
  const note = $('#offline-dropped');
  note.hidden = !offline || dropped === 0;
  note.textContent = `${dropped} press${dropped === 1 ? '' : 'es'} not sent`;
}

function lost(socket) {
  if (state.socket !== socket) return;
  state.connected = false;
  state.socket = null;
  socket.onclose = null;
  socket.onmessage = null;
  try {
    socket.close();
  } catch (e) {
    // already closing
  }
  endPress(false);
  showOffline();
  scheduleReconnect();
}

// Retries at once (the banner's button).
export function retryNow() {
  state.attempt = 0;
  connect();
}

function watchHeartbeat() {
  setInterval(() => {
    if (document.hidden) return;
    if (state.connected && state.socket && performance.now() - state.lastHeard > SILENT_MS) lost(state.socket);
  }, 250);
}

export function connect() {
  if (state.socket) {
    const old = state.socket;
    state.socket = null;
    old.onclose = null;
    old.close();
  }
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
    if (state.socket !== socket) {
      socket.close();
      return;
    }
    state.connected = true;
    state.lastHeard = performance.now();
    dropped = 0;
    if (document.hidden) tellVisibility();
    showOffline();
    updateStatus();
  };
  socket.onmessage = (event) => {
    if (state.socket !== socket) return;
    state.lastHeard = performance.now();
    let message;
    try {
      message = JSON.parse(event.data);
    } catch (e) {
      return;
    }
    receive(message);
  };
  socket.onclose = () => lost(socket);
}

// Tells the host whether this tab is hidden.
export function tellVisibility() {
  if (!document.hidden) state.lastHeard = performance.now();
  if (state.socket && state.socket.readyState === WebSocket.OPEN && state.connected)
    state.socket.send(JSON.stringify({ type: 'visibility', hidden: document.hidden }));
}

let heartbeat = false;

export function start() {
  if (!heartbeat) {
    heartbeat = true;
    watchHeartbeat();
  }
  connect();
}

function scheduleReconnect() {
  const delay = Math.min(RETRY_LAST_MS, RETRY_FIRST_MS * 2 ** state.attempt);
  state.attempt += 1;
  const at = performance.now() + delay;
  const show = () => {
    const left = Math.max(0, Math.ceil((at - performance.now()) / 1000));
    setStatus('disconnected', `disconnected, reconnecting in ${left} s`);
    $('#offline-text').textContent = `the instruments are frozen where they were · trying again in ${left} s`;
  };
  show();
  state.countdownTimer = setInterval(show, 250);
  state.retryTimer = setTimeout(connect, delay);
}

export function receive(message) {
  switch (message.type) {
    case 'hello':
      onHello(message);
      break;
    case 'access':
      onAccess(message);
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
    case 'pages':
      state.pages = message.count;
      updateStatus();
      break;
    case 'error':
      logLine({ error: message.message || 'error' });
      flash(`host: ${message.message}`);
      break;
    default:
      break;
  }
}
