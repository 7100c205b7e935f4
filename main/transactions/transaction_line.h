// The transaction line of a batch file: which lines are transaction lines,
// the columns of one, and how a line is decoded into a line record.
//
//   1      line code: "O" over the board, "N" new, "R" returning member,
//          anything else ("P") a plain line
//   2      line number: "1" first of a pair, "2" its second, else one line
//   3      ":"
//   5-15   member ID
//   17-19  result ("1-0", "0-1", "1/2", blanks, or earlier games 1..19
//          beside a rating) on a first or one-line line; the section code
//          on a second line
//   20     forfeit mark
//   21-24  rating, right-aligned; empty when column 24 is blank
//   26-71  member name
#ifndef ZRK_MAIN_TRANSACTIONS_TRANSACTION_LINE_H_
#define ZRK_MAIN_TRANSACTIONS_TRANSACTION_LINE_H_

#include <string>
#include <string_view>

#include "master/member.h"

namespace zrk {

inline constexpr size_t kMaxBatchLineLength = 255;
inline constexpr int kTransactionLineWidth = 26;
inline constexpr int kMaxNameLength = 45;
inline constexpr int kMaxEarlierGames = 19;

// The fields of one transaction line, taken from the line padded to 26.
struct DecodedLine {
  char line_code = ' ';
  char line_number = ' ';
  std::string id;            // columns 5-15 as they stand
  std::string result;        // columns 17-19, three characters
  char forfeit_mark = ' ';   // column 20
  std::string rating_field;  // columns 21-24, four characters
  std::string name;          // columns 26-71 in standard form
};

// A line of length 4 or more with ":" as its third character.
bool IsTransactionLine(std::string_view line);

// The fields of a transaction line (any line; a short one is taken as
// padded with blanks to 26).
DecodedLine DecodeLine(std::string_view line);

// True for "1-0", "0-1" and "1/2".
bool IsResult(std::string_view field);

// The result code of a first or one-line line: blank 0, "1-0" 1, "1/2" 2,
// "0-1" 3, read from the third character of the result field; a field that
// holds a number of earlier games is no result (0). Any other third
// character leaves |previous|.
uint8_t ResultCodeOf(const DecodedLine& line, int earlier_games,
                     uint8_t previous);

// The line's rating: -1 when the rating field is empty (column 24 blank),
// otherwise the field read as a whole number (0 when it is not one).
int RatingOf(const DecodedLine& line);

// The line record: the ID in canonical form, the rating, the earlier games
// with the rating sum they imply, and the name when there is a rating.
LineRecord BuildLineRecord(const DecodedLine& line, int earlier_games);

}  // namespace zrk

#endif  // ZRK_MAIN_TRANSACTIONS_TRANSACTION_LINE_H_
