#include "web/web_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/files.h"

namespace zrk {

namespace {

// A fresh folder named from |pattern| ("....XXXXXX"), or "" on failure.
std::string MakeUniqueFolder(const std::string& pattern) {
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return std::string();
  chmod(name.data(), 0755);
  return name.data();
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RemoveTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
}

// Lets the two folders change places in one step, where the system can.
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

}  // namespace

WebFolder::~WebFolder() {
  if (!published_ && !temporary_.empty()) RemoveTree(temporary_);
}

bool WebFolder::Begin() {
  temporary_ = MakeUniqueFolder(std::string(".") + kWebFolderName + ".XXXXXX");
  return !temporary_.empty();
}

bool WebFolder::AddFolder(const std::string& name) {
  return mkdir((temporary_ + "/" + name).c_str(), 0755) == 0;
}

bool WebFolder::AddFile(const std::string& name, std::string_view bytes) {
  return AddFileInPieces(
      name, [&](const std::function<void(std::string_view)>& write) { write(bytes); });
}

bool WebFolder::AddFileInPieces(
    const std::string& name,
    const std::function<void(const std::function<void(std::string_view)>&)>& fill) {
  NewFile file;
  if (!file.Create(temporary_ + "/" + name, NewFile::Naming::kExact)) return false;
  fill([&](std::string_view piece) { file.Write(piece); });
  return file.Commit();
}

// Removes the old pages once Web/ holds the new ones on the disk; until
// then, or when they cannot be removed, they stay under |path|.
void WebFolder::RemoveOldPages(const std::string& path) {
  if (SyncFolder(".")) RemoveTree(path);
  if (Exists(path)) left_behind_ = path;
}

bool WebFolder::Publish() {
  // Every page reaches the disk before a name leads to it: a power cut
  // after the swap must not find Web/ holding empty files.
  if (!SyncFolderTree(temporary_)) return false;
  std::string old = ResolveName(kWebFolderName);
  // The old pages under the very name change places with the new ones in
  // one step, so there is no moment without Web/; the temporary name then
  // holds the old pages.
  if (old == kWebFolderName && IsFolder(old) && SwapFolders(temporary_, old)) {
    published_ = true;
    RemoveOldPages(temporary_);
    return true;
  }
  // Elsewhere, or for another spelling of the name: the old folder is
  // renamed aside, then the new one put in its place.
  std::string aside;
  if (Exists(old)) {
    aside = MakeUniqueFolder(std::string(".") + kWebFolderName + ".old.XXXXXX");
    if (aside.empty()) return false;
    if (::rename(old.c_str(), aside.c_str()) != 0) {
      ::rmdir(aside.c_str());
      return false;
    }
  }
  if (::rename(temporary_.c_str(), kWebFolderName) != 0) {
    if (!aside.empty()) ::rename(aside.c_str(), old.c_str());
    return false;
  }
  published_ = true;
  if (aside.empty()) {
    SyncFolder(".");
  } else {
    RemoveOldPages(aside);
  }
  return true;
}

}  // namespace zrk
