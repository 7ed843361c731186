// Fault injection, in test builds only (CMake option QUON_FAULT_INJECTION): each fallible call into Windows
// is written as QUON_FALLIBLE(site, failure value, error code, call). The test build counts every such call
// and, when told so, fails one of them as Windows would (the call is not made, it returns its own failure
// value and the thread's last error is the code given), or ends the process at it, as a crash or a power
// cut would. In the shipped build the macro is the call itself and nothing else is compiled.
//
// The run is told through the environment, read once at the first counted call:
//   QUON_FAULT=fail:K | fail:SITE#N | end:K | end:SITE#N   K: the K-th counted call of the run; SITE#N: the
//                                                           N-th use of a call site (deterministic where
//                                                           threads interleave)
//                                                           at most two, joined by "," (a failure, then
//                                                           the process ended at a later call)
//   QUON_FAULT_TRACE=FILE                                   every counted call appended as "K SITE#N", and
//                                                           the start of a phase as "phase NAME"
#pragma once

#ifdef QUON_FAULT_INJECTION
#include <windows.h>

namespace quon::platform::fault {

// The exit code of a process that ended itself at the chosen call.
inline constexpr UINT kEndedExitCode = 0xFA17;

// Counts one use of the site; true when this use is the one to fail. Ends the process when this use is the
// one to end at.
bool Strikes(const char* site) noexcept;

// Counts one use of the site like Strikes, and sets error as the last error when it strikes: for a call that
// was made and is then reported as failed (a close that could not write what the system held back).
bool StrikesWith(const char* site, DWORD error) noexcept;

// Marks in the trace where a phase of the run starts (QUON_FAULT_PHASE), so that the sweep can tell which
// calls belong to it.
void StartsPhase(const char* name) noexcept;

// The value of expression, or failure with error as the last error when the site strikes.
template <typename Value, typename Call>
Value Fallible(const char* site, Value failure, DWORD error, Call&& call) {
    if (Strikes(site)) {
        ::SetLastError(error);
        return failure;
    }
    return call();
}

}  // namespace quon::platform::fault

#define QUON_FALLIBLE(site, failure, error, call) \
    (::quon::platform::fault::Fallible(site, failure, error, [&]() { return call; }))
#define QUON_FAILS_AFTER(site, error) (::quon::platform::fault::StrikesWith(site, error))
#define QUON_FAULT_PHASE(name) (::quon::platform::fault::StartsPhase(name))
#else
#define QUON_FALLIBLE(site, failure, error, call) (call)
#define QUON_FAILS_AFTER(site, error) false
#define QUON_FAULT_PHASE(name) ((void)0)
#endif
