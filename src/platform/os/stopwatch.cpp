#include "platform/os/stopwatch.h"

namespace quon::platform {

Stopwatch::Stopwatch() noexcept {
    ::QueryPerformanceFrequency(&frequency_);
    ::QueryPerformanceCounter(&start_);
}

DWORD Stopwatch::ElapsedMs() const noexcept {
    if (frequency_.QuadPart <= 0) return 0;
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<DWORD>((now.QuadPart - start_.QuadPart) * 1000 / frequency_.QuadPart);
}

}  // namespace quon::platform
