/*
 * Runs the frame loop on the desktop, and turns a FatalError into a report and a failing exit
 * code.
 */
#include <cstdlib>

#include "app/application.h"
#include "app/program_name.h"
#include "engine/fatal_error.h"
#include "engine/platform/desktop.h"
#include "engine/runtime/frame_loop.h"

int main() {
  // Stands before the try because the handler needs the title too.
  const engine::ProgramName name = kelvoran::GameName();
  try {
    engine::Desktop desktop(name);
    engine::FrameLoop(desktop.Lend(), kelvoran::MakeApplication).Run();
    return EXIT_SUCCESS;
  } catch (const engine::FatalError& error) {
    engine::ReportFailure(name.title, error.what());
    return EXIT_FAILURE;
  }
}
