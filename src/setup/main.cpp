// Program entry: no command line is read, and the exit code is 0 in every outcome.
#include <windows.h>

#include "setup/setup_driver.h"
#include "setup/shared_state.h"

namespace {

// The setup runs elevated, often from a Downloads folder: DLLs are only ever taken from System32.
void RestrictDllSearch() {
#ifndef QUON_NO_DLL_DEFENCE
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = ::GetModuleHandleA("kernel32.dll");
    auto fn = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(::GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (fn) fn(LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::SetDllDirectoryA("");
#endif
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    RestrictDllSearch();
    quon::setup::InitSharedState();
    ::CoInitialize(nullptr);
    if (quon::setup::PrepareSetup()) {
        quon::setup::FinishSetup();
    }
    quon::setup::FreeSharedState();
    return 0;
}
