// libs: zrk_reports
// The header and trailer pieces of the rating report that the ratings
// officer keeps in Hdrs/: read line by line, and the first header dated for
// a period. Every line of a piece comes through, cut to 255 bytes at the
// most; a dated line holds the dates in place of its marks and fits the
// report's 75 columns; the dates are the period's last day and the day
// after it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/characters.h"
#include "fuzz/fuzz_support.h"
#include "main/reports/report_pieces.h"

namespace {

using zrk::fuzz::Require;

constexpr size_t kMaxPieceLine = 255;
constexpr size_t kReportWidth = 75;
constexpr const char* kTrailer = "Tlr5.txt";

bool StartsWith(const std::string& text, const std::string& front) {
  return text.compare(0, front.size(), front) == 0;
}

// A piece's lines as read: the file's lines, each whole up to 255 bytes;
// a longer one keeps at least its whole characters within 255 bytes.
void RequirePieceLines(const std::vector<std::string>& read,
                       const std::string& bytes) {
  const std::vector<std::string> lines = zrk::fuzz::TextLines(bytes);
  Require(read.size() == lines.size(), "a piece lost or gained lines");
  for (size_t i = 0; i < read.size(); ++i) {
    Require(zrk::fuzz::KeptOfLine(lines[i], read[i], kMaxPieceLine),
            "a piece line is not its first 255 bytes");
  }
}

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

std::string DateText(int year, int month, int day) {
  return std::string(kMonths[month - 1]) + " " + std::to_string(day) + ", " +
         std::to_string(year);
}

int DaysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

std::string ReplacedOnce(std::string text, const std::string& mark,
                         const std::string& with) {
  size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

}  // namespace

// The input: two bytes of the period (1 to 9999), the first header
// "Hdr1.txt", and a trailer, separated by NUL bytes. A missing part is a
// missing piece; an empty trailer followed by one more NUL byte stands for a
// folder of the trailer's name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  const int period = 1 + (data[0] * 256 + data[1]) % 9999;
  const std::string_view input = zrk::fuzz::AsText(data + 2, size - 2);
  const size_t nuls =
      static_cast<size_t>(std::count(input.begin(), input.end(), '\0'));
  std::vector<std::string_view> parts = zrk::fuzz::SplitParts(input, 3);
  const bool has_trailer = nuls >= 1;
  const bool trailer_is_folder = nuls >= 2 && parts[1].empty();
  const std::string header(parts[0]);
  const std::string trailer(parts[1]);
  std::filesystem::create_directory(zrk::kPieceFolder);
  const std::string folder = std::string(zrk::kPieceFolder) + "/";
  zrk::fuzz::WriteInput(folder + zrk::kDatedHeader, header);
  if (trailer_is_folder) {
    std::filesystem::create_directory(folder + kTrailer);
  } else if (has_trailer) {
    zrk::fuzz::WriteInput(folder + kTrailer, trailer);
  }

  const std::vector<std::string> header_lines =
      zrk::PieceLines(zrk::kDatedHeader);
  RequirePieceLines(header_lines, header);
  const std::vector<std::string> trailer_lines = zrk::PieceLines(kTrailer);
  if (has_trailer && !trailer_is_folder) {
    RequirePieceLines(trailer_lines, trailer);
  } else {
    Require(trailer_lines.empty(), "a piece that is not there gave lines");
  }

  const int year = 1995 + (period - 1) / 12;
  const int month = (period - 1) % 12 + 1;
  const std::string closing = DateText(year, month, DaysIn(year, month));
  const std::string published =
      month == 12 ? DateText(year + 1, 1, 1) : DateText(year, month + 1, 1);
  Require(zrk::ClosingDate(period) == closing, "the closing date is wrong");
  Require(zrk::PublicationDate(period) == published,
          "the publication date is wrong");

  const std::vector<std::string> dated = zrk::DatedHeaderLines(period);
  Require(dated.size() == header_lines.size(), "a dated line was lost");
  for (size_t i = 0; i < dated.size(); ++i) {
    const std::string want = ReplacedOnce(
        ReplacedOnce(header_lines[i], "%%1", published), "%%2", closing);
    Require(StartsWith(want, dated[i]),
            "a dated line is not its piece line with the dates in");
    Require(zrk::DisplayWidth(dated[i]) <= kReportWidth,
            "a dated line is wider than the report");
    if (want.size() <= kMaxPieceLine &&
        zrk::DisplayWidth(want) <= kReportWidth) {
      Require(dated[i] == want, "a dated line that fits was cut");
    }
  }
  return 0;
}
