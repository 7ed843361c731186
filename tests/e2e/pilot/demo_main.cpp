// A default installation driven as a user would, with a screenshot of each stage:
// quon-pilot SETUP_EXE OUTDIR. Prints what it saw; exit code 0 when the setup completed.
#include <cstdio>
#include <string>

#include "pilot/pilot.h"
#include "pilot/wizard_controls.h"

using namespace quon::pilot;

namespace {

int Fail(const char* what) {
    std::printf("pilot: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: quon-pilot SETUP_EXE OUTDIR");
    const std::string out = std::string(argv[2]) + "\\";
    SetupRun setup;
    if (!setup.Start(argv[1])) return Fail("cannot start the setup");

    // Only a visible window counts here. If none comes in 90 seconds, the setup may have stopped
    // at a message box instead, so the branch below prints that box's text before giving up.
    HWND form = WaitForProcessWindow(setup.pid(), "TSetupForm", 90000);
    if (!form) {
        MessageBoxInfo box = WaitForMessageBox(setup.pid(), 1000);
        if (box.window) std::printf("pilot: the setup said: %s\n", box.text.c_str());
        return Fail("the wizard did not appear");
    }
    ::Sleep(700);
    CaptureScreen(out + "licence.bmp");
    std::printf("wizard: %s\n", WindowText(form).c_str());

    const Wizard wizard{form};
    HWND licence = wizard.LicenceCheckBox();
    if (!licence) return Fail("no licence check box");
    Click(licence);
    HWND next = wizard.NextButton();
    // The state can be read straight away, because Click returns only after the check box has
    // handled the click or its ten seconds have passed.
    if (!next || !::IsWindowEnabled(next)) return Fail("Next is not enabled after the licence was confirmed");
    Click(next);
    ::Sleep(500);
    CaptureScreen(out + "options.bmp");
    HWND path = wizard.PathEdit();
    std::printf("folder: %s\n", path ? WindowText(path).c_str() : "(none)");
    Click(next);

    bool progressShot = false;
    const DWORD start = ::GetTickCount();
    // One loop watches for three events: the progress window, the closing box and the end of the
    // process. The unsigned difference stays right when the tick count wraps.
    while (::GetTickCount() - start < 120000) {
        if (!progressShot && FindProcessWindow(setup.pid(), "PlainWindow")) {
            ::Sleep(400);
            // A failed capture leaves the flag false, so the next turn tries again while the
            // window is still up.
            progressShot = CaptureScreen(out + "progress.bmp");
        }
        // The short wait also paces the loop.
        MessageBoxInfo box = WaitForMessageBox(setup.pid(), 50);
        if (box.window) {
            CaptureScreen(out + "done.bmp");
            std::printf("message: [%s] %s\n", box.caption.c_str(), box.text.c_str());
            AnswerMessageBox(box.window, IDOK);
            break;
        }
        if (!setup.Running()) break;
    }
    // On failure, leaving main destroys the SetupRun, which terminates a setup that is still
    // running.
    if (!setup.WaitForExit(30000)) return Fail("the setup did not end");
    std::printf("setup ended with exit code %lu\n", static_cast<unsigned long>(setup.ExitCode()));
    return 0;
}
