import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const page = await context.newPage();
await page.goto(url);
await page.evaluate(async () => { await window.panelPage.ready; await window.panelPage.idle(); });
console.log(await page.evaluate(() => {
  const w = (sel) => { const e = document.querySelector(sel); const r = e.getBoundingClientRect(); return `${sel} ${Math.round(r.width)}x${Math.round(r.height)} scroll ${e.scrollWidth}`; };
  return [w('html'), w('body'), w('#bar'), w('#bar .strip'), w('#status'), w('main'), w('#stage'), `inner ${innerWidth} vv ${visualViewport.width} scale ${visualViewport.scale}`, document.querySelector('#zoom').value].join('\n');
}));
await page.screenshot({ path: '/tmp/phone.png' });
await browser.close(); server.child.kill('SIGTERM');
