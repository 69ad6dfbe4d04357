import { launchChromium, startServer } from '/work/main/tests/browser/harness.mjs';
const args = { panelhost: '/work/main/build/bin/panelhost', config: '/work/main/build/aircraft/demo/panel.cfg', modules: '/work/main/build/gauges', chromium: '/usr/bin/chromium', out: '/tmp/probe' };
const server = startServer(args, { paused: false });
const url = await server.url;
const browser = await launchChromium(args);
for (let round = 0; round < 2; round++) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable'); await cdp.send('Profiler.setSamplingInterval', { interval: 200 }); await cdp.send('Profiler.start');
  const t0 = Date.now();
  await page.goto(url);
  await page.evaluate(async () => { await window.panelPage.ready; await window.panelPage.idle(); });
  const total = Date.now() - t0;
  const { profile } = await cdp.send('Profiler.stop');
  const self = new Map(); const byId = new Map(profile.nodes.map(n=>[n.id,n]));
  const dt = profile.timeDeltas; const counts = new Map();
  profile.samples.forEach((s,i)=>counts.set(s,(counts.get(s)||0)+(dt[i]||0)));
  for (const [id,us] of counts) { const n = byId.get(id); const k = `${n.callFrame.functionName||'(anon)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`; self.set(k,(self.get(k)||0)+us); }
  const top = [...self].sort((a,b)=>b[1]-a[1]).slice(0,25);
  console.log('round', round, 'total', total, 'profile span', ((profile.endTime-profile.startTime)/1000).toFixed(0));
  for (const [k,us] of top) console.log((us/1000).toFixed(1).padStart(8), k);
  await context.close();
}
await browser.close(); server.child.kill('SIGTERM');
