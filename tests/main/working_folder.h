// Runs a test inside a scratch folder: ZRKMain's control file, its backup
// and the other run files are always named relative to the working folder.
#ifndef ZRK_TESTS_MAIN_WORKING_FOLDER_H_
#define ZRK_TESTS_MAIN_WORKING_FOLDER_H_

#include <unistd.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace zrk {

class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& path) {
    char old[PATH_MAX];
    if (getcwd(old, sizeof(old)) == nullptr || chdir(path.c_str()) != 0) {
      throw std::runtime_error("cannot enter " + path);
    }
    previous_ = old;
  }
  ~WorkingFolder() {
    if (chdir(previous_.c_str()) != 0) {
      // Nothing sensible is left to do in a destructor.
    }
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::string previous_;
};

}  // namespace zrk

#endif  // ZRK_TESTS_MAIN_WORKING_FOLDER_H_
