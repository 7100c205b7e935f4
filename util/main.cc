#include "common/console.h"
#include "common/program.h"
#include "util/util_run.h"

int main() {
  zrk::RealConsole console("ZRKUtil");
  return zrk::RunProgram(console, zrk::RunUtil);
}
