#!/usr/bin/env node
'use strict';
// Draws docs/screens/web-page.png: the web page in Chromium with the simulated receiver flying a
// circuit on the EFIS/HSI layout. Needs tools/build-web and tools/install-deps first.
// Usage: tools/web-screenshot.js [OUT.png]
const path = require('path');
const root = path.join(__dirname, '..');
const { chromium } = require(path.join(root, 'tests/web/node_modules/playwright-core'));
const { serve } = require('./serve-web.js');

(async () => {
  const out = path.resolve(process.argv[2] || path.join(root, 'docs/screens/web-page.png'));
  const { server, url } = await serve(path.join(root, 'build-web/site'));
  const browser = await chromium.launch({ executablePath: process.env.EFIS_CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage({ viewport: { width: 1180, height: 600 } });
    page.on('pageerror', (e) => { throw e; });
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.click('#power-on');
    await page.waitForFunction(() => efisTest.state('currentPage') === 'mainScreenPage', null, { timeout: 15000 });
    await page.click('#tabs button[data-sheet="3"]');
    await page.selectOption('#sim-kind', 'circuit');
    await page.fill('#sim-plan', '47.45,8.56,3');
    await page.fill('#sim-speed', '110');
    await page.click('#sim-start');
    await page.click('#screen');
    for (let i = 0; i < 8 && (await page.evaluate(() => efisTest.state('displayPage'))).trim() !== '2'; i++) {
      await page.keyboard.press('F1');
      await page.waitForTimeout(200);
    }
    await page.waitForTimeout(12000);  // a stretch of the circuit: the track and the HSI settle
    await page.screenshot({ path: out });
    console.log(`wrote ${out}`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => {
  console.error(`web-screenshot: ${e.message}`);
  process.exit(1);
});
