/*
 * Assembles the index page as one string. IndexPage opens the shared frame, appends the list, the
 * movers and the members who left, then an inline script, and closes the frame; the helpers append
 * to the same string, so the order of calls is the order on the page. The list is drawn in two
 * passes over the same rows, regular ratings first, and the tables of movers point back into those
 * rows by index.
 */
#include "web/index_page.h"

#include "web/html_page.h"
#include "web/list_files.h"
#include "web/page_letters.h"
#include "web/page_style.h"
#include "web/web_text.h"

namespace zrk {

namespace {

// Must equal the number of headings in kListHead and of cells in AppendRow: the heading row of a
// group spans this many columns.
constexpr int kListColumns = 9;

// The headings stand in the order in which AppendRow writes its cells, and a column marked wide
// here is marked wide there too. Change both together, or values end up under the wrong heading.
constexpr char kListHead[] =
    "<thead><tr><th scope=\"col\" class=\"num\" data-type=\"number\">"
    "<abbr title=\"Place\">#</abbr></th>"
    "<th scope=\"col\" data-type=\"text\">Name</th>"
    "<th scope=\"col\" class=\"wide\" data-type=\"text\">ID</th>"
    "<th scope=\"col\" class=\"num\" data-type=\"number\">Rating</th>"
    "<th scope=\"col\" class=\"num\" data-type=\"number\">Change</th>"
    "<th scope=\"col\" class=\"num wide\" data-type=\"number\">Games</th>"
    "<th scope=\"col\" class=\"wide\" data-type=\"text\">Peak</th>"
    "<th scope=\"col\" class=\"num wide\" data-type=\"number\">In progress</th>"
    "<th scope=\"col\">Status</th></tr></thead>\r\n";

// The folder is put directly before the page name, so it must end in a slash or be empty. The page
// name goes into the link unescaped and must already be fit for one.
void AppendNameLink(std::string& out, const ListRow& row,
                    std::string_view folder) {
  out += "<a dir=\"auto\" href=\"";
  out += folder;
  out += row.page;
  out += ".html\">";
  AppendHtml(out, row.name);
  out += "</a>";
}

// Reads row.member without a test, so it takes rows of list.rows only: a null member is how
// AppendMarks recognises someone who left.
void AppendRow(std::string& out, const ListRow& row) {
  out += "<tr><td class=\"num\">";
  // Without a place the cell stays empty, but it is still written to keep the columns aligned.
  if (row.place > 0) AppendNumber(out, row.place);
  out += "</td><td class=\"name\">";
  AppendNameLink(out, row, "members/");
  out += "</td><td class=\"wide\"";
  // The ID itself goes along as an attribute only when the cell shows a different form of it;
  // otherwise the cell's text already says it.
  if (row.id != row.shown_id) {
    out += " data-id=\"";
    AppendHtml(out, row.id);
    out += '"';
  }
  out += " dir=\"auto\">";
  AppendHtml(out, row.shown_id);
  out += "</td><td class=\"num\">";
  AppendNumber(out, row.rating);
  out += "</td><td class=\"num\">";
  // An unknown change leaves the cell empty, while a known change of zero prints 0.
  if (row.has_change) AppendChange(out, row.change);
  out += "</td><td class=\"num wide\">";
  AppendNumber(out, row.game_count);
  out += "</td><td class=\"wide\">";
  AppendHtml(out, PeakText(row.member->peak));
  out += "</td><td class=\"num wide\">";
  // These are the games still in progress; the finished ones are counted by game_count above.
  AppendNumber(out, static_cast<long>(row.games.size()));
  out += "</td><td>";
  AppendMarks(out, row);
  out += "</td></tr>\r\n";
}

// Goes through all rows and keeps those of one kind, so their order within the group is that of
// the list. The heading row waits for the first match: a group without members becomes an empty
// table body with no heading.
void AppendGroup(std::string& out, const WebList& list, bool provisional) {
  out += provisional ? "<tbody class=\"prov\">" : "<tbody class=\"reg\">";
  bool any = false;
  for (const ListRow& row : list.rows) {
    if (row.provisional != provisional) continue;
    if (!any) {
      out += "<tr class=\"group\"><th colspan=\"";
      AppendNumber(out, kListColumns);
      out += "\" scope=\"rowgroup\">";
      out += provisional ? "Provisional ratings" : "Regular ratings";
      out += "</th></tr>\r\n";
      any = true;
    }
    AppendRow(out, row);
  }
  out += "</tbody>\r\n";
}

// The limits named here are plain text, while the rows take their flags from stored fields, so a
// changed rule must be changed here as well. The bands of the peak agree with the alphabet: z is
// 25 letters after a, and 500 + 25 * 100 = 3000.
void AppendLegend(std::string& out) {
  out +=
      "<dl class=\"legend\">\r\n"
      "<div><dt>#</dt><dd>Place among the active members with the same "
      "kind of rating; equal ratings share a place.</dd></div>\r\n"
      "<div><dt><span class=\"mark prov\">P</span></dt><dd>Provisional: "
      "fewer than 20 rated games, so the rating is still being "
      "found.</dd></div>\r\n"
      "<div><dt><span class=\"mark inactive\">inactive</span></dt><dd>No "
      "game for three months or more; no place.</dd></div>\r\n"
      "<div><dt><span class=\"mark new\">new</span></dt><dd>In the list "
      "for the first time.</dd></div>\r\n"
      "<div><dt><span class=\"mark back\">returning</span></dt><dd>Back "
      "after some months away.</dd></div>\r\n"
      "<div><dt>Peak</dt><dd>The highest band of 100 reached: a for "
      "500&ndash;599 up to z for 3000 and above.</dd></div>\r\n"
      "<div><dt>In progress</dt><dd>Correspondence games not yet "
      "finished.</dd></div>\r\n"
      "</dl>\r\n";
}

// The search box is written hidden and stays so where no script runs, so a reader without scripts
// sees just the table.
void AppendList(std::string& out, const WebList& list) {
  out +=
      "<section class=\"card\" aria-labelledby=\"list-title\">\r\n"
      "<h2 id=\"list-title\">Rating list</h2>\r\n"
      "<div class=\"search\" id=\"search-form\" role=\"search\" hidden>"
      "<label for=\"search\">Find a member</label><input type=\"search\" "
      "id=\"search\" placeholder=\"Name or ID\" autocomplete=\"off\">"
      "<output id=\"shown\" for=\"search\" aria-live=\"polite\"></output>"
      "</div>\r\n<table id=\"list\">\r\n<caption class=\"sr\">Rating list "
      "of ";
  AppendHtml(out, PeriodTitle(list.period));
  out +=
      ", regular members first, each kind from the highest rating "
      "down</caption>\r\n";
  out += kListHead;
  AppendGroup(out, list, false);
  AppendGroup(out, list, true);
  out += "</table>\r\n";
  AppendLegend(out);
  out += "</section>\r\n";
}

// Writes one of the two tables side by side. LargestChanges gives indexes into list.rows, not
// copies, so the list must be the same one for both steps.
void AppendMoverTable(std::string& out, const WebList& list, bool gains) {
  const char* title = gains ? "Largest gains" : "Largest losses";
  out += "<div><h3>";
  out += title;
  out += "</h3>";
  std::vector<int> rows = LargestChanges(list, gains, kMoversShown);
  if (rows.empty()) {
    // The early return has to close the div opened above, or the second table would be nested in
    // the first.
    out += "<p class=\"note\">None this month.</p></div>\r\n";
    return;
  }
  out += "<table><caption class=\"sr\">";
  out += title;
  out +=
      "</caption><thead><tr><th scope=\"col\">Name</th>"
      "<th scope=\"col\" class=\"num\">Rating</th>"
      "<th scope=\"col\" class=\"num\">Change</th></tr></thead><tbody>\r\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    const ListRow& row = list.rows[static_cast<size_t>(rows[i])];
    // A phone shows the first few only.
    out += i < kMoversOnPhone ? "<tr><td class=\"name\">"
                              : "<tr class=\"extra\"><td class=\"name\">";
    AppendNameLink(out, row, "members/");
    out += "</td><td class=\"num\">";
    AppendNumber(out, row.rating);
    out += "</td><td class=\"num\">";
    AppendChange(out, row.change);
    out += "</td></tr>\r\n";
  }
  out += "</tbody></table></div>\r\n";
}

// Each of the three cases closes the section itself, the first two before they return.
void AppendMovers(std::string& out, const WebList& list) {
  out +=
      "<section class=\"card\" id=\"movers\">\r\n<h2>Movers of the "
      "month</h2>\r\n";
  // Tested before has_previous, because the later texts name the month of period - 1, and for
  // period 1 that would be a month 0.
  if (list.period <= 1) {
    out +=
        "<p class=\"note\">This is the pool's first month: there is no "
        "change to show.</p>\r\n</section>\r\n";
    return;
  }
  if (!list.has_previous) {
    out += "<p class=\"note\">The list of ";
    AppendHtml(out, PeriodTitle(list.period - 1));
    out +=
        " is not available, so no change since the month before can be "
        "shown.</p>\r\n</section>\r\n";
    return;
  }
  out += "<p class=\"note\">Change since the list of ";
  AppendHtml(out, PeriodTitle(list.period - 1));
  out += ".</p>\r\n<div class=\"movers\">\r\n";
  AppendMoverTable(out, list, true);
  AppendMoverTable(out, list, false);
  out += "</div>\r\n</section>\r\n";
}

void AppendDeparted(std::string& out, const WebList& list) {
  // With nobody to show the whole section is left out, heading included.
  if (list.departed.empty()) return;
  out +=
      "<section class=\"card\" id=\"departed\">\r\n<h2>No longer in the "
      "list</h2>\r\n<details><summary>";
  AppendNumber(out, static_cast<long>(list.departed.size()));
  out += list.departed.size() == 1 ? " member" : " members";
  out += " of earlier months</summary>\r\n<ul class=\"departed\">\r\n";
  for (const ListRow& row : list.departed) {
    out += "<li>";
    AppendNameLink(out, row, "members/");
    out += " <span class=\"note\">last in ";
    AppendPeriodTitle(out, row.last_period);
    out += "</span></li>\r\n";
  }
  out += "</ul>\r\n</details>\r\n</section>\r\n";
}

}  // namespace

// A null member means the row is of someone who left. Such a row gets at most the provisional mark
// and then the mark "left"; the return keeps activity and arrival out of it. For the others the
// marks can add up, except that new and returning exclude each other as values of one field.
void AppendMarks(std::string& out, const ListRow& row) {
  if (row.provisional) out += kProvisionalMark;
  if (row.member == nullptr) {
    out += "<span class=\"mark inactive\">left</span>";
    return;
  }
  if (!row.active) out += "<span class=\"mark inactive\">inactive</span>";
  if (row.arrival == Arrival::kNew)
    out += "<span class=\"mark new\">new</span>";
  if (row.arrival == Arrival::kReturning) {
    out += "<span class=\"mark back\">returning</span>";
  }
}

std::string IndexPage(const WebList& list) {
  std::string out;
  // A rough size to spare repeated growth, not a limit: 100 members and 10 departed give 8192 +
  // 36000 + 1200 = 45392 bytes.
  out.reserve(8192 + list.rows.size() * 360 + list.departed.size() * 120);
  std::string subtitle = std::to_string(list.rows.size()) +
                         (list.rows.size() == 1 ? " member" : " members");
  // The subtitle is passed on as markup and needs no escaping, being a number and a fixed word.
  // The root is empty because this page lies in the same folder as the style sheet.
  AppendPageStart(out, list, "Ratings of " + PeriodTitle(list.period), subtitle,
                  "");
  AppendList(out, list);
  AppendMovers(out, list);
  AppendDeparted(out, list);
  // An inline script runs as soon as it is read, so it stands after the sections whose elements it
  // works on. The letter folds come first, ahead of the list script in the same element.
  out += "<script>\r\n";
  out += WithCrLf(PageLetterFolds());
  out += WithCrLf(ListScript());
  out += "</script>\r\n";
  AppendPageEnd(out,
                "Data: <a href=\"list.csv\">list.csv</a>, "
                "<a href=\"list.json\">list.json</a>, "
                "<a href=\"history.csv\">history.csv</a>.");
  return out;
}

}  // namespace zrk
