// Program entry: no command line is read, and the exit code is 0 in every outcome.
#include <windows.h>

#include <exception>
#include <string>

#include "platform/application.h"
#include "setup/cp1251.h"
#include "setup/setup_driver.h"
#include "setup/setup_form.h"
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
    quon::platform::Application().Initialize();
    // Every failure the setup expects is reported where it happens; this is the last border for any
    // other, so that the user still gets a message and the process still ends normally.
    try {
        if (quon::setup::PrepareSetup()) {
            quon::setup::RunSetupWizard();
            quon::setup::FinishSetup();
        }
    } catch (const std::exception& e) {
        quon::setup::ShowError(std::string("Setup stopped: ") + e.what(),
                               quon::setup::Cp1251(u8"Установка прервана: ") + e.what());
    }
    quon::setup::FreeSharedState();
    return 0;
}
