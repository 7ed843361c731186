#include "platform/os/clock_seam.h"

namespace quon::platform {
namespace {

// The performance counter, which every Windows the setup runs on has.
ULONGLONG CounterMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    if (!::QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0) return 0;
    ::QueryPerformanceCounter(&now);
    return static_cast<ULONGLONG>(now.QuadPart / frequency.QuadPart * 1000 +
                                  now.QuadPart % frequency.QuadPart * 1000 / frequency.QuadPart);
}

void RealSleep(DWORD ms) { ::Sleep(ms); }

ClockSeam seam{CounterMs, RealSleep};

}  // namespace

ClockSeam& Clock() { return seam; }

ClockSeam RealClock() { return {CounterMs, RealSleep}; }

}  // namespace quon::platform
