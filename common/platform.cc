// The parts of the platform layer that are the same on every system.
#include "common/platform.h"

#include <cstdio>

namespace zrk::platform {

std::string PathIn(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder).append(1, '/').append(name);
  return path;
}

bool ReadStandardInputLine(std::string* line, bool* ended) {
  int c;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  if (c == EOF) {
    *ended = true;
    return any;
  }
  return true;
}

}  // namespace zrk::platform
