// Characters of the texts the programs read: a valid UTF-8 sequence is one
// character, every other byte above 127 is one Windows-1252 character.
// Texts stay the bytes they are; these routines count, cut, pad, fold and
// upper-case them by characters.
//
// Stored files count bytes: a field of w bytes holds the whole characters
// that fit (CutToBytes). What a person reads counts columns: every
// character takes one, a combining accent (U+0300 to U+036F) none
// (DisplayWidth, CutToColumns, PadToColumns, PutDisplayText). No routine
// ever reads past the end of its text, whatever the bytes hold.
#ifndef ZRK_COMMON_CHARACTERS_H_
#define ZRK_COMMON_CHARACTERS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

struct Character {
  char32_t code = 0;  // the Unicode character it stands for
  uint8_t size = 1;   // its bytes in the text, 1 to 4
  bool utf8 = false;  // a UTF-8 sequence of two or more bytes
};

// The character that starts at byte |at|. An overlong form, a surrogate, a
// sequence cut short by the end of the text or a stray continuation byte is
// one Windows-1252 byte. REQUIRES: at < text.size().
Character CharacterAt(std::string_view text, size_t at);

namespace characters_detail {

// The bytes of |n| characters from |p| or-ed together, eight at a time (the
// last eight overlapping the others): names and lines are short, and most
// are ASCII.
inline uint64_t OrOfBytes(const char* p, size_t n) {
  if (n >= 8) {
    uint64_t bits = 0, word;
    const char* last = p + n - 8;
    for (; p < last; p += 8) {
      std::memcpy(&word, p, 8);
      bits |= word;
    }
    std::memcpy(&word, last, 8);
    return bits | word;
  }
  if (n >= 4) {
    uint32_t front, back;
    std::memcpy(&front, p, 4);
    std::memcpy(&back, p + n - 4, 4);
    return front | back;
  }
  uint64_t bits = 0;
  for (; n > 0; ++p, --n) bits |= static_cast<unsigned char>(*p);
  return bits;
}

inline constexpr uint64_t kHighBits = 0x8080808080808080ULL;

}  // namespace characters_detail

inline bool IsAscii(std::string_view text) {
  return (characters_detail::OrOfBytes(text.data(), text.size()) &
          characters_detail::kHighBits) == 0;
}

size_t CharacterCount(std::string_view text);
// Display columns: one per character, none for a combining accent.
size_t DisplayWidth(std::string_view text);

// CutToBytes where the byte at |width| continues a character.
std::string_view CutBeforeSplitCharacter(std::string_view text, size_t width);

// The whole characters of |text| that fit in |width| bytes. Every field of a
// stored line goes through here: the common case is decided inline.
inline std::string_view CutToBytes(std::string_view text, size_t width) {
  if (text.size() <= width) return text;
  if ((static_cast<unsigned char>(text[width]) & 0xC0) != 0x80) {
    return std::string_view(text.data(), width);
  }
  return CutBeforeSplitCharacter(text, width);
}
// The whole characters of |text| that fit in |columns| columns, with the
// combining accents of the last one.
std::string_view CutToColumns(std::string_view text, size_t columns);
// |text| cut or filled with blanks to exactly |columns| columns.
std::string PadToColumns(std::string_view text, size_t columns);
// The first byte of the last character; 0 for an empty text.
size_t LastCharacterStart(std::string_view text);

// The columns of a displayed or typed text as a person sees them, one view
// a column: a character with the combining accents on it. Accents in front
// of the first character stand on whatever is shown before the text and
// belong to no column of it.
std::vector<std::string_view> ShownColumns(std::string_view text);
// The bytes of the columns |first| to |last| (1-based) of ShownColumns,
// accents included; empty where the text shows none of them.
std::string_view ShownColumnRange(std::string_view text, size_t first,
                                  size_t last);

// PutDisplayText where the text or the line holds more than ASCII: the
// field from byte |first| found by columns. REQUIRES: first < line.size().
void PutDisplayTextByColumns(std::string_view text, size_t first, size_t w,
                             std::string& line);

// Writes the first |width| columns of |text| into a display line from
// column |column| on, over the columns that stand there, never past the
// line's last column; the line keeps its number of columns, not of bytes.
// Put the fields that go by byte columns first: after a name beyond ASCII
// they would stand too far to the left. A report line takes a name or two,
// many thousand times a run: the ASCII case, one byte a column as PutText
// puts it, is decided inline.
inline void PutDisplayText(std::string_view text, int column, int width,
                           std::string& line) {
  if (column < 1 || width <= 0) return;
  const size_t first = static_cast<size_t>(column - 1);
  const size_t w = static_cast<size_t>(width);
  // A line has no more columns than bytes.
  if (first >= line.size()) return;
  const size_t n = text.size() < w ? text.size() : w;
  const bool cut_before_ascii =
      text.size() <= w || static_cast<unsigned char>(text[w]) < 0x80;
  // The line up to the byte after the n written ones: ASCII there, no
  // character before the field or across its end can be split.
  const size_t reach =
      line.size() < first + n + 1 ? line.size() : first + n + 1;
  if (cut_before_ascii && ((characters_detail::OrOfBytes(text.data(), n) |
                            characters_detail::OrOfBytes(line.data(), reach)) &
                           characters_detail::kHighBits) == 0) {
    const size_t room = line.size() - first;
    std::copy_n(text.data(), n < room ? n : room,
                line.begin() + static_cast<std::ptrdiff_t>(first));
    return;
  }
  PutDisplayTextByColumns(text, first, w, line);
}

// -1, 0 or 1 as name |a| sorts before, with or after name |b|, the one
// order of every list by name: each accented Latin letter is read as its
// base letters in its own case (Ó as O, ł as l, ß as ss, Æ as AE), a
// combining accent as nothing (it only marks the letter before it), and
// the names so read compare by character code, a name before every longer
// name it begins; names that read alike compare by their bytes. ASCII
// names compare exactly by their bytes.
int CompareNames(std::string_view a, std::string_view b);
// The first eight bytes of a name as CompareNames reads it, as one number:
// names whose numbers differ compare as the numbers do, names with equal
// numbers must be compared in full. It lets a sort decide most pairs of
// names without reading them again.
uint64_t NamePrefixKey(std::string_view name);

// True for A to Z and the capitals of the accented Latin letters.
bool IsCapitalLetter(Character c);

// Upper-cases a to z, and every small accented Latin letter whose capital
// has as many bytes in the same encoding (ü, ł, ș, ÿ; not ß or ı). A
// Windows-1252 letter is left as it is where its capital would join the
// bytes around it into another character.
void UpCaseLetters(std::string& text);

// The text as name matching reads it: every accented Latin letter as its
// base letters (é as e, ß as ss, Ł as L), every other character above 127
// left out. The result is ASCII.
std::string FoldedLetters(std::string_view text);

// The text in UTF-8: UTF-8 sequences as they are, every Windows-1252
// character converted. The five bytes Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters U+0081 etc., so
// that no byte is lost.
std::string ToUtf8(std::string_view text);

}  // namespace zrk

#endif  // ZRK_COMMON_CHARACTERS_H_
