// Games in PGN, the game format that chess servers export and players mail
// in: a tag section of pairs such as [White "Smith, John"], then the moves,
// which end at the game's result. Only the tags are read; the moves, their
// comments, variations and annotations are skipped. Wild files are read
// safely: braces or parentheses left open, a "[" or a result inside a
// comment, lines of any length and any bytes.
#ifndef ZRK_PREP_PGN_READER_H_
#define ZRK_PREP_PGN_READER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// One game as its tags give it. Every text is in standard form, control
// characters made blanks; an absent tag gives an empty text.
struct PgnGame {
  std::string white;
  std::string black;
  // The Section tag, or the Event tag when there is no Section.
  std::string tournament;
  // "1-0", "0-1", "1/2", or three blanks for a game begun ("*").
  std::string result;
  // With the players and the result: what tells two copies of one game.
  std::string event;
  std::string site;
  std::string date;
  std::string round;
};

// Why a game could not be read: the message (without its group) and the
// line concerned, cut to 255 characters.
struct PgnTrouble {
  std::string message;
  std::string data;
  bool found() const { return !message.empty(); }
};

// True when the first non-blank character of |line| is "[", followed by a
// tag name (letters, digits, "_"), a blank and a quote.
bool IsTagLine(std::string_view line);

// Where a PGN game begins at line |at|: |at| itself when it is a tag line,
// or the tag line that follows a run of empty lines, ";" comment lines and
// "%" escape lines starting at |at|. Returns that tag line's index, or
// lines.size() when no game begins at |at|; then |free_end| is the end of
// the lines looked at (at least at + 1), which belong to no game.
size_t FindPgnGame(const std::vector<std::string_view>& lines, size_t at,
                   size_t& free_end);

// Reads the game whose first tag line is |first| into |game|, or sets
// |trouble|. Returns the index of the line after the game: the line after
// its result, the next game's tag line, or lines.size().
size_t ReadPgnGame(const std::vector<std::string_view>& lines, size_t first,
                   PgnGame& game, PgnTrouble& trouble);

// A text equal for two games exactly when their White, Black, Event, Site,
// Date, Round and result are equal.
std::string PgnGameKey(const PgnGame& game);

}  // namespace zrk

#endif  // ZRK_PREP_PGN_READER_H_
