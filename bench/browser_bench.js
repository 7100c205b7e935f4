// Times the published list page in headless chromium: the load, the first
// paint, every search keystroke and every sort, at a desktop's and a
// phone's size. Each keystroke and click is timed from the event to the
// end of the next frame drawn after it, so what is timed is what a member
// waits for.
//   node bench/browser_bench.js WEB_FOLDER [--limit MS]
// Prints one line per size and measure; exits 1 when any keystroke or sort
// took longer than the limit (100 ms unless told).
'use strict';
const path = require('path');
// puppeteer-core as scripts/setup-machine installs it for the browser test.
const puppeteer = require(path.join(__dirname, '..', 'tests', 'browser', 'node_modules', 'puppeteer-core'));

const args = process.argv.slice(2);
const web = args[0];
const limitAt = args.indexOf('--limit');
const limit = limitAt >= 0 ? Number(args[limitAt + 1]) : 100;
const sizes = [
  {name: 'desktop 1280x900', viewport: {width: 1280, height: 900}},
  {name: 'phone 390x844', viewport: {width: 390, height: 844, isMobile: true, hasTouch: true}},
];
// Typed into the search box one key at a time, then wiped with Backspace.
const typed = ['wright', 'mary', '1006', 'obrien j'];

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
}

// Records, for each input event and click, the time from the event to the
// end of the frame drawn after it.
function installTimer() {
  window.__waits = [];
  const time = e => {
    const start = e.timeStamp;
    requestAnimationFrame(() => setTimeout(() => window.__waits.push(performance.now() - start), 0));
  };
  window.addEventListener('input', time, true);
  window.addEventListener('click', time, true);
}

async function settle(page) {
  await page.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0))));
  await new Promise(r => setTimeout(r, 30));
}

async function takeWaits(page) {
  await settle(page);
  return page.evaluate(() => window.__waits.splice(0));
}

async function measure(browser, size) {
  const page = await browser.newPage();
  await page.setViewport(size.viewport);
  await page.evaluateOnNewDocument(installTimer);
  await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
  const load = await page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    const paint = performance.getEntriesByType('paint').find(p => p.name === 'first-contentful-paint');
    return {load: nav.loadEventEnd, paint: paint ? paint.startTime : NaN};
  });
  const keys = [];
  for (const text of typed) {
    await page.focus('#search');
    for (const c of text) {
      await page.keyboard.type(c);
      keys.push(...await takeWaits(page));
    }
    for (let i = 0; i < text.length; i++) {
      await page.keyboard.press('Backspace');
      keys.push(...await takeWaits(page));
    }
  }
  const sorts = [];
  const buttons = await page.$$('#list thead button');
  for (const button of buttons) {
    for (let i = 0; i < 2; i++) {
      await button.click();
      sorts.push(...await takeWaits(page));
    }
  }
  await page.close();
  return {load, keys, sorts};
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  let slow = 0;
  try {
    for (const size of sizes) {
      const r = await measure(browser, size);
      const f = v => v.toFixed(1).padStart(7);
      console.log(`${size.name}: load ${f(r.load.load)} ms, first paint ${f(r.load.paint)} ms`);
      console.log(`  keystroke (${r.keys.length}): p50 ${f(percentile(r.keys, 50))} ms, p95 ${f(percentile(r.keys, 95))} ms, max ${f(Math.max(...r.keys))} ms`);
      console.log(`  sort (${r.sorts.length}): p50 ${f(percentile(r.sorts, 50))} ms, p95 ${f(percentile(r.sorts, 95))} ms, max ${f(Math.max(...r.sorts))} ms`);
      slow += r.keys.concat(r.sorts).filter(v => v > limit).length;
    }
  } finally {
    await browser.close();
  }
  if (slow) console.log(`${slow} updates took longer than ${limit} ms`);
  process.exit(slow ? 1 : 0);
}

main().catch(e => { console.error(e); process.exit(1); });
