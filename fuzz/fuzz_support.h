// What the fuzz targets share: a private working folder to lay the input
// down as the file a program reads, a cap on input sizes, and the checks
// that stop the fuzzer when an oracle breaks.
#ifndef ZRK_FUZZ_FUZZ_SUPPORT_H_
#define ZRK_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zrk::fuzz {

inline constexpr size_t kMaxInput = 1 << 17;

// Enters a fresh private working folder once per process.
void EnterWorkFolder();
// Writes |bytes| as |name| in the working folder.
void WriteInput(const std::string& name, std::string_view bytes);
// Removes every file of the working folder.
void ClearWorkFolder();
// The bytes of |name| in the working folder; empty when it is missing.
std::string ReadBack(const std::string& name);
// True when |name| exists in the working folder.
bool Exists(const std::string& name);
// True when a temporary file of the file layer (".<name>.XXXXXX") is left.
bool TemporaryLeft();

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data),
                          size < kMaxInput ? size : kMaxInput);
}

// Splits |text| at the first NUL byte into two inputs (for targets that
// read two files or a file and answers).
std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view text);
// Splits |text| at its first |count| - 1 NUL bytes into |count| inputs; the
// missing ones are empty.
std::vector<std::string_view> SplitParts(std::string_view text, size_t count);

// Lines joined with carriage return + line feed after each: the form the
// programs write.
std::string CrLfLines(const std::vector<std::string>& lines);

// The lines of a text file as the programs read it, modelled on its own: a
// line ends at a line feed, a carriage return before it or at the very end
// of the file is not part of it, and a file without bytes is one empty line.
std::vector<std::string> TextLines(std::string_view bytes);
// True when |kept| is what a reader with room for |room| bytes may keep of
// |line|: the whole line when it fits, otherwise a front part within the
// room that lacks no more than the bytes of one character cut short.
bool KeptOfLine(const std::string& line, const std::string& kept, size_t room);

// Stops the fuzzer with |what| on standard error when |ok| is false: an
// oracle broke.
void Require(bool ok, const char* what);

}  // namespace zrk::fuzz

#endif  // ZRK_FUZZ_FUZZ_SUPPORT_H_
