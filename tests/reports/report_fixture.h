// Helpers for the rating report tests: small members and rated games, and a
// fixture that works inside a fresh scratch folder as the report does in the
// ratings officer's working directory.
#ifndef ZRK_TESTS_REPORTS_REPORT_FIXTURE_H_
#define ZRK_TESTS_REPORTS_REPORT_FIXTURE_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "main/transactions/rated_game.h"
#include "master/gip_table.h"
#include "master/member.h"
#include "support/scratch_dir.h"

namespace zrk {

inline Member MakeMember(std::string id, std::string name, int rating,
                         int record_number) {
  Member m;
  m.id = std::move(id);
  m.name = std::move(name);
  m.rating = static_cast<int16_t>(rating);
  m.rating_at_load = static_cast<int16_t>(rating);
  m.record_number = static_cast<int16_t>(record_number);
  m.peak = '-';
  return m;
}

// A table in ID order of the given members, numbered as they are given.
inline MemberTable TableOf(std::vector<Member> members) {
  MemberTable table;
  table.members = std::move(members);
  table.sort_key = SortKey::kId;
  return table;
}

inline GipEntry MakeGip(std::string first, std::string second, int start) {
  GipEntry g;
  g.first_id = std::move(first);
  g.second_id = std::move(second);
  g.start_period = static_cast<int16_t>(start);
  return g;
}

inline GamePlayer Player(const Member& m, bool provisional = false) {
  GamePlayer p;
  p.id = m.id;
  p.name = m.name;
  p.provisional = provisional;
  return p;
}

inline RatedGame MakeGame(GamePlayer first, GamePlayer second, int result,
                          bool forfeit = false) {
  RatedGame g;
  g.first = std::move(first);
  g.second = std::move(second);
  g.result = static_cast<uint8_t>(result);
  g.forfeit = forfeit;
  return g;
}

// A 77-character report line holding each text at its 1-based column.
inline std::string LineWith(
    const std::vector<std::pair<int, std::string>>& fields) {
  std::string line(77, ' ');
  for (const auto& [column, text] : fields) {
    line.replace(static_cast<size_t>(column - 1), text.size(), text);
  }
  line.resize(77);
  return line;
}

// Runs each test inside a fresh scratch folder.
class InScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char buffer[4096];
    ASSERT_NE(nullptr, getcwd(buffer, sizeof(buffer)));
    old_dir_ = buffer;
    ASSERT_EQ(0, chdir(dir_.path().c_str()));
  }
  void TearDown() override { ASSERT_EQ(0, chdir(old_dir_.c_str())); }

  testing::ScratchDir dir_;

 private:
  std::string old_dir_;
};

}  // namespace zrk

#endif  // ZRK_TESTS_REPORTS_REPORT_FIXTURE_H_
