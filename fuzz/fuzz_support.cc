#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zrk::fuzz {

void EnterWorkFolder() {
  static bool entered = false;
  if (entered) return;
  std::string pattern =
      (std::filesystem::temp_directory_path() / "zrk-fuzz-XXXXXX").string();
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

std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view text) {
  size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return {text, std::string_view()};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

}  // namespace zrk::fuzz
