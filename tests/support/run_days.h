// Today as a run of a program saw it. The date is read when the test makes
// the object, before the run, and again when the test checks, after it: a
// run across midnight, or into a new month, shows one of the two.
#ifndef ZRK_TESTS_SUPPORT_RUN_DAYS_H_
#define ZRK_TESTS_SUPPORT_RUN_DAYS_H_

#include <functional>
#include <string>

#include "common/periods.h"

namespace zrk::testing {

class RunDays {
 public:
  RunDays() : before_(Today()) {}

  // Today's period before the run.
  int PeriodBefore() const { return PeriodOf(before_.year, before_.month); }
  // The period the run took for today's: the later one when |out| holds
  // |shown| of it, else the one before the run.
  int PeriodIn(const std::string& out,
               const std::function<std::string(int)>& shown) const {
    DateTime now = Today();
    int after = PeriodOf(now.year, now.month);
    return out.find(shown(after)) != std::string::npos ? after : PeriodBefore();
  }
  // True when |line| is |head|, the date text of either day, then |tail|.
  bool DateMatches(const std::string& line, const std::string& head,
                   const std::string& tail) const {
    return line == head + DateText(before_) + tail ||
           line == head + DateText(Today()) + tail;
  }
  // |text| with |marker| replaced by the date text of the day whose text
  // makes it equal |actual|; by the date text before the run when neither
  // does, so that a failure shows a plain difference.
  std::string WithDate(std::string text, const std::string& marker,
                       const std::string& actual) const {
    size_t at = text.find(marker);
    if (at == std::string::npos) return text;
    std::string later = text;
    later.replace(at, marker.size(), DateText(Today()));
    if (later == actual) return later;
    return text.replace(at, marker.size(), DateText(before_));
  }
  // |text| with the date text of now put back to the one before the run:
  // what a run after midnight wrote then equals what a run before wrote.
  std::string AsBefore(std::string text) const {
    std::string now = DateText(Today());
    std::string then = DateText(before_);
    if (now == then) return text;
    for (size_t at = text.find(now); at != std::string::npos;
         at = text.find(now, at + then.size())) {
      text.replace(at, now.size(), then);
    }
    return text;
  }

 private:
  DateTime before_;
};

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_RUN_DAYS_H_
