// Loads the list page ZRKWeb wrote, reaches the search box from the
// keyboard, types names and both forms of an ID and sees only the matching
// rows, sorts by rating both ways, opens a member's page and finds the
// chart and the table of the history, opens the page of a member who left;
// at a desktop's and a phone's size checks that the first screen shows the
// search and the top of the list, that nothing spills, that the headings
// stay in view, and that axe-core finds no violation; html-validate checks
// the markup; without JavaScript no control shows that would do nothing.
// Any script error on the console fails the test. Saves screenshots.
//   node check_pages.js WEB_FOLDER SCREENSHOT_FOLDER
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {HtmlValidate} = require('html-validate');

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
    .map(r => ({name: r.cells[1].textContent, id: r.cells[2].textContent,
                rating: Number(r.cells[3].textContent)})));
}

async function search(page, text) {
  await page.$eval('#search', (box, t) => {
    box.value = t;
    box.dispatchEvent(new Event('input'));
  }, text);
}

async function axeViolations(page) {
  await page.addScriptTag({path: require.resolve('axe-core')});
  return page.evaluate(async () => (await window.axe.run(document, {preload: false})).violations
    .map(v => `${v.id} (${v.nodes.length}: ${v.nodes[0].target})`));
}

async function validateMarkup(files) {
  const validator = new HtmlValidate({extends: ['html-validate:recommended']});
  for (const file of files) {
    const report = await validator.validateFile(path.join(web, file));
    const messages = report.results.flatMap(r => r.messages)
      .map(m => `${m.ruleId} line ${m.line}: ${m.message}`);
    check(report.valid, `html-validate finds no error in ${file}` +
          (messages.length ? ': ' + messages.slice(0, 5).join('; ') : ''));
  }
}

async function main() {
  const list = readCsv(path.join(web, 'list.csv'));
  const history = readCsv(path.join(web, 'history.csv'));
  const memberPages = fs.readdirSync(path.join(web, 'members'));
  const inList = new Set(list.map(r => r[0]));
  const leftId = [...new Set(history.map(r => r[0]))].find(id => !inList.has(id));
  const leftPage = fs.readdirSync(path.join(web, 'members')).find(name =>
    fs.readFileSync(path.join(web, 'members', name), 'utf8').includes('<dt>Left the list</dt>'));
  check(memberPages.length === new Set(history.map(r => r[0])).size,
        `one page for every member of any list (${memberPages.length})`);
  await validateMarkup(['index.html', 'members/' + memberPages[0], 'members/' + leftPage]);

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

    // The keyboard: the way past the header first, then the search box.
    await page.keyboard.press('Tab');
    const first = await page.evaluate(() => document.activeElement.className);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    const second = await page.evaluate(() => document.activeElement.id);
    check(first === 'skip' && second === 'search',
          `Tab reaches the skip link, then the search box (saw ${first}, ${second})`);

    // A surname typed in small letters, then with an accent: the same rows.
    const surname = list[4][1].split(',')[0].trim();
    const expected = list.filter(r => r[1].toUpperCase().includes(surname.toUpperCase())).length;
    await page.type('#search', surname.toLowerCase());
    let rows = await visibleRows(page);
    check(rows.length === expected && rows.every(r => r.name.toUpperCase().includes(surname)),
          `typing "${surname.toLowerCase()}" leaves the ${expected} matching rows (saw ${rows.length})`);
    const accented = surname.replace(/[AEIOU]/, v => v + '\u0301').normalize('NFC');
    await search(page, accented);
    rows = await visibleRows(page);
    check(rows.length === expected, `"${accented}" matches as "${surname}" does (saw ${rows.length})`);

    // An ID in the form the list shows and in the form the data files give.
    const withComma = list.find(r => /^\d+A\d/.test(r[0])) || list[7];
    const shownId = withComma[0].replace(/^(\d+)A(\d)/, '$1,$2');
    for (const form of [withComma[0], shownId]) {
      await search(page, form);
      rows = await visibleRows(page);
      check(rows.length >= 1 && rows[0].name === withComma[1],
            `searching for ID ${form} finds ${withComma[1]} (shown as ${rows[0] && rows[0].id})`);
    }
    await search(page, '');

    const ratingButton = 'thead th:nth-child(4) button';
    await page.click(ratingButton);
    rows = await visibleRows(page);
    const down = rows.every((r, i) => i === 0 || rows[i - 1].rating >= r.rating);
    check(down && rows.length > 0, 'sorting by rating puts the highest first');
    await page.click(ratingButton);
    rows = await visibleRows(page);
    check(rows.every((r, i) => i === 0 || rows[i - 1].rating <= r.rating), 'sorting again puts the lowest first');
    // Rows come in as the list scrolls: scrolled to its end, the sorted
    // list holds every member, still in order.
    for (let i = 0; i < 40; i++) {
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      await page.evaluate(() => new Promise(r => requestAnimationFrame(() => setTimeout(r, 0))));
    }
    rows = await visibleRows(page);
    check(rows.length === list.length && rows.every((r, i) => i === 0 || rows[i - 1].rating <= r.rating),
          `scrolled to its end the sorted list holds all ${list.length} members (saw ${rows.length})`);
    await page.reload({waitUntil: 'load'});

    for (const size of [{name: 'desktop', viewport: {width: 1280, height: 900}},
                        {name: 'phone', viewport: {width: 390, height: 844, isMobile: true, hasTouch: true}}]) {
      await page.setViewport(size.viewport);
      await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
      // A phone's layout viewport grows with what spills, so the width is
      // measured against the screen's own width, not window.innerWidth.
      const width = size.viewport.width;
      const screen = await page.evaluate((width) => {
        const box = document.getElementById('search').getBoundingClientRect();
        const rows = [...document.querySelectorAll('#list tbody tr:not(.group)')];
        const seen = rows.filter(r => r.getBoundingClientRect().bottom <= window.innerHeight).length;
        const place = rows[0].cells[0].getBoundingClientRect();
        return {box: box.bottom, seen, place: place.width,
                over: document.documentElement.scrollWidth - width};
      }, width);
      check(screen.box <= size.viewport.height && screen.seen >= 3,
            `${size.name}: the first screen shows the search and ${screen.seen} rows of the list`);
      check(screen.over <= 0, `${size.name}: the list fits the width (${screen.over} px over)`);
      check(screen.place > 0, `${size.name}: the place is shown`);
      // A long name without a blank wraps inside its column.
      const spill = await page.evaluate((width) => {
        const link = document.querySelector('#list tbody tr:not(.group) td.name a');
        const before = link.textContent;
        link.textContent = 'W'.repeat(90);
        const over = document.documentElement.scrollWidth - width;
        link.textContent = before;
        return over;
      }, width);
      check(spill <= 0, `${size.name}: a name of 90 letters without a blank wraps (${spill} px over)`);
      await page.screenshot({path: path.join(shots, `list-${size.name}.png`)});
      await page.evaluate(() => window.scrollTo(0, document.getElementById('list').offsetTop + 1500));
      const stuck = await page.evaluate(() => document.querySelector('#list thead th').getBoundingClientRect().top);
      check(Math.abs(stuck) <= 1, `${size.name}: the headings stay in view while the list scrolls (top ${stuck})`);
      await page.evaluate(() => window.scrollTo(0, 0));
      const violations = await axeViolations(page);
      check(violations.length === 0, `${size.name}: axe-core finds no violation on the list` +
            (violations.length ? ': ' + violations.join('; ') : ''));
      for (const file of [memberPages[0], leftPage]) {
        await page.goto('file://' + path.resolve(web, 'members', file), {waitUntil: 'load'});
        const found = await axeViolations(page);
        check(found.length === 0, `${size.name}: axe-core finds no violation on ${file}` +
              (found.length ? ': ' + found.join('; ') : ''));
        const over = await page.evaluate((width) => document.documentElement.scrollWidth - width,
                                         width);
        check(over <= 0, `${size.name}: ${file} fits the width (${over} px over)`);
        await page.screenshot({path: path.join(shots, `member-${size.name}-${file}.png`), fullPage: true});
      }
    }
    await page.setViewport({width: 1280, height: 900});

    // The member at the top of the list, by its link.
    await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
    const top = list[0];
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}),
                       page.click('#list tbody tr:not(.group) td.name a')]);
    const periods = history.filter(r => r[0] === top[0]).length;
    const points = await page.$$eval('svg circle.pt', c => c.length);
    const tableRows = await page.$$eval('section.card:nth-of-type(2) tbody tr', r => r.length);
    const label = await page.$eval('svg', s => s.getAttribute('aria-label'));
    check(points >= 1 && points <= periods && tableRows === periods,
          `${top[1]}'s page has ${tableRows} table rows of ${periods} periods and ${points} chart points`);
    check(/^Rating history: \d+ in .*highest \d+ in .*lowest \d+ in /.test(label) || periods === 1,
          `the chart's label sums up the history: "${label}"`);

    // The member who left, from the list page's link.
    if (leftId) {
      await page.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
      const link = await page.$(`#departed a[href="members/${leftPage}"]`);
      check(link !== null, `the list page links the page of ${leftId}, who left`);
      if (link) {
        await page.$eval('#departed details', d => { d.open = true; });
        await Promise.all([page.waitForNavigation({waitUntil: 'load'}), link.click()]);
        const text = await page.$eval('main', m => m.textContent);
        check(/Left the list\s*last in \w+ \d{4}/.test(text), `${leftId}'s page says when the member left`);
      }
    }

    // Without JavaScript the page is the plain list: no search box, no
    // sorting buttons.
    const plain = await browser.newPage();
    await plain.setJavaScriptEnabled(false);
    await plain.goto('file://' + path.resolve(web, 'index.html'), {waitUntil: 'load'});
    const dead = await plain.evaluate(() => ({
      box: document.getElementById('search').offsetParent !== null,
      buttons: document.querySelectorAll('button').length,
      rows: document.querySelectorAll('#list tbody tr:not(.group)').length,
    }));
    check(!dead.box && dead.buttons === 0 && dead.rows === list.length,
          `without JavaScript: all ${list.length} rows and no dead control`);
    await plain.close();
  } finally {
    await browser.close();
  }
  check(errors.length === 0, 'no script error on the console' + (errors.length ? ': ' + errors.join('; ') : ''));
  console.log(`screenshots in ${shots}`);
  process.exit(failures.length ? 1 : 0);
}

main().catch(e => { console.error(e); process.exit(1); });
