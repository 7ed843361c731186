#include "platform/os/pause.h"

#include "platform/os/clock_seam.h"

namespace quon::platform {

void Pause(DWORD ms) {
#ifdef QUON_FAULT_INJECTION
    // The fault sweep runs the whole installation hundreds of times; its pauses are only long enough to
    // keep the order of the steps.
    ms = ms > 0 ? 1 : 0;
#endif
    Clock().sleep(ms);
}

void WaitBriefly() { ::Sleep(1); }

}  // namespace quon::platform
