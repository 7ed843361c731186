#include "platform/os/system_libraries.h"

#include <delayimp.h>

#include <cstring>
#include <string>

#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// Loaded by name by comctl32, user32 and the shell (several only from Vista on), and not KnownDLLs.
const wchar_t* const kLoadedByNameBySystemDlls[] = {L"uxtheme.dll", L"dwmapi.dll", L"propsys.dll"};

// A DLL that the manifest redirects (comctl32.dll to the Common Controls 6 assembly) is loaded by its
// name: the loader then takes the assembly's copy from the system's side-by-side store, and a full path
// would bypass the redirection and load the old controls.
bool RedirectedByManifest(const wchar_t* name) {
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof(data);
    return ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, name, &data) !=
           FALSE;
}

// The delay-load helper asks before it loads a DLL by name: it gets the system folder's copy instead.
FARPROC WINAPI DelayLoadNotify(unsigned notification, PDelayLoadInfo info) {
    if (notification != dliNotePreLoadLibrary || info == nullptr || info->szDll == nullptr) return nullptr;
    const std::wstring name = Wide(info->szDll);
    if (RedirectedByManifest(name.c_str())) return nullptr;
    return reinterpret_cast<FARPROC>(LoadSystemLibrary(name.c_str()));
}

}  // namespace

HMODULE LoadSystemLibrary(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::wstring path(folder, length);
    path += L'\\';
    path += name;
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void PreloadSystemLibraries() {
    for (const wchar_t* name : kLoadedByNameBySystemDlls) LoadSystemLibrary(name);
}

}  // namespace quon::platform

// The delay-load helper's notification hook (it lives in this file so that the program that calls
// LoadSystemLibrary links it before the runtime's empty default).
extern "C" {
PfnDliHook __pfnDliNotifyHook2 = quon::platform::DelayLoadNotify;
}
