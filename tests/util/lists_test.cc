// The lines of ZRKList.txt with names beyond ASCII line up as those of the
// same names without accents.
#include <gtest/gtest.h>

#include "common/characters.h"
#include "master/member.h"
#include "util/resort_copy_lists.h"

namespace zrk {
namespace {

TEST(ListLinesTest, AccentedNamesLineUpAsTheirAsciiTwins) {
  for (const char* name :
       {"M\xC3\x9CLLER, J\xC3\x9CRGEN [\xC3\x98-12]",
        "\xC3\x93 BRIAIN, SE\xC3\x81N [77,7] (club secretary)",
        "\xC8\x98TEF\xC4\x82NESCU-\xC5\x81UKASIEWICZ-\xC3\x98RSTED, IOANA MARIA"
        " ELISABETA",
        "M\xDCLLER, J\xDCRGEN"}) {
    Member accented;
    accented.id = "  5150,1";
    accented.name = name;
    Member twin = accented;
    twin.name = FoldedLetters(name);
    for (bool flag : {false, true}) {
      EXPECT_EQ(MemberListLine(twin, flag),
                FoldedLetters(MemberListLine(accented, flag)))
          << name;
      EXPECT_EQ(Id2ListLine(twin, flag),
                FoldedLetters(Id2ListLine(accented, flag)))
          << name;
    }
  }
}

}  // namespace
}  // namespace zrk
