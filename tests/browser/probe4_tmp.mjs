import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
for (let round = 0; round < 3; round++) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.addInitScript(() => {
    const W = window.WebSocket;
    window.__t = {};
    window.WebSocket = class extends W { constructor(...a) { super(...a); window.__t.wsNew = performance.now(); this.addEventListener('open', () => window.__t.wsOpen = performance.now()); this.addEventListener('message', () => { if (!window.__t.wsMsg) window.__t.wsMsg = performance.now(); }); } };
  });
  const t0 = Date.now();
  await page.goto(url);
  const ready = await page.evaluate(async () => { await window.panelPage.ready; const a = performance.now(); await window.panelPage.idle(); return [a, performance.now()]; });
  const total = Date.now() - t0;
  const r = await page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    const res = performance.getEntriesByType('resource');
    const g = (f) => res.filter(f);
    const span = (a) => a.length ? `${a.length} from ${Math.min(...a.map(e=>e.startTime)).toFixed(0)} to ${Math.max(...a.map(e=>e.responseEnd)).toFixed(0)}` : 'none';
    return { nav: nav.responseEnd.toFixed(0), dcl: nav.domContentLoadedEventEnd.toFixed(0),
      js: span(g(e=>e.name.endsWith('.js'))), bundles: span(g(e=>e.name.includes('/bitmaps/'))), bg: span(g(e=>e.name.includes('/background/'))), fonts: span(g(e=>e.name.includes('font'))),
      t: Object.fromEntries(Object.entries(window.__t).map(([k,v])=>[k,v.toFixed(0)])) };
  });
  console.log(round, 'total', total, 'ready', ready.map(x=>x.toFixed(0)), JSON.stringify(r));
  await context.close();
}
await browser.close(); server.child.kill('SIGTERM');
