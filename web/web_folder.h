// Publishing the folder Web/ as a whole: every file is written into a
// temporary folder beside it, and only when all are complete is that
// folder put in place of the old Web/ by renames. A failure at any point
// leaves the old Web/ as it was and no temporary folder behind. A Web that
// is a symbolic link to a folder is published into that folder, the
// temporary folder then made beside it.
#ifndef ZRK_WEB_WEB_FOLDER_H_
#define ZRK_WEB_WEB_FOLDER_H_

#include <functional>
#include <string>
#include <string_view>

namespace zrk {

inline constexpr char kWebFolderName[] = "Web";

class WebFolder {
 public:
  WebFolder() = default;
  // Removes the temporary folder when it was not put in place.
  ~WebFolder();
  WebFolder(const WebFolder&) = delete;
  WebFolder& operator=(const WebFolder&) = delete;

  // Finds where the pages go: Web/ in the working directory, or the folder
  // a link named Web points to. False, with the reason in |refusal|, for a
  // link that leads to no folder or to one whose folder cannot be written.
  bool FindPlace(std::string* refusal);
  // Removes the hidden folders (".Web.XXXXXX", ".Web.old.XXXXXX") that a
  // run stopped part way left beside the place. REQUIRES: the working
  // folder's lock is held, so no other run is writing them; FindPlace done.
  void RemoveStaleFolders() const;
  // Makes the temporary folder ".Web.XXXXXX" beside the place. False when
  // it cannot be made.
  bool Begin();
  // Makes a folder inside it ("members"). False on failure.
  bool AddFolder(const std::string& name);
  // Writes the file |name| (a path inside Web/, such as "members/x.html")
  // whole. False when it could not be written in full.
  bool AddFile(const std::string& name, std::string_view bytes);
  // The same for a file written in pieces: |fill| hands its pieces to the
  // writer it is given, in order.
  bool AddFileInPieces(
      const std::string& name,
      const std::function<void(const std::function<void(std::string_view)>&)>&
          fill);
  // Puts the temporary folder in place as Web/: its files are brought to
  // the disk, the two folders change places in one step where the system
  // can (else the old Web/ is renamed aside and the new one renamed to
  // Web), and once the working folder holds the change on the disk the old
  // one is removed. False when the disk failed before the change or a
  // rename failed; the old Web/ is then back under its name.
  bool Publish();

  // True when Publish left the old folder behind because it could not be
  // removed; |left_behind| names it.
  const std::string& left_behind() const { return left_behind_; }

 private:
  void RemoveOldPages(const std::string& path);

  // Where the pages go, and the folder that holds it and the temporaries.
  std::string place_ = kWebFolderName;
  std::string parent_ = ".";
  bool linked_ = false;
  std::string temporary_;
  std::string left_behind_;
  bool published_ = false;
};

}  // namespace zrk

#endif  // ZRK_WEB_WEB_FOLDER_H_
