#include "platform/os/fault_injection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quon::platform::fault {
namespace {

enum class Action { kNone, kFail, kEnd };

struct Plan {
    Action action = Action::kNone;
    unsigned long number = 0;  // the K-th counted call, or the N-th use of site
    std::string site;          // empty: number counts every call
};

// The counters of one run. Calls come from the main thread and from the flush and progress threads, so
// each count is taken under the lock: a plain interlocked flag, which needs no setting up and no call that
// Windows XP lacks (the injection build is the shipped setup's own build with this unit added).
volatile LONG Lock = 0;

void AcquireLock() {
    while (::InterlockedCompareExchange(&Lock, 1, 0) != 0) ::Sleep(0);
}

void ReleaseLock() { ::InterlockedExchange(&Lock, 0); }

bool Started = false;
// Up to two faults a run: a failure, then the process ended at a later call (a crash in the putting back).
constexpr int kMaxPlans = 2;
Plan Chosen[kMaxPlans];
HANDLE Trace = INVALID_HANDLE_VALUE;
unsigned long CallCount = 0;
constexpr int kMaxSites = 128;
const char* SiteNames[kMaxSites] = {};
unsigned long SiteUses[kMaxSites] = {};

std::string Variable(const wchar_t* name) {
    wchar_t buffer[1024];
    const DWORD n = ::GetEnvironmentVariableW(name, buffer, 1024);
    if (n == 0 || n >= 1024) return {};
    std::string text;
    for (DWORD i = 0; i < n; ++i) text += static_cast<char>(buffer[i] < 128 ? buffer[i] : '?');
    return text;
}

Plan ParsePlan(const std::string& text) {
    Plan plan;
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return plan;
    const std::string action = text.substr(0, colon), target = text.substr(colon + 1);
    const size_t hash = target.rfind('#');
    plan.site = hash == std::string::npos ? std::string() : target.substr(0, hash);
    plan.number = std::strtoul(target.c_str() + (hash == std::string::npos ? 0 : hash + 1), nullptr, 10);
    if (plan.number == 0) return plan;
    if (action == "fail") plan.action = Action::kFail;
    if (action == "end") plan.action = Action::kEnd;
    return plan;
}

void Start() {
    Started = true;
    const std::string plans = Variable(L"QUON_FAULT");
    size_t from = 0;
    for (Plan& plan : Chosen) {
        const size_t comma = plans.find(',', from);
        plan = ParsePlan(plans.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    wchar_t path[1024];
    const DWORD n = ::GetEnvironmentVariableW(L"QUON_FAULT_TRACE", path, 1024);
    // Written unbuffered, so that the trace holds every call up to a process end.
    if (n > 0 && n < 1024)
        Trace = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A line formatted into a buffer of kLineSize, cut at its end.
constexpr int kLineSize = 200;
void WriteTrace(const char* line, int length) {
    DWORD written = 0;
    if (Trace != INVALID_HANDLE_VALUE && length > 0)
        ::WriteFile(Trace, line, static_cast<DWORD>(length < kLineSize ? length : kLineSize - 1), &written,
                    nullptr);
}

unsigned long CountUse(const char* site) {
    for (int i = 0; i < kMaxSites; ++i) {
        if (!SiteNames[i]) SiteNames[i] = site;
        if (SiteNames[i] == site || std::strcmp(SiteNames[i], site) == 0) return ++SiteUses[i];
    }
    return 0;
}

}  // namespace

bool Strikes(const char* site) noexcept {
    const DWORD lastError = ::GetLastError();  // the count itself changes nothing the caller sees
    AcquireLock();
    if (!Started) Start();
    const unsigned long k = ++CallCount;
    const unsigned long use = CountUse(site);
    char line[kLineSize];
    WriteTrace(line, std::snprintf(line, sizeof line, "%lu %s#%lu\n", k, site, use));
    Action action = Action::kNone;
    for (const Plan& plan : Chosen) {
        if (plan.action != Action::kNone &&
            (plan.site.empty() ? k == plan.number : use == plan.number && plan.site == site))
            action = plan.action;
    }
    ReleaseLock();
    if (action == Action::kEnd) ::TerminateProcess(::GetCurrentProcess(), kEndedExitCode);
    ::SetLastError(lastError);
    return action == Action::kFail;
}

void StartsPhase(const char* name) noexcept {
    const DWORD lastError = ::GetLastError();
    AcquireLock();
    if (!Started) Start();
    char line[kLineSize];
    WriteTrace(line, std::snprintf(line, sizeof line, "phase %s\n", name));
    ReleaseLock();
    ::SetLastError(lastError);
}

bool StrikesWith(const char* site, DWORD error) noexcept {
    if (!Strikes(site)) return false;
    ::SetLastError(error);
    return true;
}

}  // namespace quon::platform::fault
