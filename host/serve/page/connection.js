// The WebSocket to the panel host: sending, receiving, and reconnecting
// with a growing delay when the host goes away.
import { logLine } from './event_log.js';
import { onAccess, onFrame, onHello, onScript, onVars } from './messages.js';
import { endPress } from './pointer.js';
import { state } from './state.js';
import { flash, setStatus, updateStatus } from './status.js';

const RETRY_FIRST_MS = 500;

const RETRY_LAST_MS = 10000;

export function send(message) {
  // A page that only watches asks for values, nothing else.
  if (!state.operates && message.type !== 'watch') {
    flash('this page only watches the panel');
    return false;
  }
  if (state.socket && state.socket.readyState === WebSocket.OPEN) {
    state.socket.send(JSON.stringify(message));
    return true;
  }
  return false;
}

export function connect() {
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
    case 'error':
      logLine({ error: message.message || 'error' });
      flash(`host: ${message.message}`);
      break;
    default:
      break;
  }
}
