#include "master/member_record.h"

#include <algorithm>

#include "common/characters.h"
#include "common/text_fields.h"
#include "master/member.h"

namespace zrk {

namespace {

// The separator of a numeric ID stands in this position once aligned.
constexpr int kSeparatorColumn = 7;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// 1-based character of |text|; callers check the length first.
char At(std::string_view text, int position) {
  return text[static_cast<size_t>(position - 1)];
}

// Position of the first comma, else of a letter between two digits, else 0.
int FindSeparator(std::string_view id) {
  size_t comma = id.find(',');
  if (comma != std::string_view::npos) return static_cast<int>(comma) + 1;
  return SeparatorPos(id);
}

bool AlreadyAligned(std::string_view id) {
  if (id.size() < 8) return false;
  char sep = At(id, kSeparatorColumn);
  if (sep == ',') return true;
  return IsUpper(sep) && IsDigit(At(id, 6)) && IsDigit(At(id, 8));
}

void TrimRightIfBlankEnd(std::string& text) {
  if (!text.empty() && text.back() == ' ') TrimRight(text);
}

}  // namespace

void AlignId(std::string& id) {
  TrimRightIfBlankEnd(id);
  if (AlreadyAligned(id)) return;
  // IDs that begin with a letter or a sign are kept as they were issued.
  if (!id.empty() && id[0] != ' ' && !IsDigit(id[0])) return;
  int sep = FindSeparator(id);
  if (sep == 0) {
    TrimLeft(id);
    return;
  }
  while (sep < kSeparatorColumn) {
    id.insert(id.begin(), ' ');
    if (id.size() > static_cast<size_t>(kMaxIdLength)) {
      id.resize(CutToBytes(id, static_cast<size_t>(kMaxIdLength)).size());
    }
    sep = FindSeparator(id);
  }
  while (sep > kSeparatorColumn) {
    id.erase(0, 1);
    sep = FindSeparator(id);
  }
  TrimRightIfBlankEnd(id);
}

std::string AlignedId(std::string_view id) {
  std::string copy(id);
  AlignId(copy);
  return copy;
}

std::string IdFromColumns(std::string_view columns) {
  std::string id = AlignedId(columns);
  if (id.size() > static_cast<size_t>(kMaxIdLength)) {
    id.resize(CutToBytes(id, static_cast<size_t>(kMaxIdLength)).size());
    TrimRight(id);
  }
  return id;
}

int SeparatorPos(std::string_view id) {
  int length = static_cast<int>(id.size());
  for (int i = 2; i < length; ++i) {
    if (IsUpper(At(id, i)) && IsDigit(At(id, i - 1)) &&
        IsDigit(At(id, i + 1))) {
      return i;
    }
  }
  return 0;
}

void NameWithoutId2(std::string& name) {
  size_t at = name.find(" [");
  if (at != std::string::npos) name.erase(at);
}

std::string NameWithoutId2Copy(std::string_view name) {
  return std::string(NameWithoutId2View(name));
}

std::string_view NameWithoutId2View(std::string_view name) {
  return name.substr(0, name.find(" ["));
}

std::string ShortName(std::string_view name, int width,
                      bool cut_at_parenthesis) {
  return std::string(ShortNameView(name, width, cut_at_parenthesis));
}

std::string_view ShortNameView(std::string_view name, int width,
                               bool cut_at_parenthesis) {
  const size_t w = static_cast<size_t>(std::max(width, 0));
  // A name that fits the column as shown is kept whole, its remark in
  // parentheses too (a name of at most w bytes fits at once).
  if (name.find(" [") == std::string_view::npos &&
      (name.size() <= w || DisplayWidth(name) <= w)) {
    return name;
  }
  // Every cut below keeps the front of the name, so the short name is a
  // front part of it. Positions and lengths are counted in shown columns,
  // and an accented capital is a capital.
  std::string_view copy =
      NameWithoutId2View(CutToBytes(name, static_cast<size_t>(kMaxShortText)));
  auto column_of = [&copy](size_t at) {
    return DisplayWidth(copy.substr(0, at)) + 1;
  };
  if (cut_at_parenthesis) {
    // A remark in parentheses that would not close within the column goes,
    // unless it starts so early that too little of the name would be left.
    size_t open = copy.find('(');
    if (open != std::string_view::npos) {
      size_t close = copy.find(')');
      bool close_too_late =
          close == std::string_view::npos || column_of(close) > w;
      if (close_too_late && column_of(open) >= w / 2) {
        copy = copy.substr(0, open);
      }
    }
  }
  if (DisplayWidth(copy) > w) {
    // Cut at the column, then drop what follows the last capital letter
    // (a comma, a blank, an initial's full stop) so the name ends cleanly.
    copy = CutToColumns(copy, w);
    while (CharacterCount(copy) > 1 &&
           !IsCapitalLetter(CharacterAt(copy, LastCharacterStart(copy)))) {
      copy = copy.substr(0, LastCharacterStart(copy));
    }
    if (DisplayWidth(copy) < 8) return CutToColumns(name, w);
  }
  return copy;
}

std::string ListedId(std::string_view id) {
  std::string shown(id);
  if (shown.size() >= 8 && shown[6] >= 'A' && shown[6] <= 'Z' &&
      IsDigit(shown[5]) && IsDigit(shown[7])) {
    shown[6] = ',';
  }
  return shown;
}

char PeakLetter(char current, int rating) {
  if (rating < 500) return current;
  int band = std::min(rating / 100 - 4, 26);
  char letter = static_cast<char>('a' + band - 1);
  // Compared by character code: "-" and the blank of a new member are both
  // below "a", so the first letter reached always replaces them.
  if (static_cast<unsigned char>(letter) >
      static_cast<unsigned char>(current)) {
    return letter;
  }
  return current;
}

}  // namespace zrk
