#include "common/characters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/letter_table.h"

namespace zrk {

namespace {

constexpr char32_t kFirstCombining = 0x0300, kLastCombining = 0x036F;

unsigned char ByteAt(std::string_view text, size_t at) {
  return static_cast<unsigned char>(text[at]);
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

Character SingleByte(unsigned char b) {
  Character c;
  // The upper half of the byte range indexes the table from 0, so byte 0x80 reads its first entry.
  // Size 1 and utf8 false are the defaults of Character.
  c.code = b < 0x80 ? b : kWindows1252Codes[b - 0x80];
  return c;
}

// The size of the valid UTF-8 sequence led by |lead|, and the range its
// second byte must fall in (which rules out overlong forms, surrogates and
// characters beyond U+10FFFF); 0 when |lead| leads none.
struct LeadRule {
  uint8_t size;
  unsigned char low, high;
};

LeadRule RuleOf(unsigned char lead) {
  // 0xC0 and 0xC1 are left out, as they could only lead overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  // Must stand before the 0xE1 to 0xEF test, which also covers 0xED and would let surrogates
  // through.
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

size_t ColumnsOf(const Character& c) {
  return c.utf8 && c.code >= kFirstCombining && c.code <= kLastCombining ? 0
                                                                         : 1;
}

// Finds the table entry of a character by its distance from the start of its range. The result is
// null for a code outside both ranges, ASCII included, so callers test it first.
const LetterEntry* LetterOf(char32_t code) {
  if (code >= kLatinFirst && code <= kLatinLast) {
    return &kLatinLetters[code - kLatinFirst];
  }
  if (code >= kLatinExtendedFirst && code <= kLatinExtendedLast) {
    return &kLatinExtendedLetters[code - kLatinExtendedFirst];
  }
  return nullptr;
}

// Writes a code in the shortest UTF-8 form that holds it. U+00E9 takes two bytes: 0xE9 >> 6 is 3,
// giving 0xC3, and its low six bits are 0x29, giving 0xA9.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The sizes of the characters of |text| in order.
std::vector<uint8_t> CharacterSizes(std::string_view text) {
  std::vector<uint8_t> sizes;
  for (size_t at = 0; at < text.size();) {
    sizes.push_back(CharacterAt(text, at).size);
    at += sizes.back();
  }
  return sizes;
}

}  // namespace

Character CharacterAt(std::string_view text, size_t at) {
  const unsigned char lead = ByteAt(text, at);
  if (lead < 0x80) return SingleByte(lead);
  const LeadRule rule = RuleOf(lead);
  // The length is checked before any further byte is read. The subtraction cannot wrap, since at
  // lies inside the text.
  if (rule.size == 0 || text.size() - at < rule.size) return SingleByte(lead);
  const unsigned char second = ByteAt(text, at + 1);
  if (second < rule.low || second > rule.high) return SingleByte(lead);
  // Keeps the payload bits of the lead: five, four or three for sizes 2, 3 and 4. For E2 82 AC the
  // mask is 0x0F, and the code grows from 0x2 to 0x82 to 0x20AC.
  char32_t code = lead & (0xFF >> (rule.size + 1));
  for (size_t k = 1; k < rule.size; ++k) {
    const unsigned char b = ByteAt(text, at + k);
    if (!IsContinuation(b)) return SingleByte(lead);
    code = (code << 6) | (b & 0x3F);
  }
  return Character{code, rule.size, true};
}

size_t CharacterCount(std::string_view text) {
  if (IsAscii(text)) return text.size();
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    at += CharacterAt(text, at).size;
  }
  return count;
}

size_t DisplayWidth(std::string_view text) {
  if (IsAscii(text)) return text.size();
  size_t columns = 0;
  for (size_t at = 0; at < text.size();) {
    if (ByteAt(text, at) < 0x80) {
      ++columns;
      ++at;
      continue;
    }
    const Character c = CharacterAt(text, at);
    columns += ColumnsOf(c);
    at += c.size;
  }
  return columns;
}

// Expects width < text.size() with a continuation byte at |width|, as CutToBytes has found. For
// "aé" in UTF-8 (61 C3 A9) and width 2, one step back finds C3, whose size 2 reaches past the cut,
// so only "a" is kept. When no sequence crosses the cut, the full width stays.
std::string_view CutBeforeSplitCharacter(std::string_view text, size_t width) {
  // A continuation byte at the cut: the character it belongs to, if any,
  // starts at the lead byte at most three bytes before it. A lead byte
  // always starts a character, as no valid sequence holds one inside it.
  for (size_t back = 1; back <= 3 && back <= width; ++back) {
    const unsigned char b = ByteAt(text, width - back);
    if (IsContinuation(b)) continue;
    const Character c = CharacterAt(text, width - back);
    if (c.size > back) return text.substr(0, width - back);
    break;
  }
  return text.substr(0, width);
}

std::string_view CutToColumns(std::string_view text, size_t columns) {
  if (columns == 0) return text.substr(0, 0);
  const size_t n = std::min(text.size(), columns);
  // The byte after the cut must be ASCII too, because it could otherwise begin a combining accent
  // that belongs to the last character kept.
  if ((n == text.size() || ByteAt(text, n) < 0x80) &&
      IsAscii(text.substr(0, n))) {
    return text.substr(0, n);
  }
  // ASCII in front is one column a byte.
  size_t at = 0;
  while (at < text.size() && at < columns && ByteAt(text, at) < 0x80) ++at;
  size_t used = at;
  while (at < text.size()) {
    const Character c = CharacterAt(text, at);
    const size_t needs = ColumnsOf(c);
    // An accent needs 0 columns, so it is still taken when the columns are used up: "e" with
    // U+0301 cut to one column keeps all three bytes.
    if (used + needs > columns) break;
    used += needs;
    at += c.size;
  }
  return text.substr(0, at);
}

std::string PadToColumns(std::string_view text, size_t columns) {
  std::string padded(CutToColumns(text, columns));
  // The cut text is never wider than |columns|, so the subtraction cannot wrap.
  padded.append(columns - DisplayWidth(padded), ' ');
  return padded;
}

// Walks back over continuation bytes to a possible lead and accepts it only if its character ends
// exactly at the end of the text. Otherwise the last byte is a character of its own: for "a"
// followed by a lone A9, the "a" has size 1 and not 2, so the answer is 1.
size_t LastCharacterStart(std::string_view text) {
  if (text.empty()) return 0;
  const size_t end = text.size();
  for (size_t back = 1; back <= 4 && back <= end; ++back) {
    const unsigned char b = ByteAt(text, end - back);
    if (IsContinuation(b) && back < 4) continue;
    if (CharacterAt(text, end - back).size == back) return end - back;
    break;
  }
  return end - 1;
}

std::vector<std::string_view> ShownColumns(std::string_view text) {
  std::vector<std::string_view> columns;
  for (size_t at = 0; at < text.size();) {
    const Character c = CharacterAt(text, at);
    if (ColumnsOf(c) == 1) {
      if (!columns.empty()) {
        const size_t begin =
            static_cast<size_t>(columns.back().data() - text.data());
        columns.back() = text.substr(begin, at - begin);
      }
      columns.push_back(text.substr(at));
    }
    at += c.size;
  }
  return columns;
}

std::string_view ShownColumnRange(std::string_view text, size_t first,
                                  size_t last) {
  const std::vector<std::string_view> columns = ShownColumns(text);
  last = std::min(last, columns.size());
  if (first < 1 || first > last) return text.substr(text.size());
  const size_t begin =
      static_cast<size_t>(columns[first - 1].data() - text.data());
  const std::string_view end = columns[last - 1];
  return text.substr(begin, static_cast<size_t>(end.data() - text.data()) +
                                end.size() - begin);
}

namespace {

// Whether a character of |line| begins at byte |at| (or the line ends
// there).
bool StartsCharacter(std::string_view line, size_t at) {
  size_t k = 0;
  while (k < at) k += CharacterAt(line, k).size;
  return k == at;
}

// Puts |field| over bytes |start| to |start| + |over| of the line. A
// Windows-1252 byte of the field that would join a neighbour's bytes into
// one UTF-8 character (a lead byte before them, a byte that would continue
// theirs after them) is left out and a blank takes its column: the line
// keeps its columns, and every character beside the field stays the one it
// was. Only such single bytes can join, and each takes one column, as the
// blank does.
void ReplaceKeptApart(std::string_view field, size_t start, size_t over,
                      std::string& line) {
  line.replace(start, over, field);
  if (field.empty()) return;
  const size_t end = start + field.size();
  if (!StartsCharacter(line, start)) line[start] = ' ';
  while (!StartsCharacter(line, end)) {
    const std::string_view put =
        std::string_view(line).substr(start, end - start);
    line[start + LastCharacterStart(put)] = ' ';
  }
}

}  // namespace

void PutDisplayTextByColumns(std::string_view text, size_t first, size_t w,
                             std::string& line) {
  const std::string_view whole(line);
  const size_t start = CutToColumns(whole, first).size();
  if (DisplayWidth(whole.substr(0, start)) < first || start >= line.size()) {
    return;
  }
  const std::string_view rest = whole.substr(start);
  const std::string_view field =
      CutToColumns(text, std::min(w, DisplayWidth(rest)));
  const size_t over = CutToColumns(rest, DisplayWidth(field)).size();
  ReplaceKeptApart(field, start, over, line);
}

namespace {

// A name as orders by name read it, one byte at a time: each accented Latin
// letter as its base letters, a combining accent as nothing, every other
// character as its code in UTF-8, so that the bytes of two readings order
// as their character codes.
class NameReading {
 public:
  explicit NameReading(std::string_view name) : name_(name) {}

  // The next byte of the reading; false at its end.
  bool Next(unsigned char* byte) {
    while (next_ == size_) {
      if (at_ >= name_.size()) return false;
      ReadCharacter();
    }
    *byte = static_cast<unsigned char>(bytes_[next_++]);
    return true;
  }

 private:
  void ReadCharacter() {
    next_ = size_ = 0;
    if (ByteAt(name_, at_) < 0x80) {
      bytes_[size_++] = name_[at_++];
      return;
    }
    const Character c = CharacterAt(name_, at_);
    at_ += c.size;
    if (ColumnsOf(c) == 0) return;
    const LetterEntry* letter = LetterOf(c.code);
    if (letter != nullptr && letter->fold[0] != '\0') {
      for (const char* f = letter->fold; *f != '\0'; ++f) bytes_[size_++] = *f;
      return;
    }
    std::string code;
    AppendUtf8(c.code, code);
    for (char b : code) bytes_[size_++] = b;
  }

  std::string_view name_;
  size_t at_ = 0;
  char bytes_[4] = {};
  size_t next_ = 0, size_ = 0;
};

int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return Sign(a.compare(b));
  NameReading x(a), y(b);
  while (true) {
    unsigned char p = 0, q = 0;
    const bool more_x = x.Next(&p);
    const bool more_y = y.Next(&q);
    if (!more_x || !more_y) {
      if (more_x != more_y) return more_x ? 1 : -1;
      break;
    }
    if (p != q) return p < q ? -1 : 1;
  }
  return Sign(a.compare(b));
}

uint64_t NamePrefixKey(std::string_view name) {
  NameReading reading(name);
  uint64_t value = 0;
  for (int k = 0; k < 8; ++k) {
    unsigned char b = 0;
    if (!reading.Next(&b)) b = 0;
    value = value << 8 | b;
  }
  return value;
}

bool IsCapitalLetter(Character c) {
  // Beyond ASCII the case is read from the folded base letters, whose first letter is a capital
  // for a capital.
  if (c.code < 0x80) return c.code >= 'A' && c.code <= 'Z';
  const LetterEntry* letter = LetterOf(c.code);
  return letter != nullptr && letter->fold[0] >= 'A' && letter->fold[0] <= 'Z';
}

// Works in two passes. The first changes ASCII and UTF-8 letters, which keep their length, and
// only notes whether Windows-1252 letters occur. The second tries those one at a time against the
// finished neighbours.
void UpCaseLetters(std::string& text) {
  bool windows_letters = false;
  for (size_t at = 0; at < text.size();) {
    const unsigned char b = ByteAt(text, at);
    if (b < 0x80) {
      if (b >= 'a' && b <= 'z') text[at] = static_cast<char>(b - 'a' + 'A');
      ++at;
      continue;
    }
    const Character c = CharacterAt(text, at);
    if (c.utf8) {
      // The table holds only capitals as long as their small letters.
      const LetterEntry* letter = LetterOf(c.code);
      if (letter != nullptr && letter->capital != 0) {
        std::string capital;
        AppendUtf8(letter->capital, capital);
        if (capital.size() == c.size) text.replace(at, c.size, capital);
      }
    } else if (kWindows1252Capitals[b - 0x80] != 0) {
      windows_letters = true;
    }
    at += c.size;
  }
  if (!windows_letters) return;
  // A Windows-1252 capital may be a byte that joins its neighbours into a
  // UTF-8 sequence; such a letter keeps its small form.
  const std::vector<uint8_t> sizes = CharacterSizes(text);
  size_t at = 0;
  for (uint8_t size : sizes) {
    const unsigned char b = ByteAt(text, at);
    if (size == 1 && b >= 0x80 && kWindows1252Capitals[b - 0x80] != 0) {
      text[at] = static_cast<char>(kWindows1252Capitals[b - 0x80]);
      // Any change in the split means the new byte has joined its neighbours, so the small letter
      // is put back.
      if (CharacterSizes(text) != sizes) text[at] = static_cast<char>(b);
    }
    at += size;
  }
}

std::string FoldedLetters(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Character c = CharacterAt(text, at);
    at += c.size;
    if (c.code < 0x80 && !c.utf8) {
      folded += static_cast<char>(c.code);
      continue;
    }
    const LetterEntry* letter = LetterOf(c.code);
    // A character outside both tables adds nothing to the result.
    if (letter != nullptr) folded += letter->fold;
  }
  return folded;
}

std::string ToUtf8(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  // Only an estimate, as a Windows-1252 byte may grow to three: 0x80, the euro sign, becomes E2 82
  // AC.
  out.reserve(text.size() + text.size() / 2);
  for (size_t at = 0; at < text.size();) {
    const Character c = CharacterAt(text, at);
    if (c.utf8) {
      out.append(text.substr(at, c.size));
    } else {
      AppendUtf8(c.code, out);
    }
    at += c.size;
  }
  return out;
}

}  // namespace zrk
