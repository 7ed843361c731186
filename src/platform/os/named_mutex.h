// A named mutex as a claim that one process at a time holds: the mark of a run that must not meet another.
#pragma once
#include <string_view>

namespace quon::platform {

// Creates the named mutex and holds it until the process ends, when Windows lets it go (after a crash too, so
// that no claim outlives its run). False when another process holds it: it existed, or it exists and this
// process may not open it (another user's copy made it). Any other refusal raises Error, so that the run
// stops with a box that names the call instead of going on beside a copy it could not see.
bool ClaimNamedMutex(std::string_view name);

}  // namespace quon::platform
