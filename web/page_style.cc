/*
 * Holds the style sheet and the script of the list page as two constant texts and hands them out
 * through two functions. Both texts are tied to the markup written elsewhere: the sheet by class
 * names and by column positions in the list table, the script by element ids, the two table bodies
 * and the data attributes of cells. The script works on the rows already in the page, reading them
 * once and then putting them back in a new order or number. A change to the table's columns
 * therefore has to be carried through both texts.
 */
#include "web/page_style.h"

namespace zrk {

namespace {

// As a raw string, backslashes such as the one in "\2195" reach the browser unchanged; the text
// must not contain the closing mark of the literal. The [hidden] rule needs !important, since a
// display rule such as that of .search would otherwise win over the attribute. Widths in #list go
// by column number under a fixed table layout, so adding or moving a column means renumbering them
// here and in the narrow-screen block. That block must stay below the general rules, because rules
// of equal weight are settled by order. The .sr class hides text from the screen but leaves it to
// screen readers.
constexpr std::string_view kStyleSheet = R"css(:root {
  --ink: #1d2430; --muted: #5b6575; --line: #d9dee6; --band: #f4f6f9;
  --accent: #1f5f99; --up: #17753a; --down: #b3261e; --paper: #ffffff;
}
* { box-sizing: border-box; }
[hidden] { display: none !important; }
html { -webkit-text-size-adjust: 100%; }
body {
  margin: 0; background: var(--band); color: var(--ink);
  font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans",
        "DejaVu Sans", sans-serif;
}
.skip { position: absolute; left: .5rem; top: -3rem; z-index: 3; background: #fff; color: var(--accent); padding: .4rem .7rem; border-radius: 4px; }
.skip:focus { top: .5rem; }
header.site { background: var(--accent); color: #fff; padding: .6rem 1rem .7rem; }
header.site h1 { margin: 0; font-size: 1.5rem; line-height: 1.2; overflow-wrap: anywhere; }
header.site p { margin: .15rem 0 0; }
header.site p.pool { font-weight: 600; margin: 0 0 .1rem; }
header.site p.published { font-size: .9rem; }
header.site a { color: #fff; }
main { max-width: 68rem; margin: 0 auto; padding: 1rem; }
section.card {
  background: var(--paper); border: 1px solid var(--line); border-radius: 8px;
  padding: 1rem; margin: 0 0 1rem;
}
h2 { font-size: 1.15rem; margin: 0 0 .6rem; }
a { color: var(--accent); }
p.note { color: var(--muted); margin: .2rem 0 .6rem; font-size: .92rem; }
.movers { display: grid; grid-template-columns: repeat(auto-fit, minmax(16rem, 1fr)); gap: 1rem; }
.movers h3 { font-size: 1rem; margin: 0 0 .3rem; }
table { border-collapse: collapse; width: 100%; font-variant-numeric: tabular-nums; }
caption { text-align: left; }
th, td { padding: .35rem .5rem; text-align: left; border-bottom: 1px solid var(--line); white-space: nowrap; }
td.name { white-space: normal; overflow-wrap: anywhere; }
td.note { white-space: normal; }
/* A member's games scroll sideways where the screen is too narrow for them. */
.table-wrap { overflow-x: auto; }
td.name a, ul.departed a { display: inline-block; min-height: 24px; }
#list { table-layout: fixed; }
#list th:nth-child(1) { width: 3.2rem; }
#list th:nth-child(3) { width: 7.5rem; }
#list th:nth-child(4), #list th:nth-child(5) { width: 5.4rem; }
#list th:nth-child(6) { width: 5.2rem; }
#list th:nth-child(7) { width: 4.2rem; }
#list th:nth-child(8) { width: 7.2rem; }
#list th:nth-child(9) { width: 8rem; }
#list td:nth-child(9) { white-space: normal; }
th { font-size: .85rem; color: var(--muted); font-weight: 600; background: var(--paper); }
thead th { border-bottom: 2px solid var(--line); }
#list thead th { position: sticky; top: 0; z-index: 1; }
th.num, td.num { text-align: right; }
tbody tr:nth-child(even) { background: #fafbfc; }
tr.group th { background: var(--band); color: var(--ink); font-size: .9rem; }
.up { color: var(--up); }
.down { color: var(--down); }
.mark {
  display: inline-block; font-size: .72rem; line-height: 1; padding: .2rem .35rem;
  border-radius: 4px; border: 1px solid currentColor; margin-right: .2rem;
}
.mark.prov { color: #7a4b00; }
.mark.inactive { color: var(--muted); }
.mark.new { color: var(--up); }
.mark.back { color: var(--accent); }
th button {
  font: inherit; color: inherit; background: none; border: 0; padding: 0;
  cursor: pointer; text-align: inherit; min-height: 24px; min-width: 24px;
}
th button::after { content: " \2195"; opacity: .35; }
th[aria-sort="ascending"] button::after { content: " \2191"; opacity: 1; }
th[aria-sort="descending"] button::after { content: " \2193"; opacity: 1; }
.search { display: flex; flex-wrap: wrap; align-items: center; gap: .5rem 1rem; margin: 0 0 .6rem; }
.search label { font-weight: 600; }
.search input {
  font: inherit; padding: .45rem .6rem; border: 1px solid #6b7585; border-radius: 6px;
  width: 100%; max-width: 22rem; min-height: 24px;
}
:focus-visible { outline: 3px solid #f0a020; outline-offset: 1px; }
dl.legend { display: grid; grid-template-columns: repeat(auto-fit, minmax(15rem, 1fr)); gap: .3rem 1rem; margin: .8rem 0 0; font-size: .88rem; color: var(--muted); }
dl.legend div { display: flex; gap: .5rem; }
dl.legend dt { font-weight: 600; color: var(--ink); min-width: 4.5rem; }
dl.legend dd { margin: 0; }
ul.departed { columns: 16rem; margin: .5rem 0 0; padding-left: 1.2rem; overflow-wrap: anywhere; }
summary { cursor: pointer; min-height: 24px; }
p.marks { margin: .6rem 0 0; }
.search output { color: var(--muted); font-size: .9rem; }
dl.facts { display: grid; grid-template-columns: repeat(auto-fit, minmax(9.5rem, 1fr)); gap: .6rem 1rem; margin: 0; }
dl.facts div { border-left: 3px solid var(--line); padding-left: .6rem; }
dl.facts dt { color: var(--muted); font-size: .82rem; }
dl.facts dd { margin: 0; font-size: 1.1rem; font-weight: 600; }
dl.facts dd .note { font-weight: 400; font-size: .85rem; color: var(--muted); }
figure.chart { margin: 0; }
figure.chart svg { width: 100%; height: auto; display: block; }
figure.chart figcaption { color: var(--muted); font-size: .85rem; margin-top: .3rem; }
svg .grid { stroke: #e3e7ee; stroke-width: 1; }
svg .axis { fill: var(--muted); font-size: 13px; }
svg .trend { fill: none; stroke: var(--accent); stroke-width: 2.5; stroke-linejoin: round; }
svg .pt { fill: var(--accent); stroke: #fff; stroke-width: 1.5; }
svg .pt.prov { fill: #fff; stroke: #b26a00; stroke-width: 2; }
.legend-dot { display: inline-block; width: .7rem; height: .7rem; border-radius: 50%; vertical-align: -.05rem; }
.legend-dot.reg { background: var(--accent); }
.legend-dot.prov { border: 2px solid #b26a00; }
footer { color: var(--muted); font-size: .85rem; text-align: center; padding: 0 1rem 1.5rem; }
@media (max-width: 40rem) {
  main { padding: .6rem; }
  section.card { padding: .75rem; border-radius: 6px; }
  header.site h1 { font-size: 1.3rem; }
  th, td { padding: .35rem .25rem; }
  .mark { font-size: .68rem; padding: .15rem .25rem; }
  .wide { display: none; }
  /* The list keeps its columns, as its group headings span them all. */
  #list .wide {
    display: table-cell; width: 0 !important; padding: 0; border: 0;
    overflow: hidden; visibility: hidden; font-size: 0;
  }
  #list th:nth-child(1) { width: 2.2rem; }
  #list th:nth-child(4) { width: 3.6rem; }
  #list th:nth-child(5) { width: 4rem; }
  #list th:nth-child(9) { width: 4.3rem; }
  .search label { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
  .search { margin-bottom: .3rem; }
  h2 { margin-bottom: .3rem; }
  header.site p.published { font-size: .85rem; }
  svg .axis { font-size: 24px; }
  tr.extra { display: none; }
  /* A member's games: headings wrap, figures shrink, the rest scrolls. */
  .table-wrap th { white-space: normal; }
  .table-wrap td, .table-wrap th { font-size: .85rem; }
}
.sr { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
@media print {
  body { background: #fff; font-size: 11pt; }
  header.site { background: none; color: #000; padding: 0 0 .5rem; }
  header.site a { color: #000; }
  main { max-width: none; padding: 0; }
  section.card { border: 0; padding: 0; }
  .search, .skip, .no-print { display: none; }
  .wide { display: table-cell; }
  thead th { position: static; }
  tr { break-inside: avoid; }
  th button::after { content: ""; }
  a { color: #000; text-decoration: none; }
}
)css";

// Ends at once if the table, search box, form or window.LETTER_FOLDS is absent, so the folds must
// be set before it runs; the form is unhidden as the last step but one. A row's index is its place
// in list order, shared by rows, kinds and keys. update() picks the matching indexes, and render()
// turns them into the queue. render() must swap in the fresh bodies before filling the queue,
// because each entry holds the body it goes into. Every search word must occur somewhere in the
// key of name and ID, in any order and also inside a word.
constexpr std::string_view kListScript = R"js((function () {
  'use strict';
  var table = document.getElementById('list');
  var box = document.getElementById('search');
  var form = document.getElementById('search-form');
  if (!table || !box || !form || !window.LETTER_FOLDS) return;
  var bodies = [table.tBodies[0], table.tBodies[1]];
  var rows = [], kinds = [], groups = [null, null];
  bodies.forEach(function (body, kind) {
    Array.prototype.forEach.call(body.rows, function (r) {
      if (r.classList.contains('group')) {
        groups[kind] = r;
      } else {
        rows.push(r);
        kinds.push(kind);
      }
    });
  });
  var shown = document.getElementById('shown');
  var folds = {};
  window.LETTER_FOLDS.forEach(function (range) {
    range[1].split('|').forEach(function (f, i) { if (f) folds[range[0] + i] = f; });
  });
  // The key a name is matched by, as the programs match names: every
  // accented Latin letter read as its base letters, other characters
  // beyond ASCII left out, capitals, and only A-Z, 0-9 and single blanks.
  function fold(text) {
    var t = text.normalize('NFC'), out = '';
    for (var i = 0; i < t.length; i++) {
      var c = t.charCodeAt(i);
      if (c < 0x80) out += t.charAt(i);
      else if (folds[c] !== undefined) out += folds[c];
    }
    return out.toUpperCase().replace(/[^A-Z0-9 ]+/g, '').replace(/ +/g, ' ').trim();
  }
  var keys = rows.map(function (r) {
    var id = r.cells[2];
    return ' ' + fold(r.cells[1].textContent) + ' ' + fold(id.textContent) + ' ' +
      fold(id.getAttribute('data-id') || '');
  });
  var heads = Array.prototype.slice.call(table.tHead.rows[0].cells);
  var values = [], orders = {};
  function valuesOf(column) {
    if (values[column]) return values[column];
    var numeric = heads[column].getAttribute('data-type') === 'number';
    values[column] = rows.map(function (r) {
      var text = r.cells[column].textContent;
      if (!numeric) return fold(text);
      text = text.replace('\u2212', '-').replace('+', '');
      return text === '' ? null : Number(text);
    });
    return values[column];
  }
  // The rows in the order of |column|, blanks last, ties in list order.
  function orderOf(column, ascending) {
    var name = column + (ascending ? 'a' : 'd');
    if (orders[name]) return orders[name];
    var v = valuesOf(column);
    var order = rows.map(function (r, i) { return i; });
    order.sort(function (a, b) {
      var x = v[a], y = v[b];
      if (x === y) return a - b;
      if (x === null) return 1;
      if (y === null) return -1;
      return (x < y) === ascending ? -1 : 1;
    });
    orders[name] = order;
    return order;
  }
  var sortColumn = null, ascending = false, words = [];
  // The rows of the present order and filter, of which the first |next|
  // are in the page. Only rows near the screen are put in, more as the
  // list scrolls: the page then answers every key and sort at once even
  // for thousands of members.
  var queue = [], next = 0, frame = 0;
  var firstRows = 120, moreRows = 300, trimRows = 400;
  function nearEnd() {
    var root = document.documentElement;
    return root.scrollHeight - window.scrollY - window.innerHeight < 2 * window.innerHeight;
  }
  // Puts |count| more rows of the queue in place.
  function put(count) {
    var end = Math.min(queue.length, next + count);
    var body = null, piece = null;
    for (; next < end; next++) {
      var item = queue[next];
      if (item[0] !== body) {
        if (piece) body.appendChild(piece);
        body = item[0];
        piece = document.createDocumentFragment();
      }
      piece.appendChild(item[1]);
    }
    if (piece) body.appendChild(piece);
  }
  // Once a frame: more rows when the end is near; else, while the whole
  // list of the page as written is still in, fewer from its end.
  function tend() {
    frame = 0;
    if (nearEnd()) {
      if (next < queue.length) put(moreRows);
    } else if (trimming && next > firstRows) {
      var keep = Math.max(firstRows, next - trimRows);
      while (next > keep) queue[--next][1].remove();
    }
    if ((trimming && next > firstRows) || (nearEnd() && next < queue.length)) {
      frame = requestAnimationFrame(tend);
    }
  }
  function tendLater() {
    if (!frame) frame = requestAnimationFrame(tend);
  }
  var trimming = false;
  function render(order) {
    trimming = false;
    // Fresh bodies in place of the old: cheaper than taking out the rows.
    bodies = bodies.map(function (body) {
      var fresh = body.cloneNode(false);
      body.parentNode.replaceChild(fresh, body);
      return fresh;
    });
    queue = [];
    next = 0;
    if (sortColumn === null) {
      [0, 1].forEach(function (kind) {
        var any = false;
        order.forEach(function (i) {
          if (kinds[i] !== kind) return;
          if (!any && groups[kind]) queue.push([bodies[kind], groups[kind]]);
          any = true;
          queue.push([bodies[kind], rows[i]]);
        });
      });
    } else {
      order.forEach(function (i) { queue.push([bodies[0], rows[i]]); });
    }
    put(firstRows);
    tendLater();
  }
  function update() {
    var base = sortColumn === null ? null : orderOf(sortColumn, ascending);
    var order = [];
    var count = base ? base.length : rows.length;
    for (var k = 0; k < count; k++) {
      var i = base ? base[k] : k;
      var match = true;
      for (var w = 0; w < words.length && match; w++) match = keys[i].indexOf(words[w]) >= 0;
      if (match) order.push(i);
    }
    render(order);
    shown.textContent = words.length ? order.length + ' of ' + rows.length + ' members'
                                     : rows.length + ' members';
  }
  heads.forEach(function (head, column) {
    if (!head.hasAttribute('data-type')) return;
    var numeric = head.getAttribute('data-type') === 'number';
    var button = document.createElement('button');
    button.type = 'button';
    while (head.firstChild) button.appendChild(head.firstChild);
    button.title = 'Sort by ' + (column === 0 ? 'place' : head.textContent.toLowerCase());
    head.appendChild(button);
    button.addEventListener('click', function () {
      var current = head.getAttribute('aria-sort');
      ascending = current ? current === 'descending' : (!numeric || column === 0);
      heads.forEach(function (h) { h.removeAttribute('aria-sort'); });
      head.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
      sortColumn = column;
      update();
    });
  });
  box.addEventListener('input', function () {
    words = fold(box.value).split(' ').filter(Boolean);
    update();
  });
  window.addEventListener('scroll', tendLater, {passive: true});
  window.addEventListener('resize', tendLater);
  // A printout holds every row of the list.
  window.addEventListener('beforeprint', function () { put(queue.length); });
  // The page as written holds every row: all of them, in list order.
  rows.forEach(function (r, i) {
    if (groups[kinds[i]] && (i === 0 || kinds[i - 1] !== kinds[i])) {
      queue.push([bodies[kinds[i]], groups[kinds[i]]]);
    }
    queue.push([bodies[kinds[i]], r]);
  });
  next = queue.length;
  trimming = true;
  tendLater();
  // The sort keys of each column made while the page is idle.
  var idle = window.requestIdleCallback || function (f) { return setTimeout(f, 200); };
  heads.forEach(function (head, column) {
    if (head.hasAttribute('data-type')) idle(function () { valuesOf(column); });
  });
  form.hidden = false;
  shown.textContent = rows.length + ' members';
})();
)js";

}  // namespace

// The view points at a constant that lasts as long as the program, so it can be kept without a
// copy. The print block comes last in the text so that its .wide rule beats the narrow-screen one
// when a sheet of paper is narrow enough to match both.
std::string_view StyleSheet() { return kStyleSheet; }
// Plain script text without a script element. A first click sorts text and the place column
// upwards and other number columns downwards; further clicks turn the order round. Blanks stay
// last both ways because null is tested before the direction. Sort values and orders are kept per
// column, which holds only while cell texts do not change. A sorted list goes into the first body
// without group headings. At the start all rows are in the page and are trimmed a frame at a time,
// away from the list's end: 1000 entries go to 600, 200, then 120.
std::string_view ListScript() { return kListScript; }

}  // namespace zrk
