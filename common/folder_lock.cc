/*
 * Tries the folder lock once and maps the platform's result to a state; a refusal ends in an
 * exception after the final wait.
 */
#include "common/folder_lock.h"

#include "common/fatal.h"

namespace zrk {

FolderLock::FolderLock(const std::string& folder) {
  switch (handle_.Take(folder)) {
    case platform::FolderLockHandle::Result::kHeld:
      state_ = State::kHeld;
      break;
    case platform::FolderLockHandle::Result::kRefused:
      state_ = State::kRefused;
      break;
    case platform::FolderLockHandle::Result::kUnavailable:
      state_ = State::kUnlocked;
      break;
  }
}

FolderLock::~FolderLock() = default;

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle_(std::move(other.handle_)), state_(other.state_) {
  // The handle has moved away, so the source must no longer report the folder as held.
  other.state_ = State::kUnlocked;
}

FolderLock LockWorkingFolder(Console& console, std::string_view final_wait) {
  FolderLock lock(".");
  // A folder that cannot be locked passes here just as a held one does.
  if (lock.state() != FolderLock::State::kRefused) return lock;
  console.EndLine();
  console.Bell();
  console.PrintLine(kFolderInUse);
  console.EndLine();
  console.WaitForEnter(final_wait);
  throw EndAfterFinalWait(kExitFolderInUse);
}

}  // namespace zrk
