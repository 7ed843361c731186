// The stand-ins leave a trace of their start: one line per event in %QUON_STANDIN_LOG%
// (default %TEMP%\quon-standin.log), so that tests can see which copy ran and from which folder.
#pragma once
#include <windows.h>

#include <cstdio>
#include <cstring>

inline void StandinLog(const char* event) {
    char logPath[MAX_PATH] = {};
    if (!::GetEnvironmentVariableA("QUON_STANDIN_LOG", logPath, MAX_PATH)) {
        DWORD n = ::GetTempPathA(MAX_PATH, logPath);
        if (n == 0 || n + 20 >= MAX_PATH) return;
        std::strcat(logPath, "quon-standin.log");
    }
    char exe[MAX_PATH] = {}, cwd[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    ::GetCurrentDirectoryA(MAX_PATH, cwd);
    char line[3 * MAX_PATH + 64];
    int len = std::snprintf(line, sizeof line, "%s|exe=%s|cwd=%s|pid=%lu\r\n", event, exe, cwd,
                            static_cast<unsigned long>(::GetCurrentProcessId()));
    HANDLE f = ::CreateFileA(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    ::WriteFile(f, line, static_cast<DWORD>(len), &written, nullptr);
    ::CloseHandle(f);
}
