// Runs a probe program, collects what it prints and parses its "key=value" lines.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "platform/os/handles.h"

namespace quon::test {

struct ProbeResult {
    bool started = false;
    bool finished = false;  // ended by itself within the guard time (a hang ends in a kill)
    DWORD exitCode = 0;
    std::string output;

    // The sections of the output, split at "--" lines, each as key -> value.
    std::vector<std::map<std::string, std::string>> Sections() const {
        std::vector<std::map<std::string, std::string>> sections(1);
        size_t start = 0;
        while (start < output.size()) {
            size_t end = output.find('\n', start);
            if (end == std::string::npos) end = output.size();
            std::string line = output.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == "--") {
                sections.emplace_back();
            } else if (const size_t eq = line.find('='); eq != std::string::npos) {
                sections.back()[line.substr(0, eq)] = line.substr(eq + 1);
            } else if (!line.empty()) {
                sections.back()[line] = "";
            }
            start = end + 1;
        }
        return sections;
    }
};

inline ProbeResult RunProbe(const std::string& exe, const std::string& arguments, DWORD guardMs = 60000) {
    ProbeResult result;
    // The output goes to a temporary file, not a pipe: a process that the probe happens to start (Wine's
    // desktop process, for the first window of a prefix) may inherit the handle and would keep a pipe open.
    char folder[MAX_PATH] = {}, outPath[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    if (!::GetTempFileNameA(folder, "prb", 0, outPath)) return result;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    platform::unique_file out(::CreateFileA(outPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr));
    if (!out) return result;

    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = out.get();
    si.hStdError = out.get();
    si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    std::string commandLine = "\"" + exe + "\" " + arguments;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &si, &pi)) {
        out.reset();
        ::DeleteFileA(outPath);
        return result;
    }
    result.started = true;
    platform::unique_handle process(pi.hProcess);
    platform::unique_handle thread(pi.hThread);
    out.reset();

    // A hung probe is killed after the guard time.
    const DWORD waited = ::WaitForSingleObject(process.get(), guardMs);
    if (waited != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 99);
        ::WaitForSingleObject(process.get(), 10000);
    } else {
        result.finished = true;
    }
    platform::unique_file in(::CreateFileA(outPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    char buffer[4096];
    DWORD got = 0;
    while (in && ::ReadFile(in.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        result.output.append(buffer, got);
    in.reset();
    ::DeleteFileA(outPath);
    ::GetExitCodeProcess(process.get(), &result.exitCode);
    return result;
}

}  // namespace quon::test
