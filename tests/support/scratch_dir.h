// A fresh working directory per test, with helpers to lay down input files
// and read back what the programs wrote.
#ifndef ZRK_TESTS_SUPPORT_SCRATCH_DIR_H_
#define ZRK_TESTS_SUPPORT_SCRATCH_DIR_H_

#include <map>
#include <string>
#include <vector>

namespace zrk::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& name) const;

  // Writes |content| as it stands (no line-end conversion).
  void Write(const std::string& name, const std::string& content) const;
  // Writes the lines joined by CR LF, each line ended.
  void WriteLines(const std::string& name,
                  const std::vector<std::string>& lines) const;
  std::string Read(const std::string& name) const;
  // The file's lines without their CR LF ends.
  std::vector<std::string> ReadLines(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void MakeFolder(const std::string& name) const;
  void Remove(const std::string& name) const;
  // Every regular file below the folder, by relative name, with its bytes.
  std::map<std::string, std::string> Snapshot() const;

 private:
  std::string path_;
};

// Joins lines with CR LF after each: the form the programs write.
std::string CrLf(const std::vector<std::string>& lines);

}  // namespace zrk::testing

#endif  // ZRK_TESTS_SUPPORT_SCRATCH_DIR_H_
