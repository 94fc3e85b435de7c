// InterruptCleanup.h - removes a run's temporary files when the run is interrupted.
//
// Every temporary file the platform layer makes (work files in the work folder, hidden siblings
// of files being replaced) is remembered while it exists. Once RemoveTemporaryFilesOnInterrupt
// has been called, an interrupt, termination or hang-up signal removes them before the process
// ends with that signal (a signal that the process was started to ignore stays ignored); on
// Windows the console's Ctrl+C, Ctrl+Break, close, log-off and shut-down events do.
#pragma once

namespace qvrnx::platform {

void RemoveTemporaryFilesOnInterrupt();

}  // namespace qvrnx::platform
