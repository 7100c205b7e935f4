#include "web/web_folder.h"

#include "common/files.h"
#include "common/platform.h"

namespace zrk {

namespace {

using platform::EntryKind;
using platform::MakeUniqueFolder;
using platform::RemoveTree;

bool Exists(const std::string& path) {
  return platform::EntryAt(path) != EntryKind::kMissing;
}

bool IsFolder(const std::string& path) {
  return platform::EntryAt(path) == EntryKind::kFolder;
}

}  // namespace

WebFolder::~WebFolder() {
  if (!published_ && !temporary_.empty()) RemoveTree(temporary_);
}

bool WebFolder::Begin() {
  temporary_ = MakeUniqueFolder(std::string(".") + kWebFolderName + ".");
  return !temporary_.empty();
}

bool WebFolder::AddFolder(const std::string& name) {
  return platform::MakeFolder(temporary_ + "/" + name);
}

bool WebFolder::AddFile(const std::string& name, std::string_view bytes) {
  return AddFileInPieces(
      name, [&](const std::function<void(std::string_view)>& write) {
        write(bytes);
      });
}

bool WebFolder::AddFileInPieces(
    const std::string& name,
    const std::function<void(const std::function<void(std::string_view)>&)>&
        fill) {
  NewFile file;
  if (!file.Create(temporary_ + "/" + name, NewFile::Naming::kExact))
    return false;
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
  if (old == kWebFolderName && IsFolder(old) &&
      platform::SwapFolders(temporary_, old)) {
    published_ = true;
    RemoveOldPages(temporary_);
    return true;
  }
  // Elsewhere, or for another spelling of the name: the old folder is
  // renamed aside, then the new one put in its place.
  std::string aside;
  if (Exists(old)) {
    aside = MakeUniqueFolder(std::string(".") + kWebFolderName + ".old.");
    if (aside.empty()) return false;
    if (!platform::RenameEntry(old, aside)) {
      platform::RemoveEmptyFolder(aside);
      return false;
    }
  }
  if (!platform::RenameEntry(temporary_, kWebFolderName)) {
    if (!aside.empty()) platform::RenameEntry(aside, old);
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
