// Waits of the setup: the fixed pauses that its steps make, and the short wait of a loop that polls.
#pragma once
#include <windows.h>

namespace quon::platform {

// One of the setup's fixed pauses (after each file, after asking the product to quit).
void Pause(DWORD ms);
// Gives up the rest of the time slice for about a millisecond, for a loop that waits on another thread.
void WaitBriefly();

}  // namespace quon::platform
