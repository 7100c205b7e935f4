/*
 * Gives fuzz targets one scratch folder per process, plus the text splitting and comparing their
 * checks are built on. The file helpers use paths relative to the current directory, so
 * EnterWorkFolder has to come first: without it ClearWorkFolder would empty whatever folder the
 * process was started in. The splitting functions return views into the caller's buffer, which
 * must outlive them.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zrk::fuzz {

void EnterWorkFolder() {
  static bool entered = false;
  if (entered) return;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "zrk-fuzz-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable buffer that ends in NUL.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr || chdir(name.data()) != 0) std::abort();
  entered = true;
}

void WriteInput(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ClearWorkFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

std::string ReadBack(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Exists(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(name, ignored);
}

bool TemporaryLeft() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().filename().string().rfind('.', 0) == 0) return true;
  }
  return false;
}

std::pair<std::string_view, std::string_view> SplitAtNul(
    std::string_view text) {
  size_t nul = text.find('\0');
  // A missing NUL and a NUL as the last byte both give an empty second view; only the length of
  // the first tells them apart.
  if (nul == std::string_view::npos) return {text, std::string_view()};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

std::vector<std::string_view> SplitParts(std::string_view text, size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    auto [head, rest] = SplitAtNul(text);
    parts.push_back(head);
    // A head as long as the text means no NUL was left. With "a\0b" and a count of 4, the parts
    // are "a", "b" and two empty ones.
    if (head.size() == text.size()) {
      text = std::string_view();
      break;
    }
    text = rest;
  }
  // The last part keeps any further NUL bytes.
  parts.push_back(text);
  parts.resize(count);
  return parts;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> TextLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t begin = 0;
  // The test comes last so that empty input still yields one line, while "a\n" yields just "a".
  do {
    size_t end = bytes.find('\n', begin);
    size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(begin, end - begin));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    begin = next;
  } while (begin < bytes.size());
  return lines;
}

bool KeptOfLine(const std::string& line, const std::string& kept, size_t room) {
  constexpr size_t kLongestCharacter = 4;
  if (line.size() <= room) return kept == line;
  // With room for 10 bytes, a longer line may leave 7 to 10 bytes, and they must be its beginning.
  return kept.size() <= room && kept.size() + kLongestCharacter > room &&
         line.compare(0, kept.size(), kept) == 0;
}

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "oracle broken: %s\n", what);
  std::abort();
}

}  // namespace zrk::fuzz
