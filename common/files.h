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
  // The next line, cut to the whole characters that fit in |max_length|
  // bytes (the rest of the line is skipped). At the end gives an empty line.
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
// temporary file in the same folder; Commit waits until it has reached the
// disk, renames it over the real name and waits until the folder holds the
// new name on the disk, so that neither a failure part way nor a power cut
// ever leaves a half-written file under the real name, and a file that was
// committed is still there after a power cut. Whatever depends on the file
// (the control file on the Master, a deletion on a merged batch, a message
// that says it was written) comes after Commit. A file that is not
// committed is removed when the writer goes.
class NewFile {
 public:
  // How Create finds the file. kAnyCase: an existing entry whose name
  // differs only in letter case is replaced, through a symbolic link if it
  // is one, by way of a temporary file. kExact: for a new file in a folder
  // the program has just made itself and puts in place as a whole later;
  // the name is taken as it stands (looking for other spellings would read
  // the whole folder for each file), must not exist yet, and the file is
  // written under it at once. Such a file does not wait for the disk at
  // Commit: the folder is brought to the disk whole before it is put in
  // place (SyncFolderTree), at the cost of one wait for all its files. A
  // file that fails or is not committed is removed either way.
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
  // False when any write failed, the disk reported that the file could not
  // be written (a full disk, an error of the disk), or the file could not be
  // put in place; the old file then stays as it was and no temporary file is
  // left. Only when the disk fails on the folder after the rename is the new
  // file in place and the result false all the same.
  bool Commit();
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
  // Waits until what was appended has reached the disk (and a file made by
  // Open its folder's entry), then closes. False when any write or the wait
  // failed.
  bool Close();

 private:
  std::string path_;
  platform::WriteHandle file_;
  bool created_ = false;
  bool failed_ = false;
  std::string buffer_;
  void Flush();
};

// Deletes the file (after ResolveName) and waits until its folder no longer
// holds it on the disk; false when there was none or it could not be
// deleted.
bool DeleteFile(const std::string& path);
// Renames |from| (after ResolveName) to |to|, replacing an existing |to|
// (or its letter-case variant) in one step, and waits until the folder
// holds the new name on the disk. False when the rename failed; the name is
// then as it was.
bool RenameFile(const std::string& from, const std::string& to);

// Waits until the entries of |folder| (names made, replaced or removed in
// it) have reached the disk. A file system that cannot do so for a folder
// (some network file systems refuse it) keeps its entries its own way: that
// is no failure, and neither is a folder that cannot be opened. False only
// when the disk reports an error.
bool SyncFolder(const std::string& folder);
// Waits until every file and folder below |folder|, and |folder| itself,
// have reached the disk: where the system can, by one wait for the whole
// file system that holds it; elsewhere file by file. False when the disk
// reports an error.
bool SyncFolderTree(const std::string& folder);

}  // namespace zrk

#endif  // ZRK_COMMON_FILES_H_
