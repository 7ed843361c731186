#include "bench_process.h"

#include "bench_clock.h"

namespace quon::bench {

Process::~Process() {
    if (!process_) return;
    Kill();
    ::CloseHandle(process_);
}

bool Process::Start(const std::string& commandLine) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string line = commandLine;  // CreateProcessA may write into it
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    ::CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
    return true;
}

bool Process::Running() const { return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Process::WaitForExit(DWORD ms) { return process_ && ::WaitForSingleObject(process_, ms) == WAIT_OBJECT_0; }

DWORD Process::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (process_) ::GetExitCodeProcess(process_, &code);
    return code;
}

void Process::Kill() {
    if (Running()) ::TerminateProcess(process_, 1);
}

bool TimeCommand(const std::string& commandLine, double& ms) {
    Process p;
    const Stopwatch watch;
    if (!p.Start(commandLine)) return false;
    const bool ended = p.WaitForExit(120000);
    ms = watch.Ms();
    return ended && p.ExitCode() == 0;
}

}  // namespace quon::bench
