// A timeline of the program's start, for the benchmark's trace build only (QUON_LAUNCH_TRACE): each step
// records the time since the process was created, and the whole timeline is written, one "step ms" line
// each, to the file that the environment variable QUON_LAUNCH_TRACE_FILE names. Every other build has
// neither the code nor its cost.
#pragma once

namespace quon::platform {

#ifdef QUON_LAUNCH_TRACE
// The step's name must outlive the program (a literal).
void TraceLaunchStep(const char* step) noexcept;
// Writes the steps recorded so far; later steps are written again with them at the next call.
void WriteLaunchTrace() noexcept;
#else
inline void TraceLaunchStep(const char*) noexcept {}
inline void WriteLaunchTrace() noexcept {}
#endif

}  // namespace quon::platform
