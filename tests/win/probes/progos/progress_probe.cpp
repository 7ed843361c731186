// Drives the progress unit in a fresh process, where no progress thread has run yet, and prints what the
// windows show. The first argument names the scenario.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "progress/setup_progress.h"
#include "support/progress_inspection.h"

namespace {

using namespace quon::progress;

std::string WindowText(HWND window) {
    char buffer[512] = {};
    ::GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

void PrintState() {
    const HWND window = ProgressWindowHandle();
    std::printf("window=%d\n", window ? 1 : 0);
    std::printf("thread=%lu\n", static_cast<unsigned long>(ProgressThreadId()));
    std::printf("threads=%d\n", ProgressThreadCount());
    if (!window) return;
    std::printf("windowthread=%lu\n",
                static_cast<unsigned long>(::GetWindowThreadProcessId(window, nullptr)));
    std::printf("title=%s\n", WindowText(window).c_str());
    std::printf("status=%s\n", WindowText(StatusLabelHandle()).c_str());
    std::printf("max=%ld\n", static_cast<long>(::SendMessageA(ProgressBarHandle(), PBM_GETRANGE, FALSE, 0)));
    std::printf("pos=%ld\n", static_cast<long>(::SendMessageA(ProgressBarHandle(), PBM_GETPOS, 0, 0)));
}

bool ClassRegistered() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    return ::GetClassInfoExA(::GetModuleHandleA(nullptr), "PlainWindow", &wc) != 0;
}

// Calls that come before the first ShowProgress: none leaves a trace; the window takes ShowProgress's texts.
void BeforeShow() {
    SetProgressText("lost text");
    SetProgressPosition(3);
    HideProgress();
    SetProgressTitle("early title");
    SetProgressRange(5);  // no window is coming: returns at once
    std::printf("class=%d\n", ClassRegistered() ? 1 : 0);
    PrintState();
    std::printf("--\n");
    ShowProgress("shown title", "");
    SetProgressRange(5);
    PrintState();
}

// A second ShowProgress while the first one's window is still being made.
void DoubleShow() {
    ShowProgress("first title", "first text");
    ShowProgress("second title", "second text");
    SetProgressRange(9);
    PrintState();
}

// The class name is already taken by this module, so the progress thread cannot register it.
void ClassTaken() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "PlainWindow";
    if (!::RegisterClassExA(&wc)) {
        std::printf("setup-failed\n");
        return;
    }
    ShowProgress("title", "text");
    SetProgressRange(10);
    SetProgressPosition(4);
    PrintState();
    std::printf("--\n");
    ShowProgress("again", "again");  // starts no second thread
    SetProgressRange(10);
    PrintState();
}

}  // namespace

int main(int argc, char** argv) {
    const char* scenario = argc > 1 ? argv[1] : "";
    if (std::strcmp(scenario, "before-show") == 0)
        BeforeShow();
    else if (std::strcmp(scenario, "double-show") == 0)
        DoubleShow();
    else if (std::strcmp(scenario, "class-taken") == 0)
        ClassTaken();
    else {
        std::printf("unknown scenario\n");
        return 2;
    }
    std::printf("done\n");
    std::fflush(stdout);
    return 0;
}
