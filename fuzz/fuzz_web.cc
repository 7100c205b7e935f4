// libs: zrk_web
// ZRKWeb's publishing over a published Master, an earlier one and the
// published period's GIP file: the pages are written exactly when the
// published Master and its games load; every file of Web/ is UTF-8; the
// CSV and JSON lists hold exactly the members of the published Master; no
// text from a file becomes markup; every link of every page resolves.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/characters.h"
#include "common/console.h"
#include "common/program.h"
#include "fuzz/fuzz_support.h"
#include "master/gip_table.h"
#include "master/master_file.h"
#include "master/member_order.h"
#include "web/web_run.h"

namespace {

using zrk::fuzz::Require;

// The published Master and its games load as ZRKWeb needs them: the
// Master whole, no ID twice, the GIP file (when there is one) whole.
bool InputsLoad() {
  zrk::RunState run;
  run.input_period = 12;
  run.input_master_name = "ZRKM0012.txt";
  run.input_gip_name = "ZRKG0012.txt";
  zrk::MemberTable members;
  if (!zrk::LoadMaster(members, run)) return false;
  zrk::EnsureOrder(members, zrk::SortKey::kId);
  for (int i = 1; i < members.Count(); ++i) {
    if (members.members[static_cast<size_t>(i)].id ==
        members.members[static_cast<size_t>(i - 1)].id) {
      return false;
    }
  }
  run.sorted_member_count = static_cast<int16_t>(members.Count());
  zrk::GipTable gips;
  return zrk::LoadGipFile(members, gips, run);
}

// A decoder of its own: true when |text| is well-formed UTF-8 (no
// overlong form, no surrogate, nothing above U+10FFFF).
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80         ? 1
                    : (c >> 5) == 6  ? 2
                    : (c >> 4) == 14 ? 3
                    : (c >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string WithoutBlanksAround(const std::string& id) {
  size_t first = id.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return id.substr(first, id.find_last_not_of(' ') + 1 - first);
}

// The first field of each row of a CSV file after its header.
std::vector<std::string> CsvIds(const std::string& csv) {
  std::vector<std::string> ids;
  size_t at = csv.find("\r\n");
  while (at != std::string::npos && at + 2 < csv.size()) {
    at += 2;
    std::string field;
    if (csv[at] == '"') {
      for (++at; at < csv.size(); ++at) {
        if (csv[at] == '"' && at + 1 < csv.size() && csv[at + 1] == '"') {
          field += '"';
          ++at;
        } else if (csv[at] == '"') {
          ++at;
          break;
        } else {
          field += csv[at];
        }
      }
    } else {
      size_t end = csv.find_first_of(",\r", at);
      field = csv.substr(at, end - at);
      at = end;
    }
    ids.push_back(field);
    // The rest of the row: quoted fields may hold line ends.
    bool quoted = false;
    for (; at < csv.size(); ++at) {
      if (csv[at] == '"') quoted = !quoted;
      if (!quoted && csv.compare(at, 2, "\r\n") == 0) break;
    }
    if (at >= csv.size()) break;
  }
  return ids;
}

// The "id" of each object of list.json.
std::vector<std::string> JsonIds(const std::string& json) {
  std::vector<std::string> ids;
  for (size_t at = json.find("{\"id\":\""); at != std::string::npos;
       at = json.find("{\"id\":\"", at)) {
    at += 7;
    std::string id;
    for (; at < json.size() && json[at] != '"'; ++at) {
      if (json[at] != '\\') {
        id += json[at];
        continue;
      }
      char escaped = json[++at];
      if (escaped == 'u') {
        id += static_cast<char>(std::stoi(json.substr(at + 1, 4), nullptr, 16));
        at += 4;
      } else {
        id += escaped;
      }
    }
    ids.push_back(id);
  }
  return ids;
}

// Every "<" of the page opens one of the page's own elements; the script
// is the program's own and is passed over.
void CheckMarkup(const std::string& page) {
  static const std::set<std::string> kElements = {
      "!DOCTYPE", "html",   "head",    "meta",   "title",      "link",
      "body",     "a",      "header",  "h1",     "h2",         "h3",
      "p",        "main",   "section", "div",    "label",      "input",
      "output",   "table",  "caption", "thead",  "tbody",      "tr",
      "th",       "td",     "abbr",    "span",   "dl",         "dt",
      "dd",       "script", "footer",  "figure", "figcaption", "svg",
      "line",     "text",   "path",    "circle", "details",    "summary",
      "ul",       "li",     "bdi"};
  for (size_t at = page.find('<'); at != std::string::npos;
       at = page.find('<', at + 1)) {
    size_t start = at + 1 + (page.compare(at + 1, 1, "/") == 0 ? 1 : 0);
    size_t end = page.find_first_of(" >/\r", start);
    Require(end != std::string::npos &&
                kElements.count(page.substr(start, end - start)) == 1,
            "text became markup");
    if (page.compare(at, 8, "<script>") == 0) at = page.find("</script>", at);
    Require(at != std::string::npos, "a script without its end");
  }
}

// Every href of |page| (in Web/|folder|) names a file of Web/ or an id of
// the page.
void CheckLinks(const std::string& page, const std::filesystem::path& folder) {
  for (size_t at = page.find(" href=\""); at != std::string::npos;
       at = page.find(" href=\"", at + 1)) {
    size_t start = at + 7;
    std::string target = page.substr(start, page.find('"', start) - start);
    if (target[0] == '#') {
      Require(
          page.find(" id=\"" + target.substr(1) + "\"") != std::string::npos,
          "a link to a missing part of the page");
      continue;
    }
    Require(std::filesystem::is_regular_file(folder / target),
            "a link leads nowhere");
  }
}

}  // namespace

// The input is the published Master, a NUL byte, the earlier Master, a NUL
// byte and the published period's GIP file (none when empty).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zrk::fuzz::EnterWorkFolder();
  zrk::fuzz::ClearWorkFolder();
  std::vector<std::string_view> parts =
      zrk::fuzz::SplitParts(zrk::fuzz::AsText(data, size), 3);
  zrk::fuzz::WriteInput("ZRKM0012.txt", parts[0]);
  zrk::fuzz::WriteInput("ZRKM0011.txt", parts[1]);
  if (!parts[2].empty()) zrk::fuzz::WriteInput("ZRKG0012.txt", parts[2]);
  const bool loads = InputsLoad();

  zrk::ScriptedConsole console("ZRKWeb");
  int status = zrk::RunProgram(console, zrk::RunWeb);
  Require((status == 0) == loads, "published exactly when the inputs load");
  Require(zrk::fuzz::Exists("Web/index.html") == loads,
          "pages written exactly when the inputs load");
  Require(!zrk::fuzz::TemporaryLeft(), "a hidden folder was left");
  if (!loads) return 0;

  zrk::RunState run;
  run.input_period = 12;
  run.input_master_name = "ZRKM0012.txt";
  zrk::MemberTable members;
  zrk::LoadMaster(members, run);
  std::multiset<std::string> expected;
  for (const zrk::Member& member : members.members) {
    expected.insert(zrk::ToUtf8(WithoutBlanksAround(member.id)));
  }
  std::vector<std::string> csv = CsvIds(zrk::fuzz::ReadBack("Web/list.csv"));
  std::vector<std::string> json = JsonIds(zrk::fuzz::ReadBack("Web/list.json"));
  Require(std::multiset<std::string>(csv.begin(), csv.end()) == expected,
          "list.csv does not hold the Master's members");
  Require(std::multiset<std::string>(json.begin(), json.end()) == expected,
          "list.json does not hold the Master's members");

  for (const auto& entry :
       std::filesystem::recursive_directory_iterator("Web")) {
    if (!entry.is_regular_file()) continue;
    std::string bytes = zrk::fuzz::ReadBack(entry.path().string());
    Require(IsUtf8(bytes), "a file of Web/ is not UTF-8");
    if (entry.path().extension() != ".html") continue;
    CheckMarkup(bytes);
    CheckLinks(bytes, entry.path().parent_path());
  }
  return 0;
}
