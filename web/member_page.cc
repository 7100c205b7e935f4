/*
 * Builds one member's page as a single HTML string, appended in the order it is read: page start,
 * facts card, rating history, rated games, games in progress, page end. MemberPage drives this
 * order; the Append functions write to the string it passes along, while the Html functions return
 * small pieces of markup for the facts. Two fields of the row decide what is left out: a null
 * member, for one who left the list, gives shorter facts and no games in progress, and a negative
 * history index gives no history card.
 */
#include "web/member_page.h"

#include "master/member_record.h"
#include "web/html_page.h"
#include "web/index_page.h"
#include "web/list_files.h"
#include "web/rating_chart.h"
#include "web/web_text.h"

namespace zrk {

namespace {

// Both |term| and |html| go in as they are, so a caller must pass text that is already HTML; this
// is what lets a value carry a span or an entity such as "&ndash;".
void AppendFact(std::string& out, const char* term, std::string_view html) {
  out += "<div><dt>";
  out += term;
  out += "</dt><dd>";
  out += html;
  out += "</dd></div>\r\n";
}

std::string NumberHtml(long value) {
  std::string text;
  AppendNumber(text, value);
  return text;
}

// The order of the tests matters: without a previous list there is nothing to compare with, so
// that is settled first, and a new or returning member is told in words before has_change is
// looked at.
std::string ChangeHtml(const WebList& list, const ListRow& row) {
  if (!list.has_previous) return "&ndash;";
  if (row.arrival == Arrival::kNew) return "new this month";
  if (row.arrival == Arrival::kReturning) return "back this month";
  if (!row.has_change) return "&ndash;";
  std::string html;
  AppendChange(html, row.change);
  return html;
}

// Periods count from 1, so 0 or less stands for no month and becomes a dash without PeriodTitle
// being called.
std::string MonthHtml(int period) {
  return period >= 1 ? HtmlText(PeriodTitle(period)) : "&ndash;";
}

// Place 0 is the mark for having no place and must be caught before the number is written. Place 3
// of a provisional row reads "3 among active provisional ratings".
std::string PlaceHtml(const ListRow& row) {
  if (row.place == 0) return "none while inactive";
  std::string html = NumberHtml(row.place);
  html += row.provisional ? " among active provisional ratings"
                          : " among active regular ratings";
  return html;
}

// The band letter with the ratings it stands for: k is 1500-1599.
std::string BandHtml(char peak) {
  std::string letter = PeakText(peak);
  if (letter.empty() || letter[0] < 'a' || letter[0] > 'z') return "&ndash;";
  // Each letter is a band of 100 starting with a at 500: k is (10 + 5) * 100 = 1500, and z is (25
  // + 5) * 100 = 3000. The test above lets only a to z reach this sum.
  int low = (letter[0] - 'a' + 5) * 100;
  std::string html = letter + " <span class=\"note\">(";
  AppendNumber(html, low);
  // There is no letter after z, so its band has no upper end and reads "3000 and above".
  if (letter[0] == 'z') {
    html += " and above";
  } else {
    html += "&ndash;";
    AppendNumber(html, low + 99);
  }
  html += ", the highest band of 100 reached)</span>";
  return html;
}

// row.history is the member's index in |history|. PointsOf does not check its index, so a negative
// one has to be turned away here first.
std::string HighestHtml(const ListRow& row, const MemberHistory& history) {
  if (row.history < 0) return "&ndash;";
  HighestRating highest = HighestOf(history.PointsOf(row.history));
  std::string html = NumberHtml(highest.rating);
  html += " <span class=\"note\">in ";
  html += MonthHtml(highest.period);
  html += "</span>";
  return html;
}

void AppendFacts(std::string& out, const WebList& list, const ListRow& row,
                 const MemberHistory& history) {
  out +=
      "<section class=\"card\" aria-label=\"Rating\">\r\n<dl "
      "class=\"facts\">\r\n";
  // There is no Member record to read for someone who left, so these facts come from the row and
  // the history alone, and the return keeps the code from reaching *row.member below.
  if (row.member == nullptr) {
    AppendFact(out, "Left the list", "last in " + MonthHtml(row.last_period));
    AppendFact(out, "Last rating", NumberHtml(row.rating));
    AppendFact(out, "Games", NumberHtml(row.game_count));
    AppendFact(out, "Rating kind", row.provisional ? "Provisional" : "Regular");
    AppendFact(out, "Highest rating", HighestHtml(row, history));
    out += "</dl>\r\n</section>\r\n";
    return;
  }
  const Member& member = *row.member;
  AppendFact(out, "Rating", NumberHtml(row.rating));
  AppendFact(out, "Change", ChangeHtml(list, row));
  AppendFact(out, "Games", NumberHtml(row.game_count));
  AppendFact(out, "Place", PlaceHtml(row));
  AppendFact(out, "Rating kind", row.provisional ? "Provisional" : "Regular");
  AppendFact(out, "Status", row.active ? "Active" : "Inactive");
  AppendFact(out, "Highest rating", HighestHtml(row, history));
  AppendFact(out, "Peak band", BandHtml(member.peak));
  AppendFact(out, "Member since", MonthHtml(member.start_date));
  AppendFact(out, "Last game", MonthHtml(member.last_date));
  AppendFact(out, "Games in progress",
             NumberHtml(static_cast<long>(row.games.size())));
  out += "</dl>\r\n";
  // The marks are collected in a string of their own so that a row without marks gets no empty
  // paragraph.
  std::string marks;
  AppendMarks(marks, row);
  if (!marks.empty()) out += "<p class=\"marks\">" + marks + "</p>\r\n";
  out += "</section>\r\n";
}

void AppendHistoryTable(std::string& out,
                        const std::vector<HistoryPoint>& points) {
  out +=
      "<table><caption class=\"sr\">Rating in each month, newest first"
      "</caption><thead><tr><th scope=\"col\">Month</th>"
      "<th scope=\"col\" class=\"num\">Rating</th>"
      "<th scope=\"col\" class=\"num\">Change</th>"
      "<th scope=\"col\" class=\"num\">Games</th>"
      "<th scope=\"col\"><span class=\"sr\">Rating kind</span></th>"
      "</tr></thead><tbody>\r\n";
  // Points are stored oldest first, so they are walked from the end. The test comes before the
  // decrement: three points give i = 2, 1, 0, and an empty list gives no round, though size_t
  // cannot go below 0.
  for (size_t i = points.size(); i-- > 0;) {
    const HistoryPoint& point = points[i];
    out += "<tr><td>";
    AppendPeriodTitle(out, point.period);
    out += "</td><td class=\"num\">";
    // The cell holds the rating as ShownRating gives it, while the change further down is worked
    // out from the stored ratings.
    AppendNumber(out, ShownRating(point.rating));
    out += "</td><td class=\"num\">";
    // A rating of 0 tells no change, as in the list.
    if (i > 0 && points[i - 1].period == point.period - 1 &&
        point.rating != 0 && points[i - 1].rating != 0) {
      // A change needs a point in the month directly before. With 1500 in period 11 and 1520 in
      // period 12 the newer row gets 20; with points in periods 10 and 12 the cell of 12 stays
      // empty.
      AppendChange(out, point.rating - points[i - 1].rating);
    }
    out += "</td><td class=\"num\">";
    AppendNumber(out, point.games);
    out += point.provisional
               ? "</td><td>" + std::string(kProvisionalMark) + "</td></tr>\r\n"
               : "</td><td></td></tr>\r\n";
  }
  out += "</tbody></table>\r\n";
}

// REQUIRES: row.history is 0 or more, as it is used as an index without a test. MemberPage checks
// it before the call.
void AppendHistory(std::string& out, const ListRow& row,
                   const MemberHistory& history) {
  out +=
      "<section class=\"card\" aria-labelledby=\"history-title\">\r\n"
      "<h2 id=\"history-title\">Rating history</h2>\r\n";
  const std::vector<HistoryPoint>& points = history.PointsOf(row.history);
  out += "<figure class=\"chart\">\r\n";
  AppendRatingChart(out, points);
  out +=
      "<figcaption><span class=\"legend-dot reg\"></span> regular rating "
      "&nbsp; <span class=\"legend-dot prov\"></span> provisional rating, "
      "for each month the member is in the list.</figcaption>\r\n</figure>\r\n";
  AppendHistoryTable(out, points);
  out += "</section>\r\n";
}

void AppendGames(std::string& out, const WebList& list, const ListRow& row) {
  out +=
      "<section class=\"card\" aria-labelledby=\"progress-title\">\r\n"
      "<h2 id=\"progress-title\">Games in progress</h2>\r\n";
  if (row.games.empty()) {
    out += "<p class=\"note\">None.</p>\r\n</section>\r\n";
    return;
  }
  out +=
      "<table><caption class=\"sr\">Correspondence games not yet "
      "finished</caption><thead><tr><th scope=\"col\">Opponent</th>"
      "<th scope=\"col\" class=\"wide\">ID</th>"
      "<th scope=\"col\" class=\"num\">Rating</th><th scope=\"col\">Colour</th>"
      "<th scope=\"col\" class=\"wide\">Section</th>"
      "<th scope=\"col\">Started</th></tr></thead><tbody>\r\n";
  for (const GameInProgress& game : row.games) {
    // game.opponent is an index into list.rows, not into the departed members, so the row must
    // belong to this same |list|.
    const ListRow& opponent = list.rows[static_cast<size_t>(game.opponent)];
    out += "<tr><td class=\"name\"><a dir=\"auto\" href=\"";
    // Member pages lie side by side in one folder, so the page name with ".html" is the whole
    // link.
    out += opponent.page;
    out += ".html\">";
    AppendHtml(out, opponent.name);
    out += "</a></td><td class=\"wide\" dir=\"auto\">";
    AppendHtml(out, opponent.shown_id);
    out += "</td><td class=\"num\">";
    AppendNumber(out, opponent.rating);
    // A colour other than 'W' or 'B' leaves the cell empty but still writes it, so that the row
    // keeps its six columns.
    out += game.colour == 'W'   ? "</td><td>White"
           : game.colour == 'B' ? "</td><td>Black"
                                : "</td><td>";
    out += "</td><td class=\"wide\" dir=\"auto\">";
    AppendHtml(out, PageText(game.section));
    out += "</td><td>";
    out += MonthHtml(game.start_period);
    out += "</td></tr>\r\n";
  }
  out += "</tbody></table>\r\n</section>\r\n";
}

}  // namespace

// Compares shown ratings, not stored ones. Period 0 means that no point has been taken yet, so the
// first point counts even when its rating is 0. As later points must be strictly higher, a tie
// keeps the earlier month: 1600 in periods 5 and 8 gives period 5. An empty list returns rating 0
// and period 0.
HighestRating HighestOf(const std::vector<HistoryPoint>& points) {
  HighestRating highest;
  for (const HistoryPoint& point : points) {
    int rating = ShownRating(point.rating);
    if (highest.period == 0 || rating > highest.rating)
      highest = {rating, point.period};
  }
  return highest;
}

std::string MemberPage(const WebList& list, const ListRow& row,
                       const MemberHistory& history, const MemberGames& games) {
  std::string out;
  size_t points = row.history >= 0 ? history.PointsOf(row.history).size() : 0;
  // A rough size to save repeated growing, not a limit: 24 points and 2 games reserve 6144 + 7200
  // + 600 = 13944 bytes.
  out.reserve(6144 + points * 300 + row.games.size() * 300);
  // The subtitle is markup, so the ID and the month are escaped as they are added. The bdi element
  // keeps the writing direction of the ID from disturbing the text around it.
  std::string subtitle = "ID <bdi>";
  AppendHtml(subtitle, row.shown_id);
  subtitle += "</bdi> &middot; <a href=\"../index.html\">Ratings of ";
  AppendHtml(subtitle, PeriodTitle(list.period));
  subtitle += "</a>";
  // The page lies one folder below index.html, hence "../" here and in the links to the list.
  AppendPageStart(out, list, row.name, subtitle, "../");
  AppendFacts(out, list, row, history);
  if (row.history >= 0) AppendHistory(out, row, history);
  games.Append(out, row);
  if (row.member != nullptr) AppendGames(out, list, row);
  AppendPageEnd(out, "<a href=\"../index.html\">Back to the rating list</a>");
  return out;
}

}  // namespace zrk
