import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
import fs from 'node:fs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
const mode = process.argv[2] || 'load';
for (let round = 0; round < 2; round++) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  if (round === 1 && mode === 'load') await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'cc', 'gpu', 'viz', 'toplevel'] });
  const t0 = Date.now();
  await page.goto(url);
  await page.evaluate(async () => { await window.panelPage.ready; await window.panelPage.idle(); });
  const total = Date.now() - t0;
  if (mode === 'fly' && round === 1) { await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'cc', 'gpu', 'viz', 'toplevel'] }); await page.waitForTimeout(3000); }
  if (round === 1) { const buf = await browser.stopTracing(); fs.writeFileSync('/tmp/trace.json', buf); }
  console.log('round', round, 'total', total);
  await context.close();
}
await browser.close(); server.child.kill('SIGTERM');
