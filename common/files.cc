#include "common/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/characters.h"

namespace zrk {

namespace {

constexpr size_t kWriteChunk = 1 << 16;

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of |folder| named |name| up to letter case, or |name|.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  std::string exact = folder.empty() ? name : folder + "/" + name;
  if (Exists(exact)) return name;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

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
    if (name != "." && name != "..") names.push_back(folder + "/" + name);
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

// Writes out what |buffer| holds; |failed| is set when the write fails.
void FlushBuffer(int fd, std::string& buffer, bool& failed) {
  if (fd >= 0 && !buffer.empty() && !WriteAll(fd, buffer)) failed = true;
  buffer.clear();
}

// Adds |bytes| to |buffer|, writing it out once it holds a chunk; a large
// block goes out as it stands. Without an open file every write fails.
void BufferedWrite(int fd, std::string& buffer, bool& failed,
                   std::string_view bytes) {
  if (fd < 0) {
    failed = true;
    return;
  }
  if (bytes.size() >= kWriteChunk) {
    FlushBuffer(fd, buffer, failed);
    if (!WriteAll(fd, bytes)) failed = true;
    return;
  }
  buffer.append(bytes);
  if (buffer.size() >= kWriteChunk) FlushBuffer(fd, buffer, failed);
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string ResolveName(const std::string& path) {
  if (path.empty() || Exists(path)) return path;
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    parts.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  }
  std::string folder;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (i == 0 && part.empty()) {  // an absolute path
      folder = "/";
      continue;
    }
    if (part.empty() || part == "." || part == "..") {
      folder = folder.empty() ? part : (folder == "/" ? "/" + part
                                                      : folder + "/" + part);
      continue;
    }
    std::string name = MatchInFolder(folder == "/" ? "/" : folder, part);
    if (folder.empty()) {
      folder = name;
    } else if (folder == "/") {
      folder = "/" + name;
    } else {
      folder += "/" + name;
    }
  }
  return folder;
}

bool FileExists(const std::string& path) {
  struct stat st;
  std::string real = ResolveName(path);
  if (stat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return access(real.c_str(), R_OK) == 0;
}

bool LineReader::Open(const std::string& path) {
  data_.clear();
  pos_ = 0;
  int fd = ::open(ResolveName(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The file is read straight into room for its whole size (and a byte more
  // to see its end), growing only when it grew since.
  struct stat st;
  size_t room = kWriteChunk;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    room = static_cast<size_t>(st.st_size) + 1;
  }
  data_.resize(room);
  size_t filled = 0;
  bool ok = true;
  while (true) {
    if (filled == data_.size()) data_.resize(data_.size() * 2);
    ssize_t n = ::read(fd, data_.data() + filled, data_.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  data_.resize(ok ? filled : 0);
  return ok;
}

std::string LineReader::ReadLine(size_t max_length) {
  return std::string(ReadLineView(max_length));
}

std::string_view LineReader::ReadLineView(size_t max_length) {
  if (AtEnd()) return std::string_view();
  size_t end = data_.find('\n', pos_);
  size_t next = end == std::string::npos ? data_.size() : end + 1;
  if (end == std::string::npos) end = data_.size();
  size_t stop = end;
  if (stop > pos_ && data_[stop - 1] == '\r') --stop;
  // What lies beyond the maximum is dropped, a character across it whole:
  // the line's last character is never left a lone lead byte.
  std::string_view line = CutToBytes(
      std::string_view(data_.data() + pos_, stop - pos_), max_length);
  pos_ = next;
  return line;
}

NewFile::~NewFile() { Discard(); }

bool NewFile::Create(const std::string& path, Naming naming) {
  Discard();
  failed_ = false;
  target_ = naming == Naming::kExact ? path : ResolveName(path);
  struct stat st;
  if (stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // A device or folder stands under the name: write into it as it is, so
    // that its own error (a full device, a folder) is what the caller sees.
    direct_ = true;
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return fd_ >= 0;
  }
  direct_ = false;
  in_place_ = naming == Naming::kExact;
  if (in_place_) {
    // A new name in a folder of the program's own: nobody reads it before
    // the folder is put in place whole, so it is written where it stands.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) return false;
    temp_ = target_;
    return true;
  }
  // Replace the file a symbolic link points to, and keep the link.
  char real[PATH_MAX];
  if (realpath(target_.c_str(), real) != nullptr) target_ = real;
  std::string folder = FolderOf(target_);
  std::string base = target_.substr(target_.rfind('/') + 1);
  std::string pattern = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) return false;
  temp_ = name.data();
  fchmod(fd_, 0644);
  return true;
}

void NewFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void NewFile::Write(std::string_view bytes) {
  BufferedWrite(fd_, buffer_, failed_, bytes);
}

void NewFile::Flush() { FlushBuffer(fd_, buffer_, failed_); }

bool NewFile::Commit() {
  if (fd_ < 0) return false;
  Flush();
  // A device takes its bytes as they come; a file of a folder put in place
  // whole reaches the disk with that folder.
  if (!failed_ && !direct_ && !in_place_ && !SyncFileData(fd_)) failed_ = true;
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  if (direct_) return !failed_;
  if (!failed_ && !in_place_ && ::rename(temp_.c_str(), target_.c_str()) != 0) {
    failed_ = true;
  }
  if (failed_) {
    ::unlink(temp_.c_str());
  } else if (!in_place_ && !SyncFolder(FolderOf(target_))) {
    failed_ = true;  // the new file stands under its name, not surely on disk
  }
  temp_.clear();
  return !failed_;
}

void NewFile::Discard() {
  buffer_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

AppendFile::~AppendFile() {
  if (fd_ >= 0) Close();
}

bool AppendFile::Open(const std::string& path) {
  failed_ = false;
  path_ = ResolveName(path);
  created_ = !Exists(path_);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void AppendFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void AppendFile::Write(std::string_view bytes) {
  BufferedWrite(fd_, buffer_, failed_, bytes);
}

void AppendFile::Flush() { FlushBuffer(fd_, buffer_, failed_); }

bool AppendFile::Close() {
  if (fd_ < 0) return false;
  Flush();
  if (!failed_ && !SyncFileData(fd_)) failed_ = true;
  if (::close(fd_) != 0) failed_ = true;
  fd_ = -1;
  if (!failed_ && created_ && !SyncFolder(FolderOf(path_))) failed_ = true;
  return !failed_;
}

bool DeleteFile(const std::string& path) {
  const std::string real = ResolveName(path);
  if (::unlink(real.c_str()) != 0) return false;
  SyncFolder(FolderOf(real));
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  const std::string source = ResolveName(from);
  const std::string target = ResolveName(to);
  if (::rename(source.c_str(), target.c_str()) != 0) return false;
  // The name is in place whatever the disk says of the folder: a false
  // result would have the caller look for the file under its old name.
  SyncFolder(FolderOf(target));
  if (FolderOf(source) != FolderOf(target)) SyncFolder(FolderOf(source));
  return true;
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

}  // namespace zrk
