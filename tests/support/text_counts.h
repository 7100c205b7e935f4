// Counting what a page or a console transcript holds.
#ifndef ZRK_TESTS_SUPPORT_TEXT_COUNTS_H_
#define ZRK_TESTS_SUPPORT_TEXT_COUNTS_H_

#include <string>

namespace zrk::testing {

// How often |part| stands in |text|, not overlapping.
inline int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++n;
  }
  return n;
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_TEXT_COUNTS_H_
