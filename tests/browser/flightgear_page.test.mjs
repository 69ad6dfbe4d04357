// The live page while a real FlightGear flies the aircraft: fgfs started
// headless (scripts/fgfs_headless.sh: the c172p on the ILS to San
// Francisco's 28R) on a free loopback port, `panelhost serve --flightgear`
// connected to it, and the page in Debian's Chromium: the status line names
// the link, the overlay names each gauge's source, the page's airspeed and
// altitude are FlightGear's, and FlightGear's own picture is put beside the
// page's, at the start of the flight and twenty seconds on.
//
//   node flightgear_page.test.mjs --panelhost build/bin/panelhost \
//       --config build/aircraft/demo/panel.cfg --modules build/gauges \
//       --source . --out DIR
//
// Exits 77 (skipped) where FlightGear is not installed, 0 when every check
// held, 1 otherwise.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { check, launchChromium, parseArgs, results, startServer, stopServer } from './harness.mjs';

const args = parseArgs('flightgear_page.test.mjs', ['source']);
if (!fs.existsSync('/usr/games/fgfs') || !fs.existsSync('/usr/bin/xvfb-run')) {
  console.log('skipped: FlightGear is not installed (bash scripts/setup.sh flightgear)');
  process.exit(77);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// A property's value over FlightGear's HTTP server (it answers once a frame).
async function property(port, name) {
  try {
    const r = await fetch(`http://127.0.0.1:${port}/json${name}`, { signal: AbortSignal.timeout(30000) });
    return r.ok ? (await r.json()).value : undefined;
  } catch {
    return undefined;
  }
}

async function waitFor(what, limitMs, test) {
  const until = Date.now() + limitMs;
  while (Date.now() < until) {
    if (await test()) return true;
    await sleep(500);
  }
  throw new Error(`${what}: not within ${limitMs / 1000} s`);
}

// Stops a process group: TERM, then KILL after five seconds.
async function stopGroup(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const gone = new Promise((r) => child.once('exit', r));
  try {
    process.kill(-child.pid, 'SIGTERM');
  } catch {}
  const timer = setTimeout(() => {
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {}
  }, 5000);
  await gone;
  clearTimeout(timer);
}

let fgfs = null;
let server = null;
let browser = null;
const begun = Date.now();
try {
  // FlightGear, with a window large enough for a picture of its cockpit.
  const fgPort = await freePort();
  const log = fs.openSync(path.join(args.out, 'flightgear_page_fgfs.log'), 'w');
  fgfs = spawn('bash', [path.join(args.source, 'scripts/fgfs_headless.sh'), `127.0.0.1:${fgPort}`], {
    detached: true,
    stdio: ['ignore', log, log],
    env: { ...process.env, FGFS_SIZE: '640x480' },
  });
  await waitFor('FlightGear loads its scenery', 15 * 60000, async () => (await property(fgPort, '/sim/sceneryloaded')) === true);
  await waitFor('FlightGear runs its engine', 120000, async () => (await property(fgPort, '/engines/engine[0]/rpm')) > 1500);
  console.log(`fgfs ready after ${((Date.now() - begun) / 1000).toFixed(1)} s`);

  server = startServer(args, { paused: false, options: ['--flightgear', `127.0.0.1:${fgPort}`] });
  const url = await server.url;

  browser = await launchChromium(args);
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  await page.goto(url);
  await page.waitForFunction(() => window.panelPage && window.panelPage.hello, null, { timeout: 60000 });
  const status = page.locator('#status-text');
  await waitFor('the page says the link is up', 60000, async () => /connected to FlightGear/.test(await status.textContent()));
  check(true, 'the status line names the link', await status.textContent());

  // The page's airspeed and altitude against FlightGear's, read around it.
  const token = await page.evaluate((names) => {
    const cat = window.panelPage.hello.catalogue;
    return names.map((n) => cat.find((v) => v.name === n).token);
  }, ['indicated airspeed', 'indicated altitude']);
  await page.evaluate((tokens) => window.panelPage.send({ type: 'watch', tokens }), token);
  await page.waitForFunction((t) => window.panelPage.value(t) !== undefined, token[1], { timeout: 10000 });
  const kt = await property(fgPort, '/instrumentation/airspeed-indicator/indicated-speed-kt');
  const ft = await property(fgPort, '/instrumentation/altimeter/indicated-altitude-ft');
  const [mph, alt] = await page.evaluate((t) => t.map((k) => window.panelPage.value(k)), token);
  check(Math.abs(mph - kt * 1.150779) < 6, "the page's airspeed is FlightGear's", `${mph.toFixed(1)} mph, FlightGear ${(kt * 1.150779).toFixed(1)}`);
  check(Math.abs(alt - ft) < 60, "the page's altitude is FlightGear's", `${alt.toFixed(0)} ft, FlightGear ${ft.toFixed(0)}`);

  // Each gauge labelled with where its values come from.
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  await page.keyboard.press('Shift+O');
  const sources = await page.locator('.gauge-source').allTextContents();
  check(sources.includes('simulator') && sources.includes('host model'), 'the overlay names the sources',
    [...new Set(sources)].join(', '));
  await page.keyboard.press('Shift+O');

  // FlightGear's cockpit beside the page, now and twenty seconds on, the
  // wings held level meanwhile by a pilot of the simplest kind (FlightGear's
  // c172p starts on the approach with nobody at the controls).
  const pilot = async (ms) => {
    for (const until = Date.now() + ms; Date.now() < until; await sleep(250)) {
      const roll = await property(fgPort, '/orientation/roll-deg');
      if (typeof roll !== 'number') continue;
      const aileron = Math.max(-0.5, Math.min(0.5, -roll / 40));
      await fetch(`http://127.0.0.1:${fgPort}/json/controls/flight/aileron`, {
        method: 'POST',
        body: JSON.stringify({ value: aileron }),
        signal: AbortSignal.timeout(30000),
      }).catch(() => {});
    }
  };
  for (const [at, name] of [[0, 'start'], [20000, 'later']]) {
    await pilot(at);
    const pagePng = await page.screenshot();
    const r = await fetch(`http://127.0.0.1:${fgPort}/screenshot?type=png`, { signal: AbortSignal.timeout(60000) });
    const fgPng = Buffer.from(await r.arrayBuffer());
    check(r.ok && fgPng.length > 1000, `FlightGear's picture (${name})`);
    const side = await browser.newPage({ viewport: { width: 1400 + 660, height: 900 } });
    await side.setContent(
      `<body style="margin:0;background:#222;display:flex;gap:10px;align-items:flex-start;font:14px sans-serif;color:#ddd">
       <figure style="margin:0"><img src="data:image/png;base64,${pagePng.toString('base64')}" width="1400"></figure>
       <figure style="margin:0"><img src="data:image/png;base64,${fgPng.toString('base64')}" width="640">
       <figcaption style="padding:8px">FlightGear's c172p (its own view), ${name} of the approach</figcaption></figure></body>`,
    );
    await side.screenshot({ path: path.join(args.out, `flightgear_side_by_side_${name}.png`) });
    await side.close();
  }
  console.log(`pictures in ${args.out}; ${((Date.now() - begun) / 1000).toFixed(1)} s in all`);
} catch (e) {
  check(false, 'the flight ran to its end', (e && e.stack) || String(e));
} finally {
  if (browser) await browser.close();
  if (server) await stopServer(server);
  await stopGroup(fgfs);
}
process.exit(results.failures ? 1 : 0);
