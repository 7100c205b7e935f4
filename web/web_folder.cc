#include "web/web_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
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

// True for ".Web.XXXXXX" and ".Web.old.XXXXXX", the names Begin and
// Publish give their hidden folders (six characters of mkdtemp).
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
  struct stat st;
  if (lstat(web.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  std::error_code error;
  std::string points_to = std::filesystem::read_symlink(web, error).string();
  char resolved[PATH_MAX];
  if (realpath(web.c_str(), resolved) == nullptr) {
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
  if (access(parent.c_str(), W_OK | X_OK) != 0) {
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
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> stale;
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (IsHiddenWebName(name) && IsFolder(folder + "/" + name))
        stale.push_back(name);
    }
    closedir(dir);
    for (const std::string& name : stale) RemoveTree(folder + "/" + name);
    if (folder == parent_) break;
  }
}

WebFolder::~WebFolder() {
  if (!published_ && !temporary_.empty()) RemoveTree(temporary_);
}

bool WebFolder::Begin() {
  temporary_ = MakeUniqueFolder(parent_ + "/." + kWebFolderName + ".XXXXXX");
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
    aside = MakeUniqueFolder(parent_ + "/." + kWebFolderName + ".old.XXXXXX");
    if (aside.empty()) return false;
    if (::rename(old.c_str(), aside.c_str()) != 0) {
      ::rmdir(aside.c_str());
      return false;
    }
  }
  const char* target = linked_ ? place_.c_str() : kWebFolderName;
  if (::rename(temporary_.c_str(), target) != 0) {
    if (!aside.empty()) ::rename(aside.c_str(), old.c_str());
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
