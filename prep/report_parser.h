// The report file of game reports: for each game typed in free format a
// player line ("Smith - Jones"), a tournament line and a result line, which
// a game just begun does not have; games exported in PGN may stand before,
// between and after them (prep/pgn_reader.h). Empty lines, tabs and stray
// blanks may stand anywhere.
#ifndef ZRK_PREP_REPORT_PARSER_H_
#define ZRK_PREP_REPORT_PARSER_H_

#include <string>

#include "prep/prep_records.h"

namespace zrk {

// The character that marks the hyphen between the two players' names in a
// stored player line.
inline constexpr char kSeparatorMark = '\x01';

// Reads the report file named in |settings| into game groups of three stored
// lines (player line with the separator marked, tournament code, result or
// three blanks) in |workspace|, and checks every group. A PGN game gives the
// group its typed lines would give. A byte-order mark at the start of a line
// is skipped. Typed lines are cut at 255 characters, PGN lines are read
// whole. The first trouble is set in |error|, naming the group and giving
// the line as data; the troubles of PGN games are found while reading,
// before the typed groups are checked.
void ReadReportFile(PrepError& error, const PrepSettings& settings,
                    PrepWorkspace& workspace);

struct PlayerNames {
  std::string white;
  std::string black;
};

// Splits a stored player line at its mark into the White and the Black
// name, each at most 60 characters. A line without the mark is a broken
// internal rule: throws FatalError "Logic 4387".
PlayerNames SplitPlayerLine(const std::string& line);

}  // namespace zrk

#endif  // ZRK_PREP_REPORT_PARSER_H_
