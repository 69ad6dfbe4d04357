// What this device remembers of the page between visits: the layout, the
// zoom, the night lighting and the watch list, in the browser's storage for
// this server's address. A browser that keeps nothing (a private window,
// storage turned off) simply starts afresh each time.
const KEY = 'live-panel';

function load() {
  try {
    const stored = JSON.parse(localStorage.getItem(KEY) || '{}');
    return stored && typeof stored === 'object' ? stored : {};
  } catch {
    return {};
  }
}

const remembered = load();

export function recall(name, fallback) {
  return name in remembered ? remembered[name] : fallback;
}

export function remember(name, value) {
  remembered[name] = value;
  try {
    localStorage.setItem(KEY, JSON.stringify(remembered));
  } catch {
    // Nothing kept: the page works the same.
  }
}
