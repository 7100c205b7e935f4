#include "web/member_page.h"

#include "web/html_page.h"
#include "web/index_page.h"
#include "web/list_files.h"
#include "web/rating_chart.h"
#include "web/web_text.h"

namespace zrk {

namespace {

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

std::string ChangeHtml(const WebList& list, const ListRow& row) {
  if (!list.has_previous) return "&ndash;";
  if (!row.has_change) return "new this period";
  std::string html;
  AppendChange(html, row.change);
  return html;
}

std::string MonthHtml(int period) {
  return period >= 1 ? HtmlText(PeriodTitle(period)) : "&ndash;";
}

void AppendFacts(std::string& out, const WebList& list, int index) {
  const ListRow& row = list.rows[static_cast<size_t>(index)];
  const Member& member = *row.member;
  out += "<section class=\"card\">\r\n<dl class=\"facts\">\r\n";
  AppendFact(out, "Rating", NumberHtml(member.rating));
  AppendFact(out, "Change", ChangeHtml(list, row));
  AppendFact(out, "Games", NumberHtml(member.games));
  AppendFact(out, "Place in the list", NumberHtml(index + 1));
  AppendFact(out, "Rating kind", member.provisional ? "Provisional" : "Regular");
  AppendFact(out, "Status", member.active ? "Active" : "Inactive");
  std::string peak = PeakText(member.peak);
  AppendFact(out, "Peak", peak.empty() ? "&ndash;" : HtmlText(PageText(peak)));
  AppendFact(out, "Member since", MonthHtml(member.start_date));
  AppendFact(out, "Last game", MonthHtml(member.last_date));
  AppendFact(out, "Games in progress", NumberHtml(static_cast<long>(row.games.size())));
  out += "</dl>\r\n";
  if (row.shown_name.size() != row.name.size()) {
    out += "<p class=\"note\">In the Master: ";
    AppendHtml(out, row.name);
    out += "</p>\r\n";
  }
  out += "</section>\r\n";
}

void AppendHistoryTable(std::string& out, const std::vector<HistoryPoint>& points) {
  out += "<div class=\"table-wrap\"><table><thead><tr><th>Period</th>"
         "<th class=\"num\">Rating</th><th class=\"num\">Change</th>"
         "<th class=\"num\">Games</th><th><span class=\"sr\">Rating kind</span>"
         "</th></tr></thead>"
         "<tbody>\r\n";
  for (size_t i = points.size(); i-- > 0;) {
    const HistoryPoint& point = points[i];
    out += "<tr><td>";
    AppendPeriodTitle(out, point.period);
    out += "</td><td class=\"num\">";
    AppendNumber(out, point.rating);
    out += "</td><td class=\"num\">";
    if (i > 0 && points[i - 1].period == point.period - 1) {
      AppendChange(out, point.rating - points[i - 1].rating);
    }
    out += "</td><td class=\"num\">";
    AppendNumber(out, point.games);
    out += point.provisional ? "</td><td>" + std::string(kProvisionalMark) +
                                   "</td></tr>\r\n"
                             : "</td><td></td></tr>\r\n";
  }
  out += "</tbody></table></div>\r\n";
}

void AppendHistory(std::string& out, const ListRow& row,
                   const MemberHistory& history) {
  out += "<section class=\"card\">\r\n<h2>Rating history</h2>\r\n";
  const std::vector<HistoryPoint>& points = history.PointsOf(row.history);
  out += "<figure class=\"chart\">\r\n";
  AppendRatingChart(out, points);
  out += "<figcaption><span class=\"legend-dot reg\"></span> regular rating "
         "&nbsp; <span class=\"legend-dot prov\"></span> provisional rating. "
         "One point for each Master of the folder the member is in.</figcaption>"
         "\r\n</figure>\r\n";
  AppendHistoryTable(out, points);
  out += "</section>\r\n";
}

void AppendGames(std::string& out, const WebList& list, const ListRow& row) {
  out += "<section class=\"card\">\r\n<h2>Games in progress</h2>\r\n";
  if (row.games.empty()) {
    out += "<p class=\"note\">None.</p>\r\n</section>\r\n";
    return;
  }
  out += "<div class=\"table-wrap\"><table><thead><tr><th>Opponent</th>"
         "<th class=\"wide\">ID</th><th class=\"num wide\">Rating</th><th>Colour</th>"
         "<th>Section</th><th>Started</th></tr></thead><tbody>\r\n";
  for (const GameInProgress& game : row.games) {
    const ListRow& opponent = list.rows[static_cast<size_t>(game.opponent)];
    out += "<tr><td class=\"name\"><a href=\"";
    out += opponent.page;
    out += ".html\">";
    AppendHtml(out, opponent.shown_name);
    out += "</a></td><td class=\"wide\">";
    AppendHtml(out, PageText(opponent.id));
    out += "</td><td class=\"num wide\">";
    AppendNumber(out, opponent.member->rating);
    out += game.colour == 'W' ? "</td><td>White" : game.colour == 'B' ? "</td><td>Black" : "</td><td>";
    out += "</td><td>";
    AppendHtml(out, PageText(game.section));
    out += "</td><td>";
    out += MonthHtml(game.start_period);
    out += "</td></tr>\r\n";
  }
  out += "</tbody></table></div>\r\n</section>\r\n";
}

}  // namespace

std::string MemberPage(const WebList& list, int index,
                       const MemberHistory& history, const MemberGames& games) {
  const ListRow& row = list.rows[static_cast<size_t>(index)];
  std::string out;
  size_t points = row.history >= 0 ? history.PointsOf(row.history).size() : 0;
  out.reserve(4096 + points * 300 + row.games.size() * 300);
  std::string subtitle = "ID ";
  AppendHtml(subtitle, PageText(row.id));
  subtitle += " &middot; <a href=\"../index.html\">Ratings of ";
  AppendHtml(subtitle, PeriodTitle(list.period));
  subtitle += "</a>";
  AppendPageStart(out, row.shown_name, subtitle, "../");
  AppendFacts(out, list, index);
  if (row.history >= 0) AppendHistory(out, row, history);
  games.Append(out, row);
  AppendGames(out, list, row);
  AppendPageEnd(out, "<a href=\"../index.html\">Back to the rating list</a>");
  return out;
}

}  // namespace zrk
