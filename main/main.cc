/*
 * Prepares the standard streams, lets TakeArguments end the process early with its status, then
 * runs RunMain on a real console.
 */
#include "common/arguments.h"
#include "common/console.h"
#include "common/platform.h"
#include "common/program.h"
#include "main/run_sequence.h"

int main(int argc, char** argv) {
  zrk::platform::PrepareStandardStreams();
  if (auto status = zrk::TakeArguments("ZRKMain", argc, argv)) return *status;
  zrk::RealConsole console("ZRKMain");
  return zrk::RunProgram(console, zrk::RunMain);
}
