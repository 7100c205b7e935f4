/*
 * Turns the game record into CSV text, one row per game in record order, and passes it on in
 * pieces so that a caller need not hold the whole text. IDs and names are prepared once as
 * finished fields, and the rows pick them by the indexes stored in each game. GamesCsv uses the
 * same writer and joins the pieces into one string.
 */
#include "web/games_csv.h"

#include <vector>

#include "common/text_fields.h"
#include "master/member_record.h"
#include "web/web_list.h"
#include "web/web_text.h"

namespace zrk {

namespace {

constexpr char kGamesHeader[] =
    "period,batch,section,white_id,white_name,black_id,black_name,result,"
    "forfeit,white_before,white_after,black_before,black_after\r\n";

// Every value other than 1 and 2 comes out as a win for Black.
const char* ResultText(int result) {
  return result == 1 ? "1-0" : result == 2 ? "1/2" : "0-1";
}

// Each ID and name as a CSV field with its comma after it, made once.
std::vector<std::string> Fields(const std::vector<std::string>& texts,
                                std::string (*shown)(std::string_view)) {
  std::vector<std::string> fields;
  fields.reserve(texts.size());
  for (const std::string& text : texts) {
    std::string& field = fields.emplace_back();
    AppendCsvField(field, shown(text));
    field += ',';
  }
  return fields;
}

std::string ShownName(std::string_view name) {
  return PageText(NameWithoutId2View(name));
}

}  // namespace

void WriteGamesCsv(const GameRecord& record, const MemberHistory& history,
                   size_t piece_size,
                   const std::function<void(std::string_view)>& write) {
  const std::vector<std::string> ids = Fields(history.ids(), DataId);
  const std::vector<std::string> names = Fields(record.names(), ShownName);
  std::string piece = kGamesHeader;
  // The extra 4096 bytes leave room for the row that takes the piece past |piece_size|.
  piece.reserve(piece_size + 4096);
  for (const RecordedGame& game : record.games()) {
    AppendNumber(piece, game.period);
    piece += ',';
    AppendNumber(piece, game.batch);
    piece += ',';
    AppendCsvField(piece, PageText(StdCopy(std::string_view(game.section, 3))));
    piece += ',';
    // White comes before Black to match the header. The prepared fields already end in a comma, so
    // none is added here.
    for (const RecordedSide* side : {&game.white, &game.black}) {
      piece += ids[static_cast<size_t>(side->member)];
      piece += names[static_cast<size_t>(side->name)];
    }
    piece += ResultText(game.result);
    piece += game.forfeit ? ",Y," : ",N,";
    AppendNumber(piece, game.white.before);
    piece += ',';
    AppendNumber(piece, game.white.after);
    piece += ',';
    AppendNumber(piece, game.black.before);
    piece += ',';
    AppendNumber(piece, game.black.after);
    piece += "\r\n";
    // The size is tested only after a whole row, so a piece never ends inside one and may be
    // longer than |piece_size|. The buffer is reused at once, so |write| must use or copy the text
    // before it returns.
    if (piece.size() >= piece_size) {
      write(piece);
      piece.clear();
    }
  }
  // A record without games still gives the header row, since it waits in the piece until here.
  if (!piece.empty()) write(piece);
}

std::string GamesCsv(const GameRecord& record, const MemberHistory& history) {
  std::string out;
  WriteGamesCsv(record, history, 1 << 16,
                [&](std::string_view piece) { out.append(piece); });
  return out;
}

}  // namespace zrk
