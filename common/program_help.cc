/*
 * Puts together the text shown for --help from constant pieces held in the program, without
 * reading a file or changing any state. A table holds one entry for each known program, and an
 * exact search picks the entry or gives null. The text always begins with the usage line and
 * contains the options; title, description, shared notes and the closing reference go in only when
 * an entry was found. Each piece brings its own line feeds, so the blank lines between sections
 * depend on how the pieces end.
 */
#include "common/program_help.h"

#include <array>

#include "common/version.h"

namespace zrk {

namespace {

// Holds views only and owns no text. That works because the entries are made from string literals,
// which last as long as the program runs.
struct HelpEntry {
  std::string_view program;
  std::string_view title;
  // Ends with one line feed; ProgramHelp adds a second, which makes the blank line before the
  // folder note.
  std::string_view body;  // what it does and its files
};

// The count is part of the type: a further program needs a higher number here as well as its
// entry. Neighbouring literals are joined with nothing between them, so every line of a body must
// carry its own \n.
constexpr std::array<HelpEntry, 4> kHelp = {{
    {"ZRKMain", "Main Ratings process",
     "The monthly rating run. A transaction run (run type T) checks the\n"
     "period's batches of game results and member set-ups, rates every\n"
     "completed game and writes the proof report of the batch being worked;\n"
     "a final run (F) writes the next period's Master and GIP files and the\n"
     "rating report; an advance run (A) opens the next period. The run type,\n"
     "period and batch are typed over the defaults of ZRKCtrl.txt.\n"
     "\n"
     "Reads:   ZRKCtrl.txt, the Master ZRKMnnnn.txt, the games in progress\n"
     "         ZRKGnnnn.txt, the batches MMM01.txt up to MMMbb.txt, and the\n"
     "         header and trailer pieces in the folder Hdrs\n"
     "Writes:  ZRKCtrl.txt and its backup ZRKCtrl.bak; the work copy\n"
     "         ZRKWork1.txt and the error notes in the batch being worked;\n"
     "         the proof report RptMMMbb.txt (run type T); the next period's\n"
     "         ZRKMnnnn.txt and ZRKGnnnn.txt, the period's rated games\n"
     "         ZRKRnnnn.txt and RptRate.txt (run type F)\n"},
    {"ZRKPrep", "Prepare Formatted Transactions",
     "Turns a file of game reports, typed in free format or exported as PGN,\n"
     "into the next batch file for ZRKMain, finding each reported player by\n"
     "matching the name against the Master and the learn file, asking when\n"
     "a name is in doubt, and offers to open the new batch file in the\n"
     "editor of ZRKParm.txt.\n"
     "\n"
     "Reads:   ZRKParm.txt, ZRKCtrl.txt (never written), the Master\n"
     "         ZRKMnnnn.txt, the report file named in ZRKParm.txt, and\n"
     "         ZRKLearn.txt\n"
     "Writes:  the work file ~QTWTEMP.TMP, renamed to the new batch file\n"
     "         MMMbb.txt; ZRKLearn.txt; a default ZRKParm.txt when the file\n"
     "         is missing or faulty\n"},
    {"ZRKUtil", "Chess Ratings Utility",
     "Maintenance from a numbered menu: resort the Master, write a Master\n"
     "copy, write ID and name lists, check for duplicate IDs and consolidate\n"
     "the period's batch files. The Master itself is never changed.\n"
     "\n"
     "Reads:   ZRKCtrl.txt (never written), the Master ZRKMnnnn.txt, and the\n"
     "         batches MMM01.txt up to MMMbb.txt (consolidation)\n"
     "Writes:  the Master copy MCpynnnn.txt, the list file ZRKList.txt, the\n"
     "         backups MMMbb.BAK and the consolidated MMM01.txt; erases the\n"
     "         consolidated batches 02 and up\n"},
    {"ZRKWeb", "Publish Rating Pages",
     "Publishes the newest period of the folder as web pages: the rating\n"
     "list, the period's largest gains and losses, and every member's page\n"
     "with the rating history over every Master of the folder. It asks no\n"
     "question, so it can be run from a script.\n"
     "\n"
     "Reads:   every Master ZRKMnnnn.txt and every ledger of rated games\n"
     "         ZRKRnnnn.txt of the folder, the games in progress ZRKGnnnn.txt\n"
     "         of the newest period, and the pool's name from ZRKSite.txt\n"
     "         when there is one\n"
     "Writes:  the folder Web (index.html, a page for every member of any\n"
     "         Master, list.csv, list.json, history.csv, games.csv), built\n"
     "         under a temporary name and put in place of the old one as a\n"
     "         whole\n"},
}};

constexpr std::string_view kFolderNote =
    "It works in the current folder: start it in the pool's working\n"
    "directory. Without arguments it starts its run and asks its questions\n"
    "on the console.\n";

constexpr std::string_view kNamesNote =
    "nnnn is the period (0384 for December 2026), MMMbb a batch name such\n"
    "as DEC01. Every file written has CR LF line ends.\n";

constexpr std::string_view kOptions =
    "Options:\n"
    "  --help     show this text and end\n"
    "  --version  show the program's name and version and end\n";

// Compares the whole name with case, so "zrkutil" finds nothing. The pointer leads into the
// constant table and stays valid for the whole run.
const HelpEntry* FindEntry(std::string_view program) {
  for (const HelpEntry& entry : kHelp) {
    if (entry.program == program) return &entry;
  }
  return nullptr;
}

}  // namespace

// The name is copied into a std::string because the + chains below need one; before C++26 a
// string_view cannot be joined to a string that way.
std::string ProgramHelp(std::string_view program) {
  const std::string name(program);
  std::string text = "Usage: " + name + " [--help | --version]\n\n";
  const HelpEntry* entry = FindEntry(program);
  if (entry != nullptr) {
    text += name + " " + std::string(kProgramVersion) + "  " +
            std::string(entry->title) + "\n\n" + std::string(entry->body) +
            "\n" + std::string(kFolderNote) + "\n" + std::string(kNamesNote) +
            "\n";
  }
  // Needs no line feed in front, since both the usage line and the notes end with a blank line.
  text += kOptions;
  // Tests the entry a second time because this line has to follow the options, which are added
  // with or without an entry.
  if (entry != nullptr) text += "\nSee " + name + "(1) and zrk-files(5).\n";
  return text;
}

}  // namespace zrk
