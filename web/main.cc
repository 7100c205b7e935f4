#include "common/console.h"
#include "common/program.h"
#include "web/web_run.h"

int main() {
  zrk::RealConsole console("ZRKWeb");
  return zrk::RunProgram(console, zrk::RunWeb);
}
