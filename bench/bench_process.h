// Programs that a benchmark round starts with a command line of its own.
#pragma once
#include <windows.h>

#include <string>

#include "pilot/pilot.h"

namespace quon::bench {

using Process = pilot::SetupRun;

// Runs commandLine to its end; ms is the time from the start to the end. False when it could not start,
// did not end within two minutes or ended with a non-zero code.
bool TimeCommand(const std::string& commandLine, double& ms);

}  // namespace quon::bench
