import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
import fs from 'node:fs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
function snap() {
  const m = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('chromium') && !cmd.includes('chrome')) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const type = (cmd.match(/--type=([a-z-]+)/) || [, 'browser'])[1] + (cmd.includes('--utility-sub-type=') ? ':' + cmd.match(/--utility-sub-type=([\w.]+)/)[1] : '');
      m.set(pid, [type, Number(f[11]) + Number(f[12])]);
    } catch {}
  }
  return m;
}
const context = await browser.newContext({ viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
const page = await context.newPage();
const which = process.argv[2] || 'panel';
await page.goto(which === 'blank' ? 'about:blank' : url);
if (which !== 'blank') await page.evaluate(async () => { await window.panelPage.ready; await window.panelPage.idle(); });
if (which === 'hidden') await page.evaluate(() => { Object.defineProperty(document, 'hidden', { configurable: true, get: () => true }); Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' }); document.dispatchEvent(new Event('visibilitychange')); });
await page.waitForTimeout(1000);
const a = snap(); await page.waitForTimeout(8000); const b = snap();
const by = {};
for (const [pid, [type, t]] of b) { const d = t - ((a.get(pid) || [0, t])[1]); by[type] = (by[type] || 0) + d; }
console.log(which, Object.entries(by).map(([k, v]) => `${k} ${(v / 8).toFixed(1)}%`).join(', '));
await browser.close(); server.child.kill('SIGTERM');
