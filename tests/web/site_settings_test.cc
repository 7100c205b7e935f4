#include "web/site_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_dir.h"

namespace zrk {
namespace {

using testing::ScratchDir;

// The name is the first non-empty line after the first "*" line, blanks
// around it removed and cut to 80 characters; a missing file is the
// default without a word, a file naming no pool the default with one.
TEST(SiteSettingsTest, ThePoolsNameOrTheDefault) {
  ScratchDir dir;
  struct Case {
    const char* text;  // nullptr: no file
    std::string name;
    bool warned;
  };
  const std::string long_name(90, 'N');
  const Case cases[] = {
      {nullptr, "Rating pool", false},
      {"Comment line\r\n* Pool name\r\n\r\n  North  Pool \r\nmore\r\n",
       "North Pool", false},
      {"* Pool name\n\xC3\x89lite\n", "\xC3\x89lite", false},
      {"* Pool name\r\n\r\n", "Rating pool", true},
      {"North Pool\r\n", "Rating pool", true},
      {"", "Rating pool", true},
  };
  for (const Case& c : cases) {
    std::string file = dir.PathOf("ZRKSite.txt");
    if (c.text == nullptr) {
      dir.Remove("ZRKSite.txt");
    } else {
      dir.Write("ZRKSite.txt", c.text);
    }
    std::string warning;
    SiteSettings settings = ReadSiteSettings(file, &warning);
    EXPECT_EQ(c.name, settings.pool_name) << (c.text ? c.text : "no file");
    EXPECT_EQ(c.warned, !warning.empty()) << (c.text ? c.text : "no file");
  }
  dir.Write("ZRKSite.txt", "* Pool name\r\n" + long_name + "\r\n");
  std::string warning;
  EXPECT_EQ(
      80u,
      ReadSiteSettings(dir.PathOf("ZRKSite.txt"), &warning).pool_name.size());
}

}  // namespace
}  // namespace zrk
