import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
const context = await browser.newContext({ viewport: { width: 1366, height: 1024 } });
const page = await context.newPage();
const seen = {};
page.on('websocket', (ws) => ws.on('framereceived', (f) => { try { const m = JSON.parse(f.payload); if (m.gauges) for (const [k, ops] of Object.entries(m.gauges)) (seen[k] ||= []).push(ops); } catch {} }));
await page.goto(url);
await page.evaluate(async () => { await window.panelPage.ready; });
await page.waitForTimeout(3000);
for (const name of ['Switchpanel!fuel', 'Switchpanel!oil', 'Attitudepanel!ManPress', 'Gyropanel!Adfrpm', 'Compasspanel!Adf', 'Mainpanel!Vsi', 'Gyropanel!Gyro']) {
  const list = seen[name].slice(-4);
  const diffs = [];
  for (let i = 1; i < list.length; i++) {
    list[i].forEach((op, j) => { const p = list[i - 1][j] || {}; for (const key of Object.keys(op)) if (JSON.stringify(op[key]) !== JSON.stringify(p[key])) diffs.push(`${op.op}#${j}.${key}: ${JSON.stringify(p[key])}->${JSON.stringify(op[key])}`); });
  }
  console.log(name, diffs.slice(0, 6).join(' | '));
}
await browser.close(); server.child.kill('SIGTERM');
