// Runs a test inside a fresh scratch folder, as the programs run in the
// ratings officer's working directory.
#ifndef ZRK_TESTS_TRANSACTIONS_WORKING_FOLDER_H_
#define ZRK_TESTS_TRANSACTIONS_WORKING_FOLDER_H_

#include <unistd.h>

#include <climits>
#include <string>

#include "support/scratch_dir.h"

namespace zrk {

class InWorkingFolder {
 public:
  InWorkingFolder() {
    char here[PATH_MAX];
    if (getcwd(here, sizeof(here)) != nullptr) before_ = here;
    if (chdir(dir.path().c_str()) != 0) throw std::runtime_error("chdir");
  }
  ~InWorkingFolder() {
    if (!before_.empty() && chdir(before_.c_str()) != 0) {
      // Nothing sensible is left to do; the next test starts elsewhere.
    }
  }

  testing::ScratchDir dir;

 private:
  std::string before_;
};

}  // namespace zrk

#endif  // ZRK_TESTS_TRANSACTIONS_WORKING_FOLDER_H_
