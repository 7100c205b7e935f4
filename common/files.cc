#include "common/files.h"

#include <algorithm>
#include <vector>

#include "common/characters.h"
#include "common/platform.h"

namespace zrk {

namespace {

constexpr size_t kWriteChunk = 1 << 16;

bool Exists(const std::string& path) {
  return platform::EntryAt(path) != platform::EntryKind::kMissing;
}

// The entry of |folder| named |name| up to letter case, or |name|.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  std::string exact = folder;
  if (!exact.empty()) exact += '/';
  exact += name;
  if (Exists(exact)) return name;
  for (const std::string& entry : platform::FolderEntries(folder)) {
    if (SameIgnoringCase(entry, name)) return entry;
  }
  return name;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes out what |buffer| holds; |failed| is set when the write fails.
void FlushBuffer(platform::WriteHandle& file, std::string& buffer,
                 bool& failed) {
  if (file.IsOpen() && !buffer.empty() && !file.Write(buffer)) failed = true;
  buffer.clear();
}

// Adds |bytes| to |buffer|, writing it out once it holds a chunk; a large
// block goes out as it stands. Without an open file every write fails.
void BufferedWrite(platform::WriteHandle& file, std::string& buffer,
                   bool& failed, std::string_view bytes) {
  if (!file.IsOpen()) {
    failed = true;
    return;
  }
  if (bytes.size() >= kWriteChunk) {
    FlushBuffer(file, buffer, failed);
    if (!file.Write(bytes)) failed = true;
    return;
  }
  buffer.append(bytes);
  if (buffer.size() >= kWriteChunk) FlushBuffer(file, buffer, failed);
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
      folder.assign(1, '/');
      continue;
    }
    if (part.empty() || part == "." || part == "..") {
      if (folder.empty()) {
        folder = part;
      } else {
        if (folder != "/") folder += '/';
        folder += part;
      }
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
  std::string real = ResolveName(path);
  platform::EntryKind kind = platform::TargetAt(real);
  if (kind == platform::EntryKind::kMissing ||
      kind == platform::EntryKind::kFolder) {
    return false;
  }
  return platform::CanRead(real);
}

bool ReadFileBytes(const std::string& path, std::string* bytes) {
  return platform::ReadWholeFile(ResolveName(path), bytes);
}

bool LineReader::Open(const std::string& path) {
  pos_ = 0;
  return ReadFileBytes(path, &data_);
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
  platform::EntryKind kind = platform::TargetAt(target_);
  if (kind != platform::EntryKind::kMissing &&
      kind != platform::EntryKind::kFile) {
    // A device or folder stands under the name: write into it as it is, so
    // that its own error (a full device, a folder) is what the caller sees.
    direct_ = true;
    return file_.OpenDevice(target_);
  }
  direct_ = false;
  in_place_ = naming == Naming::kExact;
  if (in_place_) {
    // A new name in a folder of the program's own: nobody reads it before
    // the folder is put in place whole, so it is written where it stands.
    if (!file_.CreateNew(target_)) return false;
    temp_ = target_;
    return true;
  }
  // Replace the file a symbolic link points to, and keep the link.
  std::string real = platform::RealPathOf(target_);
  if (!real.empty()) target_ = real;
  return file_.CreateBeside(target_, &temp_);
}

void NewFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void NewFile::Write(std::string_view bytes) {
  BufferedWrite(file_, buffer_, failed_, bytes);
}

void NewFile::Flush() { FlushBuffer(file_, buffer_, failed_); }

bool NewFile::Commit() {
  if (!file_.IsOpen()) return false;
  Flush();
  // A device takes its bytes as they come; a file of a folder put in place
  // whole reaches the disk with that folder.
  if (!failed_ && !direct_ && !in_place_ && !file_.Sync()) failed_ = true;
  if (!file_.Close()) failed_ = true;
  if (direct_) return !failed_;
  if (!failed_ && !in_place_ && !platform::PutInPlace(temp_, target_)) {
    failed_ = true;
  }
  if (failed_) {
    platform::RemoveFile(temp_);
  } else if (!in_place_ && !SyncFolder(FolderOf(target_))) {
    failed_ = true;  // the new file stands under its name, not surely on disk
  }
  temp_.clear();
  return !failed_;
}

void NewFile::Discard() {
  buffer_.clear();
  if (file_.IsOpen()) file_.Close();
  if (!temp_.empty()) {
    platform::RemoveFile(temp_);
    temp_.clear();
  }
}

AppendFile::~AppendFile() {
  if (file_.IsOpen()) Close();
}

bool AppendFile::Open(const std::string& path) {
  failed_ = false;
  path_ = ResolveName(path);
  created_ = !Exists(path_);
  return file_.OpenForAppending(path_);
}

void AppendFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void AppendFile::Write(std::string_view bytes) {
  BufferedWrite(file_, buffer_, failed_, bytes);
}

void AppendFile::Flush() { FlushBuffer(file_, buffer_, failed_); }

bool AppendFile::Close() {
  if (!file_.IsOpen()) return false;
  Flush();
  if (!failed_ && !file_.Sync()) failed_ = true;
  if (!file_.Close()) failed_ = true;
  if (!failed_ && created_ && !SyncFolder(FolderOf(path_))) failed_ = true;
  return !failed_;
}

bool DeleteFile(const std::string& path) {
  const std::string real = ResolveName(path);
  if (!platform::RemoveFile(real)) return false;
  SyncFolder(FolderOf(real));
  return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
  const std::string source = ResolveName(from);
  const std::string target = ResolveName(to);
  if (!platform::RenameEntry(source, target)) return false;
  // The name is in place whatever the disk says of the folder: a false
  // result would have the caller look for the file under its old name.
  SyncFolder(FolderOf(target));
  if (FolderOf(source) != FolderOf(target)) SyncFolder(FolderOf(source));
  return true;
}

bool SyncFolder(const std::string& folder) {
  return platform::SyncFolder(folder);
}

bool SyncFolderTree(const std::string& folder) {
  return platform::SyncFolderTree(folder);
}

}  // namespace zrk
