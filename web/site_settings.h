// The settings file ZRKSite.txt: the name of the rating pool that every
// page carries. The ratings officer writes it once by hand; without it the
// pages name the pool "Rating pool".
#ifndef ZRK_WEB_SITE_SETTINGS_H_
#define ZRK_WEB_SITE_SETTINGS_H_

#include <string>

namespace zrk {

inline constexpr char kSiteSettingsName[] = "ZRKSite.txt";
inline constexpr char kDefaultPoolName[] = "Rating pool";
// The longest pool name kept; a longer one is cut.
inline constexpr size_t kMaxPoolName = 80;

struct SiteSettings {
  std::string pool_name = kDefaultPoolName;  // as typed, UTF-8 or Windows-1252
};

// Reads |file_name|: the pool's name is the first non-empty line after the
// first line that begins with "*", blanks around it removed. A missing file
// gives the default without a word; a file that cannot be read or names no
// pool gives the default and sets |warning| to say so.
SiteSettings ReadSiteSettings(const std::string& file_name,
                              std::string* warning);

}  // namespace zrk

#endif  // ZRK_WEB_SITE_SETTINGS_H_
