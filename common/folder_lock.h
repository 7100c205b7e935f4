// One program at a time in a working folder. Every program takes the
// folder's lock right after its banner, before it reads any file, and holds
// it for the rest of its run. The lock goes with the process: a program
// that is killed never leaves the folder locked, and no file of it is left
// behind (on POSIX it is an advisory lock on the folder itself; on Windows
// a lock file that the system deletes when the program ends).
#ifndef ZRK_COMMON_FOLDER_LOCK_H_
#define ZRK_COMMON_FOLDER_LOCK_H_

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/platform.h"

namespace zrk {

// The line shown when another program holds the folder.
inline constexpr std::string_view kFolderInUse =
    " Another ZRK program is working in this folder. Try again when it has "
    "ended.";

// The lock on one folder, held from construction to destruction.
class FolderLock {
 public:
  enum class State {
    kHeld,      // this object holds the folder
    kRefused,   // another process holds it
    kUnlocked,  // the folder cannot be locked here (a file system without
                // locks, a folder that cannot be opened): work goes on
  };

  // Tries once, without waiting, to lock |folder|.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock& operator=(FolderLock&&) = delete;

  State state() const { return state_; }

 private:
  platform::FolderLockHandle handle_;
  State state_ = State::kUnlocked;
};

// Locks the working folder for the program's life. When another program
// holds it: a bell and kFolderInUse, an empty line and the program's own
// final wait |final_wait|, then throws EndAfterFinalWait with status 1;
// nothing has been read or written.
[[nodiscard]] FolderLock LockWorkingFolder(Console& console,
                                           std::string_view final_wait);

}  // namespace zrk

#endif  // ZRK_COMMON_FOLDER_LOCK_H_
