/*
 * Gives a test a folder of its own that lives as long as the object: made below the system's
 * temporary folder, deleted with its contents at the end. Names are relative to that folder and
 * pass through PathOf and Utf8Path, so non-ASCII letters work. Files are read and written in
 * binary, so that tests compare exact bytes.
 */
#include "support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/platform.h"

namespace zrk::testing {

namespace fs = std::filesystem;

namespace {

// The path of a UTF-8 name: on Windows the name's letters, not the bytes
// read in the system's code page.
fs::path Utf8Path(const std::string& name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

// A path as a UTF-8 name with '/' between folders.
std::string Utf8Name(const fs::path& path) {
  std::u8string name = path.generic_u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

ScratchDir::ScratchDir() {
  path_ = platform::MakeUniqueFolder(
      Utf8Name(fs::temp_directory_path() / "zrk-scratch-"));
  if (path_.empty()) throw std::runtime_error("cannot make scratch folder");
}

ScratchDir::~ScratchDir() {
  // With an error code remove_all reports a failure there; an exception leaving a destructor would
  // end the test process.
  std::error_code ignored;
  fs::remove_all(Utf8Path(path_), ignored);
}

std::string ScratchDir::PathOf(const std::string& name) const {
  return path_ + "/" + name;
}

void ScratchDir::Write(const std::string& name,
                       const std::string& content) const {
  // An existing file is replaced. The folders in |name| must exist already, or the open fails and
  // this throws.
  std::ofstream out(Utf8Path(PathOf(name)), std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + name);
}

void ScratchDir::WriteLines(const std::string& name,
                            const std::vector<std::string>& lines) const {
  Write(name, CrLf(lines));
}

std::string ScratchDir::Read(const std::string& name) const {
  // A file that cannot be opened reads as empty text; Exists tells the two apart.
  std::ifstream in(Utf8Path(PathOf(name)), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ScratchDir::ReadLines(const std::string& name) const {
  std::string data = Read(name);
  std::vector<std::string> lines;
  size_t begin = 0;
  // "a\r\n\r\n" gives "a" and "": the second line starts at 3, and begin then reaches the size, 5,
  // so the last line end adds no further line.
  while (begin < data.size()) {
    size_t end = data.find('\n', begin);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    begin = end + 1;
  }
  return lines;
}

bool ScratchDir::Exists(const std::string& name) const {
  // The link itself is looked at, so a symbolic link whose target is gone still exists.
  return fs::exists(fs::symlink_status(Utf8Path(PathOf(name))));
}

void ScratchDir::MakeFolder(const std::string& name) const {
  fs::create_directories(Utf8Path(PathOf(name)));
}

void ScratchDir::Remove(const std::string& name) const {
  std::error_code ignored;
  fs::remove_all(Utf8Path(PathOf(name)), ignored);
}

std::map<std::string, std::string> ScratchDir::Snapshot() const {
  std::map<std::string, std::string> files;
  // Folders get no entry of their own, so an empty one leaves no trace; a file in a subfolder
  // appears as "sub/a.txt" on every system.
  for (const auto& entry : fs::recursive_directory_iterator(Utf8Path(path_))) {
    if (entry.is_regular_file()) {
      std::string rel = Utf8Name(fs::relative(entry.path(), Utf8Path(path_)));
      files[rel] = Read(rel);
    }
  }
  return files;
}

// ReadLines undoes this: {"a", ""} becomes "a\r\n\r\n" and reads back as the same two lines. An
// empty list gives empty text.
std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace zrk::testing
