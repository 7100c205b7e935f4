// What the operating system gives the programs: files and folders, the
// folder lock, the standard streams and the console window, the message
// window, today's date, starting the editor and the running program's
// path. platform_posix.cc and platform_win32.cc each hold one side (the
// build takes the one of the system it builds for), platform.cc what is
// the same on both. No other file of the project includes a header of the
// operating system.
//
// Names are UTF-8 (on POSIX, bytes as they stand); the Windows side turns
// them into wide names at each call. Every file is opened in binary: what
// is written is exactly the bytes given.
#ifndef ZRK_COMMON_PLATFORM_H_
#define ZRK_COMMON_PLATFORM_H_

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace zrk::platform {

// Paths use '/' between folders on both systems.

// The path of |name| in |folder|: folder + "/" + name, made at once.
std::string PathIn(std::string_view folder, std::string_view name);

// --- Entries of the file system -----------------------------------------

enum class EntryKind { kMissing, kFile, kFolder, kOther };

// The entry itself, a symbolic link not followed: kMissing when there is
// no entry of that exact name (a case-blind system also finds other
// spellings).
EntryKind EntryAt(const std::string& path);
// The entry a symbolic link leads to (the entry itself otherwise).
EntryKind TargetAt(const std::string& path);
// True when the file can be opened for reading.
bool CanRead(const std::string& path);
// True when the officer has made the file read-only (its owner may not
// write it), also for a user whom the system lets write anyway.
bool IsReadOnly(const std::string& path);
// The file's size in bytes, or -1 when it has none.
int64_t SizeOf(const std::string& path);
// The names in |folder| ("" for the working folder), "." and ".." left
// out, in the order the system gives them. Empty when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder);
// True when the entry itself is a symbolic link (or, on Windows, another
// reparse point).
bool IsLink(const std::string& path);
// The absolute path with every symbolic link followed; "" when the path or
// what a link leads to does not exist.
std::string RealPathOf(const std::string& path);
// True when new entries can be made in |folder| by this program.
bool CanWriteInFolder(const std::string& folder);

// --- Reading and writing -------------------------------------------------

// The whole file into |bytes|; false when it cannot be opened or read (a
// folder of that name included). |bytes| is then empty.
bool ReadWholeFile(const std::string& path, std::string* bytes);

// A file open for writing, closed when the object goes.
class WriteHandle {
 public:
  WriteHandle() = default;
  ~WriteHandle();
  WriteHandle(const WriteHandle&) = delete;
  WriteHandle& operator=(const WriteHandle&) = delete;

  // A new file beside |target|, in its folder, under a name of its own
  // that starts with "." and |target|'s name; its path goes to |temp|.
  bool CreateBeside(const std::string& target, std::string* temp);
  // A new file under |path|, which must not exist yet.
  bool CreateNew(const std::string& path);
  // An existing entry that is no regular file (a device), written into as
  // it stands.
  bool OpenDevice(const std::string& path);
  // Appends to the file; creates it when it is missing.
  bool OpenForAppending(const std::string& path);

  bool IsOpen() const { return handle_ != kNone; }
  // Writes all of |bytes|; false when the system refused part of them.
  bool Write(std::string_view bytes);
  // Waits until the bytes written (and the size they give the file) have
  // reached the disk; false when the disk reports an error.
  bool Sync();
  // False when the system reports an error on closing.
  bool Close();

 private:
  static constexpr intptr_t kNone = -1;
  intptr_t handle_ = kNone;  // a file descriptor or a Windows handle
};

// Puts the finished file |temp| in place of |target| in one step,
// replacing the file under that name; once it returns true the new name
// survives a power cut. On Windows a file that another program (a virus
// scanner, an editor) holds open is tried again for a short while.
bool PutInPlace(const std::string& temp, const std::string& target);
// Waits until the folder's entries (a file put in place, a name removed)
// have reached the disk. False only when the disk reports an error: a file
// system that cannot sync a folder, or a folder that cannot be opened, is
// no failure. Where the system writes the entries through with the rename
// itself (Windows), nothing is left to do.
bool SyncFolder(const std::string& folder);
// Waits until every file and folder below |folder|, and |folder| itself,
// have reached the disk; false when the disk reports an error.
bool SyncFolderTree(const std::string& folder);
// Renames an entry, replacing a file under |to|; false on failure.
bool RenameEntry(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Cuts the file back to |size| bytes.
bool Truncate(const std::string& path, int64_t size);

// --- Folders -------------------------------------------------------------

bool MakeFolder(const std::string& path);
// A new folder named |prefix| and six characters of its own, open to be
// read by all (web pages are served from it); "" on failure.
std::string MakeUniqueFolder(const std::string& prefix);
// Removes the folder and everything below it, as far as it can.
void RemoveTree(const std::string& path);
bool RemoveEmptyFolder(const std::string& path);
// Lets two folders change places in one step; false where the system
// cannot (then nothing has changed).
bool SwapFolders(const std::string& a, const std::string& b);

// --- The folder lock -----------------------------------------------------

// One program at a time in a folder. The lock goes with the process: a
// program that dies never leaves the folder locked. It never stands in
// the way of the program's own renames.
class FolderLockHandle {
 public:
  enum class Result { kHeld, kRefused, kUnavailable };
  FolderLockHandle() = default;
  ~FolderLockHandle();
  FolderLockHandle(FolderLockHandle&& other) noexcept;
  FolderLockHandle(const FolderLockHandle&) = delete;
  FolderLockHandle& operator=(const FolderLockHandle&) = delete;
  FolderLockHandle& operator=(FolderLockHandle&&) = delete;

  // Tries once, without waiting.
  Result Take(const std::string& folder);

 private:
  static constexpr intptr_t kNone = -1;
  intptr_t handle_ = kNone;
};

// --- Standard streams and the console window -----------------------------

// Called first in every main: standard input, output and error pass bytes
// unchanged (no line-end translation, no end of input at a Ctrl-Z byte).
void PrepareStandardStreams();
// True when standard output is a console window or terminal.
bool OutputIsConsole();
// Text to standard output; on a Windows console shown as its characters
// (UTF-8, or Windows-1252 for a byte that is no UTF-8).
void WriteOutput(std::string_view bytes);
void FlushOutput();
void WriteError(std::string_view bytes);

// One line of standard input as the bytes it holds, without its line feed;
// |ended| is set once the input has ended. False when nothing was left.
bool ReadStandardInputLine(std::string* line, bool* ended);

// Lines of standard input; what is typed at a Windows console comes in
// UTF-8.
class InputLines {
 public:
  // The next line without its line feed and a carriage return before it;
  // false at end of input, and ever after.
  bool Read(std::string* line);

 private:
  bool ended_ = false;
  std::string typed_;  // console characters read but not yet taken
};

// Window position 0,0, 639 x 415 pixels, a buffer of 100 x 100 and the
// title |title|; only when standard output is a console.
void SetUpWindow(std::string_view title);
void SetWindowTitle(std::string_view title);
void ClearWindow();
// Shows |text| in the system's modal message window and returns when the
// user has closed it; false, nothing shown, where the system has none (a
// terminal) or nobody could close it (output to a pipe or a file).
bool ShowMessageBox(std::string_view text);
// The full path of the running program, or "" when it cannot be said.
std::string RunningProgramPath();

// --- Time and other programs ----------------------------------------------

// The local time of the system clock, broken down.
std::tm LocalTimeNow();
// Starts |words|[0], found on the search path (on Windows only in the
// folders of PATH, never the working folder), with the other words as its
// arguments, without a shell and without waiting for it.
bool StartProgram(const std::vector<std::string>& words);

// --- Faults for tests ------------------------------------------------------

// While it lives, a write that would make a file of this process larger
// than |bytes| fails part way, as on a full disk (POSIX: the process's file
// size limit, with SIGXFSZ ignored; Windows: a limit the write handles
// keep). One at a time.
class FileSizeCapForTests {
 public:
  explicit FileSizeCapForTests(int64_t bytes);
  ~FileSizeCapForTests();
  FileSizeCapForTests(const FileSizeCapForTests&) = delete;
  FileSizeCapForTests& operator=(const FileSizeCapForTests&) = delete;

 private:
  int64_t saved_limit_ = -1;
  void (*saved_handler_)(int) = nullptr;
};

// Makes |path| an entry that leads to a device that is always full (a link
// to /dev/full): it opens, and writes to it fail. False where the system
// has no such device (Windows).
bool MakeFullDeviceForTests(const std::string& path);

}  // namespace zrk::platform

#endif  // ZRK_COMMON_PLATFORM_H_
