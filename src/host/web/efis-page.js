'use strict';
// The page around the unit: the face, the sensor panel, the card in the browser's storage, the
// GPS receivers, and the loop that runs one pass of the unit per animation frame.

const sheetNames = ['AHRS&Compass', 'Flight Instruments/GPS', 'EMS', 'GPS', 'Card'];
const sheetGps = 3, sheetCard = 4;
const tickMs = 50;               // the unit's tick, in page time
const minFrameMs = 1000 / 60 - 2; // at most 60 passes a second, whatever the display's rate
const longestStepMs = 250;       // page time one animation frame may add (a stall is not made up)
const memoLines = 5000;          // newest lines kept per text window
const testClockMs = 1767225600000; // 2026-01-01T00:00:00Z: a script's clock before it sets one
const wheelNotch = 100;          // pixels of wheel travel per knob step
const screenW = 480, screenH = 272;

// ?manual: nothing runs until the page's test hook steps it, on a clock of its own, so that the
// frames are those a script of the headless host gives for the same steps.
const manual = new URLSearchParams(location.search).has('manual');

const page = {
  api: null,
  ready: false,
  loopRunning: false,
  memo: [[], []],
  memoDirty: false,
  savedChanges: 0,
  syncing: false,
  syncAgain: false,
  saveWaiters: [],
};

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized: () => startPage(),
};

// Called by the unit's platform.
function efisHostMessage(text) { showMessage(text); }
function efisHostLine(memo, line) {
  const m = page.memo[memo === 1 ? 0 : 1];
  m.push(line);
  if (m.length > memoLines) m.splice(0, m.length - memoLines);
  page.memoDirty = true;
}
function efisSerialOpen(baud) { serialOpen(baud); }
function efisSerialClose() { serialClose(); }

function $(id) { return document.getElementById(id); }

function status(text) { $('status').textContent = text; }

function showMessage(text) {
  let box = $('message');
  if (!box) {
    box = document.createElement('div');
    box.id = 'message';
    box.setAttribute('role', 'alert');
    box.addEventListener('click', () => box.remove());
    document.body.append(box);
  }
  box.textContent = text;
  clearTimeout(showMessage.timer);
  showMessage.timer = setTimeout(() => box.remove(), 8000);
}

function bindApi() {
  const c = (name, ret, args) => Module.cwrap(name, ret, args);
  return {
    init: c('efisInit', null, []),
    controls: c('efisControls', 'string', []),
    keyboard: c('efisKeyboard', 'string', []),
    keyboardKey: c('efisKeyboardKey', 'number', ['string', 'number']),
    faceKey: c('efisFaceKey', null, ['number']),
    power: c('efisPower', null, ['number']),
    step: c('efisStep', 'number', []),
    running: c('efisRunning', 'number', []),
    tick: c('efisTick', null, []),
    setClock: c('efisSetClock', null, ['number']),
    paceStartup: c('efisPaceStartup', null, ['number']),
    frameRgba: c('efisFrameRgba', 'number', []),
    lamp: c('efisLamp', 'number', []),
    frameCount: c('efisFrameCount', 'number', []),
    cardChanges: c('efisCardChanges', 'number', []),
    snap: c('efisSnap', 'number', ['string']),
    setControl: c('efisSetControl', 'number', ['string', 'number']),
    control: c('efisControl', 'number', ['string']),
    label: c('efisLabel', 'string', ['string']),
    state: c('efisState', 'string', ['string']),
    gpsSim: c('efisGpsSim', 'string', ['string', 'string']),
    gpsSimStatus: c('efisGpsSimStatus', 'string', []),
    gpsConnect: c('efisGpsConnect', null, []),
    gpsDisconnect: c('efisGpsDisconnect', null, []),
    serialBuffer: c('efisSerialBuffer', 'number', []),
    serialBufferSize: c('efisSerialBufferSize', 'number', []),
    serialBytes: c('efisSerialBytes', null, ['number']),
    cardPut: c('efisCardPut', 'string', ['string', 'string']),
  };
}

// ---- The card: IndexedDB behind the card folder, the sample copied in at the first start.

function exists(path) {
  try {
    FS.stat(path);
    return true;
  } catch (e) {
    return false;
  }
}

function isFolder(path) { return FS.isDir(FS.stat(path).mode); }

function copyTree(from, to) {
  FS.mkdir(to);
  for (const name of FS.readdir(from)) {
    if (name === '.' || name === '..') continue;
    const a = from + '/' + name, b = to + '/' + name;
    if (isFolder(a)) copyTree(a, b);
    else FS.writeFile(b, FS.readFile(a));
  }
}

function removeTree(path) {
  for (const name of FS.readdir(path)) {
    if (name === '.' || name === '..') continue;
    const p = path + '/' + name;
    if (isFolder(p)) removeTree(p);
    else FS.unlink(p);
  }
  FS.rmdir(path);
}

function syncFromStorage() {
  return new Promise((resolve) => FS.syncfs(true, (err) => resolve(err)));
}

// Saves the card to the browser's storage; writes that finish meanwhile are saved by a further
// pass, so that nothing the unit wrote is left behind.
function saveCard() {
  if (page.noStorage) {
    page.savedChanges = page.api.cardChanges();
    for (const w of page.saveWaiters.splice(0)) w();
    return;
  }
  if (page.syncing) {
    page.syncAgain = true;
    return;
  }
  page.syncing = true;
  const at = page.api.cardChanges();
  FS.syncfs(false, (err) => {
    page.syncing = false;
    if (err) {
      // Not tried again each frame: the card goes on in the page's memory for this visit.
      status('The card could not be saved in this browser; changes last until the page closes: ' + err);
      page.noStorage = true;
    } else {
      page.savedChanges = at;
    }
    if (page.syncAgain || page.api.cardChanges() !== at) {
      page.syncAgain = false;
      saveCard();
      return;
    }
    for (const w of page.saveWaiters.splice(0)) w();
    refreshCardList();
  });
}

function cardSaved() {
  if (!page.syncing && page.api.cardChanges() === page.savedChanges) return Promise.resolve();
  return new Promise((resolve) => {
    page.saveWaiters.push(resolve);
    if (!page.syncing) saveCard();
  });
}

function listCard(path, out) {
  if (!exists(path)) return out;
  for (const name of FS.readdir(path).sort()) {
    if (name.startsWith('.')) continue;  // the folder's own entries and hidden files
    const p = path + '/' + name;
    if (isFolder(p)) listCard(p, out);
    else out.push(p);
  }
  return out;
}

function download(bytes, name, type) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], { type }));
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function refreshCardList() {
  const list = $('card-files');
  if (!list || list.closest('.sheet').hidden) return;
  list.replaceChildren();
  for (const path of listCard('/card/SDCARD', [])) {
    const li = document.createElement('li');
    const a = document.createElement('a');
    const cardName = path.slice('/card/'.length).replaceAll('/', '\\');
    a.href = '#';
    a.textContent = cardName;
    a.title = 'Download ' + cardName + ' (' + FS.stat(path).size + ' bytes)';
    a.addEventListener('click', (e) => {
      e.preventDefault();
      download(FS.readFile(path), path.slice(path.lastIndexOf('/') + 1), 'application/octet-stream');
    });
    const size = document.createElement('span');
    size.textContent = FS.stat(path).size + ' bytes';
    li.append(a, size);
    list.append(li);
  }
}

async function uploadFiles(files) {
  if (!exists('/upload')) FS.mkdir('/upload');
  for (const file of files) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const scratch = '/upload/file';
    FS.writeFile(scratch, bytes);
    const error = page.api.cardPut(scratch, file.name);
    FS.unlink(scratch);
    status(error ? 'Not put on the card: ' + file.name + ': ' + error : 'On the card: SDCARD\\' + file.name);
  }
  saveCard();
  refreshCardList();
}

async function resetCard() {
  if (!confirm('Put the sample card back? Your waypoints, routes, settings and logs on the card are lost.')) return;
  page.api.power(0);
  while (page.api.running()) page.api.step();
  drawFrame();
  if (exists('/card/SDCARD')) removeTree('/card/SDCARD');
  copyTree('/sample/SDCARD', '/card/SDCARD');
  saveCard();
  await cardSaved();
  refreshCardList();
  status('The card is the sample card again; power the unit on.');
}

// ---- The screen.

let context2d = null, imageData = null;

function drawFrame() {
  const at = page.api.frameRgba();
  imageData.data.set(Module.HEAPU8.subarray(at, at + screenW * screenH * 4));
  context2d.putImageData(imageData, 0, 0);
  $('lamp').classList.toggle('lit', page.api.lamp() === 1);
}

// The face in whole device pixels per unit of its layout: the screen's pixels stay square and
// sharp at any size and pixel ratio.
function fitFace() {
  const dpr = window.devicePixelRatio || 1;
  // Beside the panel where the window is wide enough, above it where not (a phone).
  const panelBeside = window.innerWidth >= 1100 ? 540 : 0;
  const width = window.innerWidth - panelBeside - 24, height = window.innerHeight - 50;
  const k = Math.max(1, Math.floor(Math.min((width * dpr) / 554, (height * dpr) / 481)));
  document.documentElement.style.setProperty('--u', k / dpr + 'px');
}

function screenPicture() {
  const path = '/tmp/screen.png';
  if (!page.api.snap(path)) {
    status('The screen picture could not be made');
    return;
  }
  const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
  download(FS.readFile(path), 'efis-' + stamp + '.png', 'image/png');
}

// ---- The loop.

let rafId = 0, lastNow = 0, tickAt = 0, lastPassAt = -1e9, passes = 0;

function loop(now) {
  rafId = requestAnimationFrame(loop);
  const elapsed = Math.min(Math.max(now - lastNow, 0), longestStepMs);
  lastNow = now;
  tickAt += elapsed;
  for (; tickAt >= tickMs; tickAt -= tickMs) page.api.tick();
  if (now - lastPassAt < minFrameMs) return;
  lastPassAt = now;
  page.api.setClock(Date.now());
  if (page.api.running()) page.api.step();
  afterPass();
}

function afterPass() {
  drawFrame();
  if (page.api.cardChanges() !== page.savedChanges && !page.syncing) saveCard();
  if (++passes % 15 === 0) showPanelState();
}

function startLoop() {
  if (manual || page.loopRunning || document.hidden) return;
  page.loopRunning = true;
  lastNow = performance.now();
  rafId = requestAnimationFrame(loop);
}

function stopLoop() {
  if (!page.loopRunning) return;
  cancelAnimationFrame(rafId);
  page.loopRunning = false;
}

// The value labels, the text windows and the receiver's state, a few times a second.
function showPanelState() {
  for (const out of document.querySelectorAll('output[data-label]')) {
    const text = page.api.label(out.dataset.label);
    if (out.textContent !== text) out.textContent = text;
  }
  if (page.memoDirty) {
    page.memoDirty = false;
    for (let i = 0; i < 2; i++) {
      const area = $('memo' + (i + 1));
      area.value = page.memo[i].slice(-200).join('\n');
      area.scrollTop = area.scrollHeight;
    }
  }
  const sim = page.api.gpsSimStatus();
  if (sim !== showPanelState.sim) {
    showPanelState.sim = sim;
    $('serial-state').dataset.sim = sim;
    if (sim || !$('status').textContent.startsWith('Sim GPS')) status(sim);
  }
}

// ---- The sensor panel, built from the unit's own table of controls.

function buildPanel() {
  const tabs = $('tabs'), sheets = $('sheets');
  const sheetEls = sheetNames.map((name, i) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.textContent = name;
    tab.dataset.sheet = i;
    tabs.append(tab);
    const sheet = document.createElement('div');
    sheet.className = 'sheet';
    sheet.id = 'sheet' + i;
    sheet.setAttribute('role', 'tabpanel');
    sheets.append(sheet);
    tab.addEventListener('click', () => showSheet(i));
    return sheet;
  });
  const groups = new Map();
  for (const c of JSON.parse(page.api.controls())) {
    let parent = sheetEls[c.sheet] || sheetEls[0];
    if (c.group) {
      const key = c.sheet + '/' + c.group;
      if (!groups.has(key)) {
        const set = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = c.group;
        set.append(legend);
        parent.append(set);
        groups.set(key, set);
      }
      parent = groups.get(key);
    }
    parent.append(c.kind === 'check' ? checkBox(c) : scrollBar(c));
  }
  sheetEls[sheetGps].append($('gps-sheet').content.cloneNode(true));
  sheetEls[sheetCard].append($('card-sheet').content.cloneNode(true));
  const remembered = Number(localStorage.getItem('efis.sheet'));
  showSheet(remembered >= 0 && remembered < sheetNames.length ? remembered : 0);
}

function showSheet(index) {
  for (const tab of $('tabs').children) tab.setAttribute('aria-selected', String(Number(tab.dataset.sheet) === index));
  for (let i = 0; i < sheetNames.length; i++) $('sheet' + i).hidden = i !== index;
  localStorage.setItem('efis.sheet', String(index));
  if (index === sheetCard) refreshCardList();
}

function checkBox(c) {
  const label = document.createElement('label');
  label.className = 'check';
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.name = c.name;
  box.checked = c.initial === 1;
  box.addEventListener('change', () => page.api.setControl(c.name, box.checked ? 1 : 0));
  label.append(box, ' ' + c.caption);
  return label;
}

function scrollBar(c) {
  const row = document.createElement('label');
  row.className = 'control';
  const caption = document.createElement('span');
  caption.textContent = c.caption;
  const bar = document.createElement('input');
  bar.type = 'range';
  bar.name = c.name;
  bar.min = c.min;
  bar.max = c.max;
  bar.value = c.initial;
  const out = document.createElement('output');
  if (c.label) {
    out.dataset.label = c.label;
    out.textContent = page.api.label(c.label);
  }
  bar.addEventListener('input', () => {
    const held = page.api.setControl(c.name, Number(bar.value));
    if (Number(bar.value) !== held) bar.value = held;
    if (c.label) out.textContent = page.api.label(c.label);
  });
  row.append(caption, bar, out);
  return row;
}

// ---- The GPS sheet: the simulated receiver and a receiver on a USB port.

const simPlaceholders = { route: 'SALZBURG.ERT', gpx: 'choose a GPX file', circuit: '47.45,8.56,5' };
let gpxName = '';

function buildGps() {
  const kind = $('sim-kind'), plan = $('sim-plan'), gpx = $('sim-gpx');
  kind.addEventListener('change', () => {
    plan.value = '';
    plan.placeholder = simPlaceholders[kind.value];
    plan.readOnly = kind.value === 'gpx';
    if (kind.value === 'gpx') gpx.click();
  });
  plan.addEventListener('click', () => { if (kind.value === 'gpx') gpx.click(); });
  gpx.addEventListener('change', async () => {
    const file = gpx.files[0];
    if (!file) return;
    if (!exists('/gpx')) FS.mkdir('/gpx');
    FS.writeFile('/gpx/plan.gpx', new Uint8Array(await file.arrayBuffer()));
    gpxName = file.name;
    plan.value = file.name;
  });
  $('sim-start').addEventListener('click', startSimulatedReceiver);
  const pause = $('sim-pause');
  pause.addEventListener('click', () => {
    const on = pause.getAttribute('aria-pressed') !== 'true';
    simCommand(on ? 'pause' : 'resume');
    pause.setAttribute('aria-pressed', String(on));
  });
  $('sim-stop').addEventListener('click', () => {
    simCommand('stop');
    pause.setAttribute('aria-pressed', 'false');
  });
  for (const b of document.querySelectorAll('.sim-fault')) b.addEventListener('click', () => simCommand('fault ' + b.dataset.fault + ' 30'));

  const connect = $('serial-connect');
  if (!('serial' in navigator)) {
    connect.disabled = true;
    $('serial-disconnect').disabled = true;
    $('serial-state').textContent = 'This browser cannot reach USB ports (Chrome or Edge can).';
  } else {
    connect.addEventListener('click', connectReceiver);
    $('serial-disconnect').addEventListener('click', () => page.api.gpsDisconnect());
    showSerialState();
  }
}

function simCommand(words) {
  const error = page.api.gpsSim('gps-sim ' + words, '/gpx');
  if (error) status('Simulated receiver: ' + error.replace(/^gps-sim: /, ''));
  showPanelState();
  return !error;
}

function startSimulatedReceiver() {
  const kind = $('sim-kind').value, planField = $('sim-plan');
  const plan = planField.value.trim() || (kind === 'gpx' ? '' : planField.placeholder);
  const options = ' speed ' + Number($('sim-speed').value) + ' alt ' + Number($('sim-alt').value) +
                  ($('sim-glonass').checked ? ' glonass' : '');
  let what;
  if (kind === 'circuit') {
    const v = plan.split(',').map((s) => s.trim());
    if (v.length !== 3 || v.some((s) => s === '' || !Number.isFinite(Number(s)))) {
      status('Simulated receiver: give the circuit as LAT,LON,RADIUS_NM');
      return;
    }
    what = 'circuit ' + v.join(' ');
  } else if (kind === 'route') {
    if (/[\s\\/]/.test(plan)) {
      status('Simulated receiver: ' + plan + ': not a route file name on the card');
      return;
    }
    what = 'route SDCARD\\' + plan;
  } else {
    if (!gpxName) {
      status('Simulated receiver: choose a GPX file first');
      return;
    }
    what = 'gpx plan.gpx';
  }
  $('sim-pause').setAttribute('aria-pressed', 'false');
  if (simCommand(what + options)) status('Simulated receiver started: ' + plan);
}

let port = null, reader = null, portBaud = 0;

async function connectReceiver() {
  try {
    port = await navigator.serial.requestPort();
  } catch (e) {
    return;  // no port chosen
  }
  page.api.gpsConnect();  // opens the port at GPS BAUD RATE through the unit
}

// The unit opens the port, or changes its rate while it is open.
async function serialOpen(baud) {
  if (!port) {
    status('No receiver chosen: use Connect receiver');
    page.api.gpsDisconnect();
    return;
  }
  await closeReader();
  try {
    await port.open({ baudRate: baud, dataBits: 8, parity: 'none', stopBits: 1, flowControl: 'none' });
  } catch (e) {
    showMessage('Cannot open the GPS port: ' + e.message);
    page.api.gpsDisconnect();
    return;
  }
  portBaud = baud;
  showSerialState();
  readReceiver(port);
}

async function readReceiver(p) {
  const size = page.api.serialBufferSize();
  while (p === port && p.readable) {
    reader = p.readable.getReader();
    try {
      for (;;) {
        const { value, done } = await reader.read();
        if (done) break;
        for (let at = 0; at < value.length; at += size) {
          const part = value.subarray(at, at + size);
          Module.HEAPU8.set(part, page.api.serialBuffer());
          page.api.serialBytes(part.length);
        }
      }
    } catch (e) {
      status('GPS port lost: ' + e.message);
      reader.releaseLock();
      reader = null;
      page.api.gpsDisconnect();
      return;
    }
    reader.releaseLock();
    reader = null;
    break;
  }
}

async function closeReader() {
  if (reader) {
    try {
      await reader.cancel();
    } catch (e) {
      // already closed
    }
  }
  if (port && port.readable) {
    try {
      await port.close();
    } catch (e) {
      // already closed
    }
  }
}

async function serialClose() {
  await closeReader();
  portBaud = 0;
  showSerialState();
}

function showSerialState() {
  $('serial-state').textContent = portBaud ? 'connected, ' + portBaud + ' baud' : 'not connected';
}

// ---- Keys, knob and power.

// Text fields keep their keys; everywhere else the unit's keys go to the unit.
function keepsItsKeys(el) {
  if (!el) return false;
  if (el.isContentEditable || el.tagName === 'TEXTAREA' || el.tagName === 'SELECT') return true;
  return el.tagName === 'INPUT' && !['range', 'checkbox', 'button', 'file'].includes(el.type);
}

function bindKeys() {
  document.addEventListener('keydown', (e) => {
    if (!page.ready || e.ctrlKey || e.altKey || e.metaKey || keepsItsKeys(e.target)) return;
    const name = e.key === ' ' ? 'Space' : e.key;
    if (page.api.keyboardKey(name, e.repeat ? 1 : 0)) e.preventDefault();
  });
  for (const b of document.querySelectorAll('#face [data-key]')) {
    b.addEventListener('click', () => page.api.faceKey(Number(b.dataset.key)));
  }
  let wheel = 0;
  const turn = (e) => {
    e.preventDefault();
    wheel += e.deltaMode === 1 ? e.deltaY * 33 : e.deltaY;
    for (; wheel <= -wheelNotch; wheel += wheelNotch) page.api.faceKey(7);  // up: clockwise
    for (; wheel >= wheelNotch; wheel -= wheelNotch) page.api.faceKey(8);
  };
  $('screen').addEventListener('wheel', turn, { passive: false });
  $('knob').addEventListener('wheel', turn, { passive: false });
  // The list of keys, from the same table the keys go through.
  const byAction = new Map();
  for (const k of JSON.parse(page.api.keyboard())) {
    if (!byAction.has(k.does)) byAction.set(k.does, []);
    byAction.get(k.does).push(k.key);
  }
  for (const [does, keys] of byAction) {
    const dt = document.createElement('dt'), dd = document.createElement('dd');
    dt.textContent = keys.join(', ');
    dd.textContent = does;
    $('keys-list').append(dt, dd);
  }
  $('power-on').addEventListener('click', () => page.api.power(1));
  $('power-off').addEventListener('click', () => page.api.power(0));
  $('picture').addEventListener('click', screenPicture);
}

// ---- Start.

async function startPage() {
  page.api = bindApi();
  FS.mkdir('/card');
  let err = null;
  try {
    FS.mount(IDBFS, {}, '/card');
    err = await syncFromStorage();
  } catch (e) {
    err = e.message || String(e);  // no IndexedDB (a private window of some browsers)
  }
  if (err) status('This browser keeps no card between visits: ' + err);
  page.noStorage = !!err;
  if (!exists('/card/SDCARD')) copyTree('/sample/SDCARD', '/card/SDCARD');
  FS.chdir('/card');
  page.api.init();
  if (manual) page.api.setClock(testClockMs);
  page.api.paceStartup(manual ? 0 : 1);
  page.savedChanges = -1;  // the first save writes the sample card when it was copied in
  saveCard();

  context2d = $('screen').getContext('2d');
  imageData = context2d.createImageData(screenW, screenH);
  buildPanel();
  buildGps();
  bindKeys();
  $('card-upload').addEventListener('change', (e) => {
    uploadFiles(Array.from(e.target.files));
    e.target.value = '';
  });
  $('card-reset').addEventListener('click', resetCard);
  fitFace();
  window.addEventListener('resize', fitFace);
  matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', fitFace);
  // A hidden tab runs neither frames nor ticks; coming back goes on from there.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      stopLoop();
      saveCard();
    } else {
      startLoop();
    }
  });
  window.addEventListener('pagehide', () => saveCard());
  drawFrame();
  page.ready = true;
  startLoop();
  document.body.dataset.ready = 'true';
}

// The test hook: what a test drives beside the keyboard and the controls.
window.efisTest = {
  step(n = 1) {
    for (let i = 0; i < n; i++) page.api.step();
    afterPass();
  },
  tick(n = 1) {
    for (let i = 0; i < n; i++) page.api.tick();
  },
  power(on) { page.api.power(on ? 1 : 0); },
  state(name) { return page.api.state(name); },
  running() { return page.api.running(); },  // 0 off, 1 start-up screens, 2 pages
  frameCount() { return page.api.frameCount(); },
  loopRunning() { return page.loopRunning; },
  cardSaved,
  screenPixels() {
    const data = context2d.getImageData(0, 0, screenW, screenH).data;
    let s = '';
    for (let i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(s);
  },
};
