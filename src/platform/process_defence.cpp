#include "platform/process_defence.h"

#include <windows.h>

namespace quon::platform {

void RestrictDllSearch() {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    auto fn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (fn) fn(LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::SetDllDirectoryW(L"");
}

void TrustOnlyAdministratorsJunctions() {
    // Looked up, so that the setup still starts where kernel32 lacks the call; the policy's number and its
    // enforce flag are those of PROCESS_MITIGATION_REDIRECTION_TRUST_POLICY.
    using SetProcessMitigationPolicyFn = BOOL(WINAPI*)(int policy, PVOID buffer, SIZE_T length);
    constexpr int kRedirectionTrustPolicy = 16;
    constexpr DWORD kEnforceRedirectionTrust = 0x1;
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    auto fn = reinterpret_cast<SetProcessMitigationPolicyFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetProcessMitigationPolicy")));
    DWORD flags = kEnforceRedirectionTrust;
    if (fn) fn(kRedirectionTrustPolicy, &flags, sizeof flags);
}

}  // namespace quon::platform
