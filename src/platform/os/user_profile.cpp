#include "platform/os/user_profile.h"

#include <windows.h>

#include "platform/os/fault_injection.h"
#include "platform/os/handles.h"
#include "platform/os/system_libraries.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

std::string UserProfileFolder() {
    // userenv.dll is no known DLL on every Windows: it comes from the system folder by its full path.
    using GetProfileFn = BOOL(WINAPI*)(HANDLE, LPWSTR, LPDWORD);
    static const GetProfileFn getProfile = [] {
        const HMODULE userenv = LoadSystemLibrary(L"userenv.dll");
        return userenv ? reinterpret_cast<GetProfileFn>(
                             reinterpret_cast<void*>(::GetProcAddress(userenv, "GetUserProfileDirectoryW")))
                       : nullptr;
    }();
    if (!getProfile) return {};
    HANDLE raw = nullptr;
    if (!QUON_FALLIBLE("OpenProcessToken", FALSE, ERROR_ACCESS_DENIED,
                       ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)))
        return {};
    const unique_handle token(raw);
    wchar_t buffer[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!QUON_FALLIBLE("GetUserProfileDirectoryW", FALSE, ERROR_ACCESS_DENIED,
                       getProfile(token.get(), buffer, &size)))
        return {};
    std::string folder = Utf8(buffer, MAX_PATH);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

}  // namespace quon::platform
