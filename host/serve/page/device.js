// The page on a tablet or phone: the whole screen on request, the screen
// kept awake while the aircraft flies, and nothing read or painted while the
// tab is hidden (the host sends the whole panel anew when it shows).
import { tellVisibility } from './connection.js';
import { $ } from './dom.js';
import { repaintStale } from './painting.js';
import { showMap } from './panel_view.js';
import { state } from './state.js';

export function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
}

let wakeLock = null;

// Asks for the screen to stay on while connected, flying and seen; lets it
// go otherwise. Browsers without the Wake Lock API keep their own habits.
function wanted() {
  return state.connected && !state.paused && !document.hidden;
}

export function keepAwake() {
  const want = wanted();
  if (!('wakeLock' in navigator)) return;
  if (want && !wakeLock) {
    wakeLock = 'asking';
    navigator.wakeLock
      .request('screen')
      .then((lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => {
          if (wakeLock === lock) wakeLock = null;
        });
        if (!wanted()) keepAwake();
      })
      .catch(() => {
        wakeLock = null;
      });
  } else if (!want && wakeLock && wakeLock !== 'asking') {
    const lock = wakeLock;
    wakeLock = null;
    lock.release().catch(() => {});
  }
}

export function wireDevice() {
  const full = $('#fullscreen');
  if (full) {
    full.hidden = !document.fullscreenEnabled;
    full.addEventListener('click', toggleFullscreen);
    document.addEventListener('fullscreenchange', () =>
      full.setAttribute('aria-pressed', String(!!document.fullscreenElement)),
    );
  }
  // The aircraft pauses and runs, the link comes and goes: looked at now and then.
  setInterval(keepAwake, 5000);
  document.addEventListener('visibilitychange', () => {
    tellVisibility();
    if (!document.hidden) {
      repaintStale();
      if (state.mapSeq !== null) showMap(state.mapSeq);
    }
    keepAwake();
  });
}
