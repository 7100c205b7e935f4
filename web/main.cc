/*
 * Prepares the standard streams, lets the arguments end the run with their own status, then runs
 * RunWeb.
 */
#include "common/arguments.h"
#include "common/console.h"
#include "common/platform.h"
#include "common/program.h"
#include "web/web_run.h"

int main(int argc, char** argv) {
  zrk::platform::PrepareStandardStreams();
  if (auto status = zrk::TakeArguments("ZRKWeb", argc, argv)) return *status;
  zrk::RealConsole console("ZRKWeb");
  return zrk::RunProgram(console, zrk::RunWeb);
}
