/*
 * Prepares the standard streams, lets TakeArguments end the program early with its status, and
 * otherwise runs RunUtil on a console.
 */
#include "common/arguments.h"
#include "common/console.h"
#include "common/platform.h"
#include "common/program.h"
#include "util/util_run.h"

int main(int argc, char** argv) {
  zrk::platform::PrepareStandardStreams();
  if (auto status = zrk::TakeArguments("ZRKUtil", argc, argv)) return *status;
  zrk::RealConsole console("ZRKUtil");
  return zrk::RunProgram(console, zrk::RunUtil);
}
