/*
 * Runs a program body on its console and maps five kinds of exception to an exit status; others
 * pass through to the caller.
 */
#include "common/program.h"

#include <cstdio>
#include <new>

#include "common/fatal.h"

namespace zrk {

int RunProgram(Console& console, const std::function<void(Console&)>& body) {
  int status = kExitNormal;
  try {
    // Inside the try, so an early end during set-up is handled as well.
    console.SetUp();
    body(console);
  } catch (const FatalError& e) {
    status = console.RunFatalPath(e.what());
  } catch (const EndOfInput&) {
    console.ReportEndOfInput();
    status = kExitEndOfInput;
  } catch (const ProgramEnd& e) {
    console.MarkInactive();
    status = e.status();
  } catch (const EndAfterFinalWait& e) {
    status = e.status();
  } catch (const std::bad_alloc&) {
    status = console.RunFatalPath("Out of memory");
  }
  std::fflush(stdout);
  return status;
}

}  // namespace zrk
