// libs: zrk_common
// The character layer against a decoder of its own: a small reading of
// UTF-8 and Windows-1252 written here from the encodings' rules, not from
// the layer. Every character the layer finds is the one found here, every
// cut ends between two characters and keeps as much as fits, counts and
// widths agree, upper-casing keeps every character's bytes in place, and
// the conversion to UTF-8 keeps every character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/characters.h"
#include "fuzz/fuzz_support.h"

namespace {

using zrk::fuzz::Require;

// Texts are names and lines: every width is tried on texts this long.
constexpr size_t kMaxText = 600;

struct Decoded {
  size_t start = 0;
  size_t size = 1;
  char32_t code = 0;
  bool utf8 = false;
};

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves open stand for
// the control characters of the same number.
const char32_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t SingleByteCode(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kWindows1252[b - 0x80];
  return b;
}

bool Within(unsigned char b, unsigned lo, unsigned hi) {
  return b >= lo && b <= hi;
}

// The UTF-8 sequence at |at|, or a single byte: the shortest forms only,
// no surrogates, nothing past U+10FFFF, nothing cut short.
Decoded DecodeAt(std::string_view text, size_t at) {
  auto byte = [&](size_t k) -> unsigned char {
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
  };
  const unsigned char b0 = byte(0);
  Decoded d{at, 1, SingleByteCode(b0), false};
  unsigned second_lo = 0x80, second_hi = 0xBF;
  size_t size = 0;
  if (Within(b0, 0xC2, 0xDF)) {
    size = 2;
  } else if (Within(b0, 0xE0, 0xEF)) {
    size = 3;
    if (b0 == 0xE0) second_lo = 0xA0;
    if (b0 == 0xED) second_hi = 0x9F;
  } else if (Within(b0, 0xF0, 0xF4)) {
    size = 4;
    if (b0 == 0xF0) second_lo = 0x90;
    if (b0 == 0xF4) second_hi = 0x8F;
  }
  if (size == 0 || at + size > text.size()) return d;
  if (!Within(byte(1), second_lo, second_hi)) return d;
  for (size_t k = 2; k < size; ++k) {
    if (!Within(byte(k), 0x80, 0xBF)) return d;
  }
  char32_t code = b0 & (size == 2 ? 0x1F : size == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < size; ++k) code = (code << 6) | (byte(k) & 0x3F);
  return Decoded{at, size, code, true};
}

std::vector<Decoded> Decode(std::string_view text) {
  std::vector<Decoded> all;
  for (size_t at = 0; at < text.size(); at += all.back().size) {
    all.push_back(DecodeAt(text, at));
  }
  return all;
}

bool IsCombining(const Decoded& d) {
  return d.utf8 && d.code >= 0x300 && d.code <= 0x36F;
}

size_t Columns(const std::vector<Decoded>& all) {
  size_t columns = 0;
  for (const Decoded& d : all) columns += IsCombining(d) ? 0 : 1;
  return columns;
}

// The starts of the characters, and the end of the text: the places where
// a text may be cut.
std::vector<bool> CutPlaces(std::string_view text,
                            const std::vector<Decoded>& all) {
  std::vector<bool> places(text.size() + 1, false);
  for (const Decoded& d : all) places[d.start] = true;
  places[text.size()] = true;
  return places;
}

// The character that starts at |at|, a cut place below the end.
const Decoded& CharacterFrom(const std::vector<Decoded>& all, size_t at) {
  size_t lo = 0, hi = all.size();
  while (hi - lo > 1) {
    size_t mid = (lo + hi) / 2;
    if (all[mid].start <= at) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return all[lo];
}

bool IsFrontOf(std::string_view cut, std::string_view text) {
  return cut.size() <= text.size() &&
         (cut.empty() || cut.data() == text.data() ||
          text.substr(0, cut.size()) == cut);
}

void CheckCharacters(std::string_view text, const std::vector<Decoded>& all) {
  for (const Decoded& d : all) {
    const zrk::Character c = zrk::CharacterAt(text, d.start);
    Require(c.size == d.size && c.utf8 == d.utf8 && c.code == d.code,
            "CharacterAt reads another character");
  }
  Require(zrk::CharacterCount(text) == all.size(), "character count");
  Require(zrk::DisplayWidth(text) == Columns(all), "display width");
  bool ascii = true;
  for (char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  Require(zrk::IsAscii(text) == ascii, "IsAscii");
  Require(zrk::LastCharacterStart(text) == (all.empty() ? 0 : all.back().start),
          "LastCharacterStart");
}

void CheckByteCuts(std::string_view text, const std::vector<Decoded>& all,
                   const std::vector<bool>& places) {
  for (size_t width = 0; width <= text.size() + 1; ++width) {
    const std::string_view cut = zrk::CutToBytes(text, width);
    Require(IsFrontOf(cut, text) && cut.size() <= width,
            "CutToBytes is not a front part that fits");
    Require(places[cut.size()], "CutToBytes splits a character");
    if (cut.size() < text.size()) {
      const Decoded& next = CharacterFrom(all, cut.size());
      Require(cut.size() + next.size > width, "CutToBytes keeps too little");
    }
  }
}

void CheckColumnCuts(std::string_view text, const std::vector<Decoded>& all,
                     const std::vector<bool>& places) {
  const size_t columns = Columns(all);
  for (size_t width = 0; width <= columns + 1; ++width) {
    const std::string_view cut = zrk::CutToColumns(text, width);
    Require(IsFrontOf(cut, text), "CutToColumns is not a front part");
    Require(places[cut.size()], "CutToColumns splits a character");
    const size_t kept = Columns(Decode(cut));
    Require(kept <= width, "CutToColumns keeps too much");
    if (cut.size() < text.size()) {
      // A cut to no column keeps nothing, not even accents that lead.
      const Decoded& next = CharacterFrom(all, cut.size());
      Require(cut.empty() || !IsCombining(next),
              "CutToColumns parts a letter from its accent");
      Require(kept == width, "CutToColumns keeps too little");
    }
    const std::string padded = zrk::PadToColumns(text, width);
    Require(padded.compare(0, cut.size(), cut) == 0 &&
                padded.find_first_not_of(' ', cut.size()) == std::string::npos,
            "PadToColumns is not the cut filled with blanks");
    Require(zrk::DisplayWidth(padded) == width, "PadToColumns width");
  }
}

void CheckUpperCase(std::string_view text, const std::vector<Decoded>& all) {
  std::string upper(text);
  zrk::UpCaseLetters(upper);
  Require(upper.size() == text.size(), "upper-casing changed the length");
  const std::vector<Decoded> after = Decode(upper);
  Require(after.size() == all.size(), "upper-casing changed the characters");
  for (size_t i = 0; i < all.size(); ++i) {
    Require(after[i].start == all[i].start && after[i].size == all[i].size &&
                after[i].utf8 == all[i].utf8,
            "upper-casing moved a character's bytes");
    if (all[i].code < 0x80) {
      const char32_t c = all[i].code;
      const char32_t want = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
      Require(after[i].code == want, "upper-casing of ASCII");
      const zrk::Character ascii{c, 1, false};
      Require(zrk::IsCapitalLetter(ascii) == (c >= 'A' && c <= 'Z'),
              "capital letters of ASCII");
    }
  }
  std::string again = upper;
  zrk::UpCaseLetters(again);
  Require(again == upper, "upper-casing twice differs from once");
}

void CheckFolding(std::string_view text, const std::vector<Decoded>& all) {
  const std::string folded = zrk::FoldedLetters(text);
  for (char ch : folded) {
    Require(static_cast<unsigned char>(ch) < 0x80, "a folded text not ASCII");
  }
  // Each character folds on its own.
  std::string one_by_one;
  for (const Decoded& d : all) {
    one_by_one += zrk::FoldedLetters(text.substr(d.start, d.size));
  }
  Require(folded == one_by_one, "folding depends on the characters around");
}

void CheckUtf8(std::string_view text, const std::vector<Decoded>& all) {
  const std::string utf8 = zrk::ToUtf8(text);
  const std::vector<Decoded> after = Decode(utf8);
  Require(after.size() == all.size(), "conversion to UTF-8 lost characters");
  for (size_t i = 0; i < all.size(); ++i) {
    Require(after[i].utf8 || after[i].code < 0x80,
            "conversion to UTF-8 left a byte that is not UTF-8");
    Require(after[i].code == all[i].code,
            "conversion to UTF-8 changed a character");
  }
}

}  // namespace

// The input is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = zrk::fuzz::AsText(data, size);
  if (text.size() > kMaxText) text = text.substr(0, kMaxText);
  // A copy of its own, so that a read past the end is seen.
  const std::string own(text);
  const std::vector<Decoded> all = Decode(own);
  const std::vector<bool> places = CutPlaces(own, all);
  CheckCharacters(own, all);
  CheckByteCuts(own, all, places);
  CheckColumnCuts(own, all, places);
  CheckUpperCase(own, all);
  CheckFolding(own, all);
  CheckUtf8(own, all);
  return 0;
}
