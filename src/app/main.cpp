// Program entry: no command line is read, and the exit code is 0 in every outcome.
#include <windows.h>

#include <new>
#include <string>

#include "app/setup_driver.h"
#include "app/setup_form.h"
#include "platform/os/errors.h"
#include "platform/os/launch_trace.h"
#include "platform/os/process_defence.h"
#include "platform/os/resources.h"
#include "platform/ui/application.h"
#include "state/shared_state.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    quon::platform::TraceLaunchStep("winmain");
    // The payload is read from the setup's own file, which nothing may change or rename from here on.
    quon::platform::HoldOwnFile();
    // The build option QUON_DLL_DEFENCE=OFF leaves the DLL search as Windows has it, for its test; a test
    // build may take the way of a Windows without SetDefaultDllDirectories.
#if defined(QUON_TEST_WITHOUT_DEFAULT_DLL_DIRECTORIES)
    quon::platform::RestrictDllSearch(quon::platform::DllSearchRestriction::kWithoutDefaultDllDirectories);
#elif !defined(QUON_NO_DLL_DEFENCE)
    quon::platform::RestrictDllSearch();
#endif
    quon::platform::TrustOnlyAdministratorsJunctions();
    quon::platform::TraceLaunchStep("dll_search_restricted");
    quon::state::InitSharedState();
    quon::platform::TraceLaunchStep("shared_state");
    // The common controls and COM wait for the wizard, which starts them during the first pause of the
    // preparation (a box before it needs neither).
    // Every failure the setup expects is reported where it happens; this is the last border for any other
    // refusal of Windows and for lack of memory, so that the user still gets a message and the process
    // still ends normally. A programming error is not caught: it ends the process, and the tests see it. One
    // in a window's handler or on the progress thread comes here too, passed on by the message loop or the
    // thread's join.
    try {
        // A preparation that stops ends the run as a cancelled wizard does.
        if (quon::app::PrepareSetup() == quon::state::Outcome::kDone) quon::app::RunSetupWizard();
        quon::app::FinishSetup();
    } catch (const quon::platform::Error& e) {
        // Its message says in English what Windows refused, and names the value, key or object.
        quon::state::ShowError(std::string("Setup stopped: ") + e.what(),
                               std::string("Установка прервана: ") + e.what());
    } catch (const std::bad_alloc&) {
        // Its what() is the name of a C++ type, no words for the user.
        quon::state::ShowError("Setup stopped: not enough memory.",
                               "Установка прервана: недостаточно памяти.");
    }
    quon::app::DiscardSetupWizard();                   // made for a wizard that did not run
    quon::platform::Application().ThrowKeptFailure();  // from a window procedure outside the wizard's loop
    quon::state::FreeSharedState();
    return 0;
}
