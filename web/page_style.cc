/*
 * Holds the style sheet and the list page's script as constant text and hands each out as a view.
 * Neither is built at run time; IndexPage puts the script into the page, while the pages link to
 * the style sheet by file name. Both work on class names, ids and attributes that the page
 * builders write, so a name changed here has to be changed there as well. The script reports the
 * sort state through aria-sort, and the style sheet draws the arrow in a heading from that
 * attribute.
 */
#include "web/page_style.h"

namespace zrk {

namespace {

// The media blocks come after the plain rules because, at equal specificity, the later rule wins.
// At 40rem or narrower the columns marked wide and the table rows marked extra disappear; print
// comes later still and brings the wide cells back even on narrow paper, as table-cell, which
// suits the th and td that carry the class. Printing also drops the search box and the sort
// arrows, which do nothing on paper. The class sr hides a heading from view but leaves its text
// for screen readers, which display: none would not.
constexpr std::string_view kStyleSheet = R"css(:root {
  --ink: #1d2430; --muted: #5b6575; --line: #d9dee6; --band: #f4f6f9;
  --accent: #1f5f99; --up: #17753a; --down: #b3261e; --paper: #ffffff;
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body {
  margin: 0; background: var(--band); color: var(--ink);
  font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans",
        "DejaVu Sans", sans-serif;
}
header.site { background: var(--accent); color: #fff; padding: 1rem 1rem 1.1rem; }
header.site h1 { margin: 0; font-size: 1.6rem; line-height: 1.2; }
header.site p { margin: .3rem 0 0; opacity: .9; }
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
.table-wrap { overflow-x: auto; }
table { border-collapse: collapse; width: 100%; font-variant-numeric: tabular-nums; }
th, td { padding: .35rem .5rem; text-align: left; border-bottom: 1px solid var(--line); white-space: nowrap; }
td.name { white-space: normal; min-width: 9rem; }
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
th button {
  font: inherit; color: inherit; background: none; border: 0; padding: 0;
  cursor: pointer; text-align: inherit;
}
th button::after { content: " \2195"; opacity: .35; }
th[aria-sort="ascending"] button::after { content: " \2191"; opacity: 1; }
th[aria-sort="descending"] button::after { content: " \2193"; opacity: 1; }
.search { display: flex; flex-wrap: wrap; align-items: center; gap: .5rem 1rem; margin: 0 0 .6rem; }
.search input {
  font: inherit; padding: .45rem .6rem; border: 1px solid #aab3c0; border-radius: 6px;
  width: 100%; max-width: 22rem;
}
.search output { color: var(--muted); font-size: .9rem; }
dl.facts { display: grid; grid-template-columns: repeat(auto-fit, minmax(9.5rem, 1fr)); gap: .6rem 1rem; margin: 0; }
dl.facts div { border-left: 3px solid var(--line); padding-left: .6rem; }
dl.facts dt { color: var(--muted); font-size: .82rem; }
dl.facts dd { margin: 0; font-size: 1.1rem; font-weight: 600; }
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
  td.name { min-width: 0; }
  .mark { font-size: .68rem; padding: .15rem .25rem; }
  .wide { display: none; }
  svg .axis { font-size: 24px; }
  tr.extra { display: none; }
}
.sr { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
@media print {
  body { background: #fff; font-size: 11pt; }
  header.site { background: none; color: #000; padding: 0 0 .5rem; }
  header.site a { color: #000; }
  main { max-width: none; padding: 0; }
  section.card { border: 0; padding: 0; }
  .search, .no-print { display: none; }
  .wide { display: table-cell; }
  thead th { position: static; }
  tr { break-inside: avoid; }
  th button::after { content: ""; }
  a { color: #000; text-decoration: none; }
}
)css";

// Rows and titles are collected once, in page order; later they are moved or hidden, not rebuilt.
// A search word matches anywhere in the folded name or ID, and each word must match: fold turns
// Groß into GROSS, so "oss gr" finds it. On the first click a number column sorts downwards, the #
// column and text upwards; a second click turns it round. Equal keys keep page order, and empty
// numbers go last both ways. Sorting by # upwards sets sortedBy back to null and puts the group
// titles back in place; filter then runs because it decides whether they show.
constexpr std::string_view kListScript = R"js((function () {
  'use strict';
  var table = document.getElementById('list');
  var box = document.getElementById('search');
  if (!table || !box) return;
  var body = table.tBodies[0];
  var rows = Array.prototype.slice.call(body.rows).filter(function (r) {
    return !r.classList.contains('group');
  });
  var groups = Array.prototype.slice.call(body.querySelectorAll('tr.group'));
  var shown = document.getElementById('shown');
  var whole = {'\u00df': 'SS', '\u1e9e': 'SS', '\u00c6': 'AE', '\u00e6': 'AE',
    '\u0152': 'OE', '\u0153': 'OE', '\u00de': 'TH', '\u00fe': 'TH',
    '\u00d8': 'O', '\u00f8': 'O', '\u0141': 'L', '\u0142': 'L',
    '\u0110': 'D', '\u0111': 'D', '\u00d0': 'D', '\u00f0': 'D',
    '\u0126': 'H', '\u0127': 'H', '\u0166': 'T', '\u0167': 'T', '\u0131': 'I'};
  // The key a name is matched by: accents dropped, the letters that carry
  // none spelled out, capitals, and only A-Z, 0-9 and single blanks left.
  function fold(text) {
    return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
      .replace(/[\u00df\u1e9e\u00c6\u00e6\u0152\u0153\u00de\u00fe\u00d8\u00f8\u0141\u0142\u0110\u0111\u00d0\u00f0\u0126\u0127\u0166\u0167\u0131]/g,
               function (c) { return whole[c]; })
      .toUpperCase().replace(/[^A-Z0-9 ]+/g, '').replace(/ +/g, ' ').trim();
  }
  var keys = rows.map(function (r) {
    return ' ' + fold(r.cells[1].textContent) + ' ' + fold(r.cells[2].textContent);
  });
  function filter() {
    var words = fold(box.value).split(' ').filter(Boolean);
    var count = 0;
    rows.forEach(function (r, i) {
      var match = words.every(function (w) { return keys[i].indexOf(w) >= 0; });
      r.hidden = !match;
      if (match) count += 1;
    });
    groups.forEach(function (g) { g.hidden = words.length > 0 || sortedBy !== null; });
    shown.textContent = words.length ? count + ' of ' + rows.length + ' members' : rows.length + ' members';
  }
  var sortedBy = null;
  var heads = Array.prototype.slice.call(table.tHead.rows[0].cells);
  function value(row, column, numeric) {
    var cell = row.cells[column];
    if (!numeric) return fold(cell.textContent);
    var v = cell.getAttribute('data-v');
    return v === null || v === '' ? null : Number(v);
  }
  function sortBy(column) {
    var head = heads[column];
    var numeric = head.getAttribute('data-type') === 'number';
    var current = head.getAttribute('aria-sort');
    var ascending = current ? current === 'descending' : (!numeric || column === 0);
    heads.forEach(function (h) { if (h.querySelector('button')) h.removeAttribute('aria-sort'); });
    head.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
    var order = rows.map(function (r, i) { return {row: r, key: value(r, column, numeric), at: i}; });
    order.sort(function (a, b) {
      if (a.key === b.key) return a.at - b.at;
      if (a.key === null) return 1;
      if (b.key === null) return -1;
      var less = a.key < b.key;
      return (ascending ? less : !less) ? -1 : 1;
    });
    sortedBy = column === 0 && ascending ? null : column;
    if (sortedBy === null) {
      body.innerHTML = '';
      rows.forEach(function (r) {
        var group = groups.filter(function (g) { return g.getAttribute('data-before') === r.id; });
        group.forEach(function (g) { body.appendChild(g); });
        body.appendChild(r);
      });
    } else {
      order.forEach(function (o) { body.appendChild(o.row); });
    }
    filter();
  }
  heads.forEach(function (head, column) {
    if (!head.hasAttribute('data-type')) return;
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = head.textContent;
    button.title = 'Sort by ' + head.textContent.toLowerCase();
    head.textContent = '';
    head.appendChild(button);
    button.addEventListener('click', function () { sortBy(column); });
  });
  box.addEventListener('input', filter);
  document.getElementById('search-form').hidden = false;
  filter();
})();
)js";

}  // namespace

// The view points at constant text that lasts for the whole run, so it can be kept without a copy.
// Lines end in a bare LF here, as in ListScript; IndexPage turns those of the script into CR LF.
std::string_view StyleSheet() { return kStyleSheet; }
// The script needs the elements list, search, shown and search-form, and stops at once if the
// table or the search box is absent. It finds name and ID as the second and third cells of a row,
// and the # column by its position 0, so the column order written by AppendRow is part of the
// contract. It must run after the table is in the page, and must not contain a closing script tag,
// which would end the element early.
std::string_view ListScript() { return kListScript; }

}  // namespace zrk
