#include "platform/os/process_defence.h"

#include <windows.h>

#include "platform/os/system_libraries.h"

namespace quon::platform {

void RestrictDllSearch(DllSearchRestriction how) {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    auto fn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (how == DllSearchRestriction::kWithoutDefaultDllDirectories) fn = nullptr;
    // Without the call (XP, Vista, Windows 7 before its 2011 update) every load by a bare name searches the
    // setup's own folder first: the DLLs that are loaded so are loaded from System32 now, and a later load
    // by name finds them loaded. The setup's own delay-loaded DLLs always come by full path
    // (system_libraries.cpp).
    if (!fn || !fn(LOAD_LIBRARY_SEARCH_SYSTEM32)) PreloadSystemLibraries();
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
