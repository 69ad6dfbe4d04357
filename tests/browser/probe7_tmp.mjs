import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
const context = await browser.newContext({ viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
const page = await context.newPage();
await page.goto(url);
await page.evaluate(async () => { await window.panelPage.ready; await window.panelPage.idle(); });
await page.waitForTimeout(3000);
const r = await page.evaluate(() => {
  const f = window.panelPage.frameTimes.slice(-50);
  const canv = [...document.querySelectorAll('canvas')].filter(c => c.offsetParent).map(c => [c.width, c.height, Math.round(c.getBoundingClientRect().width*devicePixelRatio), Math.round(c.getBoundingClientRect().height*devicePixelRatio)]);
  return { gaugesPerFrame: f.map(x => x.gauges).join(','), canvases: canv.length, sample: canv.slice(0, 8), area: canv.reduce((a, c) => a + c[2]*c[3], 0), backing: canv.reduce((a,c)=>a+c[0]*c[1],0) };
});
console.log(JSON.stringify(r));
await browser.close(); server.child.kill('SIGTERM');
