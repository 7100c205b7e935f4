/*
 * Turns counts, decimals and half-points into right-aligned text; the two fractional forms round
 * or scale to an integer first and take their digits from that, and PadLeft adds the blanks.
 */
#include "main/reports/report_lines.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/text_fields.h"

namespace zrk {

namespace {

std::string PadLeft(std::string text, int width) {
  // The sign of |width| is tested first, since the cast would turn a negative width into a huge
  // one.
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string ReportLine() { return BlankLine(kReportLineWidth); }

std::string CountText(int value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string DecimalText(double value, int width, int decimals) {
  int64_t scale = 1;
  for (int k = 0; k < decimals; ++k) scale *= 10;
  // std::llround rounds exact halves away from zero.
  int64_t scaled = std::llround(value * static_cast<double>(scale));
  // The sign is split off after rounding, so -0.04 with one decimal becomes 0 and shows no minus.
  int64_t magnitude = scaled < 0 ? -scaled : scaled;
  std::string text = scaled < 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % scale);
    // Restores the fraction's leading zeros: 2.05 with two decimals scales to 205, whose remainder
    // 5 must read "05".
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    text += "." + fraction;
  }
  return PadLeft(text, width);
}

std::string PointsText(int half_points, int width) {
  // Half-points are exact in one decimal (5 is 2.5, -3 is -1.5): no
  // rounding is needed, only the digits.
  const int64_t tenths = static_cast<int64_t>(half_points) * 5;
  const int64_t magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += '.';
  text += static_cast<char>('0' + magnitude % 10);
  return PadLeft(std::move(text), width);
}

}  // namespace zrk
