// Loads the list page ZRKWeb wrote, types a name into the search box and
// sees only the matching rows, sorts by rating both ways, opens a member's
// page and finds one chart point per period of the member's history; any
// script error on the console fails the test. Saves screenshots.
//   node check_pages.js WEB_FOLDER SCREENSHOT_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [web, shots] = process.argv.slice(2);
const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures.push(what);
}

// The rows of a CSV file with CR LF lines, quoted fields allowed.
function readCsv(file) {
  const rows = [];
  const text = fs.readFileSync(file, 'utf8');
  for (const line of text.split('\r\n').slice(1)) {
    if (!line) continue;
    const fields = [];
    let field = '', quoted = false;
    for (let i = 0; i < line.length; i++) {
      const c = line[i];
      if (quoted) {
        if (c === '"' && line[i + 1] === '"') { field += '"'; i++; }
        else if (c === '"') quoted = false;
        else field += c;
      } else if (c === '"') quoted = true;
      else if (c === ',') { fields.push(field); field = ''; }
      else field += c;
    }
    fields.push(field);
    rows.push(fields);
  }
  return rows;
}

async function visibleRows(page) {
  return page.$$eval('#list tbody tr:not(.group)', rows => rows
    .filter(r => !r.hidden && r.offsetParent !== null)
    .map(r => ({name: r.cells[1].textContent, rating: Number(r.cells[3].getAttribute('data-v'))})));
}

async function main() {
  const list = readCsv(path.join(web, 'list.csv'));
  const history = readCsv(path.join(web, 'history.csv'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', e => errors.push(String(e)));
    await page.setViewport({width: 1280, height: 900});
    await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});

    let rows = await visibleRows(page);
    check(rows.length === list.length, `the list shows all ${list.length} members`);

    // A surname typed in small letters, then with an accent: the same rows.
    const surname = list[4][1].split(',')[0].trim();
    const expected = list.filter(r => r[1].toUpperCase().includes(surname.toUpperCase()) ||
                                     r[0].includes(surname)).length;
    await page.type('#search', surname.toLowerCase());
    rows = await visibleRows(page);
    check(rows.length === expected && rows.every(r => r.name.toUpperCase().includes(surname)),
          `typing "${surname.toLowerCase()}" leaves the ${expected} matching rows (saw ${rows.length})`);
    const accented = surname.replace(/[AEIOU]/, v => v + '\u0301').normalize('NFC');
    await page.$eval('#search', (box, text) => {
      box.value = text;
      box.dispatchEvent(new Event('input'));
    }, accented);
    const again = await visibleRows(page);
    check(again.length === expected, `"${accented}" matches as "${surname}" does (saw ${again.length})`);
    const id = list[7][0];
    await page.$eval('#search', (box, text) => {
      box.value = text;
      box.dispatchEvent(new Event('input'));
    }, id);
    rows = await visibleRows(page);
    check(rows.length >= 1 && rows[0].name === list[7][1].split(' [')[0], `searching for ID ${id} finds its member`);
    await page.$eval('#search', box => { box.value = ''; box.dispatchEvent(new Event('input')); });

    const ratingButton = 'thead th:nth-child(4) button';
    await page.click(ratingButton);
    rows = await visibleRows(page);
    const down = rows.every((r, i) => i === 0 || rows[i - 1].rating >= r.rating);
    check(down && rows.length === list.length, 'sorting by rating puts the highest first');
    await page.click(ratingButton);
    rows = await visibleRows(page);
    check(rows.every((r, i) => i === 0 || rows[i - 1].rating <= r.rating), 'sorting again puts the lowest first');
    await page.click('thead th:nth-child(1) button');
    await page.screenshot({path: path.join(shots, 'list-desktop.png'), fullPage: false});

    // The member at the top of the list, by its link.
    const first = list[0];
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}),
                       page.click('#list tbody tr:not(.group) td.name a')]);
    const periods = history.filter(r => r[0] === first[0]).length;
    const points = await page.$$eval('svg circle.pt', c => c.length);
    const tableRows = await page.$$eval('section.card:nth-of-type(2) tbody tr', r => r.length);
    check(points === periods && tableRows === periods,
          `${first[1]}'s page has ${periods} chart points and table rows (saw ${points}, ${tableRows})`);
    await page.screenshot({path: path.join(shots, 'member-desktop.png'), fullPage: true});
    const memberUrl = page.url();

    await page.setViewport({width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1});
    await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `the list fits a phone's width (${overflow} px over)`);
    await page.$eval('#list', t => t.scrollIntoView());
    await page.screenshot({path: path.join(shots, 'list-phone.png'), fullPage: false});
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({path: path.join(shots, 'list-phone-top.png'), fullPage: false});
    await page.goto(memberUrl, {waitUntil: 'load'});
    await page.screenshot({path: path.join(shots, 'member-phone.png'), fullPage: true});
  } finally {
    await browser.close();
  }
  check(errors.length === 0, 'no script error on the console' + (errors.length ? ': ' + errors.join('; ') : ''));
  console.log(`screenshots in ${shots}`);
  process.exit(failures.length ? 1 : 0);
}

main().catch(e => { console.error(e); process.exit(1); });
