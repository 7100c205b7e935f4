/*
 * Turns the rated games of a batch into a plain text report, one block per game, and then empties
 * the table. WriteProofReport drives the work: WriteBlock lays out a game with tabs and asks the
 * small text helpers for each cell. The cells are padded to fixed widths counted in shown columns,
 * so accented letters do not shift the layout. The figures are printed as they stand in the table,
 * without any recalculation, so the games must be fully rated beforehand.
 */
#include "main/transactions/proof_report.h"

#include <string>
#include <vector>

#include "common/characters.h"
#include "common/files.h"
#include "common/text_fields.h"

namespace zrk {

namespace {

constexpr const char* kReportTemplate = "RptXXX99.txt";
constexpr int kProofNameWidth = 30;
constexpr int kShortNameWidth = 12;
constexpr int kColumnWidth = 12;
constexpr char kTab = '\t';

// Drops everything from the first " [" on, so "Surname,Given [X]" becomes "Surname,Given".
std::string NameBeforeId2(const std::string& name) {
  size_t at = name.find(" [");
  return at == std::string::npos ? name : name.substr(0, at);
}

std::string Padded(const std::string& text, int width) {
  return PadToColumns(text, static_cast<size_t>(width));
}

// Cuts a short name to 12 characters; a word that would be split shrinks to
// its capital, so a long given name becomes its initial. Characters are
// counted as they are shown: an accented letter is one, its capital a
// capital.
std::string CutShortName(const std::string& name) {
  const size_t width = static_cast<size_t>(kShortNameWidth);
  // Where each shown column of the name ends, in bytes.
  std::vector<size_t> ends;
  // Goes one column past the width, to 13, because the cut must know whether the next column
  // continues a word.
  for (size_t n = 1; n <= width + 1; ++n) {
    const size_t end = CutToColumns(name, n).size();
    // Once the name is used up the cut no longer grows; |ends| then has as many entries as the
    // name has columns.
    if (!ends.empty() && end == ends.back()) break;
    ends.push_back(end);
  }
  auto column_is = [&](size_t n, char c) {
    const size_t start = n == 1 ? 0 : ends[n - 2];
    return ends[n - 1] - start == 1 && name[start] == c;
  };
  // A word is split only when columns 12 and 13 are both filled. A blank in either means the plain
  // cut falls at a word's edge.
  if (ends.size() > width && !column_is(width, ' ') &&
      !column_is(width + 1, ' ')) {
    // Walks back to the nearest capital and keeps the text up to and including it: "Surname,Given"
    // has 13 columns, its G stands in column 9, and the result is "Surname,G". A capital before
    // column 5 is not used, as too little would be left; the plain cut then applies.
    for (size_t i = width; i >= 5; --i) {
      const size_t start = i == 1 ? 0 : ends[i - 2];
      if (IsCapitalLetter(CharacterAt(name, start))) {
        return name.substr(0, ends[i - 1]);
      }
    }
  }
  return std::string(CutToColumns(name, width));
}

// The rating number: 4 digits with leading zeros as blanks, the last digit
// kept.
std::string RatingNumber(int value) {
  std::string text = ZeroPad(value, 4);
  // 45 becomes "0045" and then "  45"; 0 keeps its last digit and prints as "   0".
  for (size_t i = 0; i + 1 < text.size() && text[i] == '0'; ++i) text[i] = ' ';
  return Padded(text, kColumnWidth);
}

std::string NetText(const GamePlayer& p) {
  if (!p.provisional) return Padded("   ", kColumnWidth);
  std::string text = "  ";
  // Zero counts as positive, and a negative number brings its own sign: "  +3", "  +0", "  -2".
  if (p.net >= 0) text += "+";
  text += std::to_string(p.net);
  return Padded(text, kColumnWidth);
}

std::string SumText(const GamePlayer& p) {
  if (!p.provisional) return Padded(" ", kColumnWidth);
  std::string text = std::to_string(p.rating_sum);
  // Aligned right in 5 places, then one leading blank is taken off: 950 gives " 950", 1500 gives
  // "1500". A 16-bit sum has at most 5 digits, so 12345 fills the field and loses nothing.
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  if (text[0] == ' ') text.erase(0, 1);
  return Padded(text, kColumnWidth);
}

std::string ProvisionalMark(const GamePlayer& p) {
  return p.provisional ? "   Y" : "   N";
}

std::string ResultText(uint8_t result) {
  switch (result) {
    case 1:
      return "1-0";
    case 2:
      return "1/2";
    case 3:
      return "0-1";
    // Other codes leave the result empty instead of stopping the report.
    default:
      return "";
  }
}

std::string Tabs(int n) { return std::string(static_cast<size_t>(n), kTab); }

void WriteBlock(const RatedGame& g, NewFile& file) {
  const GamePlayer& a = g.first;
  const GamePlayer& b = g.second;
  file.WriteLine("");
  file.WriteLine("Confirm Result/Rating");
  file.WriteLine("");
  file.WriteLine(ProofName(a.name) + kTab + a.id);
  file.WriteLine(ProofName(b.name) + kTab + b.id);
  file.WriteLine("");
  file.WriteLine("Sctn:" + Tabs(1) + g.section + kTab +
                 "Rslt: " + ResultText(g.result));
  file.WriteLine("");
  file.WriteLine("W/B:" + Tabs(1) + ProofShortName(a.name) + Tabs(2) +
                 ProofShortName(b.name));
  file.WriteLine("Old:" + Tabs(1) + RatingNumber(a.old_rating) + Tabs(2) +
                 RatingNumber(b.old_rating));
  file.WriteLine("New:" + Tabs(1) + RatingNumber(a.new_rating) + Tabs(2) +
                 RatingNumber(b.new_rating));
  file.WriteLine("Games:" + Tabs(1) + RatingNumber(a.games) + Tabs(3) +
                 RatingNumber(b.games));
  file.WriteLine("Prov:" + Tabs(1) + ProvisionalMark(a) + "        " + Tabs(3) +
                 ProvisionalMark(b));
  // The flags are those after the game, so a player whose provisional time ended with this game
  // counts as established here. If only one player is provisional, the other's cells are blank but
  // still padded.
  if (a.provisional || b.provisional) {
    file.WriteLine("Net:" + Tabs(1) + NetText(a) + Tabs(3) + NetText(b));
    file.WriteLine("RSum:" + Tabs(1) + SumText(a) + Tabs(2) + SumText(b));
  }
}

}  // namespace

std::string ProofName(const std::string& name) {
  std::string text = NameBeforeId2(name);
  size_t comma = text.find(',');
  if (comma != std::string::npos) {
    // Only the given names are cut here. "Surname,Given" becomes "Given Surname"; a name without a
    // comma keeps its order.
    std::string given = StdCopy(CutToColumns(
        std::string_view(text).substr(comma + 1), kProofNameWidth));
    text = given + " " + text.substr(0, comma);
  }
  return Padded(text, kProofNameWidth);
}

std::string ProofShortName(const std::string& name) {
  std::string text = NameBeforeId2(name);
  // The new text is the first argument and the old one the second, so a comma followed by a blank
  // shrinks to a comma alone, which saves a column before the cut.
  ReplaceFirst(",", ", ", text);
  return Padded(CutShortName(text), kShortNameWidth);
}

std::string ProofReportName(const std::string& batch_name) {
  std::string name = kReportTemplate;
  ReplaceFirst(batch_name, "XXX99", name);
  return name;
}

void WriteProofReport(BatchState& batch, TransactionTable& games) {
  const std::string name = ProofReportName(batch.batch_name);
  NewFile file;
  bool ok = file.Create(name);
  if (ok) {
    for (const RatedGame& game : games) WriteBlock(game, file);
    ok = file.Commit();
  }
  // Emptied after a failure too, so the report cannot be written a second time from the same
  // table.
  games.clear();
  if (!ok) batch.batch_error = "Could not write to report file " + name;
}

}  // namespace zrk
