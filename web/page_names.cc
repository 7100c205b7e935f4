/*
 * Turns member IDs into page names in two passes. The first encodes each ID without its leading
 * blanks and counts how often each name comes up; the second writes clashing IDs again in full.
 */
#include "web/page_names.h"

#include <unordered_map>

namespace zrk {

namespace {

void AppendEncoded(std::string& out, std::string_view id) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char c : id) {
    unsigned char byte = static_cast<unsigned char>(c);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      out += c;
    } else if (c == ',') {
      out += '-';
    } else {
      // A small "a" becomes "_61" and "_" itself "_5F", so an escape cannot be mistaken for kept
      // text.
      out += '_';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

std::string_view WithoutLeadingBlanks(std::string_view id) {
  size_t first = id.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view()
                                         : id.substr(first);
}

}  // namespace

std::string MemberPageName(std::string_view id) {
  std::string name;
  AppendEncoded(name, WithoutLeadingBlanks(id));
  return name;
}

std::vector<std::string> MemberPageNames(const std::vector<std::string>& ids) {
  std::vector<std::string> names;
  names.reserve(ids.size());
  std::unordered_map<std::string, int> uses;
  for (const std::string& id : ids) {
    names.push_back(MemberPageName(id));
    ++uses[names.back()];
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    // If "12" and " 12" are both present, the first stays "12" and the second becomes "_2012".
    if (uses[names[i]] > 1 && !ids[i].empty() && ids[i][0] == ' ') {
      names[i].clear();
      AppendEncoded(names[i], ids[i]);
    }
  }
  return names;
}

}  // namespace zrk
