#include "platform/process_defence.h"

#include <windows.h>

#include "platform/system_libraries.h"

namespace quon::platform {

void RestrictDllSearch(DllSearchRestriction how) {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    auto fn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (how == DllSearchRestriction::WithoutDefaultDllDirectories) fn = nullptr;
    // Without the call (XP, Vista, Windows 7 before its 2011 update) every load by a bare name searches the
    // setup's own folder first: the DLLs that are loaded so are loaded from System32 now, and a later load
    // by name finds them loaded. The setup's own delay-loaded DLLs always come by full path
    // (system_libraries.cpp).
    if (!fn || !fn(LOAD_LIBRARY_SEARCH_SYSTEM32)) PreloadSystemLibraries();
    ::SetDllDirectoryW(L"");
}

}  // namespace quon::platform
