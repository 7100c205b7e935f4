/*
 * Turns rated games into fixed-column text lines and back. WriteLedger formats game after game and
 * then commits the file; LoadLedger parses line after line and parts the games that read from the
 * faults. Both directions share the column constants and handle White and Black with the same
 * block routines, so a change of layout made in the constants reaches writer and reader together.
 * Trailing blanks are cut on writing, so the reader accepts lines shorter than the full length.
 */
#include "master/ledger_file.h"

#include <algorithm>
#include <limits>

#include "common/characters.h"
#include "common/files.h"
#include "common/text_fields.h"
#include "master/member.h"
#include "master/member_record.h"

namespace zrk {

namespace {

// The columns of a ledger line (1-based, inclusive). Each player takes a
// block of the same layout: White's from column 12, Black's from column 47.
constexpr int kLineLength = 172;
constexpr int kBatchColumn = 1, kBatchWidth = 2;
constexpr int kSectionColumn = 4, kSectionWidth = 3;
constexpr int kResultColumn = 8;
constexpr int kForfeitColumn = 10;
// A block spans 34 columns, 12-45 for White and 47-80 for Black, with one blank after each.
constexpr int kWhiteBlock = 12, kBlackBlock = 47;
// Offsets inside a player's block.
constexpr int kIdOffset = 0;
// In White's block these are columns 24-29, 31-36 and 38-43.
constexpr int kBeforeOffset = 12, kAfterOffset = 19, kGamesOffset = 26;
constexpr int kNumberWidth = 6;  // every signed 16-bit value, sign included
constexpr int kProvisionalOffset = 33;
// The names stand behind both blocks, in columns 82-126 and 128-172; the last one ends the line.
constexpr int kWhiteNameColumn = 82, kBlackNameColumn = 128;
constexpr int kNameWidth = 45;  // the name field of the Master
// Black's name is the last field and may not be empty, so even a trimmed line has to reach its
// first column.
constexpr int kShortestLine = kBlackNameColumn;

char Flag(bool value) { return value ? 'Y' : 'N'; }

// |value| right-aligned in its six columns.
void PutSigned(int value, int column, std::string& line) {
  // For -5 at column 24 the text has 2 characters and starts at 24 + 6 - 2 = 28, filling columns
  // 28 and 29.
  std::string text = std::to_string(value);
  PutText(text, column + kNumberWidth - static_cast<int>(text.size()),
          static_cast<int>(text.size()), line);
}

void PutPlayer(const LedgerPlayer& player, int block, std::string& line) {
  PutText(player.id, block + kIdOffset, kMaxIdLength, line);
  PutSigned(player.before, block + kBeforeOffset, line);
  PutSigned(player.after, block + kAfterOffset, line);
  PutSigned(player.games, block + kGamesOffset, line);
  line[static_cast<size_t>(block + kProvisionalOffset - 1)] =
      Flag(player.provisional);
}

// Turns a width into an inclusive last column: first 24 and width 6 read columns 24-29.
std::string_view Field(std::string_view line, int first, int width) {
  return TrimmedColumns(line, first, first + width - 1);
}

// A Y or N column; false for anything else.
bool ReadFlag(std::string_view line, int column, bool* value) {
  // Indexes without a check: ParseLedgerLine has already made sure of 128 columns, and the last
  // flag stands in column 80.
  char c = line[static_cast<size_t>(column - 1)];
  *value = c == 'Y';
  return c == 'Y' || c == 'N';
}

// A signed 16-bit number in its six columns: blanks around it, an optional
// minus sign and digits.
bool ReadSigned(std::string_view line, int column, int16_t* value) {
  std::string_view digits = Field(line, column, kNumberWidth);
  // In a field of blanks the search finds nothing and returns npos; the minimum turns that into
  // the whole length, leaving an empty view.
  digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of(' ')));
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  if (!AllDigits(digits)) return false;
  int32_t number = 0;  // at most six digits: no overflow
  for (char c : digits) number = number * 10 + (c - '0');
  if (negative) number = -number;
  // Checked after the sign is applied, because -32768 fits while 32768 does not.
  if (number < std::numeric_limits<int16_t>::min() ||
      number > std::numeric_limits<int16_t>::max()) {
    return false;
  }
  *value = static_cast<int16_t>(number);
  return true;
}

// The name column is passed separately because the names lie outside the players' blocks.
bool ReadPlayer(std::string_view line, int block, int name_column,
                LedgerPlayer* player, std::string* reason) {
  player->id.assign(Field(line, block + kIdOffset, kMaxIdLength));
  AlignId(player->id);
  player->name.assign(Field(line, name_column, kNameWidth));
  StdPStr(player->name);
  // The chain stops at the first fault, so a line with a bad rating and no ID reports the rating.
  if (!ReadSigned(line, block + kBeforeOffset, &player->before) ||
      !ReadSigned(line, block + kAfterOffset, &player->after)) {
    *reason = "rating invalid";
  } else if (!ReadSigned(line, block + kGamesOffset, &player->games)) {
    *reason = "games count invalid";
  } else if (!ReadFlag(line, block + kProvisionalOffset,
                       &player->provisional)) {
    *reason = "provisional flag invalid";
  } else if (player->id.empty()) {
    *reason = "missing id";
  } else if (player->name.empty()) {
    *reason = "no name";
  } else {
    return true;
  }
  return false;
}

}  // namespace

std::string LedgerFileName(int period) {
  return "ZRKR" + ZeroPad(period, 4) + ".txt";
}

std::string FormatLedgerLine(const LedgerGame& game) {
  std::string line = BlankLine(kLineLength);
  PutZeroNum(game.batch, kBatchColumn, kBatchWidth, line);
  PutText(game.section, kSectionColumn, kSectionWidth, line);
  // The remainder keeps the code to one digit, so it cannot run into other characters; the reader
  // takes only 1 to 3.
  line[kResultColumn - 1] = static_cast<char>('0' + game.result % 10);
  line[kForfeitColumn - 1] = Flag(game.forfeit);
  PutPlayer(game.white, kWhiteBlock, line);
  PutPlayer(game.black, kBlackBlock, line);
  PutPlainText(game.white.name, kWhiteNameColumn, kNameWidth, line);
  PutPlainText(game.black.name, kBlackNameColumn, kNameWidth, line);
  TrimRight(line);
  return line;
}

bool ParseLedgerLine(std::string_view raw_line, LedgerGame* game,
                     std::string* reason) {
  const std::string_view line =
      CutToBytes(raw_line, static_cast<size_t>(kLineLength));
  // Measured after the cut. Every single column indexed below lies before column 128, so this one
  // test covers them all.
  if (line.size() < static_cast<size_t>(kShortestLine)) {
    *reason = "too short";
    return false;
  }
  std::string_view batch = line.substr(kBatchColumn - 1, kBatchWidth);
  // "07" gives 0 * 10 + 7 = 7. Anything but digits becomes 0 and is refused below together with
  // "00".
  const int batch_number =
      AllDigits(batch) ? (batch[0] - '0') * 10 + (batch[1] - '0') : 0;
  if (batch_number < 1 || batch_number > 99) {
    *reason = "batch number invalid";
    return false;
  }
  game->batch = static_cast<uint8_t>(batch_number);
  // Not trimmed, unlike the ID and the names: a short code keeps the blanks that fill its three
  // columns.
  game->section.assign(CutToBytes(line.substr(kSectionColumn - 1),
                                  static_cast<size_t>(kSectionWidth)));
  char result = line[kResultColumn - 1];
  if (result < '1' || result > '3') {
    *reason = "result code invalid";
    return false;
  }
  game->result = static_cast<uint8_t>(result - '0');
  if (!ReadFlag(line, kForfeitColumn, &game->forfeit)) {
    *reason = "forfeit flag invalid";
    return false;
  }
  // A fault in White's fields ends the parse, so Black's are then not read and |reason| is about
  // White.
  return ReadPlayer(line, kWhiteBlock, kWhiteNameColumn, &game->white,
                    reason) &&
         ReadPlayer(line, kBlackBlock, kBlackNameColumn, &game->black, reason);
}

bool WriteLedger(const std::string& name,
                 const std::vector<LedgerGame>& games) {
  NewFile file;
  if (!file.Create(name)) return false;
  for (const LedgerGame& game : games) file.WriteLine(FormatLedgerLine(game));
  // Success is known only here, once all lines have been handed over.
  return file.Commit();
}

// Neither vector is cleared: the lines are added to what the caller's vectors already hold.
bool LoadLedger(const std::string& name, std::vector<LedgerGame>* games,
                std::vector<LedgerLineFault>* faults) {
  LineReader reader;
  if (!reader.Open(name)) return false;
  int number = 0;
  while (!reader.AtEnd()) {
    // The parse copies what it keeps into the game's own strings, so nothing still points into
    // this view when the next line is read.
    std::string_view line = reader.ReadLineView(kLineLength);
    // Counts lines that fail as well, so a fault carries the line's place in the file.
    ++number;
    std::string reason;
    // The game is parsed straight into its place at the end of the vector; after a fault the
    // partly filled entry has to be taken out again.
    if (ParseLedgerLine(line, &games->emplace_back(), &reason)) continue;
    games->pop_back();
    faults->push_back({number, reason});
  }
  return true;
}

}  // namespace zrk
