// The folds of the accented Latin letters for the list page's search box
// (web/page_letters.cc, made by scripts/make-letter-table.py --page from
// the table name matching uses), so that the page finds a name as the
// programs match it.
#ifndef ZRK_WEB_PAGE_LETTERS_H_
#define ZRK_WEB_PAGE_LETTERS_H_

#include <string_view>

namespace zrk {

// A script line "window.LETTER_FOLDS = [[192, 'A|A|...'], [7680, '...']];":
// for each range its first code point and the folds of its letters in
// order, separated by "|", empty for a letter that folds to none.
std::string_view PageLetterFolds();

}  // namespace zrk

#endif  // ZRK_WEB_PAGE_LETTERS_H_
