/*
 * Makes and removes symbolic links for tests under Wine by turning Windows paths into host paths
 * and handing an ln or rm command to the host's shell. The shell leaves ok or failed in a file
 * beside the link, and that file is polled through drive Z: until its line is complete. Outside
 * Wine the path conversion gives an empty string, so both link functions return false before a
 * command is started.
 */
#include "support/host_links.h"

#include <windows.h>

namespace quon::test {
namespace {

// Single quotes keep blanks and $ literal for the shell; the path itself must hold no single
// quote.
std::string Quoted(const std::string& hostPath) { return "'" + hostPath + "'"; }

// Beside the link: the scratch folder is the test's own (process ids repeat between Wine prefixes).
std::string StatusFile(const std::string& hostLink) { return hostLink + ".status"; }

// The host path "/a/b" through Wine's Z: drive.
std::string ThroughZ(std::string hostPath) {
    for (char& c : hostPath)
        if (c == '/') c = '\\';
    return "Z:" + hostPath;
}

std::string ReadStatus(const std::string& path) {
    // Full sharing lets the shell go on writing while the file is open here. A file that is not
    // there yet reads as empty, which the poll takes as "not finished".
    HANDLE file =
        ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    char buffer[64];
    DWORD got = 0;
    const BOOL read = ::ReadFile(file, buffer, sizeof buffer, &got, nullptr);
    ::CloseHandle(file);
    return read ? std::string(buffer, got) : std::string();
}

}  // namespace

bool RunHostCommand(const std::string& command, const std::string& statusFile) {
    // The shell writes the file by its host path, and this side reads it by its Z: name. An
    // outcome left by an earlier command is deleted first, or the poll would take it for this
    // one's.
    const std::string status = ThroughZ(statusFile);
    ::DeleteFileA(status.c_str());
    // The parentheses put the whole command under one outcome: in "mv a b && ln -s c d" a failure
    // of either part writes failed. The double quotes make the script one argument of sh, so the
    // command must hold none.
    std::string line = "/bin/sh -c \"(" + command + ") >/dev/null 2>&1 && echo ok >" + statusFile +
                       " || echo failed >" + statusFile + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    std::string outcome;
    // The wait is for the newline, as the redirection creates the file before echo fills it. After
    // 300 rounds of 50 ms, about 15 s, the outcome is still empty and counts as failure.
    for (int i = 0; i < 300 && outcome.find('\n') == std::string::npos; ++i) {
        ::Sleep(50);
        outcome = ReadStatus(status);
    }
    ::DeleteFileA(status.c_str());
    return outcome == "ok\n";
}

std::string HostPath(const std::string& windowsPath) {
    using UnixNameFn = char*(__cdecl*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixNameFn>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName) return {};
    std::string path = windowsPath;
    if (!path.empty() && path.back() == '\\') path.pop_back();
    const std::size_t sep = path.find_last_of('\\');
    if (sep == std::string::npos) return {};
    wchar_t folder[MAX_PATH] = {};
    // A name right under a drive's root has the root as its folder ("C:\\", never "C:").
    ::MultiByteToWideChar(CP_UTF8, 0, path.substr(0, sep == 2 ? 3 : sep).c_str(), -1, folder, MAX_PATH);
    char* hostFolder = unixName(folder);
    if (!hostFolder) return {};
    std::string host = std::string(hostFolder) + "/" + path.substr(sep + 1);
    ::HeapFree(::GetProcessHeap(), 0, hostFolder);
    return host;
}

// The link must not exist yet: if it were a folder, ln would put the new link inside it and still
// succeed.
bool MakeHostLink(const std::string& link, const std::string& target) {
    const std::string hostLink = HostPath(link), hostTarget = HostPath(target);
    if (hostLink.empty() || hostTarget.empty()) return false;
    return RunHostCommand("ln -s " + Quoted(hostTarget) + " " + Quoted(hostLink), StatusFile(hostLink));
}

// With -f, rm also succeeds when nothing is there, so true does not prove that there was a link.
bool RemoveHostLink(const std::string& link) {
    const std::string hostLink = HostPath(link);
    return !hostLink.empty() && RunHostCommand("rm -f " + Quoted(hostLink), StatusFile(hostLink));
}

}  // namespace quon::test
