// Starting a program through the desktop shell (Explorer's desktop window), so that it runs as the user who
// runs the desktop and not with the setup's elevated rights.
#pragma once
#include <string>

namespace quon::platform {

// Asks the desktop's shell view to open file (with directory as its working folder and the show command
// given). False when no desktop shell can be reached or it refuses; nothing is started then. COM must be
// initialised on the calling thread.
bool StartThroughDesktopShell(const std::string& file, const std::string& directory, int showCommand);

}  // namespace quon::platform
