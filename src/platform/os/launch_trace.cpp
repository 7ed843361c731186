/*
 * Steps gather in a fixed table in memory and reach the disk only when WriteLaunchTrace runs, so
 * recording one costs a clock read and a store. Step times and the process's creation are both
 * FILETIME counts, so their difference is the time since the start.
 */
#include "platform/os/launch_trace.h"

#ifdef QUON_LAUNCH_TRACE
#include <windows.h>

#include <cstdio>

namespace quon::platform {

namespace {

struct Step {
    const char* name;
    unsigned long long at;  // 100 ns units, as the system clock counts
};

constexpr int kMaxSteps = 160;
Step Steps[kMaxSteps];
int StepCount = 0;

unsigned long long Now() {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

unsigned long long ProcessCreated() {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    return (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

void TraceLaunchStep(const char* step) noexcept {
    // Once the table is full, further steps are dropped and the earlier ones stay.
    if (StepCount < kMaxSteps) Steps[StepCount++] = Step{step, Now()};
}

void WriteLaunchTrace() noexcept {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"QUON_LAUNCH_TRACE_FILE", path, MAX_PATH);
    // Zero means unset or empty, MAX_PATH or more that the path did not fit: no file is made.
    if (length == 0 || length >= MAX_PATH) return;
    HANDLE file =
        ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const unsigned long long start = ProcessCreated();
    for (int i = 0; i < StepCount; ++i) {
        char line[128];
        // Subtracted as doubles, so that a step stamped before the start comes out negative
        // instead of wrapping; 125,000 units give 12.5 ms.
        const double ms = (static_cast<double>(Steps[i].at) - static_cast<double>(start)) / 10000.0;
        const int n = std::snprintf(line, sizeof line, "%s %.1f\r\n", Steps[i].name, ms);
        DWORD written = 0;
        if (n > 0) ::WriteFile(file, line, static_cast<DWORD>(n), &written, nullptr);
    }
    ::CloseHandle(file);
}

}  // namespace quon::platform
#endif
