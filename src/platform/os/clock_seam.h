// The clock that the setup's pauses are measured on and the sleep that makes them, as replaceable function
// pointers whose defaults are the real calls, so that a test can run the pauses on a clock of its own and see
// when each step happened without waiting for it.
#pragma once
#include <windows.h>

namespace quon::platform {

struct ClockSeam {
    // Milliseconds from some fixed moment; only differences mean anything.
    ULONGLONG(WINAPI* nowMs)();
    void(WINAPI* sleep)(DWORD ms);
};

// The seam in force.
ClockSeam& Clock();
// The real calls, for restoring the seam.
ClockSeam RealClock();

}  // namespace quon::platform
