// What the fuzz targets share: a private working folder to lay the input
// down as the file a program reads, and a cap on input sizes.
#ifndef ZRK_FUZZ_FUZZ_SUPPORT_H_
#define ZRK_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zrk::fuzz {

inline constexpr size_t kMaxInput = 1 << 17;

// Enters a fresh private working folder once per process.
void EnterWorkFolder();
// Writes |bytes| as |name| in the working folder.
void WriteInput(const std::string& name, std::string_view bytes);
// Removes every file of the working folder.
void ClearWorkFolder();

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data),
                          size < kMaxInput ? size : kMaxInput);
}

// Splits |text| at the first NUL byte into two inputs (for targets that
// read two files or a file and answers).
std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view text);

}  // namespace zrk::fuzz

#endif  // ZRK_FUZZ_FUZZ_SUPPORT_H_
