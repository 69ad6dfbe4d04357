// What the page knows of the host and of itself: the panel from the hello,
// the latest frame's news, the watched values, and the view's settings.
import { Bitmaps } from './painter.js';

export const bitmaps = new Bitmaps();

export const state = {
  socket: null,
  connected: false,
  // Whether this page may operate the panel, or only watch it.
  operates: true,
  attempt: 0,
  retryTimer: null,
  // When the host was last heard (performance.now()).
  lastHeard: 0,
  // How many pages share the panel (the host's `pages`), and the gauge
  // open enlarged.
  pages: 1,
  enlarged: null,
  // Frames heard in the last second, for the status line.
  frameStamps: [],
  countdownTimer: null,
  hello: null,
  gauges: new Map(), // name -> gauge
  windows: new Map(), // ident -> window
  catalogue: new Map(), // token -> row
  values: new Map(), // token -> value
  watched: [],
  // Variables the page watches for itself, not listed.
  quietTokens: [],
  failuresOn: new Set(),
  // Those of them the aircraft holds itself (frames' `forced`).
  failuresForced: new Set(),
  tick: 0,
  seconds: 0,
  paused: false,
  speed: 1,
  night: false,
  overlay: false,
  // The real simulator's link, when one flies the aircraft (frames' `link`).
  link: null,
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
// Settles once the first frame is painted.
export const ready = new Promise((resolve) => {
  resolveReady = resolve;
});

export function markReady() {
  resolveReady(true);
}
