// The live panel in a real browser: `panelhost serve` with the demo panel,
// its page in Debian's Chromium (through playwright-core), operated with the
// mouse and a finger, and its picture held against the host's own render.
//
//   node live_panel.test.mjs --panelhost build/bin/panelhost \
//       --config build/aircraft/demo/panel.cfg --modules build/gauges --out DIR
//
// Prints one line per check and the measured figures; exits 0 when every
// check held, 1 otherwise.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import pngjs from 'pngjs';
import { check, group, launchChromium, parseArgs, results, startServer as serve, stopServer } from './harness.mjs';

const { PNG } = pngjs;

const args = parseArgs('live_panel.test.mjs');

function startServer(port = 0, options = []) {
  return serve(args, { port, options });
}

// ---------------------------------------------------------------- pictures

function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

// The host's picture (composed over the colour behind the page's windows)
// against the page's screenshot, within a rectangle: the mean absolute
// channel difference and the share of pixels whose channels all lie within
// 40 levels. With `diff`, paints the differences in red over a dimmed copy
// of the host's picture.
function comparePictures(host, page, backdrop, box = null, diff = null) {
  const [x0, y0, x1, y1] = box || [0, 0, Math.min(host.width, page.width), Math.min(host.height, page.height)];
  let sum = 0;
  let close = 0;
  let count = 0;
  for (let y = Math.max(0, y0); y < Math.min(y1, host.height, page.height); y++) {
    for (let x = Math.max(0, x0); x < Math.min(x1, host.width, page.width); x++) {
      const h = (y * host.width + x) * 4;
      const p = (y * page.width + x) * 4;
      const a = host.data[h + 3] / 255;
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const delta = Math.abs(host.data[h + c] * a + backdrop[c] * (1 - a) - page.data[p + c]);
        sum += delta;
        worst = Math.max(worst, delta);
      }
      if (worst <= 40) close += 1;
      count += 1;
      if (diff) {
        const d = (y * diff.width + x) * 4;
        const grey = (host.data[h] + host.data[h + 1] + host.data[h + 2]) / 12;
        diff.data[d] = Math.min(255, grey + worst * 4);
        diff.data[d + 1] = grey;
        diff.data[d + 2] = grey;
        diff.data[d + 3] = 255;
      }
    }
  }
  return { mean: count ? sum / (count * 3) : 0, within: count ? close / count : 1 };
}

// ---------------------------------------------------------------- page helpers

// The first rectangle of a gauge that takes a press and matches `want`.
function findArea(hello, gaugeName, want) {
  for (const w of hello.panel.windows) {
    for (const g of w.gauges) {
      if (g.name !== gaugeName) continue;
      const index = g.areas.findIndex((a) => a.press && want(a));
      if (index >= 0) return { window: w, gauge: g, area: g.areas[index], index };
    }
  }
  return null;
}

// The gauge's canvas in a window (the main panel by default).
function gaugeCanvas(page, gaugeName, ident = 0) {
  return page.locator(`.window[data-window="${ident}"] canvas[data-gauge="${gaugeName}"]`);
}

// The page point (CSS pixels) over face pixel (fx, fy) of a gauge (in the
// main panel, or in window `ident`).
async function pagePoint(page, gaugeName, fx, fy, ident = 0) {
  const canvas = gaugeCanvas(page, gaugeName, ident);
  const box = await canvas.boundingBox();
  const face = await canvas.evaluate((c) => [c.width, c.height]);
  return { x: box.x + ((fx + 0.5) * box.width) / face[0], y: box.y + ((fy + 0.5) * box.height) / face[1] };
}

function centre(area) {
  const [l, t, r, b] = area.box;
  return [Math.floor((l + r) / 2), Math.floor((t + b) / 2)];
}

// A fingerprint of a gauge canvas's pixels.
function canvasPixels(page, gaugeName) {
  return page.evaluate((name) => {
    const c = window.panelPage.gaugeCanvas(name, 0);
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; i++) h = Math.imul(h ^ data[i], 16777619);
    return h >>> 0;
  }, gaugeName);
}

// Waits until `fn` (run in the page) returns something truthy.
async function until(page, fn, arg, timeout = 5000) {
  const handle = await page.waitForFunction(fn, arg, { timeout, polling: 50 });
  return handle.jsonValue();
}

// A few host cycles (a frame comes only when something changed), and every
// paint they started finished.
async function settle(page, ms = 300) {
  await page.waitForTimeout(ms);
  await page.evaluate(() => window.panelPage.idle());
}

// The watch list's shown value of a watched token.
function shownValue(page, token) {
  return page.locator(`#watch [data-token="${token}"] .value`).textContent();
}

// ---------------------------------------------------------------- the run

let server = startServer();
let browser = null;
const stopOnSignal = async () => {
  await stopServer(server);
  process.exit(1);
};
process.on('SIGINT', stopOnSignal);
process.on('SIGTERM', stopOnSignal);

try {
  const url = await server.url;
  console.log(`# server at ${url}`);
  browser = await launchChromium(args);

  // A desktop with room for the whole panel at 100%.
  const desktop = await browser.newContext({ viewport: { width: 2400, height: 1800 }, deviceScaleFactor: 1 });
  const page = await desktop.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  await page.goto(url);
  await page.evaluate(() => window.panelPage.ready);
  const hello = await page.evaluate(() => window.panelPage.hello);

  await group('the page shows the panel', async () => {
    const windows = hello.panel.windows;
    check(windows.length > 0, 'hello lists the windows', `${windows.length} windows`);
    const shown = await page.evaluate(() =>
      [...document.querySelectorAll('.window')].map((w) => ({
        ident: Number(w.dataset.window),
        visible: getComputedStyle(w).display !== 'none',
        open: window.panelPage.windowOpen(Number(w.dataset.window)),
        canvases: w.querySelectorAll('canvas.gauge').length,
      })),
    );
    check(
      shown.every((w) => w.visible === w.open),
      'an open window is shown, a closed one is not',
      shown.map((w) => `${w.ident}:${w.open ? 'open' : 'closed'}`).join(' '),
    );
    check(shown.find((w) => w.ident === 0)?.open === true, 'the main panel is open at start');
    const main = windows.find((w) => w.ident === 0);
    const sizes = await page.evaluate(
      (gauges) =>
        gauges.map((g) => {
          const c = window.panelPage.gaugeCanvas(g.name, 0);
          return c && c.width === g.face[0] && c.height === g.face[1] && c.style.width === `${g.width}px`;
        }),
      main.gauges,
    );
    check(sizes.every(Boolean), "every gauge canvas has its face's pixels at its placement's size", `${sizes.length} gauges`);
    check(await page.evaluate(() => window.panelPage.paused), 'the host reports the model paused (--paused)');
  });

  // The main window alone at 100%, by day and at night, against `panelhost
  // render` of the same state: the whole window, and every gauge's placement
  // on its own (a needle turned the wrong way is a small share of the
  // window, a large one of its gauge).
  const main = hello.panel.windows.find((w) => w.ident === 0);
  async function compareWithHost(night) {
    const kind = night ? 'night' : 'day';
    if (night) await page.evaluate(() => window.panelPage.setNight(true));
    await settle(page, 500);
    const shot = path.join(args.out, `page_window0_${kind}.png`);
    await page.locator('.window[data-window="0"]').screenshot({ path: shot });
    const rendered = path.join(args.out, `host_window0_${kind}.png`);
    const argv = ['render', args.config, '--window', '0', '-o', rendered, '--modules', args.modules];
    const r = spawnSync(args.panelhost, night ? [...argv, '--night'] : argv, { encoding: 'utf8' });
    check(r.status === 0, `panelhost render draws window 0 (${kind})`, (r.stderr || '').trim());
    if (night) await page.evaluate(() => window.panelPage.setNight(false));
    const backdrop = await page.evaluate(() =>
      getComputedStyle(document.querySelector('#panel')).backgroundColor.match(/\d+/g).slice(0, 3).map(Number),
    );
    const host = readPng(rendered);
    const mine = readPng(shot);
    check(
      host.width === mine.width && host.height === mine.height,
      `both pictures have the window's size (${kind})`,
      `host ${host.width}x${host.height}, page ${mine.width}x${mine.height}`,
    );
    const diff = new PNG({ width: host.width, height: host.height });
    const whole = comparePictures(host, mine, backdrop, null, diff);
    fs.writeFileSync(path.join(args.out, `difference_window0_${kind}.png`), PNG.sync.write(diff));
    const gauges = main.gauges
      .map((g) => ({
        name: g.name,
        ...comparePictures(host, mine, backdrop, [Math.floor(g.x), Math.floor(g.y), Math.ceil(g.x + g.width), Math.ceil(g.y + g.height)]),
      }))
      .sort((a, b) => a.within - b.within);
    const worst = gauges[0];
    console.log(
      `# ${kind}: mean absolute difference ${whole.mean.toFixed(2)} levels, ${(whole.within * 100).toFixed(2)}% of pixels within 40 levels; ` +
        `worst gauge ${worst.name}: mean ${worst.mean.toFixed(2)}, ${(worst.within * 100).toFixed(2)}% within 40`,
    );
    console.log(`# ${kind}: wrote host_window0_${kind}.png page_window0_${kind}.png difference_window0_${kind}.png to ${args.out}`);
    check(whole.mean < 4, `mean absolute channel difference under 4 levels (${kind})`, whole.mean.toFixed(2));
    check(whole.within >= 0.97, `97% of pixels or more within 40 levels (${kind})`, `${(whole.within * 100).toFixed(2)}%`);
    const bad = gauges.filter((g) => g.within < 0.985);
    check(!bad.length, `every gauge's placement has 98.5% of its pixels within 40 levels (${kind})`, bad.map((g) => g.name).join(' '));
  }

  await group("the page's picture matches the host's render", async () => {
    await page.locator('#zoom').selectOption('1');
    await page.evaluate(() => {
      document.body.classList.add('tools-hidden');
      for (const w of document.querySelectorAll('.window')) if (w.dataset.window !== '0') w.style.visibility = 'hidden';
    });
    await page.mouse.move(0, 0);
    await settle(page, 1000);
    await compareWithHost(false);
    await compareWithHost(true);
    await page.evaluate(() => {
      for (const w of document.querySelectorAll('.window')) w.style.visibility = '';
      document.body.classList.remove('tools-hidden');
    });
  });

  // The rest operates the panel through the page scaled to fit, so that the
  // page's conversion from CSS pixels to face pixels is part of every press.
  await page.locator('#zoom').selectOption('fit');
  await settle(page);

  const catalogue = hello.catalogue;
  const comToken = catalogue.find((v) => /^COM ?1 frequency$/i.test(v.name))?.token;
  const throttleToken = catalogue.find((v) => /^throttle lever$/i.test(v.name))?.token;

  await group('the COM knob tunes the radio, in the picture and in the host', async () => {
    check(comToken !== undefined, 'the catalogue has the COM 1 frequency', String(comToken));
    // Watch the frequency through the watch list.
    await page.locator('#var-search').fill('COM 1 frequency');
    await page.locator(`[data-watch="${comToken}"]`).click();
    await until(page, (t) => document.querySelector(`#watch [data-token="${t}"] .value`)?.textContent !== '', comToken);
    const before = await shownValue(page, comToken);

    const radio = 'Radios!RadioComNav1';
    // The radio's VOL/OFF knob first: a switched-off radio shows no frequency.
    const power = findArea(hello, radio, (a) => a.handler && a.cursor === 1);
    check(!!power, 'the radio has its power-on area');
    let p = await pagePoint(page, radio, ...centre(power.area));
    await page.mouse.click(p.x, p.y);
    await settle(page);

    const knob = findArea(hello, radio, (a) => a.event === 65637 || /^COM ?1 whole MHz up$/i.test(a.event_name || ''));
    check(!!knob, 'the radio has a whole-MHz up area', knob ? `${knob.area.event_name} (${knob.area.event})` : '');
    const pixels = await canvasPixels(page, radio);
    p = await pagePoint(page, radio, ...centre(knob.area));
    await page.mouse.click(p.x, p.y);
    const after = await until(
      page,
      ([t, b]) => {
        const v = document.querySelector(`#watch [data-token="${t}"] .value`).textContent;
        return v !== b && v;
      },
      [comToken, before],
    );
    check(after !== before, 'the watch list shows the COM 1 frequency changed', `${before} -> ${after}`);
    const value = await page.evaluate((t) => window.panelPage.value(t), comToken);
    const mhz = ((value >> 12) & 15) * 10 + ((value >> 8) & 15);
    const was = parseInt(before.replace(/^0x/i, ''), 16);
    const wasMhz = ((was >> 12) & 15) * 10 + ((was >> 8) & 15);
    check(mhz === wasMhz + 1 || (wasMhz === 36 && mhz === 18), 'one megahertz up', `${100 + wasMhz} -> ${100 + mhz}`);
    await settle(page);
    check((await canvasPixels(page, radio)) !== pixels, "the radio's picture changed");
    const log = await page.locator('#log li .name').first().textContent();
    check(/whole MHz up|65637/i.test(log), 'the event log shows the key event first', log.trim());
  });

  await group('the pointer shows each area\'s cursor and help; a held knob repeats', async () => {
    const radio = 'Radios!RadioComNav1';
    // An area of the main panel that steps (cursor 1 or 2) with a help
    // text: its own or the nearest one set on the rectangles around it.
    let stepper = null;
    let help = null;
    for (const g of hello.panel.windows.find((w) => w.ident === 0).gauges) {
      g.areas.forEach((a, index) => {
        if (stepper || !a.press || (a.cursor !== 1 && a.cursor !== 2)) return;
        let h = null;
        for (let i = index; i >= 0 && !h; i = g.areas[i].parent) h = g.areas[i].help;
        if (h) [stepper, help] = [{ gauge: g, area: a }, h];
      });
      if (stepper) break;
    }
    check(!!stepper, 'the main panel has a stepping area with help', stepper ? `${stepper.gauge.name}: ${help}` : '');
    const [x, y] = centre(stepper.area);
    const p = await pagePoint(page, stepper.gauge.name, x, y);
    await page.mouse.move(p.x - 3, p.y);
    await page.mouse.move(p.x, p.y, { steps: 3 });
    const cursor = await gaugeCanvas(page, stepper.gauge.name).evaluate((c) => c.style.cursor);
    check(cursor !== '' && cursor !== 'default', "the canvas shows the area's step cursor", cursor.slice(0, 40));
    const tip = await until(page, () => {
      const t = document.querySelector('#tooltip');
      return t && !t.hidden && t.textContent;
    });
    check(tip.split('\n')[0] === help, "the tooltip shows the area's help text", tip);

    // Held down, a repeating knob steps again every 4 cycles after a pause of 9.
    const knob = findArea(hello, radio, (a) => a.repeat && a.event === 65637);
    check(!!knob, 'the whole-MHz knob repeats');
    const mhz = (v) => ((v >> 12) & 15) * 10 + ((v >> 8) & 15);
    const before = await page.evaluate((t) => window.panelPage.value(t), comToken);
    const q = await pagePoint(page, radio, ...centre(knob.area));
    await page.mouse.move(q.x, q.y);
    await page.mouse.down();
    await page.waitForTimeout(1500);
    await page.mouse.up();
    await settle(page);
    const after = await page.evaluate((t) => window.panelPage.value(t), comToken);
    const steps = (mhz(after) - mhz(before) + 19) % 19;
    // 1.5 s is 27 cycles: the press and about 5 repeats.
    check(steps >= 3 && steps <= 8, 'holding the knob for 1.5 s stepped it several times', `${steps} MHz`);
  });

  await group('dragging the throttle moves the lever', async () => {
    check(throttleToken !== undefined, 'the catalogue has the throttle lever', String(throttleToken));
    await page.locator('#var-search').fill('throttle lever');
    await page.locator(`[data-watch="${throttleToken}"]`).click();
    const lever = 'Switchpanel!Acelerador';
    const drag = findArea(hello, lever, (a) => a.drag);
    check(!!drag, 'the throttle has a drag area');
    const before = await page.evaluate((t) => window.panelPage.value(t), throttleToken);
    const pixels = await canvasPixels(page, lever);
    const [l, t, r, b] = drag.area.box;
    const x = Math.floor((l + r) / 2);
    const value = () => page.evaluate((tok) => window.panelPage.value(tok), throttleToken);
    // Whether the lever's value comes to lie within [low, high] (and is not `not`).
    const reaches = (low, high, not = null) =>
      until(
        page,
        ([tok, lo, hi, no]) => {
          const v = window.panelPage.value(tok);
          return v >= lo && v <= hi && v !== no;
        },
        [throttleToken, low, high, not],
      ).then(
        () => true,
        () => false,
      );
    // The lever goes where the pointer is: full in at the area's top row,
    // part way in its middle, closed below it.
    let p = await pagePoint(page, lever, x, t);
    await page.mouse.move(p.x, p.y);
    await page.mouse.down();
    check(await reaches(16383, 16383), "a press on the area's top row pushes the throttle full in", `${before} -> ${await value()}`);
    p = await pagePoint(page, lever, x, t + 30);
    await page.mouse.move(p.x, p.y, { steps: 4 });
    check(await reaches(1, 16382, before), 'dragged down part way, the throttle is part open', String(await value()));
    p = await pagePoint(page, lever, x, b + 40);
    await page.mouse.move(p.x, p.y, { steps: 4 });
    check(await reaches(0, 0), 'dragged below the area, the throttle is closed', String(await value()));
    await page.mouse.up();
    await settle(page);
    check((await canvasPixels(page, lever)) !== pixels, "the throttle's picture changed");
  });

  await group('windows open and close', async () => {
    const yoke = 26;
    const toggle = page.locator(`[data-window-toggle="${yoke}"]`);
    const open = await page.evaluate((i) => window.panelPage.windowOpen(i), yoke);
    check(open, 'the control yoke is open at start');
    await toggle.click();
    await until(page, (i) => !window.panelPage.windowOpen(i), yoke);
    check(!(await page.locator(`.window[data-window="${yoke}"]`).isVisible()), "the page's toggle hid the yoke");
    check(!(await toggle.isChecked()), "the yoke's toggle shows it closed");
    // The bushing of the control column on the main panel brings it back.
    const spot = findArea(hello, 'Controls!ToggleYoke', () => true);
    check(!!spot, 'the main panel has the yoke toggle spot');
    const p = await pagePoint(page, 'Controls!ToggleYoke', ...centre(spot.area));
    await page.mouse.click(p.x, p.y);
    await until(page, (i) => window.panelPage.windowOpen(i), yoke);
    check(await page.locator(`.window[data-window="${yoke}"]`).isVisible(), 'the window-toggle gauge showed it again');
    check(await toggle.isChecked(), "the yoke's toggle shows it open");
  });

  await group('the hotspot overlay', async () => {
    const window0 = page.locator('.window[data-window="0"]');
    const plain = await window0.screenshot();
    // Keys go to the panel, not to a field of the tools.
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    await page.keyboard.press('Shift+O');
    const areas = page.locator('.window[data-window="0"] .area');
    check(await areas.first().isVisible(), 'Shift+O shows the outlines');
    const expected = hello.panel.windows
      .find((w) => w.ident === 0)
      .gauges.reduce((n, g) => n + g.areas.filter((a) => a.press).length, 0);
    check((await areas.count()) === expected, "one outline for each of the main window's press areas", `${expected}`);
    const label = await page.locator('.window[data-window="0"] .area[data-gauge="Radios!RadioComNav1"] span').allTextContents();
    check(label.some((t) => /whole MHz up/i.test(t)), 'outlines are labelled with the event name');
    check(label.some((t) => /↻/.test(t)), 'repeating areas are marked');
    const drawn = await window0.screenshot();
    check(!plain.equals(drawn), 'the outlines are drawn over the panel');
    await page.screenshot({ path: path.join(args.out, 'page_overlay.png') });
    await page.keyboard.press('Shift+O');
    check(!(await areas.first().isVisible()), 'Shift+O hides them again');
  });

  await group("the builder's tools act on the host", async () => {
    // A value set in the watch list: COM 1 to 124.50.
    const row = page.locator(`#watch [data-token="${comToken}"]`);
    const radio = 'Radios!RadioComNav1';
    const pixels = await canvasPixels(page, radio);
    await row.locator('input.set-value').fill('2450');
    await row.locator('[data-set]').click();
    const shown = await until(page, (t) => {
      const v = document.querySelector(`#watch [data-token="${t}"] .value`).textContent;
      return v === '0x2450' && v;
    }, comToken).catch(() => null);
    check(shown === '0x2450', 'a value set in the watch list reaches the host and comes back', String(shown));
    await settle(page);
    check((await canvasPixels(page, radio)) !== pixels, 'the radio shows the new frequency');

    // A failure begun from its checkbox is in force in the next frame.
    const box = page.locator('[data-failure]').first();
    const key = Number(await box.getAttribute('data-failure'));
    await box.check();
    const inForce = await until(page, (k) => window.panelPage.failures.includes(k), key).then(() => true, () => false);
    check(inForce, 'a failure checked is reported in force by the host', `key ${key}`);
    await box.uncheck();
    const ended = await until(page, (k) => !window.panelPage.failures.includes(k), key).then(() => true, () => false);
    check(ended && !(await box.isChecked()), 'unchecked, the failure ends');

    // One model step while paused; speed; a keyboard shortcut.
    const before = await page.evaluate(() => window.panelPage.seconds);
    await page.locator('#step').click();
    const after = await until(page, (s0) => window.panelPage.seconds > s0 && window.panelPage.seconds, before).catch(() => before);
    check(after > before, 'Step moves the paused model on', `${before} s -> ${after} s`);
    await page.locator('#speed').selectOption('2');
    check(await until(page, () => window.panelPage.speed === 2).then(() => true, () => false), 'the host runs at the speed chosen');
    await page.locator('#speed').selectOption('1');
    const shortcut = hello.shortcuts.find((k) => /^[a-z]$/.test(k.key));
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    await page.keyboard.press(shortcut.key);
    const line = await until(page, (name) => {
      const first = document.querySelector('#log li .name');
      return first && first.textContent === name && first.textContent;
    }, shortcut.name).catch(() => null);
    check(line === shortcut.name, `the key "${shortcut.key}" sends its event`, String(line));
  });

  await group('night lighting', async () => {
    const radio = 'Radios!RadioComNav1';
    const day = await canvasPixels(page, radio);
    await page.locator('#night').click();
    await page.evaluate(() => window.panelPage.idle());
    check((await canvasPixels(page, radio)) !== day, 'the gauges are repainted for the night');
    const src = await page.locator('.window[data-window="0"] img.background').getAttribute('src');
    check(/-night\.webp$/.test(src), 'the background is the night picture', src);
    await page.screenshot({ path: path.join(args.out, 'page_night.png') });
    await page.locator('#night').click();
    await page.evaluate(() => window.panelPage.idle());
    check((await canvasPixels(page, radio)) === day, 'by day again the same picture');
  });

  await group('painting times', async () => {
    const m = await page.evaluate(() => window.panelPage.measurePaint(20, 'Radios!RadioComNav1'));
    const frames = (await page.evaluate(() => window.panelPage.frameTimes)).filter((f) => f.gauges === 1);
    const ones = frames.map((f) => f.ms).sort((a, b) => a - b);
    console.log(`# paint: every gauge (${m.gauges}) ${m.fullMs.toFixed(2)} ms; one gauge (${m.one}) ${m.oneMs.toFixed(3)} ms`);
    if (ones.length) console.log(`# live frames with one changed gauge: median ${ones[Math.floor(ones.length / 2)].toFixed(3)} ms over ${ones.length}`);
  });

  check(pageErrors.length === 0, 'the page raised no script errors', pageErrors.join('; '));
  await page.screenshot({ path: path.join(args.out, 'page_desktop.png') });

  // A tablet in landscape and a phone, each with a finger: a tap on COM 1's
  // fraction knob tunes the radio, and each screen is kept for a look.
  const touchDevices = [
    { name: 'tablet', viewport: { width: 1180, height: 820 }, deviceScaleFactor: 1, isMobile: false },
    { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true },
  ];
  for (const device of touchDevices) {
    await group(`a finger on a ${device.name}`, async () => {
      const context = await browser.newContext({
        viewport: device.viewport,
        deviceScaleFactor: device.deviceScaleFactor,
        hasTouch: true,
        isMobile: device.isMobile,
      });
      const t = await context.newPage();
      await t.goto(url);
      await t.evaluate(() => window.panelPage.ready);
      await t.evaluate((tok) => window.panelPage.send({ type: 'watch', tokens: [tok] }), comToken);
      await until(t, (tok) => window.panelPage.value(tok) !== undefined, comToken);
      const before = await t.evaluate((tok) => window.panelPage.value(tok), comToken);
      const radio = 'Radios!RadioComNav1';
      const knob = findArea(hello, radio, (a) => a.event === 65639 || /^COM ?1 fraction up$/i.test(a.event_name || ''));
      check(!!knob, 'the radio has a fraction up area', knob ? `${knob.area.event_name} (${knob.area.event})` : '');
      // The radio where this screen's layout shows it (the phone's: the
      // radio stack).
      const ident = await t.evaluate((name) => Number(window.panelPage.gaugeCanvas(name).dataset.window), radio);
      const p = await pagePoint(t, radio, ...centre(knob.area), ident);
      await t.touchscreen.tap(p.x, p.y);
      // At fit the knob is narrower than a finger: the tap opens the radio
      // enlarged, where a tap on the knob turns it.
      await until(t, (name) => window.panelPage.enlarged === name, radio);
      const q = await t.evaluate((i) => window.panelPage.enlargedTarget(i), knob.index);
      await t.touchscreen.tap(q.x, q.y);
      const after = await until(t, ([tok, v]) => window.panelPage.value(tok) !== v && window.panelPage.value(tok), [comToken, before]);
      check(after !== before, `a tap on the knob tuned COM 1 on a ${device.name}`, `0x${before.toString(16)} -> 0x${after.toString(16)}`);
      await settle(t);
      await t.screenshot({ path: path.join(args.out, `page_${device.name}.png`) });
      await context.close();
    });
  }

  // A layout named in the address: its windows alone shown, fitted, and
  // nothing of the other windows fetched; the device's choices kept for the
  // next visit; a hidden tab paints nothing.
  await group('a layout by address, and what the page fetches', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const t = await context.newPage();
    const fetched = [];
    const errors = [];
    t.on('request', (r) => fetched.push(new URL(r.url()).pathname));
    t.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
    await t.goto(`${url}?layout=radios`);
    await t.evaluate(() => window.panelPage.ready);
    await settle(t);
    const shown = await t.evaluate(() => [0, 26, 31, 225].map((i) => window.panelPage.windowOpen(i)));
    check(shown.join() === 'false,false,true,true', 'the layout shows the radio stack and the GPS alone', shown.join());
    const pictures = fetched.filter((p) => p.startsWith('/background/'));
    check(pictures.every((p) => /^\/background\/(31|225)\./.test(p)), 'only the shown windows\' pictures are fetched', pictures.join(' '));
    const stackWidth = await t.locator('.window[data-window="31"]').evaluate((w) => w.getBoundingClientRect().width);
    const stage = await t.locator('#stage').evaluate((s) => s.clientWidth);
    check(stackWidth > stage * 0.8, 'the radio stack fills the screen\'s width', `${stackWidth.toFixed(0)} of ${stage} px`);
    check(!errors.length, 'no error on the console (the icon is served)', errors.join(' | '));
    // The main panel, open for the aircraft but left out by the layout:
    // its switch in the windows list shows it here.
    await t.evaluate(() => document.querySelector('[data-window-toggle="0"]').click());
    await settle(t);
    check(await t.evaluate(() => window.panelPage.windowOpen(0)), 'the windows list shows a window the layout left out');
    await t.locator('#zoom').selectOption('0.5');
    await t.locator('#night').click();
    await t.goto(url);
    await t.evaluate(() => window.panelPage.ready);
    const kept = await t.evaluate(() => [window.panelPage.night, document.querySelector('#zoom').value, window.panelPage.layout]);
    check(kept[0] === true && kept[1] === '0.5', 'night and zoom are remembered on this device', kept.join(' '));
    check(kept[2] === 'cockpit', 'without one in the address the screen\'s layout', String(kept[2]));
    const painted = await t.evaluate(async () => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
      const before = window.panelPage.frameTimes.length;
      const asi = window.panelPage.gaugeCanvas('Mainpanel!Asi', 0);
      window.panelPage.receive({ type: 'frame', tick: 1e9, gauges: { 'Mainpanel!Asi': [] } });
      const blank = !asi.getContext('2d').getImageData(0, 0, asi.width, asi.height).data.some((v) => v !== 0);
      return { counted: window.panelPage.frameTimes.slice(before).map((f) => f.gauges), blank };
    });
    check(painted.counted.join() === '0' && !painted.blank, 'a hidden tab paints nothing', JSON.stringify(painted));
    // Nor does the host send it anything; shown again, it has the panel at once.
    const quiet = await t.evaluate(async () => {
      const before = window.panelPage.lastTick;
      await new Promise((r) => setTimeout(r, 1500));
      const still = window.panelPage.lastTick === before;
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
      document.dispatchEvent(new Event('visibilitychange'));
      const shown = performance.now();
      while (window.panelPage.lastTick === before && performance.now() - shown < 3000) await new Promise((r) => setTimeout(r, 20));
      return { still, back: window.panelPage.lastTick !== before, ms: Math.round(performance.now() - shown) };
    });
    check(quiet.still, 'the host sends a hidden tab nothing', JSON.stringify(quiet));
    check(quiet.back && quiet.ms < 1000, 'shown again, the tab has the panel within a second', JSON.stringify(quiet));
    await context.close();
  });

  // An operation the page cannot paint is an error it shows, never a silent
  // gap: in the log, on the flash line, and the gauge outlined. (The next
  // host's full frame, below, paints the gauge again.)
  await group('an operation the page cannot paint is shown as an error', async () => {
    const radio = 'Radios!RadioComNav1';
    const cases = [
      { what: 'an unknown operation', op: { op: 'hologram', id: 1 }, says: /unknown draw operation "hologram"/ },
      { what: 'a needle without its pivot', op: { op: 'needle', id: 1, flags: 0, degrees: 0 }, says: /"needle" without x, y, ox, oy/ },
    ];
    for (const c of cases) {
      await page.evaluate(
        ([name, op]) => window.panelPage.receive({ type: 'frame', tick: window.panelPage.lastTick, gauges: { [name]: [op] } }),
        [radio, c.op],
      );
      const logged = await page.locator('#log li.error .name').first().textContent();
      check(c.says.test(logged) && logged.startsWith(radio), `${c.what} is logged with its gauge`, logged);
      const flashed = await page.locator('#flash').evaluate((f) => !f.hidden && f.textContent);
      check(!!flashed && c.says.test(flashed), `${c.what} is flashed`, String(flashed));
      check(await gaugeCanvas(page, radio).evaluate((e) => e.classList.contains('fault')), `${c.what} outlines the gauge`);
    }
  });

  // Another site open in the same browser (a second server on loopback,
  // another port, so another origin) tries the panel's WebSocket, as a
  // hijacking page would: the server refuses it and names its origin.
  await group('a page of another site cannot operate the panel', async () => {
    const panelPort = Number(new URL(url).port);
    const foreign = http.createServer((req, res) => {
      res.writeHead(200, { 'content-type': 'text/html' });
      res.end(`<!doctype html><title>another site</title><script>
        window.result = new Promise((done) => {
          const ws = new WebSocket('ws://127.0.0.1:${panelPort}/live');
          ws.onopen = () => {
            ws.send(JSON.stringify({ type: 'event', id: 65637 }));
            ws.send(JSON.stringify({ type: 'pause', on: true }));
            done('opened');
          };
          ws.onclose = () => done('refused');
        });
      </script>`);
    });
    await new Promise((resolve) => foreign.listen(0, '127.0.0.1', resolve));
    const origin = `http://127.0.0.1:${foreign.address().port}`;
    const before = await page.evaluate((t) => window.panelPage.value(t), comToken);
    const other = await browser.newPage();
    try {
      await other.goto(`${origin}/`);
      const result = await other.evaluate(() => window.result);
      check(result === 'refused', "another site's page is refused the live panel", result);
      await settle(page);
      const after = await page.evaluate((t) => window.panelPage.value(t), comToken);
      check(after === before, 'COM 1 is as it was', `0x${before.toString(16)} -> 0x${after.toString(16)}`);
      check(server.log.join('').includes(`refused the live panel to a page of "${origin}"`), 'the server logs the origin it refused');
    } finally {
      await other.close();
      foreign.close();
    }
  });

  // A server that asks for tokens (as one listening beyond loopback does):
  // the page without its token is refused, the watching address opens a
  // page that watches and shares only the watching code.
  await group('a screen with the watching token watches and no more', async () => {
    const operate = 'operate-token-for-the-test-0001';
    const watch = 'watch-token-for-the-test-0002';
    const guarded = startServer(0, ['--token', operate, '--watch-token', watch]);
    const context = await browser.newContext({ viewport: { width: 1600, height: 1200 } });
    try {
      const base = await guarded.url;
      const t = await context.newPage();
      const refused = await t.goto(base);
      check(refused.status() === 403, 'the page without its token is refused', String(refused.status()));
      await t.goto(`${base}?token=${watch}`);
      await t.evaluate(() => window.panelPage.ready);
      await until(t, () => document.body.classList.contains('watching'));
      const status = await t.locator('#status-text').textContent();
      check(/watching only/.test(status), 'the status line says the page only watches', status);
      const shared = await t.evaluate(() => ({
        operate: !document.querySelector('#share-operate').hidden,
        watch: document.querySelector('#share-watch img').getAttribute('src'),
      }));
      check(!shared.operate && shared.watch === 'share/watch.svg', 'it shares the watching code alone', JSON.stringify(shared));
      const code = await t.request.get(`${base}share/watch.svg`);
      check(code.ok() && (await code.text()).startsWith('<svg'), 'the watching code is an SVG the page may fetch', String(code.status()));
      const hello = await t.evaluate(() => window.panelPage.hello);
      const knob = findArea(hello, 'Radios!RadioComNav1', (a) => a.event === 65637);
      const p = await pagePoint(t, 'Radios!RadioComNav1', ...centre(knob.area));
      await t.mouse.click(p.x, p.y);
      const flash = await until(t, () => !document.querySelector('#flash').hidden && document.querySelector('#flash').textContent);
      check(/watch/.test(flash), 'a click says the page only watches', flash);
      await t.evaluate(() => { document.querySelector('#share').open = true; });
      await settle(t);
      await t.screenshot({ path: path.join(args.out, 'page_watching.png') });
    } finally {
      await context.close();
      await stopServer(guarded);
    }
  });

  await group('the page reconnects when the host comes back', async () => {
    const port = Number(new URL(url).port);
    const end = await stopServer(server);
    check(end.code === 0 || end.signal === 'SIGTERM', 'the server ended on SIGTERM', `code ${end.code} signal ${end.signal}`);
    await until(page, () => !window.panelPage.connected, null, 5000);
    const status = await page.locator('#status-text').textContent();
    check(/disconnected/.test(status) && /reconnecting/.test(status), 'the page shows it lost the host', status);
    server = startServer(port);
    await server.url;
    await until(page, () => window.panelPage.connected, null, 20000);
    const text = await until(
      page,
      (t) => {
        const v = document.querySelector(`#watch [data-token="${t}"] .value`);
        return v && v.textContent === '0x2280' && v.textContent;
      },
      comToken,
      10000,
    ).catch(() => null);
    check(text === '0x2280', "reconnected, the page watches again and shows the fresh host's COM 1 frequency", String(text));
    check(/^connected/.test(await page.locator('#status-text').textContent()), 'the status line says connected');
  });
} catch (e) {
  check(false, 'the run reached its end', (e && e.stack) || String(e));
} finally {
  if (browser) await browser.close().catch(() => {});
  const end = await stopServer(server);
  check(end.code === 0 || end.signal === 'SIGTERM', 'the server ended on SIGTERM', `code ${end.code} signal ${end.signal}`);
}

console.log(results.failures ? `live panel: ${results.failures} check(s) failed` : 'live panel: every check held');
process.exit(results.failures ? 1 : 0);
