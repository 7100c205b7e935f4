// The generated tables of letters beyond ASCII (common/letter_table.cc,
// made by scripts/make-letter-table.py): how name matching reads each
// accented Latin letter, the capital that upper-casing gives a small one,
// and what each Windows-1252 byte above 127 stands for.
#ifndef ZRK_COMMON_LETTER_TABLE_H_
#define ZRK_COMMON_LETTER_TABLE_H_

namespace zrk {

struct LetterEntry {
  // The base letters the letter is read as ("e" for U+00E9, "SS"-like pairs
  // for the letters without a decomposition); empty when it folds to none.
  char fold[3];
  // The capital of a small letter, as long in UTF-8 as the letter; 0 when
  // there is none.
  char32_t capital;
};

inline constexpr char32_t kLatinFirst = 0x00C0, kLatinLast = 0x024F;
inline constexpr char32_t kLatinExtendedFirst = 0x1E00,
                          kLatinExtendedLast = 0x1EFF;

extern const LetterEntry kLatinLetters[kLatinLast - kLatinFirst + 1];
extern const LetterEntry
    kLatinExtendedLetters[kLatinExtendedLast - kLatinExtendedFirst + 1];
// The character of each byte 0x80-0xFF; the five bytes Windows-1252 leaves
// undefined stand for the control characters of the same number.
extern const char32_t kWindows1252Codes[128];
// The byte of the capital of each small letter 0x80-0xFF; 0 when none.
extern const unsigned char kWindows1252Capitals[128];

}  // namespace zrk

#endif  // ZRK_COMMON_LETTER_TABLE_H_
