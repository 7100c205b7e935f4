#include "support/scratch_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/platform.h"

namespace zrk::testing {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  path_ = platform::MakeUniqueFolder(
      (fs::temp_directory_path() / "zrk-scratch-").string());
  if (path_.empty()) throw std::runtime_error("cannot make scratch folder");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ScratchDir::PathOf(const std::string& name) const {
  return path_ + "/" + name;
}

void ScratchDir::Write(const std::string& name,
                       const std::string& content) const {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + name);
}

void ScratchDir::WriteLines(const std::string& name,
                            const std::vector<std::string>& lines) const {
  Write(name, CrLf(lines));
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ScratchDir::ReadLines(const std::string& name) const {
  std::string data = Read(name);
  std::vector<std::string> lines;
  size_t begin = 0;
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
  return fs::exists(fs::symlink_status(PathOf(name)));
}

void ScratchDir::MakeFolder(const std::string& name) const {
  fs::create_directories(PathOf(name));
}

void ScratchDir::Remove(const std::string& name) const {
  std::error_code ignored;
  fs::remove_all(PathOf(name), ignored);
}

std::map<std::string, std::string> ScratchDir::Snapshot() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    if (entry.is_regular_file()) {
      std::string rel = fs::relative(entry.path(), path_).generic_string();
      files[rel] = Read(rel);
    }
  }
  return files;
}

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace zrk::testing
