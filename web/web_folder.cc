#include "web/web_folder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/files.h"
#include "common/platform.h"

namespace zrk {

namespace {

using platform::EntryKind;
using platform::MakeUniqueFolder;
using platform::RemoveTree;
using platform::SwapFolders;

bool Exists(const std::string& path) {
  return platform::EntryAt(path) != EntryKind::kMissing;
}

bool IsFolder(const std::string& path) {
  return platform::EntryAt(path) == EntryKind::kFolder;
}

// True for ".Web.XXXXXX" and ".Web.old.XXXXXX", the names Begin and
// Publish give their hidden folders (six characters of their own).
bool IsHiddenWebName(const std::string& name) {
  static constexpr std::string_view kPrefixes[] = {".Web.old.", ".Web."};
  std::string_view text = name;
  for (std::string_view prefix : kPrefixes) {
    if (text.size() == prefix.size() + 6 &&
        text.substr(0, prefix.size()) == prefix) {
      return text.find_first_of("/.", prefix.size()) == std::string_view::npos;
    }
  }
  return false;
}

// True for an empty folder or one that holds published pages (index.html
// and style.css): a folder the new pages may take the place of.
bool HoldsPagesOrNothing(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return false;
  if (entries == std::filesystem::directory_iterator()) return true;
  const std::string index = (folder / "index.html").string();
  return Exists(index) && !IsFolder(index) &&
         Exists((folder / "style.css").string());
}

}  // namespace

bool WebFolder::FindPlace(std::string* refusal) {
  std::string web = ResolveName(kWebFolderName);
  if (!platform::IsLink(web)) return true;
  std::error_code error;
  std::string points_to = std::filesystem::read_symlink(web, error).string();
  const std::string resolved = platform::RealPathOf(web);
  if (resolved.empty()) {
    *refusal = web + " is a link to " + points_to +
               ", which does not exist: make that folder or remove the link";
    return false;
  }
  if (!IsFolder(resolved)) {
    *refusal = web + " is a link to " + points_to +
               ", which is not a folder: the pages go into a folder";
    return false;
  }
  std::filesystem::path place(resolved);
  // The folder's whole contents give way to the new pages: never the
  // working folder or one that holds it, never a folder of other files.
  std::string here = std::filesystem::current_path(error).string();
  if (place == place.root_path() || here == place.string() ||
      here.rfind(place.string() + "/", 0) == 0) {
    *refusal = web + " is a link to " + points_to +
               ", which holds the working folder: link to a folder of its own";
    return false;
  }
  if (!HoldsPagesOrNothing(place)) {
    *refusal = web + " is a link to " + points_to +
               ", which holds other files than the pages: link to a folder of "
               "its own";
    return false;
  }
  std::string parent = place.parent_path().string();
  if (!platform::CanWriteInFolder(parent)) {
    *refusal = web + " is a link to " + points_to + ", whose folder " + parent +
               " cannot be written: the new pages are made beside the old";
    return false;
  }
  place_ = place.string();
  parent_ = parent;
  linked_ = true;
  return true;
}

void WebFolder::RemoveStaleFolders() const {
  for (const std::string& folder : {std::string("."), parent_}) {
    std::vector<std::string> stale;
    for (const std::string& name : platform::FolderEntries(folder)) {
      if (IsHiddenWebName(name) && IsFolder(platform::PathIn(folder, name)))
        stale.push_back(name);
    }
    for (const std::string& name : stale) {
      RemoveTree(platform::PathIn(folder, name));
    }
    if (folder == parent_) break;
  }
}

WebFolder::~WebFolder() {
  if (!published_ && !temporary_.empty()) RemoveTree(temporary_);
}

bool WebFolder::Begin() {
  temporary_ = MakeUniqueFolder(parent_ + "/." + kWebFolderName + ".");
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
  if (SyncFolder(parent_)) RemoveTree(path);
  if (Exists(path)) left_behind_ = path;
}

bool WebFolder::Publish() {
  // Every page reaches the disk before a name leads to it: a power cut
  // after the swap must not find Web/ holding empty files.
  if (!SyncFolderTree(temporary_)) return false;
  std::string old = linked_ ? place_ : ResolveName(kWebFolderName);
  // The old pages under the very name change places with the new ones in
  // one step, so there is no moment without Web/; the temporary name then
  // holds the old pages.
  if ((linked_ || old == kWebFolderName) && IsFolder(old) &&
      SwapFolders(temporary_, old)) {
    published_ = true;
    RemoveOldPages(temporary_);
    return true;
  }
  // Elsewhere, or for another spelling of the name: the old folder is
  // renamed aside, then the new one put in its place.
  std::string aside;
  if (Exists(old)) {
    aside = MakeUniqueFolder(parent_ + "/." + kWebFolderName + ".old.");
    if (aside.empty()) return false;
    if (!platform::RenameEntry(old, aside)) {
      platform::RemoveEmptyFolder(aside);
      return false;
    }
  }
  const std::string target = linked_ ? place_ : kWebFolderName;
  if (!platform::RenameEntry(temporary_, target)) {
    if (!aside.empty()) platform::RenameEntry(aside, old);
    return false;
  }
  published_ = true;
  if (aside.empty()) {
    SyncFolder(parent_);
  } else {
    RemoveOldPages(aside);
  }
  return true;
}

}  // namespace zrk
