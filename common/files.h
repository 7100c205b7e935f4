// The small file layer: reading text lines, writing CR LF lines, finding a
// name regardless of letter case, replacing a file safely, appending,
// deleting and renaming. Paths are relative to the working directory unless
// they are absolute.
#ifndef ZRK_COMMON_FILES_H_
#define ZRK_COMMON_FILES_H_

#include <string>
#include <string_view>

#include "common/platform.h"

namespace zrk {

// The path to open for |path|: the exact spelling when such an entry exists;
// otherwise, folder by folder, an entry of the same folder whose name
// differs only in letter case; otherwise |path| itself.
std::string ResolveName(const std::string& path);
// True when two file names differ at most in the letter case of a to z.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// True when |path| (or a letter-case variant) names an existing entry that
// can be opened for reading as a file.
bool FileExists(const std::string& path);

// The bytes of the file (after ResolveName) as they stand; false when it
// cannot be read.
bool ReadFileBytes(const std::string& path, std::string* bytes);

// Reads a whole text file into memory and hands it out line by line. A line
// ends at a line feed; a carriage return just before it, or at the very end
// of the file, is not part of the line. The file is read once at Open and
// closed at once.
class LineReader {
 public:
  LineReader() = default;
  // False when the file (after ResolveName) cannot be opened or read,
  // including a folder of that name.
  bool Open(const std::string& path);
  // True when no byte is left: reading on gives empty lines.
  bool AtEnd() const { return pos_ >= data_.size(); }
  // True when the file holds no byte at all.
  bool Empty() const { return data_.empty(); }
  // The next line, cut to |max_length| characters (the rest of the line is
  // skipped). At the end gives an empty line.
  std::string ReadLine(size_t max_length);
  // The same line as a view into the text read at Open, for readers that
  // take their fields from it without keeping it; valid until the next
  // Open or the end of the reader.
  std::string_view ReadLineView(size_t max_length);

 private:
  std::string data_;
  size_t pos_ = 0;
};

// A file created anew in place of an old one. Everything is written to a
// temporary file in the same folder; Commit flushes it to disk and renames
// it over the real name, so a failure part way leaves the old file intact.
// A file that is not committed is removed when the writer goes.
class NewFile {
 public:
  // Whether Commit waits until the file has reached the disk before it puts
  // it in place. Every file that holds the pool's data does (kOnDisk); a
  // report or list that running the program again writes anew may go
  // without the wait (kRemadeByRerun): after a crash of the machine it may
  // be lost, but never half replaced while the machine runs.
  enum class Durability { kOnDisk, kRemadeByRerun };

  // How Create finds the file. kAnyCase: an existing entry whose name
  // differs only in letter case is replaced, through a symbolic link if it
  // is one, by way of a temporary file. kExact: for a new file in a folder
  // the program has just made itself and puts in place as a whole later;
  // the name is taken as it stands (looking for other spellings would read
  // the whole folder for each file), must not exist yet, and the file is
  // written under it at once. A file that fails or is not committed is
  // removed either way.
  enum class Naming { kAnyCase, kExact };

  NewFile() = default;
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // False when the temporary file cannot be made (missing folder, ...).
  bool Create(const std::string& path, Naming naming = Naming::kAnyCase);
  // Writes the line and a carriage return + line feed.
  void WriteLine(std::string_view line);
  void Write(std::string_view bytes);
  // False when any write failed or the file could not be put in place; the
  // old file then stays as it was and no temporary file is left.
  bool Commit(Durability durability = Durability::kOnDisk);
  // Drops what was written.
  void Discard();

 private:
  std::string target_;
  std::string temp_;
  platform::WriteHandle file_;
  bool direct_ = false;    // writing straight into a device, not a file
  bool in_place_ = false;  // kExact: written under its own name
  bool failed_ = false;
  std::string buffer_;
  void Flush();
};

// A file opened for appending (created when missing).
class AppendFile {
 public:
  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool Open(const std::string& path);
  void WriteLine(std::string_view line);
  void Write(std::string_view bytes);
  // False when any write failed.
  bool Close();

 private:
  platform::WriteHandle file_;
  bool failed_ = false;
  std::string buffer_;
  void Flush();
};

// Deletes the file (after ResolveName); false when there was none or it
// could not be deleted.
bool DeleteFile(const std::string& path);
// Renames |from| (after ResolveName) to |to|, replacing an existing |to|
// (or its letter-case variant) in one step. False on failure.
bool RenameFile(const std::string& from, const std::string& to);

}  // namespace zrk

#endif  // ZRK_COMMON_FILES_H_
