// The live panel under fingers, keys and wheel: `panelhost serve` with the
// demo panel, its page in Debian's Chromium (through playwright-core) as a
// tablet both ways up and a phone, with touch emulated. Fingers that pinch,
// swipe or rest on a knob send nothing; a tap in the enlarged gauge turns it
// one step; the wheel and held keys step; a killed host dims the page.
//
//   node touch.test.mjs --panelhost build/bin/panelhost \
//       --config build/aircraft/demo/panel.cfg --modules build/gauges --out DIR
//
// Prints one line per check; exits 0 when every check held, 1 otherwise.
// Screenshots of each screen go to DIR as touch_*.png.
import path from 'node:path';
import { check, group, launchChromium, parseArgs, results, startServer as serve, stopServer } from './harness.mjs';

const args = parseArgs('touch.test.mjs');

function startServer(port = 0) {
  return serve(args, { port });
}

// ---------------------------------------------------------------- page helpers

async function until(page, fn, arg, timeout = 5000) {
  const handle = await page.waitForFunction(fn, arg, { timeout, polling: 50 });
  return handle.jsonValue();
}

function findArea(hello, gaugeName, want) {
  for (const w of hello.panel.windows) {
    for (const g of w.gauges) {
      if (g.name !== gaugeName) continue;
      const index = g.areas.findIndex((a) => a.press && want(a));
      if (index >= 0) return { gauge: g, area: g.areas[index], index };
    }
  }
  return null;
}

// The page point (CSS pixels) over the centre of a gauge's rectangle on the main panel.
async function areaPoint(page, gaugeName, area) {
  const canvas = page.locator(`.window[data-window="0"] canvas[data-gauge="${gaugeName}"]`);
  const box = await canvas.boundingBox();
  const face = await canvas.evaluate((c) => [c.width, c.height]);
  const [l, t, r, b] = area.box;
  return { x: box.x + (((l + r) / 2) * box.width) / face[0], y: box.y + (((t + b) / 2) * box.height) / face[1] };
}

// The key events the host listed to this page so far.
function eventCount(page) {
  return page.evaluate(() => document.querySelectorAll('#log li[data-event]').length);
}

// Fingers through Chromium's own touch input: each point {x, y, id}.
function touches(cdp) {
  const send = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  return {
    start: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    end: () => send('touchEnd', []),
  };
}

async function settle(page, ms = 300) {
  await page.waitForTimeout(ms);
  await page.evaluate(() => window.panelPage.idle());
}

async function openPage(browser, url, device) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await page.evaluate(() => window.panelPage.ready);
  return { context, page, errors, cdp: await context.newCDPSession(page) };
}

const TABLET_PORTRAIT = { viewport: { width: 1024, height: 1366 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const TABLET_LANDSCAPE = { viewport: { width: 1366, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 1600, height: 1000 }, deviceScaleFactor: 1 };

const RADIO = 'Radios!RadioComNav1';
const THROTTLE = 'Switchpanel!Acelerador';

// ---------------------------------------------------------------- the run

let server = startServer();
let browser = null;
process.on('SIGINT', async () => {
  await stopServer(server);
  process.exit(1);
});

try {
  const url = await server.url;
  console.log(`# server at ${url}`);
  browser = await launchChromium(args);

  // The panel as the aircraft starts (yoke open), not the tablet's own layout.
  const tablet = await openPage(browser, `${url}?layout=cockpit`, TABLET_LANDSCAPE);
  const { page, cdp } = tablet;
  const hello = await page.evaluate(() => window.panelPage.hello);
  const comToken = hello.catalogue.find((v) => v.name === 'COM 1 frequency').token;
  const throttleToken = hello.catalogue.find((v) => v.name === 'throttle lever').token;
  await page.evaluate((t) => window.panelPage.watch(t), comToken);
  const com = () => page.evaluate((t) => window.panelPage.value(t), comToken);
  const fraction = findArea(hello, RADIO, (a) => /^COM ?1 fraction up$/i.test(a.event_name || ''));
  const whole = findArea(hello, RADIO, (a) => /^COM ?1 whole MHz up$/i.test(a.event_name || ''));
  const fingers = touches(cdp);

  await group('a tap on a small knob opens its gauge enlarged, where a tap turns it one step', async () => {
    check(!!fraction, "the radio has COM 1's fraction up area");
    const before = await com();
    const events = await eventCount(page);
    const p = await areaPoint(page, RADIO, fraction.area);
    await page.touchscreen.tap(p.x, p.y);
    const open = await until(page, () => window.panelPage.enlarged).catch(() => null);
    check(open === RADIO, 'the tap on the panel opened the radio enlarged', String(open));
    await settle(page);
    check((await com()) === before && (await eventCount(page)) === events, 'and sent nothing to the host');
    const target = await page.evaluate((i) => window.panelPage.enlargedTarget(i), fraction.index);
    check(target.width >= 44 && target.height >= 44, 'the knob is at least 44 CSS pixels to a finger', `${target.width.toFixed(0)}x${target.height.toFixed(0)}`);
    const small = await page.evaluate(() =>
      [...document.querySelectorAll('#enlarged .target')].filter((t) => t.offsetWidth < 44 || t.offsetHeight < 44).length,
    );
    check(small === 0, 'every place to press on the enlarged gauge is a finger wide', `${small} smaller`);
    await page.screenshot({ path: path.join(args.out, 'touch_tablet_landscape_enlarged.png') });
    await page.touchscreen.tap(target.x, target.y);
    const after = await until(page, ([t, b]) => window.panelPage.value(t) !== b && window.panelPage.value(t), [comToken, before]);
    await settle(page, 1200);
    const later = await com();
    const logged = await page.evaluate(
      (id) => document.querySelectorAll(`#log li[data-event="${id}"]`).length,
      fraction.area.event,
    );
    check(logged === 1 && later === after, 'the tap sent COM 1 fraction up exactly once', `${logged} events, 0x${before.toString(16)} -> 0x${later.toString(16)}`);
    const khz = (v) => ((v >> 4) & 15) * 10 + (v & 15);
    const step = (khz(later) - khz(before) + 100) % 100;
    check(step > 0 && step <= 5, 'COM 1 moved one fraction step', `${step * 10} kHz`);
    // Tapped beside the gauge, the enlarged view closes.
    await page.touchscreen.tap(8, (await page.viewportSize()).height - 60);
    check(await until(page, () => !window.panelPage.enlarged).then(() => true, () => false), 'a tap beside the gauge returns to the panel');
  });

  await group('a pinch that starts on a knob zooms and sends nothing', async () => {
    await page.evaluate(() => window.panelPage.setZoom('fit'));
    const before = await com();
    const events = await eventCount(page);
    const scale = await page.evaluate(() => window.panelPage.scale);
    const p = await areaPoint(page, RADIO, whole.area);
    await fingers.start([{ x: p.x, y: p.y, id: 1 }, { x: p.x + 30, y: p.y + 10, id: 2 }]);
    for (let i = 1; i <= 8; i++) await fingers.move([{ x: p.x - i * 12, y: p.y - i * 4, id: 1 }, { x: p.x + 30 + i * 12, y: p.y + 10 + i * 4, id: 2 }]);
    await fingers.end();
    await settle(page, 800);
    const after = await page.evaluate(() => window.panelPage.scale);
    check(after > scale * 1.5, 'the panel grew under the fingers', `${(scale * 100).toFixed(0)}% -> ${(after * 100).toFixed(0)}%`);
    check((await com()) === before && (await eventCount(page)) === events, 'no event, COM 1 as it was');
    check(!(await page.evaluate(() => window.panelPage.enlarged)), 'nothing opened');
    await page.screenshot({ path: path.join(args.out, 'touch_tablet_pinched.png') });
  });

  await group('one finger that moves pans the zoomed panel and sends nothing', async () => {
    await page.evaluate((name) => {
      window.panelPage.setZoom('1.5');
      window.panelPage.gaugeCanvas(name, 0).scrollIntoView({ block: 'center', inline: 'center' });
    }, RADIO);
    const before = await com();
    const events = await eventCount(page);
    const p = await areaPoint(page, RADIO, whole.area);
    const scroll = () => page.evaluate(() => [document.querySelector('#stage').scrollLeft, document.querySelector('#stage').scrollTop]);
    const was = await scroll();
    await fingers.start([{ x: p.x, y: p.y, id: 3 }]);
    for (let i = 1; i <= 10; i++) await fingers.move([{ x: p.x + i * 15, y: p.y + i * 10, id: 3 }]);
    await fingers.end();
    await settle(page, 800);
    const now = await scroll();
    check(was[0] - now[0] + (was[1] - now[1]) >= 150, 'the panel moved with the finger', `scroll ${was} -> ${now}`);
    check((await com()) === before && (await eventCount(page)) === events, 'no event, COM 1 as it was');
    check(!(await page.evaluate(() => window.panelPage.enlarged)), 'nothing opened');
  });

  await group('a long press shows the help and operates nothing', async () => {
    await page.evaluate(() => window.panelPage.setZoom('fit'));
    await settle(page);
    const before = await com();
    const events = await eventCount(page);
    const p = await areaPoint(page, RADIO, whole.area);
    await fingers.start([{ x: p.x, y: p.y, id: 4 }]);
    await page.waitForTimeout(900);
    const tip = await page.evaluate(() => !document.querySelector('#tooltip').hidden && document.querySelector('#tooltip').textContent);
    await fingers.end();
    await settle(page, 800);
    check(!!tip, 'the help shows while the finger rests', String(tip));
    check((await com()) === before && (await eventCount(page)) === events, 'no event, COM 1 as it was');
    check(!(await page.evaluate(() => window.panelPage.enlarged)), 'nothing opened');
  });

  await group('the yoke says which controls it covers and folds away', async () => {
    const yoke = 26;
    const fold = page.locator(`.window[data-window="${yoke}"] button.fold`);
    check(await fold.isVisible(), 'the open yoke carries a fold button');
    const text = await fold.textContent();
    const covered = Number((/(\d+) controls? under it/.exec(text) || [])[1]);
    check(covered >= 10, 'it says how many controls it covers', text);
    await fold.tap();
    check(await until(page, (i) => !window.panelPage.windowOpen(i), yoke).then(() => true, () => false), 'a tap on it folds the yoke away');
    await page.evaluate((i) => window.panelPage.send({ type: 'window', ident: i, open: true }), yoke);
    await until(page, (i) => window.panelPage.windowOpen(i), yoke);
  });

  // Both tablet orientations and the phone, each at fit and with a gauge enlarged.
  for (const [name, device] of [['tablet_portrait', TABLET_PORTRAIT], ['tablet_landscape', TABLET_LANDSCAPE], ['phone', PHONE]]) {
    await group(`screens: ${name}`, async () => {
      const s = await openPage(browser, url, device);
      await settle(s.page, 500);
      check(await s.page.locator('#offline').isHidden(), `connected, the ${name} shows no lost-link banner`);
      await s.page.screenshot({ path: path.join(args.out, `touch_${name}.png`) });
      for (const gauge of [RADIO, THROTTLE]) {
        await s.page.evaluate((g) => window.panelPage.openEnlarged(g), gauge);
        await settle(s.page);
        const small = await s.page.evaluate(() =>
          [...document.querySelectorAll('#enlarged .target')].filter((t) => t.offsetWidth < 44 || t.offsetHeight < 44).length,
        );
        check(small === 0, `${gauge}: every place to press is a finger wide on the ${name}`, `${small} smaller`);
        // Painted, its window's picture behind it, even where this screen's
        // layout leaves its window out (the throttle on the phone).
        const drawn = await s.page.evaluate(() => {
          const c = document.querySelector('#enlarged-gauge canvas');
          const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          let opaque = 0;
          for (let i = 3; i < data.length; i += 4) opaque += data[i] > 0;
          return { share: opaque / (data.length / 4), behind: document.querySelector('#enlarged-gauge').style.backgroundImage };
        });
        check(drawn.share > 0.05 && /background\//.test(drawn.behind), `${gauge}: painted enlarged on the ${name}`, JSON.stringify(drawn));
        await s.page.screenshot({ path: path.join(args.out, `touch_${name}_${gauge.split('!')[1]}.png`) });
        await s.page.keyboard.press('Escape');
      }
      if (name === 'phone') {
        await s.page.locator('#tools-toggle').tap();
        check(await s.page.locator('#tools').isVisible(), 'the tools open over the panel on the phone');
        await s.page.touchscreen.tap(20, (await s.page.viewportSize()).height - 40);
        check(await until(s.page, () => document.body.classList.contains('tools-hidden')).then(() => true, () => false), 'a tap beside them closes them');
      }
      check(s.errors.length === 0, `no script errors on the ${name}`, s.errors.join('; '));
      await s.context.close();
    });
  }

  const desk = await openPage(browser, url, DESKTOP);
  const dpage = desk.page;
  await dpage.evaluate((t) => window.panelPage.watch(t), comToken);
  await until(dpage, (t) => window.panelPage.value(t) !== undefined, throttleToken);

  await group('the wheel over a knob steps it', async () => {
    const mhz = (v) => ((v >> 12) & 15) * 10 + ((v >> 8) & 15);
    const value = () => dpage.evaluate((t) => window.panelPage.value(t), comToken);
    const before = await value();
    const p = await areaPoint(dpage, RADIO, whole.area);
    await dpage.mouse.move(p.x, p.y);
    await dpage.mouse.wheel(0, -100);
    const up = await until(dpage, ([t, b]) => window.panelPage.value(t) !== b && window.panelPage.value(t), [comToken, before]);
    check((mhz(up) - mhz(before) + 19) % 19 === 1, 'a notch up: one megahertz up', `${100 + mhz(before)} -> ${100 + mhz(up)}`);
    await dpage.mouse.wheel(0, 100);
    const down = await until(dpage, ([t, b]) => window.panelPage.value(t) !== b && window.panelPage.value(t), [comToken, up]);
    check(mhz(down) === mhz(before), 'a notch down: back again', `${100 + mhz(down)}`);
    const scale = await dpage.evaluate(() => window.panelPage.scale);
    await dpage.keyboard.down('Control');
    await dpage.mouse.wheel(0, -100);
    await dpage.keyboard.up('Control');
    const zoomed = await until(dpage, (s) => window.panelPage.scale !== s && window.panelPage.scale, scale);
    check(Math.abs(zoomed / scale - 1.1) < 0.02, 'Ctrl+wheel zooms in one 10 % step', `${(scale * 100).toFixed(0)}% -> ${(zoomed * 100).toFixed(0)}%`);
    await dpage.evaluate(() => window.panelPage.setZoom('fit'));
  });

  await group('throttle keys: closed, held steps of 5 %, full', async () => {
    const throttle = () => dpage.evaluate((t) => window.panelPage.value(t), throttleToken);
    await dpage.evaluate(() => document.activeElement && document.activeElement.blur());
    await dpage.keyboard.press('F1');
    check(await until(dpage, (t) => window.panelPage.value(t) === 0, throttleToken).then(() => true, () => false), 'F1 closes the throttle', String(await throttle()));
    await dpage.keyboard.press('F3');
    check(await until(dpage, (t) => window.panelPage.value(t) === 819, throttleToken).then(() => true, () => false), 'F3 opens it 5 %', String(await throttle()));
    // Held: the key repeats (each repeat 5 % more).
    await dpage.keyboard.down('F3');
    for (let i = 0; i < 8; i++) {
      await dpage.waitForTimeout(120);
      await dpage.keyboard.down('F3');
    }
    await dpage.keyboard.up('F3');
    await settle(dpage, 600);
    const held = await throttle();
    check(held >= 819 * 6, 'held, F3 kept opening it', `${((held / 16383) * 100).toFixed(0)}%`);
    await dpage.keyboard.press('F4');
    check(await until(dpage, (t) => window.panelPage.value(t) === 16383, throttleToken).then(() => true, () => false), 'F4 is full throttle');
    // Typed into the search field, then Escape: the keys fly again.
    await dpage.locator('#var-search').fill('f');
    await dpage.keyboard.press('F1');
    await settle(dpage, 400);
    check((await throttle()) === 16383, 'a key typed in a field is the field’s');
    await dpage.keyboard.press('Escape');
    await dpage.keyboard.press('F1');
    check(await until(dpage, (t) => window.panelPage.value(t) === 0, throttleToken).then(() => true, () => false), 'after Escape F1 closes the throttle again');
    await dpage.keyboard.press('?');
    check(await dpage.locator('#keys-sheet').isVisible(), '? opens the sheet of keys');
    const listed = await dpage.locator('#keys-sheet dt').count();
    check(listed >= hello.shortcuts.length + 5, 'it lists every flying key and the page’s', `${listed} keys`);
    await dpage.screenshot({ path: path.join(args.out, 'touch_desktop_keys.png') });
    await dpage.keyboard.press('Escape');
  });

  await group('a fresh flight asks first and names the pages it affects', async () => {
    const pages = await until(dpage, () => window.panelPage.pages >= 2 && window.panelPage.pages);
    await dpage.locator('#script').selectOption({ index: 0 });
    await dpage.locator('#run-script').click();
    const text = await dpage.locator('#confirm-reset-text').textContent();
    check(await dpage.locator('#confirm-reset').isVisible(), 'Start asks first');
    check(text.includes(`${pages} pages`), 'it names how many pages restart', text);
    await dpage.getByRole('button', { name: 'Keep flying' }).click();
    await settle(dpage);
    check(await dpage.locator('#script-output').isHidden(), 'kept flying, nothing started');
  });

  await group('the take-off hint, fresh flights, forced failures and dial units', async () => {
    // On the runway, the engine idling: the brakes hold, and the page says so.
    await dpage.evaluate(() => {
      window.panelPage.send({ type: 'situation', name: 'runway' });
      window.panelPage.send({ type: 'pause', on: false });
    });
    const hint = await until(dpage, () => !document.querySelector('#takeoff-hint').hidden && document.querySelector('#takeoff-hint').textContent, null, 8000).catch(() => null);
    const seen = await dpage.evaluate((names) => {
      const rows = window.panelPage.hello.catalogue.filter((v) => names.includes(v.name));
      return rows.map((v) => `${v.name} ${Math.round(window.panelPage.value(v.token))}`).join(', ');
    }, ['throttle lever', 'engine speed', 'indicated airspeed']);
    check(!!hint && /60 %/.test(hint), 'standing with the engine running, the hint says the brakes hold below 60 %', `${hint}; ${seen}`);
    await dpage.evaluate(() => document.activeElement && document.activeElement.blur());
    await dpage.keyboard.press('F4');
    check(await until(dpage, () => document.querySelector('#takeoff-hint').hidden).then(() => true, () => false), 'full throttle: the hint goes');
    await dpage.evaluate(() => window.panelPage.send({ type: 'pause', on: true }));
    // Cold and dark, started from the tools after the question: the
    // electrical and avionics failures are the aircraft's, listed apart.
    await dpage.locator('#script').selectOption('scenario:cold_and_dark');
    await dpage.locator('#run-script').click();
    await dpage.locator('#confirm-reset-start').click();
    const forced = await until(dpage, () => {
      const box = document.querySelector('#failures-forced');
      return !box.hidden && [...box.querySelectorAll('label')].map((l) => l.textContent).join(', ');
    }, null, 15000).catch(() => null);
    check(!!forced && /electrical/.test(forced) && /avionics/.test(forced), 'cold and dark: the forced failures are listed apart', String(forced));
    check(!(await dpage.locator('#failures [data-failure]:checked').count()), 'and none shows as the pilot’s');
    // The watch list speaks in the dial's unit, the raw value beside.
    await dpage.locator('#var-search').fill('manifold pressure');
    const token = hello.catalogue.find((v) => v.name === 'manifold pressure').token;
    await dpage.locator(`[data-watch="${token}"]`).click();
    const dial = await until(dpage, (t) => document.querySelector(`#watch [data-token="${t}"] .dial`)?.textContent, token).catch(() => null);
    check(/^\d+\.\d inHg$/.test(dial || ''), 'manifold pressure in inHg', String(dial));
    await dpage.screenshot({ path: path.join(args.out, 'touch_desktop_cold_and_dark.png') });
  });

  check(desk.errors.length === 0 && tablet.errors.length === 0, 'the pages raised no script errors', [...desk.errors, ...tablet.errors].join('; '));

  await group('a killed host dims the page within two seconds; retry now brings it back', async () => {
    const port = Number(new URL(url).port);
    const killed = performance.now();
    server.child.kill('SIGKILL');
    const dimmed = await until(dpage, () => document.body.classList.contains('offline'), null, 5000).then(
      () => performance.now() - killed,
      () => null,
    );
    check(dimmed !== null && dimmed < 2000, 'dimmed within two seconds', dimmed === null ? 'never' : `${dimmed.toFixed(0)} ms`);
    check(await dpage.locator('#offline').isVisible(), 'the page says the link is lost');
    const p = await areaPoint(dpage, RADIO, whole.area);
    await dpage.mouse.click(p.x, p.y);
    const flash = await until(dpage, () => !document.querySelector('#flash').hidden && document.querySelector('#flash').textContent);
    check(/not sent/.test(flash), 'a click meanwhile is said to be dropped', flash);
    await dpage.screenshot({ path: path.join(args.out, 'touch_desktop_offline.png') });
    server = startServer(port);
    await server.url;
    const back = performance.now();
    await dpage.locator('#retry-now').click();
    await until(dpage, () => window.panelPage.connected && !document.body.classList.contains('offline'), null, 10000);
    console.log(`# reconnected ${(performance.now() - back).toFixed(0)} ms after the host was back (retry now)`);
    check(true, 'retry now reconnects');
  });
} catch (e) {
  check(false, 'the run reached its end', (e && e.stack) || String(e));
} finally {
  if (browser) await browser.close().catch(() => {});
  await stopServer(server);
}

console.log(results.failures ? `touch: ${results.failures} check(s) failed` : 'touch: every check held');
process.exit(results.failures ? 1 : 0);
