#include "main/transactions/transaction_line.h"

#include "common/characters.h"
#include "common/text_fields.h"
#include "master/member_record.h"

namespace zrk {

namespace {

char ColumnOf(std::string_view line, int column) {
  size_t at = static_cast<size_t>(column - 1);
  return at < line.size() ? line[at] : ' ';
}

// Columns first..last of the line as if it were padded with blanks to at
// least |last| characters.
std::string PaddedColumns(std::string_view line, int first, int last) {
  std::string field = Columns(line, first, last);
  PadTo(field, last - first + 1);
  return field;
}

}  // namespace

bool IsTransactionLine(std::string_view line) {
  return line.size() >= 4 && line[2] == ':';
}

DecodedLine DecodeLine(std::string_view line) {
  DecodedLine decoded;
  decoded.line_code = ColumnOf(line, 1);
  decoded.line_number = ColumnOf(line, 2);
  decoded.id = PaddedColumns(line, 5, 15);
  decoded.result = PaddedColumns(line, 17, 19);
  decoded.forfeit_mark = ColumnOf(line, 20);
  decoded.rating_field = PaddedColumns(line, 21, 24);
  decoded.name = Columns(line, 26, 71);
  StdText(decoded.name);
  if (decoded.name.size() > static_cast<size_t>(kMaxNameLength)) {
    decoded.name.resize(CutToBytes(decoded.name, kMaxNameLength).size());
    // A name cut behind a blank keeps its standard form.
    TrimRight(decoded.name);
  }
  return decoded;
}

bool IsResult(std::string_view field) {
  return field == "1-0" || field == "0-1" || field == "1/2";
}

uint8_t ResultCodeOf(const DecodedLine& line, int earlier_games,
                     uint8_t previous) {
  if (earlier_games > 0) return 0;
  switch (line.result[2]) {
    case ' ':
      return 0;
    case '0':
      return 1;
    case '2':
      return 2;
    case '1':
      return 3;
    default:
      return previous;
  }
}

int RatingOf(const DecodedLine& line) {
  if (line.rating_field[3] == ' ') return -1;
  return IntOf(line.rating_field);
}

LineRecord BuildLineRecord(const DecodedLine& line, int earlier_games) {
  LineRecord record;
  record.id = AlignedId(line.id);
  record.rating = static_cast<int16_t>(RatingOf(line));
  if (earlier_games > 0) {
    record.games = static_cast<int16_t>(earlier_games);
    // The performance so far: the rating over that many games, kept in 16
    // bits like every rating sum.
    record.provisional_sum = static_cast<uint16_t>(
        static_cast<uint32_t>(static_cast<uint16_t>(record.rating)) *
        static_cast<uint32_t>(earlier_games));
  }
  if (record.rating >= 0) record.name = line.name;
  return record;
}

}  // namespace zrk
