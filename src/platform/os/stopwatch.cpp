#include "platform/os/stopwatch.h"

#include "platform/os/clock_seam.h"

namespace quon::platform {

Stopwatch::Stopwatch() noexcept : start_(Clock().nowMs()) {}

DWORD Stopwatch::ElapsedMs() const noexcept {
    const ULONGLONG now = Clock().nowMs();
    return now > start_ ? static_cast<DWORD>(now - start_) : 0;
}

}  // namespace quon::platform
