/*
 * Builds the page of the rating list as one string: movers first, then the list, then the script
 * that sorts and searches it. The list's markup and that script are tied together: ListScript
 * reads the row ids, the data-v values, the group rows and the column positions, so a change to
 * one side needs the other changed too. The helpers append to the same string, in the order the
 * reader sees the parts.
 */
#include "web/index_page.h"

#include "web/html_page.h"
#include "web/list_files.h"
#include "web/page_style.h"
#include "web/web_text.h"

namespace zrk {

namespace {

// Nine columns, in the order AppendRow writes its cells; AppendGroupRow spans the same nine. The
// script gives a sort button to a heading with a data-type, so Status has none.
constexpr char kListHead[] =
    "<thead><tr><th class=\"num wide\" data-type=\"number\">#</th>"
    "<th data-type=\"text\">Name</th><th class=\"wide\" data-type=\"text\">ID</th>"
    "<th class=\"num\" data-type=\"number\">Rating</th>"
    "<th class=\"num\" data-type=\"number\">Change</th>"
    "<th class=\"num wide\" data-type=\"number\">Games</th>"
    "<th class=\"wide\" data-type=\"text\">Peak</th>"
    "<th class=\"num wide\" data-type=\"number\">In progress</th>"
    "<th>Status</th></tr></thead>\r\n";

// The value stands twice: data-v is what the script sorts by, the cell text is what the reader
// sees.
void AppendNumberCell(std::string& out, const char* classes, long value) {
  out += "<td class=\"";
  out += classes;
  out += "\" data-v=\"";
  AppendNumber(out, value);
  out += "\">";
  AppendNumber(out, value);
  out += "</td>";
}

// The link is relative to the page that holds it, so this serves only a page one folder above
// members. row.page goes in unescaped, while the name is escaped.
void AppendNameLink(std::string& out, const ListRow& row) {
  out += "<a href=\"members/";
  out += row.page;
  out += ".html\">";
  AppendHtml(out, row.shown_name);
  out += "</a>";
}

// An unknown change keeps an empty data-v, which the script reads as null and puts last in either
// direction; a zero would sort among the real changes.
void AppendChangeCell(std::string& out, const ListRow& row) {
  if (!row.has_change) {
    out += "<td class=\"num\" data-v=\"\"></td>";
    return;
  }
  out += "<td class=\"num\" data-v=\"";
  AppendNumber(out, row.change);
  out += "\">";
  AppendChange(out, row.change);
  out += "</td>";
}

// The row id counts from 1, so index 0 becomes r1; AppendGroupRow names its row by the same count.
void AppendRow(std::string& out, const WebList& list, size_t index) {
  const ListRow& row = list.rows[index];
  out += "<tr id=\"r";
  AppendNumber(out, static_cast<long>(index + 1));
  out += "\">";
  AppendNumberCell(out, "num wide", static_cast<long>(index + 1));
  out += "<td class=\"name\">";
  AppendNameLink(out, row);
  out += "</td><td class=\"wide\">";
  AppendHtml(out, PageText(row.id));
  out += "</td>";
  AppendNumberCell(out, "num", row.member->rating);
  AppendChangeCell(out, row);
  AppendNumberCell(out, "num wide", row.member->games);
  out += "<td class=\"wide\">";
  AppendHtml(out, PageText(PeakText(row.member->peak)));
  out += "</td>";
  AppendNumberCell(out, "num wide", static_cast<long>(row.games.size()));
  out += "<td>";
  AppendMarks(out, list, row);
  out += "</td></tr>\r\n";
}

// data-before holds the id of the row the title belongs above. The script uses it to put the title
// back when the list returns to its first order.
void AppendGroupRow(std::string& out, const char* title, size_t before) {
  out += "<tr class=\"group\" data-before=\"r";
  AppendNumber(out, static_cast<long>(before + 1));
  out += "\"><th colspan=\"9\">";
  out += title;
  out += "</th></tr>\r\n";
}

void AppendList(std::string& out, const WebList& list) {
  out += "<section class=\"card\">\r\n<h2>Rating list</h2>\r\n"
         "<form class=\"search\" id=\"search-form\" role=\"search\" hidden "
         "onsubmit=\"return false\"><input type=\"search\" id=\"search\" "
         "placeholder=\"Search by name or ID\" aria-label=\"Search by name "
         "or ID\" autocomplete=\"off\"><output id=\"shown\"></output></form>"
         "\r\n<div class=\"table-wrap\">\r\n<table id=\"list\">\r\n";
  out += kListHead;
  out += "<tbody>\r\n";
  for (size_t i = 0; i < list.rows.size(); ++i) {
    bool provisional = list.rows[i].member->provisional;
    if (i == 0 && !provisional) AppendGroupRow(out, "Regular ratings", i);
    // A title is due where the kind changes, which relies on regular members coming first. With
    // two regular members and then a provisional one, titles go before r1 and r3; if the first
    // member is provisional, only the provisional title appears.
    if (provisional && (i == 0 || !list.rows[i - 1].member->provisional)) {
      AppendGroupRow(out, "Provisional ratings", i);
    }
    AppendRow(out, list, i);
  }
  out += "</tbody>\r\n</table>\r\n</div>\r\n"
         "<p class=\"note\">Regular members first, then provisional ones, "
         "each from the highest rating down. Peak: the highest rating band "
         "reached (a for 500&ndash;599 up to z for 3000 and above). In "
         "progress: correspondence games not yet finished.</p>\r\n"
         "</section>\r\n";
}

void AppendMoverTable(std::string& out, const WebList& list, bool gains) {
  out += gains ? "<div><h3>Largest gains</h3>" : "<div><h3>Largest losses</h3>";
  std::vector<int> rows = LargestChanges(list, gains, kMoversShown);
  if (rows.empty()) {
    out += "<p class=\"note\">None this period.</p></div>\r\n";
    return;
  }
  out += "<table><thead><tr><th>Name</th><th class=\"num\">Rating</th>"
         "<th class=\"num\">Change</th></tr></thead><tbody>\r\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const ListRow& row = list.rows[static_cast<size_t>(rows[i])];
    // A phone shows the first few only.
    out += i < kMoversOnPhone ? "<tr><td class=\"name\">"
                              : "<tr class=\"extra\"><td class=\"name\">";
    AppendNameLink(out, row);
    out += "</td><td class=\"num\">";
    AppendNumber(out, row.member->rating);
    out += "</td><td class=\"num\">";
    AppendChange(out, row.change);
    out += "</td></tr>\r\n";
  }
  out += "</tbody></table></div>\r\n";
}

void AppendMovers(std::string& out, const WebList& list) {
  out += "<section class=\"card\">\r\n<h2>Movers of the month</h2>\r\n";
  // Tested before has_previous, so that the first period is not reported as having a missing
  // Master.
  if (list.period <= 1) {
    out += "<p class=\"note\">This is the pool's first period: there is no "
           "change to show.</p>\r\n</section>\r\n";
    return;
  }
  if (!list.has_previous) {
    out += "<p class=\"note\">The Master of ";
    AppendHtml(out, PeriodTitle(list.period - 1));
    out += " is not in the folder or did not load, so no change since the "
           "previous period can be shown.</p>\r\n</section>\r\n";
    return;
  }
  out += "<p class=\"note\">Change since the Master of ";
  AppendHtml(out, PeriodTitle(list.period - 1));
  out += ".</p>\r\n<div class=\"movers\">\r\n";
  AppendMoverTable(out, list, true);
  AppendMoverTable(out, list, false);
  out += "</div>\r\n</section>\r\n";
}

}  // namespace

void AppendMarks(std::string& out, const WebList& list, const ListRow& row) {
  if (row.member->provisional) {
    out += kProvisionalMark;
  }
  if (!row.member->active) {
    out += "<span class=\"mark inactive\" title=\"no game for three "
           "periods\">inactive</span>";
  }
  // A missing change means new only when there was a previous Master to compare with; without that
  // test, members lacking a change for want of a Master would be marked too.
  if (list.has_previous && !row.has_change) {
    out += "<span class=\"mark new\" title=\"not in the previous period's "
           "Master\">new</span>";
  }
}

std::string IndexPage(const WebList& list, std::string_view master_name) {
  std::string out;
  // A rough size to save regrowing: 100 members reserve 4096 + 42000 = 46096 bytes. A longer page
  // still fits.
  out.reserve(4096 + list.rows.size() * 420);
  std::string subtitle = std::to_string(list.rows.size()) +
                         (list.rows.size() == 1 ? " member" : " members");
  AppendPageStart(out, "Ratings of " + PeriodTitle(list.period), subtitle, "");
  AppendMovers(out, list);
  AppendList(out, list);
  // The script comes after the table because it looks up the table and the search box as soon as
  // it runs.
  out += "<script>\r\n";
  out += WithCrLf(ListScript());
  out += "</script>\r\n";
  std::string footer = "Published from ";
  AppendHtml(footer, PageText(master_name));
  footer += ". Data: <a href=\"list.csv\">list.csv</a>, "
            "<a href=\"list.json\">list.json</a>, "
            "<a href=\"history.csv\">history.csv</a>.";
  AppendPageEnd(out, footer);
  return out;
}

}  // namespace zrk
