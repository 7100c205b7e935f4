// The README's walkthrough "A month on the sample pool", typed as it is
// written. A step holds blocks of the keys to type (```keys: the program
// started on the first line, "$ ../../build/ZRKMain", then the answers:
// `Enter` is the Enter key, text in backquotes is typed as it stands,
// blanks and all, a bare word is typed as it is, and # starts a note), each
// followed by blocks of what the screen shows (```screen, where a line
// "..." stands for any lines). The steps run one after another in a copy of
// examples/pool, each line typed when the program waits for it; every
// screen block must appear, in its order, on the screen of the keys before
// it, and every program must take all of its keys and end with status 0.
// Before a keys block a step may change a line of a file, as the officer
// does in an editor: a ```diff block names the file ("--- NAME") and gives
// the line as it stands ("-") and as it becomes ("+").
// ZRK_SHOW_SCREENS=1 prints each screen, to write a new step from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace zrk::testing {
namespace {

// A line of a file that the officer changes before a program runs.
struct Edit {
  std::string file;
  std::string from;
  std::string to;
};

// One program started and answered: a keys block and the screen blocks
// that follow it, and the changes made to files before it.
struct ProgramRun {
  std::vector<Edit> edits;
  std::string program;
  std::vector<std::string> lines;  // typed, each followed by Enter
  std::vector<std::vector<std::string>> screens;
};

struct Step {
  std::string title;
  std::vector<ProgramRun> runs;
  std::vector<std::string> faults;  // blocks that could not be read
  std::vector<Edit> pending;        // changes that wait for the next keys
};

std::string ReadReadme() {
  std::ifstream in(std::string(ZRK_SOURCE_DIR) + "/README.md",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
    text.pop_back();
  }
  return text;
}

size_t Indent(const std::string& line) {
  size_t n = line.find_first_not_of(' ');
  return n == std::string::npos ? line.size() : n;
}

bool StartsStep(const std::string& line) {
  size_t digits = line.find_first_not_of("0123456789");
  return digits > 0 && digits != std::string::npos &&
         line.compare(digits, 2, ". ") == 0;
}

// One line of a keys block into |run|: the program on the first line,
// answers after it; |typing| holds what is typed before the next Enter.
void ReadKeys(const std::string& line, ProgramRun& run, std::string& typing,
              std::vector<std::string>& faults) {
  std::istringstream words(line);
  std::string first;
  if (run.program.empty() && words >> first && first == "$") {
    std::string path;
    words >> path;
    run.program = path.substr(path.find_last_of('/') + 1);
    return;
  }
  if (run.program.empty()) {
    faults.push_back("keys before the \"$ program\" line: " + line);
    return;
  }
  size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
    } else if (line[at] == '#') {
      return;
    } else if (line[at] == '`') {
      size_t end = line.find('`', at + 1);
      if (end == std::string::npos) {
        faults.push_back("unclosed ` in: " + line);
        return;
      }
      typing += line.substr(at + 1, end - at - 1);
      at = end + 1;
    } else {
      size_t end = std::min(line.find(' ', at), line.size());
      std::string word = line.substr(at, end - at);
      if (word == "Enter") {
        run.lines.push_back(typing);
        typing.clear();
      } else {
        typing += word;
      }
      at = end;
    }
  }
}

// The changes of a ```diff block: "--- NAME" names the file, each "-" line
// is followed by its "+" line.
void ReadEdits(const std::vector<std::string>& block, Step& step) {
  std::string file;
  for (size_t k = 0; k < block.size(); ++k) {
    const std::string& line = block[k];
    if (line.rfind("--- ", 0) == 0) {
      file = TrimRight(line.substr(4));
    } else if (line.rfind("+++ ", 0) == 0) {
      continue;
    } else if (line.rfind("-", 0) == 0 && !file.empty() &&
               k + 1 < block.size() && block[k + 1].rfind("+", 0) == 0) {
      step.pending.push_back({file, line.substr(1), block[++k].substr(1)});
    } else {
      step.faults.push_back("diff line not understood: " + line);
    }
  }
}

// Changes the first line of the file that reads |edit.from|, keeping its
// line end; false when there is none.
bool ApplyEdit(const ScratchDir& pool, const Edit& edit) {
  std::string text = pool.Read(edit.file);
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    size_t stop = end > at && text[end - 1] == '\r' ? end - 1 : end;
    if (stop - at == edit.from.size() &&
        text.compare(at, stop - at, edit.from) == 0) {
      text.replace(at, stop - at, edit.to);
      pool.Write(edit.file, text);
      return true;
    }
    at = end + 1;
  }
  return false;
}

std::vector<Step> WalkthroughSteps(const std::string& readme) {
  std::vector<Step> steps;
  bool inside = false;
  std::vector<std::string> lines = SplitLines(readme);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("## ", 0) == 0) {
      inside = line == "## A month on the sample pool";
      continue;
    }
    if (!inside) continue;
    if (StartsStep(line)) {
      steps.push_back(Step{line, {}, {}, {}});
      continue;
    }
    size_t indent = Indent(line);
    std::string fence = line.substr(indent);
    if (steps.empty() ||
        (fence != "```keys" && fence != "```screen" && fence != "```diff")) {
      continue;
    }
    Step& step = steps.back();
    std::vector<std::string> block;
    for (++i; i < lines.size() && lines[i].substr(Indent(lines[i])) != "```";
         ++i) {
      block.push_back(lines[i].substr(std::min(indent, Indent(lines[i]))));
    }
    if (fence == "```screen") {
      if (step.runs.empty()) {
        step.faults.push_back("a screen before any keys");
      } else {
        step.runs.back().screens.push_back(block);
      }
      continue;
    }
    if (fence == "```diff") {
      ReadEdits(block, step);
      continue;
    }
    ProgramRun& run = step.runs.emplace_back();
    run.edits = std::move(step.pending);
    step.pending.clear();
    std::string typing;
    for (const std::string& keys : block) {
      ReadKeys(keys, run, typing, step.faults);
    }
    if (!typing.empty()) {
      step.faults.push_back("typed without Enter at the end: " + typing);
    }
  }
  for (const Step& step : steps) {
    if (!step.pending.empty()) {
      ADD_FAILURE() << step.title
                    << "\na change of a file without keys after it";
    }
  }
  return steps;
}

// True when |screen| stands in |shown| from line |from| on: its lines one
// after another, "..." for any lines; trailing blanks do not count. |from|
// moves past the match.
bool ScreenShown(const std::vector<std::string>& screen,
                 const std::vector<std::string>& shown, size_t& from) {
  std::vector<std::vector<std::string>> parts(1);
  for (const std::string& line : screen) {
    if (TrimRight(line) == "...") {
      parts.emplace_back();
    } else {
      parts.back().push_back(TrimRight(line));
    }
  }
  size_t at = from;
  for (size_t p = 0; p < parts.size(); ++p) {
    const std::vector<std::string>& part = parts[p];
    bool found = false;
    for (size_t start = at; start + part.size() <= shown.size(); ++start) {
      size_t k = 0;
      while (k < part.size() && TrimRight(shown[start + k]) == part[k]) ++k;
      if (k == part.size()) {
        found = true;
        at = start + part.size();
        break;
      }
    }
    if (!found) return false;
  }
  from = at;
  return true;
}

// Starts the program of |run| in |pool|, types each line when it waits for
// one and checks its screen.
void TypeRun(const std::string& title, const ProgramRun& run,
             const ScratchDir& pool, bool show) {
  for (const Edit& edit : run.edits) {
    EXPECT_TRUE(ApplyEdit(pool, edit))
        << title << "\nno line \"" << edit.from << "\" in " << edit.file;
  }
  HeldProgram program(run.program, pool.path());
  size_t typed = 0;
  while (typed < run.lines.size() && program.WaitForInput()) {
    program.Type(run.lines[typed++]);
  }
  bool wants_more = program.WaitForInput(2);
  ProgramResult result = program.Finish("");
  if (show) std::cout << title << "\n" << result.out << "\n";
  EXPECT_EQ(run.lines.size(), typed)
      << title << "\n"
      << run.program << " ended before "
      << (typed < run.lines.size() ? run.lines[typed] : "") << "\n"
      << result.out;
  EXPECT_FALSE(wants_more) << title << "\n"
                           << run.program
                           << " waits for more keys than the step types\n"
                           << result.out;
  EXPECT_EQ(0, result.status) << title << "\n" << result.out;
  std::vector<std::string> shown = SplitLines(result.out);
  size_t from = 0;
  for (const std::vector<std::string>& screen : run.screens) {
    std::ostringstream text;
    for (const std::string& line : screen) text << line << "\n";
    EXPECT_TRUE(ScreenShown(screen, shown, from))
        << title << "\nis not on the screen, or not in this order:\n"
        << text.str() << "\nThe screen:\n"
        << result.out;
  }
}

TEST(ReadmeWalkthroughTest, TheSampleMonthRunsAsTheReadmeSays) {
  std::vector<Step> steps = WalkthroughSteps(ReadReadme());
  ASSERT_GE(steps.size(), 6u) << "the README's walkthrough has no steps";
  ScratchDir pool;
  std::filesystem::copy(std::string(ZRK_SOURCE_DIR) + "/examples/pool",
                        pool.path(), std::filesystem::copy_options::recursive);
  const bool show = std::getenv("ZRK_SHOW_SCREENS") != nullptr;
  for (const Step& step : steps) {
    for (const std::string& fault : step.faults) {
      ADD_FAILURE() << step.title << "\n" << fault;
    }
    for (const ProgramRun& run : step.runs)
      TypeRun(step.title, run, pool, show);
  }
}

}  // namespace
}  // namespace zrk::testing
