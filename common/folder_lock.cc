/*
 * Holds a folder through a non-blocking flock on its descriptor, and turns a refusal for the
 * working folder into a message, a wait and an exception.
 */
#include "common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "common/fatal.h"

namespace zrk {

FolderLock::FolderLock(const std::string& folder) {
  // Close on exec: an editor that ZRKPrep starts must not keep the folder
  // locked after ZRKPrep has ended.
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  int result;
  do {
    result = flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
    return;
  }
  // Only a lock held elsewhere counts as refused; other errors leave kUnlocked. errno is tested
  // before close, which may change it.
  if (errno == EWOULDBLOCK) state_ = State::kRefused;
  close(fd_);
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(other.fd_), state_(other.state_) {
  // The source gives up the descriptor, so its destructor cannot close it and release the lock.
  other.fd_ = -1;
  other.state_ = State::kUnlocked;
}

FolderLock LockWorkingFolder(Console& console, std::string_view final_wait) {
  FolderLock lock(".");
  if (lock.state() != FolderLock::State::kRefused) return lock;
  console.EndLine();
  console.Bell();
  console.PrintLine(kFolderInUse);
  console.EndLine();
  console.WaitForEnter(final_wait);
  throw EndAfterFinalWait(kExitFolderInUse);
}

}  // namespace zrk
