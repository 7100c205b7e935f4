/*
 * Prepares the standard streams, stops early if TakeArguments returns a status, and otherwise runs
 * RunPrep on a real console.
 */
#include "common/arguments.h"
#include "common/console.h"
#include "common/platform.h"
#include "common/program.h"
#include "prep/prep_run.h"

int main(int argc, char** argv) {
  zrk::platform::PrepareStandardStreams();
  if (auto status = zrk::TakeArguments("ZRKPrep", argc, argv)) return *status;
  zrk::RealConsole console("ZRKPrep");
  return zrk::RunProgram(console, zrk::RunPrep);
}
