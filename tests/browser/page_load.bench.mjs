// What the live panel's page costs a tablet, a phone and a desktop: a
// benchmark, not a test of behaviour. Against a freshly started `panelhost
// serve` (the aircraft flying), in Debian's headless Chromium, it loads the
// page as each device would (its default layout) and prints:
//
// - the bytes and requests of a first load (an empty cache), and the first
//   WebSocket message;
// - the time to a complete panel (every shown gauge painted, every shown
//   window's picture and the fonts in) on the fresh server, then on the
//   warm one;
// - while flying (18 updates a second), straight and level and then in a
//   turn: the updates painted, the paint time per frame, and the CPU the
//   browser spends, from Chromium's own task
//   time (CDP Performance.getMetrics) and from /proc for all its processes;
// - the GPS map's bytes a second.
//
// It writes screenshots of each device's default layout to --out and
// fails only on generous sanity bounds (a page that never completes, a load
// ten times the goal), never on the goals themselves.
//
//   node page_load.bench.mjs --panelhost build/bin/panelhost \
//       --config build/aircraft/demo/panel.cfg --modules build/gauges --out DIR
import fs from 'node:fs';
import path from 'node:path';
import { check, launchChromium, parseArgs, results, startServer as serve } from './harness.mjs';

const args = parseArgs('page_load.bench.mjs');

// A sanity bound held or not (never a goal).
function sane(ok, what, detail) {
  check(ok, what, detail);
}

// The devices: their screens as the page sees them.
const DEVICES = {
  'tablet-landscape': { viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  'tablet-portrait': { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  desktop: { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
};

function startServer() {
  return serve(args, { paused: false });
}

// Every request a page makes and the bytes it received (headers and body),
// and its WebSocket's first message.
function countTraffic(page) {
  const traffic = { requests: 0, bytes: 0, byKind: {}, files: [], firstMessage: 0, pending: [] };
  page.on('requestfinished', (request) => {
    traffic.requests += 1;
    traffic.pending.push(
      request.sizes().then((s) => {
        const bytes = s.responseBodySize + s.responseHeadersSize;
        traffic.bytes += bytes;
        traffic.files.push([new URL(request.url()).pathname, bytes]);
        const kind = new URL(request.url()).pathname.split('/')[1].replace(/\..*$/, '') || 'index';
        const k = ['bitmap', 'bitmaps', 'background', 'fonts', 'map', 'share'].includes(kind) ? kind : 'page';
        traffic.byKind[k] = (traffic.byKind[k] || 0) + bytes;
      })
      // A request finishing as its page closes has no sizes to give.
      .catch(() => {}),
    );
  });
  page.on('websocket', (ws) =>
    ws.on('framereceived', (f) => {
      if (!traffic.firstMessage) traffic.firstMessage = f.payload.length;
    }),
  );
  return traffic;
}

// Resolves once the first frame is painted with every bitmap, the shown
// windows' pictures are in and the fonts loaded.
function complete(page) {
  return page.evaluate(async () => {
    await window.panelPage.ready;
    await window.panelPage.idle();
    const pictures = [...document.querySelectorAll('.window')]
      .filter((w) => getComputedStyle(w).display !== 'none')
      .map((w) => w.querySelector('img.background'))
      .filter((img) => img && img.getAttribute('src'));
    await Promise.all(pictures.map((img) => img.decode().catch(() => null)));
    await document.fonts.ready;
  });
}

async function load(browser, url, device) {
  const context = await browser.newContext(DEVICES[device]);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  const traffic = countTraffic(page);
  const start = Date.now();
  await page.goto(url);
  await complete(page);
  const ms = Date.now() - start;
  await Promise.all(traffic.pending);
  return { context, page, traffic, ms, errors };
}

function kb(bytes) {
  return `${(bytes / 1024).toFixed(0)} KB`;
}

// The CPU time (s) of this program's children and theirs, from /proc, but
// for the processes under `except` (the server): the browser's processes.
function processTreeSeconds(root, except) {
  const children = new Map();
  const times = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
      times.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch {
      // Gone meanwhile.
    }
  }
  let ticks = 0;
  const walk = (pid) => {
    if (pid === except) return;
    if (pid !== root) ticks += times.get(pid) || 0;
    for (const c of children.get(pid) || []) walk(c);
  };
  walk(root);
  return ticks / 100;
}

async function flying(page, seconds) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
  };
  const mapBytes = { bytes: 0 };
  page.on('requestfinished', (r) => {
    if (!new URL(r.url()).pathname.startsWith('/map/')) return;
    r.sizes()
      .then((s) => {
        mapBytes.bytes += s.responseBodySize + s.responseHeadersSize;
      })
      .catch(() => {});
  });
  const tree = () => processTreeSeconds(process.pid, server.child.pid);
  const before = await metric();
  const treeBefore = tree();
  const tickBefore = await page.evaluate(() => window.panelPage.lastTick);
  const framesBefore = await page.evaluate(() => window.panelPage.frameTimes.length);
  await page.waitForTimeout(seconds * 1000);
  const after = await metric();
  const treeAfter = tree();
  const { ticks, frames } = await page.evaluate(
    ([t0, n0]) => ({ ticks: window.panelPage.lastTick - t0, frames: window.panelPage.frameTimes.slice(-Math.max(1, 500 - n0)) }),
    [tickBefore, framesBefore],
  );
  const recent = frames.filter((f) => f.tick > tickBefore);
  const paintMs = recent.map((f) => f.ms).sort((a, b) => a - b);
  const median = paintMs.length ? paintMs[Math.floor(paintMs.length / 2)] : 0;
  const worst = paintMs.length ? paintMs[paintMs.length - 1] : 0;
  return {
    ticks,
    frames: recent.length,
    gauges: recent.reduce((n, f) => n + f.gauges, 0),
    median,
    worst,
    taskShare: (after.TaskDuration - before.TaskDuration) / seconds,
    treeShare: (treeAfter - treeBefore) / seconds,
    mapRate: mapBytes.bytes / seconds,
  };
}

const server = startServer();
let browser = null;
try {
  const url = await server.url;
  console.log(`# server at ${url} (fresh, the aircraft flying)`);
  browser = await launchChromium(args);

  // The first page on the fresh server: a tablet held across.
  const fresh = await load(browser, url, 'tablet-landscape');
  console.log(
    `# fresh server, tablet-landscape: complete panel in ${fresh.ms} ms; ${fresh.traffic.requests} requests, ${kb(fresh.traffic.bytes)}`,
  );
  sane(fresh.ms < 30000, 'a fresh server completes a panel within 30 s', `${fresh.ms} ms`);
  await fresh.context.close();

  for (const device of Object.keys(DEVICES)) {
    const warm = await load(browser, url, device);
    const t = warm.traffic;
    const layout = await warm.page.evaluate(() => window.panelPage.layout);
    const parts = Object.entries(t.byKind)
      .sort((a, b) => b[1] - a[1])
      .map(([k, v]) => `${k} ${kb(v)}`)
      .join(', ');
    console.log(
      `# ${device} (layout ${layout}): first load ${t.requests} requests, ${kb(t.bytes)} (${parts}); ` +
        `first message ${kb(t.firstMessage)}; complete panel in ${warm.ms} ms on the warm server`,
    );
    const largest = t.files.sort((a, b) => b[1] - a[1]).slice(0, 4);
    console.log(`# ${device}: the largest files: ${largest.map(([p, b]) => `${p} ${kb(b)}`).join(', ')}`);
    sane(t.bytes < 20 * 1024 * 1024, `${device}: a first load under 20 MB`, kb(t.bytes));
    sane(warm.errors.length === 0, `${device}: no error on the console`, warm.errors.join(' | ') || 'none');
    const shot = path.join(args.out, `layout_${device}.png`);
    await warm.page.screenshot({ path: shot });
    console.log(`# ${device}: wrote ${shot}`);
    if (device === 'tablet-landscape') {
      const say = (what, f) =>
        console.log(
          `# ${what}, tablet-landscape, 8 s: ${f.ticks} updates, ${f.frames} of them with gauges to paint, ${f.gauges} ` +
            `gauges painted; paint per frame median ${f.median.toFixed(2)} ms, worst ${f.worst.toFixed(2)} ms; ` +
            `page main thread ${(f.taskShare * 100).toFixed(1)}% of a core, all of Chromium's processes ` +
            `${(f.treeShare * 100).toFixed(1)}% of a core; GPS map ${kb(f.mapRate)}/s`,
        );
      const f = await flying(warm.page, 8);
      say('flying straight and level', f);
      sane(f.frames > 0, 'frames are painted while flying', `${f.frames}`);
      // A turn under the autopilot: the heading bug 90 degrees round, the
      // attitude, heading, turn, compass and ADF moving every update.
      await warm.page.keyboard.press('z');
      await warm.page.keyboard.press('h');
      for (let i = 0; i < 90; i += 1) await warm.page.keyboard.press('.');
      await warm.page.waitForTimeout(1500);
      say('turning', await flying(warm.page, 8));
      // Hidden: nothing painted.
      await warm.page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      const hidden = await flying(warm.page, 4);
      console.log(
        `# tab hidden, 4 s: page main thread ${(hidden.taskShare * 100).toFixed(1)}% of a core, all of Chromium's processes ` +
          `${(hidden.treeShare * 100).toFixed(1)}%, GPS map ${kb(hidden.mapRate)}/s`,
      );
    }
    await warm.context.close();
  }
} catch (e) {
  check(false, 'the benchmark ran to its end', (e && e.stack) || String(e));
} finally {
  if (browser) await browser.close();
  server.child.kill('SIGTERM');
}
process.exit(results.failures ? 1 : 0);
