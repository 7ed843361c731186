#include "platform/process_defence.h"

#include <windows.h>

#include "text/lead_bytes.h"

namespace quon::platform {

void RestrictDllSearch() {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    auto fn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (fn) fn(LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::SetDllDirectoryA("");
}

void UseAnsiCodePageLeadBytes() {
    text::SetLeadBytePredicate([](unsigned char c) { return ::IsDBCSLeadByte(c) != FALSE; });
}

}  // namespace quon::platform
