// Wall-clock time from the performance counter, in milliseconds.
#pragma once
#include <windows.h>

namespace quon::bench {

class Stopwatch {
public:
    Stopwatch() {
        ::QueryPerformanceFrequency(&frequency_);
        ::QueryPerformanceCounter(&start_);
    }
    double Ms() const {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        // The ticks are scaled by 1000.0 in floating point before the division, so fractions of a
        // millisecond survive: 25,000 ticks at 10,000,000 per second give 2.5.
        return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 /
               static_cast<double>(frequency_.QuadPart);
    }

private:
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
};

}  // namespace quon::bench
