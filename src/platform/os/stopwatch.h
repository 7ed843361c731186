// Elapsed time on the clock of the setup's pauses (platform/os/clock_seam.h).
#pragma once
#include <windows.h>

namespace quon::platform {

class Stopwatch {
public:
    Stopwatch() noexcept;
    // Whole milliseconds since the stopwatch was made.
    DWORD ElapsedMs() const noexcept;

private:
    ULONGLONG start_ = 0;
};

}  // namespace quon::platform
