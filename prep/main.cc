#include "common/console.h"
#include "common/program.h"
#include "prep/prep_run.h"

int main() {
  zrk::RealConsole console("ZRKPrep");
  return zrk::RunProgram(console, zrk::RunPrep);
}
