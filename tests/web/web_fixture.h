// Small member tables and histories for the web page tests.
#ifndef ZRK_TESTS_WEB_WEB_FIXTURE_H_
#define ZRK_TESTS_WEB_WEB_FIXTURE_H_

#include <string>

#include "master/member.h"

namespace zrk::testing {

// A member as LoadMaster makes it from a line: |record| is its line number.
inline Member MakeMember(const std::string& id, const std::string& name,
                         int rating, int record, bool provisional = false,
                         bool active = true, int games = 30, char peak = 'k') {
  Member m;
  m.id = id;
  m.name = name;
  m.rating = m.rating_at_load = static_cast<int16_t>(rating);
  m.games = static_cast<int16_t>(games);
  m.record_number = static_cast<int16_t>(record);
  m.provisional = provisional;
  m.active = active;
  m.peak = peak;
  m.start_date = 100;
  m.last_date = 110;
  return m;
}

// A table in file order, as LoadMaster leaves it.
inline MemberTable TableOf(std::initializer_list<Member> members) {
  MemberTable table;
  table.members = members;
  table.in_file_order = true;
  return table;
}

}  // namespace zrk::testing

#endif  // ZRK_TESTS_WEB_WEB_FIXTURE_H_
