#include "prep/pgn_reader.h"

#include <array>

#include "common/characters.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr size_t kMaxData = 255;
constexpr const char* kBlankResult = "   ";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '_';
}

size_t SkipSpaces(std::string_view line, size_t pos) {
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  return pos;
}

// The tag name of a tag pair that starts at |pos| ("[" name, blanks, quote),
// with |pos| moved past the quote; empty when none starts there.
std::string_view TagNameAt(std::string_view line, size_t& pos) {
  if (pos >= line.size() || line[pos] != '[') return std::string_view();
  size_t start = pos + 1;
  size_t end = start;
  while (end < line.size() && IsNameChar(line[end])) ++end;
  size_t quote = SkipSpaces(line, end);
  if (end == start || quote == end || quote >= line.size() ||
      line[quote] != '"') {
    return std::string_view();
  }
  pos = quote + 1;
  return line.substr(start, end - start);
}

// The value of a tag pair from |pos| (just past its opening quote) to its
// closing quote, \" read as a quote and \\ as a backslash, and |pos| moved
// past the pair's "]". False when the value or the pair does not close.
bool ReadTagValue(std::string_view line, size_t& pos, std::string& value) {
  value.clear();
  for (;;) {
    if (pos >= line.size()) return false;
    char c = line[pos++];
    if (c == '"') break;
    if (c == '\\' && pos < line.size() &&
        (line[pos] == '"' || line[pos] == '\\')) {
      c = line[pos++];
    }
    value += c;
  }
  pos = SkipSpaces(line, pos);
  if (pos >= line.size() || line[pos] != ']') return false;
  ++pos;
  return true;
}

bool IsCommentLine(std::string_view line) {
  size_t pos = SkipSpaces(line, 0);
  return pos < line.size() && line[pos] == ';';
}

bool IsEscapeLine(std::string_view line) {
  return !line.empty() && line[0] == '%';
}

// Lines that may stand between the tag lines of a game and before them.
bool IsTagSectionFiller(std::string_view line) {
  return SkipSpaces(line, 0) == line.size() || IsCommentLine(line) ||
         IsEscapeLine(line);
}

// A tag value as a name or code: control characters become blanks, then
// standard form.
std::string CleanValue(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  StdText(text);
  return text;
}

std::string DataOf(std::string_view line) {
  return std::string(CutToBytes(CleanValue(line), kMaxData));
}

struct Tag {
  bool given = false;
  std::string value;
  size_t line = 0;
};

// The tags of one game that are read; of a tag given twice the first
// stands.
class GameTags {
 public:
  Tag white, black, event, section, result, site, date, round;

  void Take(std::string_view name, std::string value, size_t line) {
    Tag* tag = Find(name);
    if (tag == nullptr || tag->given) return;
    tag->given = true;
    tag->value = std::move(value);
    tag->line = line;
  }

  // True when the game has the tags it needs: players and result.
  bool Complete() const { return white.given && black.given && result.given; }

 private:
  Tag* Find(std::string_view name) {
    const std::array<std::pair<std::string_view, Tag*>, 8> known = {{
        {"White", &white},
        {"Black", &black},
        {"Event", &event},
        {"Section", &section},
        {"Result", &result},
        {"Site", &site},
        {"Date", &date},
        {"Round", &round},
    }};
    for (const auto& [known_name, tag] : known) {
      if (known_name == name) return tag;
    }
    return nullptr;
  }
};

// Reads every tag pair of a tag line; false when one does not read to its
// closing "]" or something else follows them.
bool ReadTagLine(std::string_view line, size_t index, GameTags& tags) {
  size_t pos = SkipSpaces(line, 0);
  std::string value;
  while (pos < line.size()) {
    std::string_view name = TagNameAt(line, pos);
    if (name.empty() || !ReadTagValue(line, pos, value)) return false;
    tags.Take(name, value, index);
    pos = SkipSpaces(line, pos);
  }
  return true;
}

bool IsMarker(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

bool EndsToken(char c) {
  return IsSpace(c) || c == '{' || c == '}' || c == '(' || c == ')' ||
         c == ';' || c == '[' || c == ']';
}

// Where the reading of the moves stands between lines: inside a {...}
// comment (they do not nest) and how deep inside (...) variations.
class MoveScan {
 public:
  // Skips one line of moves; true when it holds the game's termination
  // marker, which is kept in |marker| (the rest of the line is ignored).
  bool Line(std::string_view line, std::string& marker) {
    if (!in_comment_ && IsEscapeLine(line)) return false;
    size_t pos = 0;
    while (pos < line.size()) {
      char c = line[pos++];
      if (in_comment_) {
        in_comment_ = c != '}';
      } else if (c == '{') {
        in_comment_ = true;
      } else if (c == ';') {
        return false;
      } else if (c == '(') {
        ++depth_;
      } else if (c == ')') {
        if (depth_ > 0) --depth_;
      } else if (!EndsToken(c)) {
        size_t start = pos - 1;
        while (pos < line.size() && !EndsToken(line[pos])) ++pos;
        std::string_view token = line.substr(start, pos - start);
        if (depth_ == 0 && IsMarker(token)) {
          marker = token;
          return true;
        }
      }
    }
    return false;
  }

 private:
  bool in_comment_ = false;
  size_t depth_ = 0;
};

// The stored result of a Result value or a termination marker; false when
// it is neither.
bool StoredResult(std::string_view value, std::string& result) {
  if (value == "1-0" || value == "0-1") {
    result = value;
  } else if (value == "1/2-1/2") {
    result = "1/2";
  } else if (value == "*") {
    result = kBlankResult;
  } else {
    return false;
  }
  return true;
}

// A player tag that names nobody: missing, empty or "?".
bool NamesNobody(const Tag& tag, const std::string& name) {
  return !tag.given || name.empty() || name == "?";
}

void SettleGame(const std::vector<std::string_view>& lines, size_t first,
                const GameTags& tags, const std::string& marker, PgnGame& game,
                PgnTrouble& trouble) {
  game.white = CleanValue(tags.white.value);
  game.black = CleanValue(tags.black.value);
  game.tournament = CleanValue(tags.section.value);
  if (game.tournament.empty()) game.tournament = CleanValue(tags.event.value);
  game.event = CleanValue(tags.event.value);
  game.site = CleanValue(tags.site.value);
  game.date = CleanValue(tags.date.value);
  game.round = CleanValue(tags.round.value);
  if (NamesNobody(tags.white, game.white)) {
    trouble = {"PGN game without White player", DataOf(lines[first])};
  } else if (NamesNobody(tags.black, game.black)) {
    trouble = {"PGN game without Black player", DataOf(lines[first])};
  } else if (tags.result.given) {
    if (!StoredResult(CleanValue(tags.result.value), game.result)) {
      trouble = {"PGN game with unknown result",
                 DataOf(lines[tags.result.line])};
    }
  } else if (!StoredResult(marker, game.result)) {
    trouble = {"PGN game without result", DataOf(lines[first])};
  }
}

}  // namespace

bool IsTagLine(std::string_view line) {
  size_t pos = SkipSpaces(line, 0);
  return !TagNameAt(line, pos).empty();
}

size_t FindPgnGame(const std::vector<std::string_view>& lines, size_t at,
                   size_t& free_end) {
  if (at < lines.size() && IsTagLine(lines[at])) return at;
  size_t next = at;
  while (next < lines.size() && IsTagSectionFiller(lines[next])) ++next;
  if (next > at && next < lines.size() && IsTagLine(lines[next])) return next;
  free_end = next > at ? next : at + 1;
  return lines.size();
}

size_t ReadPgnGame(const std::vector<std::string_view>& lines, size_t first,
                   PgnGame& game, PgnTrouble& trouble) {
  GameTags tags;
  MoveScan moves;
  std::string marker;
  bool in_moves = false;
  bool after_gap = false;
  size_t at = first;
  for (; at < lines.size(); ++at) {
    std::string_view line = lines[at];
    if (IsTagLine(line)) {
      // A tag line ends the moves, even inside an open comment. After an
      // empty line, the tags of a game that has its players and result
      // are the next game's: games without moves, one after the other.
      if (in_moves || (after_gap && tags.Complete())) break;
      if (!ReadTagLine(line, at, tags)) {
        trouble = {"Unreadable PGN tag line", DataOf(line)};
        return at + 1;
      }
      after_gap = false;
    } else if (!in_moves && IsTagSectionFiller(line)) {
      after_gap = true;
    } else {
      in_moves = true;
      if (moves.Line(line, marker)) {
        ++at;
        break;
      }
    }
  }
  SettleGame(lines, first, tags, marker, game, trouble);
  return at;
}

std::string PgnGameKey(const PgnGame& game) {
  // Control characters are blanks in every field, so a line feed joins them
  // without ambiguity.
  std::string key;
  for (const std::string* field :
       {&game.white, &game.black, &game.event, &game.site, &game.date,
        &game.round, &game.result}) {
    key += *field;
    key += '\n';
  }
  return key;
}

}  // namespace zrk
