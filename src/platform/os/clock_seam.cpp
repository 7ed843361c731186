#include "platform/os/clock_seam.h"

namespace quon::platform {
namespace {

// The performance counter, which every Windows the setup runs on has (from Windows XP its calls never
// fail and its frequency is fixed). In floating point, so that no product can overflow however long the
// machine has run.
ULONGLONG WINAPI CounterMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<ULONGLONG>(static_cast<LONGLONG>(static_cast<double>(now.QuadPart) * 1000.0 /
                                                        static_cast<double>(frequency.QuadPart)));
}

ClockSeam seam{CounterMs, ::Sleep};

}  // namespace

ClockSeam& Clock() { return seam; }

ClockSeam RealClock() { return {CounterMs, ::Sleep}; }

}  // namespace quon::platform
