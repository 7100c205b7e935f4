/*
 * Handles short texts and fixed-column lines, with columns counted from 1 and widths measured in
 * bytes. One group of functions brings texts into a standard form, without blanks at the ends or
 * two in a row, on which the word functions rely. Another writes texts and numbers over the
 * columns of a line that already has its full length, almost always through PutField, and a third
 * reads columns back. Cuts go through CutToBytes so that no character is split. Nothing is kept
 * between calls.
 */
#include "common/text_fields.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <limits>

#include "common/characters.h"
#include "common/fatal.h"

namespace zrk {

namespace {

// Cuts a text at 255 bytes, before a character that would not fit whole.
void CutShort(std::string& text) {
  text.resize(CutToBytes(text, static_cast<size_t>(kMaxShortText)).size());
}

// Looks at blanks only. A tab passes as an ordinary character, which is why StdText and WordOf
// search for tabs separately.
bool IsStandard(std::string_view text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ') return false;
  return text.find("  ") == std::string_view::npos;
}

// Writes |field| into |line| from 1-based |column|, at most |width|
// bytes, never past the end of the line and never part of a character.
void PutField(std::string_view field, int column, int width,
              std::string& line) {
  if (column < 1 || width <= 0) return;
  const size_t start = static_cast<size_t>(column - 1);
  if (start >= line.size()) return;
  // The line never grows: a field of width 5 at column 8 of a 10-byte line gets 3 bytes. A field
  // shorter than its width leaves the remaining columns as they were.
  const size_t n = CutToBytes(field, std::min(static_cast<size_t>(width),
                                              line.size() - start))
                       .size();
  std::copy_n(field.data(), n,
              line.begin() + static_cast<std::ptrdiff_t>(start));
}

// |value| in decimal with blanks in front up to |width| characters; a
// longer number is not cut.
std::string RightAligned(int64_t value, int width) {
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room.
  char digits[24];
  const size_t n = static_cast<size_t>(
      std::to_chars(digits, digits + sizeof(digits), value).ptr - digits);
  const size_t w = static_cast<size_t>(std::max(width, 0));
  std::string text(std::max(n, w), ' ');
  std::copy(digits, digits + n, text.end() - static_cast<std::ptrdiff_t>(n));
  return text;
}

// Writes ZeroPad(value, width) into |out|, which has room for |width|
// characters, and answers how many it wrote: the digits of the magnitude,
// zeros in front, then the sign in the first place (-12 in width 5 gives
// -0012, as a right-aligned "  -12" with its blanks made zeros and the sign
// moved to the front); asterisks when the number does not fit.
size_t ZeroPadInto(int32_t value, size_t width, char* out) {
  // The digits of the magnitude, last digit first, from the end of |digits|.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value)
                                 : static_cast<uint32_t>(value);
  // Ten places hold the largest magnitude, 2147483648. It is kept unsigned because negating the
  // lowest int32_t as a signed number would overflow.
  char digits[10];
  size_t n = 0;
  // Runs at least once, so that 0 still gives one digit.
  do {
    digits[sizeof(digits) - 1 - n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  // The sign needs a place of its own: -12 has two digits but does not fit in width 2.
  if (n + (value < 0 ? 1 : 0) > width) {
    const size_t stars = std::min<size_t>(width, 16);
    std::fill_n(out, stars, '*');
    return stars;
  }
  std::fill_n(out, width - n, '0');
  std::copy_n(digits + sizeof(digits) - n, n, out + (width - n));
  // Overwrites a padding zero, never a digit, because the test above kept a place free: -12 in
  // width 5 is first 00012, then -0012.
  if (value < 0) out[0] = '-';
  return width;
}

}  // namespace

// Both |start| and the answer count from 1, and -1 means not found or a start outside the text. In
// "abcb" a search for b from 2 gives 2, and from 3 gives 4.
int PosFrom(char c, int start, std::string_view text) {
  if (start < 1 || text.empty() || static_cast<size_t>(start) > text.size()) {
    return -1;
  }
  size_t at = text.find(c, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

// The limit applies to the joined text, so what is lost comes off the end of the addition first.
void AppendText(std::string& text, std::string_view addition) {
  text.append(addition);
  CutShort(text);
}

void TrimLeft(std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
  } else {
    text.erase(0, first);
  }
}

void TrimRight(std::string& text) {
  size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) {
    text.clear();
  } else {
    text.erase(last + 1);
  }
}

void UpCaseText(std::string& text) { UpCaseLetters(text); }

void SingleBlanks(std::string& text) {
  // Closes the text up in place from its first two blanks in a row on:
  // |kept| characters are kept so far.
  const size_t first = text.find("  ");
  if (first == std::string::npos) return;
  // Keeps the first blank of the pair. As |kept| never passes |k|, no character is overwritten
  // before it is read: "a  b" skips the second blank, moves b to index 2 and is cut to 3
  // characters.
  size_t kept = first + 1;
  for (size_t k = first + 1; k < text.size(); ++k) {
    const char c = text[k];
    if (c == ' ' && text[kept - 1] == ' ') continue;
    text[kept++] = c;
  }
  text.resize(kept);
}

void StdText(std::string& text) {
  // Most texts (names read back from the Master) are standard already.
  if (IsStandard(text) && text.find('\t') == std::string::npos) return;
  // Must come before the trimming and closing up, which know only blanks; this way a tab at either
  // end disappears and "a\t b" becomes "a b".
  std::replace(text.begin(), text.end(), '\t', ' ');
  TrimRight(text);
  TrimLeft(text);
  SingleBlanks(text);
}

void NormText(std::string& text) {
  StdText(text);
  UpCaseText(text);
}

std::string StdCopy(std::string_view text) {
  std::string copy(text);
  StdText(copy);
  return copy;
}

std::string NormCopy(std::string_view text) {
  std::string copy(text);
  NormText(copy);
  return copy;
}

std::string TrimRightCopy(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return std::string();
  return std::string(text.substr(0, last + 1));
}

// Compares directly instead of calling std::isdigit, so the locale has no influence and bytes
// above 127 are harmless.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty text is not a number here, whereas IsBlank accepts an empty text.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), IsDigit);
}

// Counts a carriage return as blank, so a line that still has the CR of its CR LF end can pass;
// the trimming functions leave a CR alone.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// In standard form each blank separates exactly two words, so "A B C" with two blanks has three.
// Other texts throw instead of being miscounted.
int WordCount(std::string_view text) {
  if (text.empty()) return 0;
  if (!IsStandard(text)) throw FatalError("Not a standard string");
  return static_cast<int>(std::count(text.begin(), text.end(), ' ')) + 1;
}

std::string WordOf(std::string_view text, int k) {
  if (text.empty() || k < 1) return std::string();
  // Owns the standardized copy when one is needed; |view| points into it or into |text|, so it
  // must live until the word is copied out.
  std::string work;
  std::string_view view = text;
  if (text.find('\t') != std::string_view::npos || !IsStandard(text)) {
    work = StdCopy(text);
    if (work.empty()) return std::string();
    view = work;
  }
  size_t begin = 0;
  // Each pass steps over one blank: for word 3 of "A B C" |begin| goes 0, 2, 4. Running out of
  // blanks means there are fewer than |k| words.
  for (int word = 1; word < k; ++word) {
    size_t blank = view.find(' ', begin);
    if (blank == std::string_view::npos) return std::string();
    begin = blank + 1;
  }
  size_t end = view.find(' ', begin);
  if (end == std::string_view::npos) end = view.size();
  return std::string(view.substr(begin, end - begin));
}

void PadTo(std::string& text, int width) {
  width = std::clamp(width, 0, kMaxShortText);
  const size_t w = static_cast<size_t>(width);
  // Cutting first and padding afterwards gives exactly |w| bytes even when a character of several
  // bytes did not fit; blanks take its place.
  text.resize(CutToBytes(text, w).size());
  text.resize(w, ' ');
}

// Accepts leading blanks, one sign and then digits to the very end. Anything else gives 0, even a
// trailing blank as in "12 ", so a caller cannot tell a faulty text from a real zero.
int32_t IntOf(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    // A character below '0' wraps round to a huge unsigned value, so the single test against 9
    // rejects both sides.
    const unsigned digit = static_cast<unsigned char>(text[i]) - '0';
    if (digit > 9) return 0;
    // Stops adding digits once the value is beyond int32_t, which keeps the int64_t from
    // overflowing, but the loop goes on checking: "99999999999" ends as 2147483647, while
    // "99999999999x" gives 0.
    if (value <= std::numeric_limits<int32_t>::max()) {
      value = value * 10 + digit;
    }
  }
  if (negative) value = -value;
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()));
}

// ZeroPad(7, 4) gives "0007" and ZeroPad(12345, 4) gives "****". A negative width counts as 0 and
// gives an empty text.
std::string ZeroPad(int32_t value, int width) {
  std::string text(static_cast<size_t>(std::max(width, 0)), ' ');
  text.resize(ZeroPadInto(value, text.size(), text.data()));
  return text;
}

bool ReplaceFirst(std::string_view new_text, std::string_view old_text,
                  std::string& text) {
  size_t at = text.find(old_text);
  if (old_text.empty() || at == std::string::npos) return false;
  if (new_text.size() == 1 && old_text.size() == 1) {
    text[at] = new_text[0];
    return true;
  }
  // Here the text itself is replaced by the notice, so an answer of false does not guarantee that
  // |text| is unchanged.
  if (text.size() >= static_cast<size_t>(kMaxShortText) &&
      new_text.size() >= old_text.size() &&
      new_text.substr(0, old_text.size()) == old_text) {
    text = "***programmer error***";
    return false;
  }
  text.replace(at, old_text.size(), new_text);
  CutShort(text);
  return true;
}

void PutText(std::string_view text, int column, int width, std::string& line) {
  PutField(text, column, width, line);
}

void PutPlainText(std::string_view text, int column, int width,
                  std::string& line) {
  // Limits the field to 255 bytes even where width and line would take more; PutText has no such
  // limit.
  PutField(CutToBytes(text, static_cast<size_t>(kMaxShortText)), column, width,
           line);
}

void PutZeroNum(int32_t value, int column, int width, std::string& line) {
  // The common case, a number of 0 or more that fits its columns in the
  // line, is written digit by digit from the right.
  if (value >= 0 && column >= 1 && width >= 1 && width <= 9 &&
      static_cast<size_t>(column - 1 + width) <= line.size()) {
    uint32_t rest = static_cast<uint32_t>(value);
    char* digit = line.data() + (column - 1 + width);
    // 42 in width 4 is written as 2, 4, 0, 0 from the right. With 12345 the places hold 2345 and
    // |rest| is 1, so the code below overwrites all four with asterisks.
    for (int k = 0; k < width; ++k) {
      *--digit = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    if (rest == 0) return;
    // Too wide for its columns after all: asterisks, as ZeroPad gives.
  }
  // A buffer on the stack spares an allocation for widths from 0 to 255; other widths go through
  // ZeroPad.
  char text[kMaxShortText];
  if (width < 0 || width > kMaxShortText) {
    PutField(ZeroPad(value, width), column, width, line);
    return;
  }
  const size_t n = ZeroPadInto(value, static_cast<size_t>(width), text);
  PutField(std::string_view(text, n), column, width, line);
}

// Shows zero as blanks that still clear the columns, where PutZeroNum writes zeros.
void PutNum(int32_t value, int column, int width, std::string& line) {
  if (value == 0) {
    PutField(std::string(static_cast<size_t>(std::max(width, 0)), ' '), column,
             width, line);
    return;
  }
  PutField(RightAligned(value, width), column, width, line);
}

// An unsigned value has no sign to move, so turning the leading blanks into zeros is enough: 7 in
// width 3 goes from "  7" to "007".
void PutUnsignedZeroNum(uint16_t value, int column, int width,
                        std::string& line) {
  std::string text = RightAligned(value, width);
  std::replace(text.begin(), text.end(), ' ', '0');
  PutField(text, column, width, line);
}

// Gives the full-length line that the Put functions need, since they only overwrite.
std::string BlankLine(int width) {
  return std::string(static_cast<size_t>(std::max(width, 0)), ' ');
}

void StdPStr(std::string& text) {
  if (text.size() >= 65534) {
    throw FatalError("StdPStr: String too long, Ref:#873");
  }
  StdText(text);
}

std::string Slice(std::string_view text, int a, int b) {
  if (b < a || a < 1) {
    if (b < a) return std::string();
    a = 1;
  }
  size_t start = static_cast<size_t>(a - 1);
  if (start >= text.size()) return std::string();
  size_t n = std::min<size_t>(static_cast<size_t>(b - a + 1), kMaxShortText);
  return std::string(CutToBytes(text.substr(start), n));
}

// Raises |first| to 1 before comparing, so a range wholly in front of the line is empty. Unlike
// Slice it sets no limit of 255 bytes.
std::string Columns(std::string_view line, int first, int last) {
  if (first < 1) first = 1;
  if (last < first) return std::string();
  size_t start = static_cast<size_t>(first - 1);
  if (start >= line.size()) return std::string();
  return std::string(
      CutToBytes(line.substr(start), static_cast<size_t>(last - first + 1)));
}

// Returns a view into |line| without copying, valid only while the line lives unchanged. Only
// trailing blanks go; leading ones stay.
std::string_view TrimmedColumns(std::string_view line, int first, int last) {
  if (first < 1) first = 1;
  const size_t start = static_cast<size_t>(first - 1);
  if (last < first || start >= line.size()) return std::string_view();
  std::string_view field =
      CutToBytes(line.substr(start), static_cast<size_t>(last - first + 1));
  size_t end = field.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view()
                                       : field.substr(0, end + 1);
}

}  // namespace zrk
