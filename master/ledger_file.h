// The rated-games ledger "ZRKR" + period + ".txt": one fixed-column line
// per game rated by the period's final run, in the order the games were
// rated, with both players' ratings before and after the game. The final
// run writes it beside the next period's Master; ZRKWeb reads it to show
// each member's games.
#ifndef ZRK_MASTER_LEDGER_FILE_H_
#define ZRK_MASTER_LEDGER_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

// One player of a rated game.
struct LedgerPlayer {
  std::string id;      // canonical form, at most 11 characters
  std::string name;    // as the Master stores it: at most 45 bytes, remark kept
  int16_t before = 0;  // rating as stored before the game
  int16_t after = 0;   // rating after the game
  int16_t games = 0;   // games count after the game
  bool provisional = false;  // provisional flag after the game
};

struct LedgerGame {
  uint8_t batch = 0;    // the batch file the game came in, 1..99
  std::string section;  // the section code, 3 characters as the batch has it
  uint8_t result = 0;   // 1 White won, 2 draw, 3 Black won
  bool forfeit = false;
  LedgerPlayer white;  // the player of the transaction's first line
  LedgerPlayer black;
};

// "ZRKR0384.txt" for period 384.
std::string LedgerFileName(int period);

// The ledger line of |game|, trailing blanks gone.
std::string FormatLedgerLine(const LedgerGame& game);

// Fills |game| from one ledger line (the whole characters of its first 172
// bytes are used).
// False with the reason ("too short", "batch number invalid", "result code
// invalid", "forfeit flag invalid", "provisional flag invalid", "rating
// invalid", "games count invalid", "missing id", "no name") when the line
// does not read; |game| is then partly filled.
bool ParseLedgerLine(std::string_view line, LedgerGame* game,
                     std::string* reason);

// Writes |games| in their order as the ledger |name|, aside and put in
// place whole, flushed to disk. False when it could not be written in full;
// a file of that name that was there before then stays as it was.
bool WriteLedger(const std::string& name, const std::vector<LedgerGame>& games);

// A ledger line that does not read.
struct LedgerLineFault {
  int line = 0;  // 1-based
  std::string reason;
};

// Reads the ledger |name| (any letter case): every line that reads goes
// into |games| in file order, every other one into |faults|. False when the
// file cannot be read at all.
bool LoadLedger(const std::string& name, std::vector<LedgerGame>* games,
                std::vector<LedgerLineFault>* faults);

}  // namespace zrk

#endif  // ZRK_MASTER_LEDGER_FILE_H_
