#include "common/console.h"
#include "common/program.h"
#include "main/run_sequence.h"

int main() {
  zrk::RealConsole console("ZRKMain");
  return zrk::RunProgram(console, zrk::RunMain);
}
