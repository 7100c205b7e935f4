/*
 * Checks how member IDs become page names: one ID at a time through MemberPageName, then whole
 * lists through MemberPageNames, where no two names may be equal even when case is ignored.
 */
#include "web/page_names.h"

#include <gtest/gtest.h>

#include <set>

namespace zrk {
namespace {

TEST(MemberPageNameTest, IdsGiveSafeNames) {
  // A comma becomes "-", so a real hyphen is written by its code as "_2D". Lower-case letters are
  // coded too, "a" as "_61", which keeps "ab" apart from "AB" where file names ignore case.
  static const struct {
    const char* id;
    const char* name;
  } cases[] = {
      {"  1234,5", "1234-5"}, {"123456A789", "123456A789"},
      {"ABC-1", "ABC_2D1"},   {"../X", "_2E_2E_2FX"},
      {".X", "_2EX"},         {"ab 1", "_61_62_201"},
      {"M\xFC", "M_FC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.name, MemberPageName(c.id)) << c.id;
  }
}

TEST(MemberPageNamesTest, IdsThatDifferOnlyInLeadingBlanksGetTwoNames) {
  // "     A,1" is the canonical form of " A,1"; "A,1" stays as it is.
  std::vector<std::string> names =
      MemberPageNames({"A,1", "     A,1", "  1234,5"});
  EXPECT_EQ("A-1", names[0]);
  EXPECT_EQ("_20_20_20_20_20A-1", names[1]);
  EXPECT_EQ("1234-5", names[2]);
}

TEST(MemberPageNamesTest, NamesAreUniqueIgnoringCaseAndHoldNoPathCharacters) {
  std::vector<std::string> ids = {"ab",     "AB",   "aB", "a,b", "a-b", "a_b",
                                  "  12,3", "12,3", "/",  ".",   ".."};
  std::set<std::string> folded;
  for (const std::string& name : MemberPageNames(ids)) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(c));
    // insert reports false for a name already present, so a clash in upper case fails here.
    EXPECT_TRUE(folded.insert(upper).second) << name;
    EXPECT_EQ(std::string::npos,
              name.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-_"))
        << name;
  }
}

}  // namespace
}  // namespace zrk
