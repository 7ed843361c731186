// Programs that a benchmark round starts with a command line of its own (the pilot's SetupRun takes none).
#pragma once
#include <windows.h>

#include <string>

namespace quon::bench {

class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Start(const std::string& commandLine);
    DWORD pid() const { return pid_; }
    bool Running() const;
    bool WaitForExit(DWORD ms);
    DWORD ExitCode() const;
    void Kill();

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Runs commandLine to its end; ms is the time from the start to the end. False when it could not start,
// did not end within two minutes or ended with a non-zero code.
bool TimeCommand(const std::string& commandLine, double& ms);

}  // namespace quon::bench
