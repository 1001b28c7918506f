#!/usr/bin/env node
'use strict';
// The unit's frame time in the browser beside the native figure for the same layouts: the web
// page in Chromium (?manual, so that nothing but the measured passes runs) powers on, ends the
// start-up screens with soft key 1 and steps through the layouts with it, timing passes of the
// unit's loop on each; then efis-bench's BM_UnitPass takes the same steps natively.
// Usage: bench/web/frame-time.js  (after tools/build-web and a native build in build/)
const path = require('path');
const { execFileSync } = require('child_process');
const root = path.join(__dirname, '..', '..');
const { chromium } = require(path.join(root, 'tests/web/node_modules/playwright-core'));
const { serve } = require(path.join(root, 'tools/serve-web.js'));

const layouts = 8;      // presses of soft key 1 after the start-up screens: 0..7
const warmUp = 100;     // passes before the timing
const passes = 2000;    // passes timed per layout

async function browserFigures() {
  const { server, url } = await serve(path.join(root, 'build-web/site'));
  const browser = await chromium.launch({ executablePath: process.env.EFIS_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage();
    await page.goto(url + '?manual');
    await page.waitForSelector('body[data-ready="true"]');
    return await page.evaluate(({ layouts, warmUp, passes }) => {
      const api = {
        step: Module.cwrap('efisStep', 'number', []),
        key: Module.cwrap('efisFaceKey', null, ['number']),
        power: Module.cwrap('efisPower', null, ['number']),
        state: Module.cwrap('efisState', 'string', ['string']),
      };
      const out = [];
      for (let presses = 0; presses < layouts; presses++) {
        api.power(0);
        while (api.step()) {}
        api.power(1);
        api.step();
        for (let i = 0; i < 3 + presses; i++) {
          api.key(1);
          api.step();
        }
        for (let i = 0; i < warmUp; i++) api.step();
        const start = performance.now();
        for (let i = 0; i < passes; i++) api.step();
        out.push({ presses, layout: api.state('displayPage').trim(), us: ((performance.now() - start) * 1000) / passes });
      }
      return out;
    }, { layouts, warmUp, passes });
  } finally {
    await browser.close();
    server.close();
  }
}

function nativeFigures() {
  const bench = process.env.EFIS_BENCH || path.join(root, 'build/bench/efis-bench');
  const json = JSON.parse(execFileSync(bench, ['--benchmark_filter=BM_UnitPass', '--benchmark_format=json'], { encoding: 'utf8' }));
  const byPresses = new Map();
  for (const b of json.benchmarks) byPresses.set(Number(b.name.split('presses:')[1]), b.cpu_time);
  return byPresses;
}

(async () => {
  const web = await browserFigures();
  const native = nativeFigures();
  console.log('one pass of the unit\'s loop, microseconds (browser: Chromium, wall time; native: efis-bench, CPU time)');
  console.log('presses  displayPage   browser    native   browser/native');
  for (const w of web) {
    const n = native.get(w.presses);
    console.log(`${String(w.presses).padStart(7)}  ${w.layout.padStart(11)}  ${w.us.toFixed(1).padStart(8)}  ${n === undefined ? '       -' : n.toFixed(1).padStart(8)}   ${n ? (w.us / n).toFixed(2).padStart(6) : ''}`);
  }
})().catch((e) => {
  console.error(`frame-time: ${e.message}`);
  process.exit(1);
});
