/*
 * Turns the control file's text into a run type, a period and a batch. The reader keeps every
 * line, a finder walks them once from top to bottom, and the parser takes the values in that fixed
 * order. One bad value makes the whole set fall back to defaults.
 */
#include "common/control_values.h"

#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

// Walks the kept lines in their normalised form.
class ValueFinder {
 public:
  explicit ValueFinder(const std::vector<std::string>& lines) : lines_(lines) {}

  // The first non-empty normalised line after the next asterisk line; false
  // when the file ends first.
  bool Next(std::string* value) {
    // The search resumes where the last call stopped, so extra lines after a value are skipped:
    // from "*", "", "A", "note", "*", "12" two calls give "A" and "12".
    while (at_ < lines_.size() && NormCopy(lines_[at_]).rfind('*', 0) != 0) {
      ++at_;
    }
    if (at_ >= lines_.size()) return false;
    ++at_;
    while (at_ < lines_.size()) {
      std::string text = NormCopy(lines_[at_++]);
      if (!text.empty()) {
        *value = text;
        return true;
      }
    }
    return false;
  }

 private:
  const std::vector<std::string>& lines_;
  size_t at_ = 0;
};

bool InRange(const std::string& text, int low, int high, int32_t* value) {
  if (!AllDigits(text)) return false;
  *value = IntOf(text);
  return *value >= low && *value <= high;
}

bool ParseValues(const std::vector<std::string>& lines, ControlValues* out) {
  ValueFinder finder(lines);
  std::string type, period, batch;
  if (!finder.Next(&type) || type.size() != 1 ||
      std::string("AFT").find(type[0]) == std::string::npos) {
    return false;
  }
  int32_t period_value = 0, batch_value = 0;
  if (!finder.Next(&period) || !InRange(period, 1, 9999, &period_value)) {
    return false;
  }
  if (!finder.Next(&batch) || !InRange(batch, 1, 99, &batch_value)) {
    return false;
  }
  // Stored only once all three have passed, so a failure leaves |out| untouched; the ranges make
  // both narrowing casts lossless.
  out->run_type = type[0];
  out->period = static_cast<int16_t>(period_value);
  out->batch = static_cast<uint8_t>(batch_value);
  return true;
}

}  // namespace

ControlValues ReadControlValues(const std::string& file_name,
                                const DateTime& today) {
  ControlValues values;
  LineReader reader;
  if (reader.Open(file_name)) {
    values.opened = true;
    while (!reader.AtEnd())
      values.lines.push_back(reader.ReadLine(std::string::npos));
  }
  // The lines stay even when defaults are taken, and |opened| still tells a malformed file from an
  // unreadable one.
  if (!values.opened || !ParseValues(values.lines, &values)) {
    values.run_type = 'T';
    values.period = PeriodOf(today.year, today.month);
    values.batch = 1;
    values.defaulted = true;
  }
  return values;
}

std::string ControlDefaultsWarning() {
  return std::string("Control file ") + kControlFileName +
         " missing or corrupted. One will be created.";
}

}  // namespace zrk
