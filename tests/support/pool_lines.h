// Lines of the pool's files as the programs write them, for test fixtures.
#ifndef ZRK_TESTS_SUPPORT_POOL_LINES_H_
#define ZRK_TESTS_SUPPORT_POOL_LINES_H_

#include <string>

#include "common/text_fields.h"

namespace zrk::testing {

// A batch line as the preparation program writes it.
inline std::string Tx(const std::string& head, const std::string& id,
                      const std::string& result = "",
                      const std::string& rating = "",
                      const std::string& name = "") {
  std::string line = BlankLine(71);
  PutText(head, 1, 3, line);
  PutText(id, 5, 11, line);
  PutText(result, 17, 3, line);
  std::string field = rating;
  if (field.size() < 4) field.insert(0, 4 - field.size(), ' ');
  PutText(field, 21, 4, line);
  PutText(name, 26, 46, line);
  TrimRight(line);
  return line;
}

// A GIP file line: the two IDs in their columns, then the rest from
// column 25.
inline std::string GipLine(const std::string& first, const std::string& second,
                           const std::string& rest) {
  std::string line = BlankLine(24);
  PutText(first, 1, 11, line);
  PutText(second, 13, 11, line);
  return TrimRightCopy(line + rest);
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_POOL_LINES_H_
