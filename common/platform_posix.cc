// The POSIX side of the platform layer (Linux and other Unix systems).
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/platform.h"

extern char** environ;

namespace zrk::platform {

namespace {

constexpr size_t kReadChunk = 1 << 16;

// xterm sequences for the window settings: position 0,0; 639 x 415 pixels;
// a 100 x 100 text area.
constexpr std::string_view kWindowPosition = "\x1b[3;0;0t";
constexpr std::string_view kWindowPixels = "\x1b[4;415;639t";
constexpr std::string_view kWindowText = "\x1b[8;100;100t";
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J\x1b[3J";

std::string TitleSequence(std::string_view title) {
  return "\x1b]0;" + std::string(title) + "\x1b\\";
}

EntryKind KindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return EntryKind::kFile;
  if (S_ISDIR(st.st_mode)) return EntryKind::kFolder;
  return EntryKind::kOther;
}

int Fd(intptr_t handle) { return static_cast<int>(handle); }

// Waits until the bytes written to |fd| (and the size they give the file)
// have reached the disk: what a file needs to be read back whole after a
// power cut. False when the disk reports an error.
bool SyncFileData(int fd) {
  while (fdatasync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// True for the errors by which a disk says that it could not write: every
// other refusal to sync (EINVAL, EROFS, ENOTSUP, ...) comes from a file
// system that does not sync that kind of entry.
bool IsDiskError(int error) {
  return error == EIO || error == ENOSPC || error == EDQUOT;
}

// Brings every file below |folder| to the disk one by one, and each folder
// after the entries in it. False on the first error of the disk.
bool SyncEachFileBelow(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(PathIn(folder, name));
  }
  closedir(dir);
  for (const std::string& name : names) {
    struct stat st;
    if (lstat(name.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) {
      if (!SyncEachFileBelow(name)) return false;
    } else if (S_ISREG(st.st_mode)) {
      int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) return false;
      bool synced = SyncFileData(fd);
      ::close(fd);
      if (!synced) return false;
    }
  }
  return SyncFolder(folder);
}

}  // namespace

EntryKind EntryAt(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return EntryKind::kMissing;
  return KindOf(st);
}

EntryKind TargetAt(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return EntryKind::kMissing;
  return KindOf(st);
}

bool CanRead(const std::string& path) {
  return access(path.c_str(), R_OK) == 0;
}

bool IsReadOnly(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (access(path.c_str(), W_OK) != 0) return true;
  // The superuser may write to any file: the owner's write permission tells.
  return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

int64_t SizeOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

bool IsLink(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string RealPathOf(const std::string& path) {
  char real[PATH_MAX];
  if (realpath(path.c_str(), real) == nullptr) return std::string();
  return real;
}

bool CanWriteInFolder(const std::string& folder) {
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  bytes->clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The file is read straight into room for its whole size (and a byte more
  // to see its end), growing only when it grew since.
  struct stat st;
  size_t room = kReadChunk;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    room = static_cast<size_t>(st.st_size) + 1;
  }
  bytes->resize(room);
  size_t filled = 0;
  bool ok = true;
  while (true) {
    if (filled == bytes->size()) bytes->resize(bytes->size() * 2);
    ssize_t n = ::read(fd, bytes->data() + filled, bytes->size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes->resize(ok ? filled : 0);
  return ok;
}

WriteHandle::~WriteHandle() {
  if (IsOpen()) ::close(Fd(handle_));
}

bool WriteHandle::CreateBeside(const std::string& target, std::string* temp) {
  size_t slash = target.rfind('/');
  std::string folder =
      slash == std::string::npos ? "." : target.substr(0, slash);
  std::string base =
      slash == std::string::npos ? target : target.substr(slash + 1);
  std::string pattern = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return false;
  fchmod(fd, 0644);
  handle_ = fd;
  *temp = name.data();
  return true;
}

bool WriteHandle::CreateNew(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  handle_ = fd;
  return true;
}

bool WriteHandle::OpenDevice(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  handle_ = fd;
  return true;
}

bool WriteHandle::OpenForAppending(const std::string& path) {
  int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  handle_ = fd;
  return true;
}

bool WriteHandle::Write(std::string_view bytes) {
  if (!IsOpen()) return false;
  while (!bytes.empty()) {
    ssize_t n = ::write(Fd(handle_), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool WriteHandle::Sync() { return IsOpen() && SyncFileData(Fd(handle_)); }

bool WriteHandle::Close() {
  if (!IsOpen()) return false;
  int result = ::close(Fd(handle_));
  handle_ = kNone;
  return result == 0;
}

bool PutInPlace(const std::string& temp, const std::string& target) {
  return ::rename(temp.c_str(), target.c_str()) == 0;
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  int result;
  do {
    result = fsync(fd);
  } while (result != 0 && errno == EINTR);
  const int error = errno;
  ::close(fd);
  return result == 0 || !IsDiskError(error);
}

bool SyncFolderTree(const std::string& folder) {
#ifdef __linux__
  // One wait brings the whole file system to the disk, every file and
  // folder of the tree with it, where a wait per file would cost a
  // thousand.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const int result = syncfs(fd);
  const int error = errno;
  ::close(fd);
  if (result == 0) return true;
  if (IsDiskError(error)) return false;
#endif
  return SyncEachFileBelow(folder);
}

bool RenameEntry(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool Truncate(const std::string& path, int64_t size) {
  return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

bool MakeFolder(const std::string& path) {
  return ::mkdir(path.c_str(), 0755) == 0;
}

std::string MakeUniqueFolder(const std::string& prefix) {
  std::string pattern = prefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return std::string();
  chmod(name.data(), 0755);
  return name.data();
}

void RemoveTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

bool RemoveEmptyFolder(const std::string& path) {
  return ::rmdir(path.c_str()) == 0;
}

bool SwapFolders(const std::string& a, const std::string& b) {
#ifdef RENAME_EXCHANGE
  return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) ==
         0;
#else
  (void)a;
  (void)b;
  return false;
#endif
}

FolderLockHandle::~FolderLockHandle() {
  if (handle_ != kNone) ::close(Fd(handle_));
}

FolderLockHandle::FolderLockHandle(FolderLockHandle&& other) noexcept
    : handle_(other.handle_) {
  other.handle_ = kNone;
}

FolderLockHandle::Result FolderLockHandle::Take(const std::string& folder) {
  // An exclusive advisory lock on the folder itself; no file is made for
  // it. Close on exec: an editor that ZRKPrep starts must not keep the
  // folder locked after ZRKPrep has ended.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::kUnavailable;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    handle_ = fd;
    return Result::kHeld;
  }
  Result refused =
      errno == EWOULDBLOCK ? Result::kRefused : Result::kUnavailable;
  ::close(fd);
  return refused;
}

void PrepareStandardStreams() {}

bool OutputIsConsole() { return isatty(STDOUT_FILENO) == 1; }

void WriteOutput(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void FlushOutput() { std::fflush(stdout); }

void WriteError(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
  std::fflush(stderr);
}

bool InputLines::Read(std::string* line) {
  if (ended_) return false;
  line->clear();
  if (!ReadStandardInputLine(line, &ended_)) return false;
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

void SetUpWindow(std::string_view title) {
  if (!OutputIsConsole()) return;
  WriteOutput(kWindowPosition);
  WriteOutput(kWindowPixels);
  WriteOutput(kWindowText);
  WriteOutput(TitleSequence(title));
}

void SetWindowTitle(std::string_view title) {
  if (OutputIsConsole()) WriteOutput(TitleSequence(title));
}

void ClearWindow() {
  if (OutputIsConsole()) WriteOutput(kClearScreen);
}

bool ShowMessageBox(std::string_view) { return false; }

std::string RunningProgramPath() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return std::string();
  return std::string(path, static_cast<size_t>(n));
}

std::tm LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

bool StartProgram(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  std::vector<std::string> copies = words;
  std::vector<char*> argv;
  argv.reserve(copies.size() + 1);
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) ==
         0;
}

FileSizeCapForTests::FileSizeCapForTests(int64_t bytes) {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  saved_limit_ = static_cast<int64_t>(limit.rlim_cur);
  saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeCapForTests::~FileSizeCapForTests() {
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(saved_limit_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, saved_handler_);
}

bool MakeFullDeviceForTests(const std::string& path) {
  return symlink("/dev/full", path.c_str()) == 0;
}

}  // namespace zrk::platform
