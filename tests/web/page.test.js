'use strict';
// The unit's web page in Debian's Chromium, headless, served on 127.0.0.1: keys, knob, the panel,
// the frames against the headless host's, the card in the browser's storage, uploads, the
// simulated receiver and the paused loop of a hidden tab. Any console error fails the run.
//
// Needs EFIS_SITE (build-web/site) and EFIS_HEADLESS (the efis-headless program).
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');
const { serve } = require('../../tools/serve-web.js');

const site = process.env.EFIS_SITE;
const headless = process.env.EFIS_HEADLESS;
const sampleCard = path.join(__dirname, '..', '..', 'card');
const chromiumPath = process.env.EFIS_CHROMIUM || '/usr/bin/chromium';

let server, url, browser, work;

before(async () => {
  ({ server, url } = await serve(site));
  browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox'] });
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'efis-web-'));
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (work) fs.rmSync(work, { recursive: true, force: true });
});

// A page in a context of its own (a fresh browser storage unless one is given), with every
// console error and page error collected.
async function openPage(query = '', context = null) {
  const ctx = context || (await browser.newContext({ viewport: { width: 1200, height: 700 }, acceptDownloads: true }));
  const page = await ctx.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url + query);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { ctx, page };
}

function noErrors(page) { assert.deepEqual(page.errors, [], 'console errors'); }

// Named state as print gives it, without the padding of fixed-width names.
const state = async (page, name) => (await page.evaluate((n) => efisTest.state(n), name)).trim();
const step = (page, n = 1) => page.evaluate((k) => efisTest.step(k), n);

// press KEY [N] of a script: the computer key, then one frame, N times.
async function press(page, key, n = 1) {
  for (let i = 0; i < n; i++) {
    await page.keyboard.press(key);
    await step(page);
  }
}

async function setSlider(page, sheet, name, value) {
  await page.click(`#tabs button[data-sheet="${sheet}"]`);
  await page.locator(`input[name="${name}"]`).fill(String(value));
}

// The frame a headless script ends on, as its snap PNG's bytes, on a fresh copy of the card.
function headlessSnap(name, lines) {
  const dir = path.join(work, name);
  fs.cpSync(sampleCard, path.join(dir, 'card'), { recursive: true });
  const png = path.join(dir, 'frame.png');
  fs.writeFileSync(path.join(dir, 'run.script'), lines.concat(`snap ${png}`).join('\n') + '\n');
  execFileSync(headless, ['--card', path.join(dir, 'card'), '--script', path.join(dir, 'run.script')], { stdio: 'inherit' });
  return fs.readFileSync(png);
}

// RGBA pixels of an indexed PNG as the snap writes it (stored deflate, filter 0 on every row).
function pngRgba(png) {
  let at = 8, width = 0, height = 0, palette = null;
  const idat = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') [width, height] = [data.readUInt32BE(0), data.readUInt32BE(4)];
    else if (type === 'PLTE') palette = data;
    else if (type === 'IDAT') idat.push(data);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    assert.equal(raw[y * (width + 1)], 0, 'filter 0 on every row');
    for (let x = 0; x < width; x++) {
      const index = raw[y * (width + 1) + 1 + x];
      palette.copy(rgba, (y * width + x) * 4, index * 3, index * 3 + 3);
      rgba[(y * width + x) * 4 + 3] = 255;
    }
  }
  return rgba;
}

// On, and the start-up screens ended with soft key 1 (each also ends on its time).
async function powerOnLive(page) {
  await page.click('#power-on');
  for (let i = 0; i < 20 && (await page.evaluate(() => efisTest.running())) !== 2; i++) {
    await page.click('.soft-key[data-key="1"]');
    await page.waitForTimeout(100);
  }
  assert.equal(await page.evaluate(() => efisTest.running()), 2);
  assert.equal(await state(page, 'currentPage'), 'mainScreenPage');
}

async function screenPictureBytes(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#picture')]);
  return fs.readFileSync(await download.path());
}

test('keys, knob and a slider give the headless host\'s frames, byte for byte', async () => {
  const { ctx, page } = await openPage('?manual');
  // Power on and the start-up screens ended by soft key 1.
  await page.evaluate(() => {
    efisTest.power(true);
    efisTest.step(1);
  });
  await press(page, 'F1', 3);
  assert.equal(await state(page, 'currentPage'), 'mainScreenPage');
  // The checkpoints: each the page's canvas and screen picture against the same script's snap.
  const checkpoints = [
    { name: 'layouts', script: ['press soft1 2'], run: async () => press(page, 'F1', 2) },
    {
      name: 'slider', script: ['set ScrollBar8 120', 'set ScrollBar7 4500', 'frames 2'],
      run: async () => {
        await setSlider(page, 1, 'ScrollBar8', 120);
        await setSlider(page, 1, 'ScrollBar7', 4500);
        await step(page, 2);
      },
    },
    {
      name: 'knob-and-ticks', script: ['press soft5', 'press plus 2', 'tick 30', 'press push', 'frames 3', 'press minus'],
      run: async () => {
        await press(page, 'F5');
        await press(page, 'ArrowRight', 2);
        await page.evaluate(() => efisTest.tick(30));
        await press(page, 'Enter');
        await step(page, 3);
        await press(page, '-');
      },
    },
  ];
  const script = ['power on', 'press soft1 3'];
  for (const c of checkpoints) {
    await c.run();
    script.push(...c.script);
    const want = headlessSnap(c.name, script);
    const pixels = Buffer.from(await page.evaluate(() => efisTest.screenPixels()), 'base64');
    assert.ok(pixels.equals(pngRgba(want)), `${c.name}: the canvas differs from the headless frame`);
    assert.ok((await screenPictureBytes(page)).equals(want), `${c.name}: the screen picture differs from snap`);
  }
  noErrors(page);
  await ctx.close();
});

test('the card: a saved waypoint survives a reload, a malformed route upload gives the unit\'s message, files download, the sample comes back', async () => {
  let { ctx, page } = await openPage('?manual');
  await page.evaluate(() => {
    efisTest.power(true);
    efisTest.step(1);
  });
  await press(page, 'F1', 3);
  // A 3D fix east of Vienna.
  await setSlider(page, 1, 'ScrollBar35', 3);
  await setSlider(page, 1, 'ScrollBar39', 48120);
  await setSlider(page, 1, 'ScrollBar40', 16800);
  await step(page);
  // MENU, the main menu's second cell: WAYPOINT SETUP; NEW WAYPOINT named XPT; SAVE.
  await press(page, 'Enter');
  await press(page, '+', 10);
  await press(page, 'Enter');
  assert.equal(await state(page, 'currentPage'), 'mainMenuPage');
  await press(page, '+');
  await press(page, 'Enter');
  assert.equal(await state(page, 'currentPage'), 'waypointSetupPage');
  await press(page, 'Enter');
  await press(page, '+');
  await press(page, 'Enter');
  await press(page, '+');
  assert.equal(await state(page, 'wptEditName'), 'XPT');
  await press(page, 'Enter', 6);
  await press(page, 'F3');
  assert.equal(await state(page, 'currentPage'), 'messagePage');
  await page.evaluate(() => efisTest.cardSaved());
  noErrors(page);

  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  page.errors = [];
  await page.evaluate(() => {
    efisTest.power(true);
    efisTest.step(1);
  });
  await press(page, 'F1', 3);
  await press(page, 'Enter');
  await press(page, '+', 10);
  await press(page, 'Enter');
  await press(page, '+');
  await press(page, 'Enter');
  // EDIT WAYPOINT lists the card's waypoints.
  await press(page, '+');
  await press(page, 'Enter');
  assert.equal(await state(page, 'currentPage'), 'waypointListPage');
  assert.equal(await state(page, 'userWaypointCount'), '1');
  assert.equal(await state(page, 'pageList[0].name'), 'XPT');

  // A route file that holds no whole record, put on the card through the Card sheet.
  await page.click('#tabs button[data-sheet="4"]');
  await page.setInputFiles('#card-upload', { name: 'BROKEN.ERT', mimeType: 'application/octet-stream', buffer: Buffer.from('not a route\n') });
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('BROKEN.ERT'));
  assert.match(await page.textContent('#status'), /On the card: SDCARD\\BROKEN\.ERT/);
  assert.ok(await page.locator('#card-files a', { hasText: 'SDCARD\\BROKEN.ERT' }).count());
  // A file name the card cannot hold is refused with the reason.
  await page.setInputFiles('#card-upload', { name: '..', mimeType: 'text/plain', buffer: Buffer.from('x') });
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Not put on the card'));
  // Back on the main screen, soft key 3 lists the routes; the broken one is started.
  await page.evaluate(() => efisTest.power(false));
  await step(page);
  await page.evaluate(() => {
    efisTest.power(true);
    efisTest.step(1);
  });
  await press(page, 'F1', 3);
  await press(page, 'F3');
  assert.equal(await state(page, 'currentPage'), 'routeListPage');
  assert.equal(await state(page, 'routeFileCount'), '2');
  if ((await state(page, 'routeNames[0]')) !== 'BROKEN.ERT') await press(page, '+');
  await press(page, 'Enter');
  assert.equal(await state(page, 'currentPage'), 'startRoutePage');
  assert.equal(await state(page, 'activeRoutePath'), 'SDCARD\\BROKEN.ERT');
  await press(page, 'Enter');
  assert.equal(await state(page, 'currentPage'), 'noWaypointsPage');

  // Any card file downloads as it stands; the sample card comes back when asked, for good.
  await page.click('#tabs button[data-sheet="4"]');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#card-files a >> text=SDCARD\\SALZBURG.ERT')]);
  assert.equal(download.suggestedFilename(), 'SALZBURG.ERT');
  assert.ok(fs.readFileSync(await download.path()).equals(fs.readFileSync(path.join(sampleCard, 'SDCARD', 'SALZBURG.ERT'))));
  page.once('dialog', (d) => d.accept());
  await page.click('#card-reset');
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('The card is the sample card again'));
  assert.equal(await page.evaluate(() => efisTest.running()), 0, 'the unit goes off for the new card');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#tabs button[data-sheet="4"]');
  const files = await page.locator('#card-files a').allTextContents();
  assert.ok(files.includes('SDCARD\\SALZBURG.ERT'));
  assert.ok(!files.includes('SDCARD\\BROKEN.ERT') && !files.includes('SDCARD\\WAYPOINT.EWD'), files.join(' '));
  noErrors(page);
  await ctx.close();
});

test('the loop runs on animation frames, stops while the tab is hidden; the simulated receiver flies a circuit, a fault and a GPX plan', async () => {
  const { ctx, page } = await openPage();
  await powerOnLive(page);
  const frames = () => page.evaluate(() => efisTest.frameCount());
  const hide = (hidden) => page.evaluate((h) => {
    if (h) {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const a = await frames();
  await page.waitForFunction((n) => efisTest.frameCount() > n, a);
  await hide(true);
  assert.equal(await page.evaluate(() => efisTest.loopRunning()), false);
  const b = await frames();
  await page.waitForTimeout(500);
  assert.equal(await frames(), b, 'no frame while the tab is hidden');
  await hide(false);
  // The frames go on when the tab shows again.
  await page.waitForFunction((n) => efisTest.frameCount() > n, b);

  // The simulated receiver around a circuit near Zurich; the fix reaches the unit.
  await page.click('#tabs button[data-sheet="3"]');
  await page.selectOption('#sim-kind', 'circuit');
  await page.fill('#sim-plan', '47.45,8.56,5');
  await page.click('#sim-start');
  await page.waitForFunction(() => efisTest.state('gpsFixMode') === '3', null, { timeout: 15000 });
  await page.waitForFunction(() => /Sim GPS N47\.\d+ E8\.\d+ .* circuit/.test(document.getElementById('status').textContent));
  // A fault: the receiver loses its fix for 30 seconds, and the unit sees it.
  await page.click('.sim-fault[data-fault="fix-lost"]');
  await page.waitForFunction(() => / no fix$/.test(document.getElementById('status').textContent));
  await page.waitForFunction(() => efisTest.state('gpsFixMode').trim() !== '3', null, { timeout: 10000 });
  // A circuit given wrongly is refused with the reason, and the receiver flies on.
  await page.fill('#sim-plan', '47.45,8.56');
  await page.click('#sim-start');
  assert.match(await page.textContent('#status'), /LAT,LON,RADIUS_NM/);
  // A GPX plan from the computer, flown leg by leg.
  await page.selectOption('#sim-kind', 'gpx');
  await page.setInputFiles('#sim-gpx', path.join(__dirname, '..', '..', 'docs', 'examples', 'plan.gpx'));
  await page.waitForFunction(() => document.getElementById('sim-plan').value === 'plan.gpx');
  await page.click('#sim-start');
  await page.waitForFunction(() => / leg 1\/\d+/.test(document.getElementById('status').textContent), null, { timeout: 5000 });
  await page.click('#sim-stop');
  noErrors(page);
  await ctx.close();
});

// A receiver on a USB port through Web Serial, here a stand-in port that sends a fix: opened at
// GPS BAUD RATE when connected, its bytes reach the unit's GPS input, and Disconnect closes it.
test('Connect receiver reads a receiver on Web Serial', async () => {
  const ctx = await browser.newContext();
  await ctx.addInitScript(() => {
    const sentences = [
      '$GPRMC,143748.77,A,4806.3731,N,00138.6217,W,85.0,266.5,121007,2.6,W,A*07',
      '$GPGGA,143748.77,4806.3731,N,00138.6217,W,1,10,1.1,42.2,M,48.5,M,,*4B',
      '$GPGSA,A,3,05,06,07,10,16,21,23,24,30,31,,,1.7,1.1,1.2*30',
    ];
    const port = {
      readable: null,
      async open(options) {
        window.serialOpenedAt = options.baudRate;
        let timer;
        this.readable = new ReadableStream({
          start(c) { timer = setInterval(() => c.enqueue(new TextEncoder().encode(sentences.join('\r\n') + '\r\n')), 100); },
          cancel() { clearInterval(timer); },
        });
      },
      async close() {
        window.serialClosed = true;
        this.readable = null;
      },
    };
    Object.defineProperty(navigator, 'serial', { value: { requestPort: async () => port }, configurable: true });
  });
  const { page } = await openPage('', ctx);
  await powerOnLive(page);
  await page.click('#tabs button[data-sheet="3"]');
  await page.click('#serial-connect');
  await page.waitForFunction(() => efisTest.state('gpsFixMode').trim() === '3', null, { timeout: 10000 });
  const baud = await page.evaluate(() => window.serialOpenedAt);
  assert.ok(baud > 0);
  assert.equal(await page.textContent('#serial-state'), `connected, ${baud} baud`);
  assert.equal(await state(page, 'gpsTrackTrue'), '266');
  await page.click('#serial-disconnect');
  await page.waitForFunction(() => window.serialClosed === true);
  assert.equal(await page.textContent('#serial-state'), 'not connected');
  noErrors(page);
  await ctx.close();
});

// A browser without IndexedDB (some private windows) still runs the unit, on the sample card
// for the visit, and says that nothing is kept.
test('without the browser\'s storage the page runs and says the card is not kept', async () => {
  const ctx = await browser.newContext();
  await ctx.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true }));
  const { page } = await openPage('?manual', ctx);
  assert.match(await page.textContent('#status'), /This browser keeps no card between visits/);
  await page.evaluate(() => {
    efisTest.power(true);
    efisTest.step(1);
  });
  await press(page, 'F1', 3);
  assert.equal(await page.evaluate(() => efisTest.running()), 2);
  await page.evaluate(() => efisTest.cardSaved());
  noErrors(page);
  await ctx.close();
});
