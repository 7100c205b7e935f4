// Text and number routines shared by the three programs: cleaning typed
// text, splitting it into values, reading and writing whole numbers, and
// building fixed-column lines.
//
// A short text holds at most 255 characters (kMaxShortText); routines that
// would make one longer cut it there. Positions and columns count from 1.
// Standard form: no tabs, no blank at either end, no two blanks in a row.
#ifndef ZRK_COMMON_TEXT_FIELDS_H_
#define ZRK_COMMON_TEXT_FIELDS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace zrk {

inline constexpr int kMaxShortText = 255;

// First position at or after |start| where |c| stands, or -1 when start is
// below 1 or beyond the end, the text is empty, or c does not occur.
int PosFrom(char c, int start, std::string_view text);

// Appends |addition|, cutting the result at 255 characters.
void AppendText(std::string& text, std::string_view addition);

// The texts one after the other, made at once (a + b + c makes a string
// for every +).
template <typename... Texts>
std::string Concat(const Texts&... texts) {
  std::string joined;
  joined.reserve((std::string_view(texts).size() + ...));
  (joined.append(std::string_view(texts)), ...);
  return joined;
}

void TrimLeft(std::string& text);
void TrimRight(std::string& text);
// Upper-cases a to z and the small accented letters that have a capital of
// as many bytes (common/characters.h); every other byte stays.
void UpCaseText(std::string& text);
// Makes every run of blanks one blank.
void SingleBlanks(std::string& text);
// Standard form: tabs become blanks, blanks at the ends go, runs of blanks
// become one blank.
void StdText(std::string& text);
// StdText followed by UpCaseText.
void NormText(std::string& text);

// Copies that return the changed text, for convenience at call sites.
std::string StdCopy(std::string_view text);
std::string NormCopy(std::string_view text);
std::string TrimRightCopy(std::string_view text);

bool IsDigit(char c);
// False for the empty text; true when every character is a digit.
bool AllDigits(std::string_view text);
// True for an empty text or one made only of blanks, tabs and carriage
// returns.
bool IsBlank(std::string_view text);

// Number of blank-separated words. The text must be standard (tabs are not
// tested): a blank at either end or two blanks in a row throw FatalError
// "Not a standard string".
int WordCount(std::string_view text);

// The k-th word (k from 1), or an empty text when there are fewer words. A
// text that is not standard is standardised on a copy first.
std::string WordOf(std::string_view text, int k);

// Makes the text exactly |width| bytes long (at most 255): blanks are added
// at the end, or the text is cut to the whole characters that fit and
// filled with blanks.
void PadTo(std::string& text, int width);

// The text read as a decimal whole number: leading blanks skipped, an
// optional sign and digits, nothing after them. 0 for anything else. A
// number beyond the 32-bit range saturates, so it stays out of every range
// a caller tests.
int32_t IntOf(std::string_view text);

// The value right-aligned in |width| characters with leading zeros
// (-12 in width 5 gives -0012); |width| asterisks (at most 16) when the
// number does not fit.
std::string ZeroPad(int32_t value, int width);

// Replaces the first occurrence of |old_text| by |new_text| and answers
// true; false when there is none. A replacement that a caller's loop could
// repeat forever on a full text turns the text into
// "***programmer error***" and answers false.
bool ReplaceFirst(std::string_view new_text, std::string_view old_text,
                  std::string& text);

// The put routines write into an existing line from column |column| on and
// never change its length: the caller first makes the line long enough.
// Columns are bytes, as in the stored files; a text is cut before a
// character that would not fit whole (PutDisplayText of common/characters.h
// puts a text by displayed columns).
void PutText(std::string_view text, int column, int width, std::string& line);
void PutPlainText(std::string_view text, int column, int width,
                  std::string& line);
void PutZeroNum(int32_t value, int column, int width, std::string& line);
// Right-aligned with leading blanks; 0 is written as |width| blanks; of a
// longer number only the first |width| characters are written.
void PutNum(int32_t value, int column, int width, std::string& line);
// Unsigned decimal, right-aligned, every blank made "0".
void PutUnsignedZeroNum(uint16_t value, int column, int width,
                        std::string& line);

// A line of |width| blanks, the start of every fixed-column line.
std::string BlankLine(int width);

// StdText for a plain text of any length. A text of 65534 characters or more
// throws FatalError "StdPStr: String too long, Ref:#873".
void StdPStr(std::string& text);

// Bytes |a| to |b| (1-based) as a short text; empty when b < a.
// Positions beyond the end give what is there (possibly nothing). A
// character that runs on past |b| is left out whole.
std::string Slice(std::string_view text, int a, int b);

// Columns |first| to |last| (1-based) of a line, cut to what the line has;
// a character that runs on past |last| is left out whole, as a field of a
// stored line holds only whole characters.
std::string Columns(std::string_view line, int first, int last);
// The same as a view into |line|, without the blanks at its end.
std::string_view TrimmedColumns(std::string_view line, int first, int last);

}  // namespace zrk

#endif  // ZRK_COMMON_TEXT_FIELDS_H_
