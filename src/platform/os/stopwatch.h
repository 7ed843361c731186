// Elapsed time from the performance counter, which every Windows the setup runs on has.
#pragma once
#include <windows.h>

namespace quon::platform {

class Stopwatch {
public:
    Stopwatch() noexcept;
    // Whole milliseconds since the stopwatch was made.
    DWORD ElapsedMs() const noexcept;

private:
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
};

}  // namespace quon::platform
