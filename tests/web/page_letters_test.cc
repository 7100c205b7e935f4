/*
 * Reads back the script text that carries the pages' letter folds and compares it, entry by entry,
 * with the C++ letter tables. ParseFolds cuts the script into ranges; the test then checks the
 * start, the length and each fold of a range before it samples FoldedLetters.
 */
#include "web/page_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/characters.h"
#include "common/letter_table.h"

namespace zrk {
namespace {

// folds[i] belongs to the code point first + i.
struct PageRange {
  long first = 0;
  std::vector<std::string> folds;
};

// The ranges of the script line "window.LETTER_FOLDS = [[192, 'A|...'], ...];".
std::vector<PageRange> ParseFolds(std::string_view script) {
  std::vector<PageRange> ranges;
  size_t at = script.find("[[");
  while (at != std::string_view::npos) {
    PageRange range;
    size_t number = script.find_first_of("0123456789", at);
    // Eight characters hold more than the number; stol stops at the comma, so "192, 'A|" gives
    // 192.
    range.first = std::stol(std::string(script.substr(number, 8)));
    size_t open = script.find('\'', number);
    size_t close = script.find('\'', open + 1);
    std::string_view text = script.substr(open + 1, close - open - 1);
    size_t start = 0;
    for (size_t bar; (bar = text.find('|', start)) != std::string_view::npos;
         start = bar + 1) {
      range.folds.emplace_back(text.substr(start, bar - start));
    }
    // No bar follows the last fold, so it is added here: two bars make three folds.
    range.folds.emplace_back(text.substr(start));
    ranges.push_back(range);
    at = script.find('[', close);
  }
  return ranges;
}

// The page's search box folds every letter as name matching does: both
// come from one table.
TEST(PageLettersTest, TheListPagesFoldIsTheFoldOfNameMatching) {
  std::vector<PageRange> ranges = ParseFolds(PageLetterFolds());
  ASSERT_EQ(2u, ranges.size());
  struct Expected {
    char32_t first, last;
    const LetterEntry* table;
  };
  const Expected expected[] = {
      {kLatinFirst, kLatinLast, kLatinLetters},
      {kLatinExtendedFirst, kLatinExtendedLast, kLatinExtendedLetters}};
  for (size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(static_cast<long>(expected[r].first), ranges[r].first);
    // This must stop the test on a mismatch, since the loop below indexes the table by the
    // script's count.
    ASSERT_EQ(expected[r].last - expected[r].first + 1, ranges[r].folds.size());
    for (size_t i = 0; i < ranges[r].folds.size(); ++i) {
      EXPECT_EQ(std::string(expected[r].table[i].fold), ranges[r].folds[i])
          << "U+" << std::hex << expected[r].first + i;
    }
  }
  // A few letters through the C++ fold itself.
  EXPECT_EQ("ss", FoldedLetters("\xC3\x9F"));
  // The range starts at U+00C0, so sharp s, U+00DF, stands at index 31.
  EXPECT_EQ(ranges[0].folds[0xDF - 0xC0], "ss");
  EXPECT_EQ(FoldedLetters("\xE1\xBA\x9E"), ranges[1].folds[0x9E]);  // U+1E9E
}

}  // namespace
}  // namespace zrk
