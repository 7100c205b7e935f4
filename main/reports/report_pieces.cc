/*
 * Reads header and trailer pieces and derives the two report dates from a period number.
 * DatedHeaderLines joins both: it works out the dates once, then passes each line of the dated
 * header through DatedHeaderLine.
 */
#include "main/reports/report_pieces.h"

#include "common/characters.h"
#include "common/files.h"
#include "common/periods.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kHeaderWidth = 75;

}  // namespace

std::vector<std::string> PieceLines(const std::string& piece) {
  std::vector<std::string> lines;
  LineReader reader;
  if (!reader.Open(std::string(kPieceFolder) + "/" + piece)) return lines;
  // Reads before testing for the end, which is how an empty piece still gives its one line.
  do {
    lines.push_back(reader.ReadLine(kMaxShortText));
  } while (!reader.AtEnd());
  return lines;
}

int LastDayOfMonth(int year, int month) {
  switch (month) {
    case 2:
      return year % 4 == 0 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

std::string ClosingDate(int period) {
  YearMonth ym = YearMonthOf(period);
  return LongDate(ym.year, ym.month, LastDayOfMonth(ym.year, ym.month));
}

std::string PublicationDate(int period) {
  YearMonth next = NextMonth(YearMonthOf(period));
  return LongDate(next.year, next.month, 1);
}

std::string DatedHeaderLine(std::string line, const std::string& published,
                            const std::string& closing) {
  ReplaceFirst(published, "%%1", line);
  ReplaceFirst(closing, "%%2", line);
  // The cut follows both replacements, so the width limit applies to the dates as filled in and
  // not to the short marks.
  line.resize(CutToColumns(line, kHeaderWidth).size());
  return line;
}

std::vector<std::string> DatedHeaderLines(int period) {
  const std::string published = PublicationDate(period);
  const std::string closing = ClosingDate(period);
  std::vector<std::string> lines = PieceLines(kDatedHeader);
  for (std::string& line : lines) {
    // The line is moved in and its dated form assigned back to the same element, so order and
    // number of lines stay.
    line = DatedHeaderLine(std::move(line), published, closing);
  }
  return lines;
}

}  // namespace zrk
