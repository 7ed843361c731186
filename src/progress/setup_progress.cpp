// The progress operations, all called on the main thread. They reach the window only through window calls
// and messages, which Windows hands to the progress thread in the order they were sent; all but the bar's
// position return once it has handled them.
#include "progress/setup_progress.h"

#include <windows.h>

#include "platform/os/pause.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/window_class.h"
#include "progress/progress_state.h"

namespace quon::progress {

DWORD ProgressThread = 0;
int ProgressThreadsStarted = 0;
constinit std::shared_ptr<platform::TThreadEnd> ProgressThreadEnd;
constinit std::string PendingTitle;
constinit std::string PendingText;
std::atomic<HWND> ProgressWindow{nullptr};
std::atomic<HWND> StatusLabel{nullptr};
std::atomic<HWND> ProgressBar{nullptr};
int ProgressLeft = 0;
int ProgressTop = 0;
int ProgressOuterWidth = ProgressWidth;
int ProgressOuterHeight = ProgressHeight;
std::atomic<bool> ProgressWindowCreated{false};

namespace {

bool ThreadNeverStarted() { return !ProgressThreadEnd; }

// No window will come (any more). An ended thread is joined here, on the main thread, so that a programming
// error that ended it goes on from this call.
bool ThreadEnded() {
    if (ThreadNeverStarted() || !ProgressThreadEnd->Ended()) return false;
    ProgressThreadEnd->Join();
    return true;
}

// Once this is true, the window and its handles are as they will stay: no pass needs repeating.
bool WindowSettled() { return ThreadNeverStarted() || ProgressWindowCreated.load() || ThreadEnded(); }

// Returns once the window exists, or once it is clear that none will come. Until it returns, the new thread
// may still be reading the pending texts.
void WaitForProgressWindow() {
    while (!WindowSettled()) platform::WaitBriefly();
}

void PlaceProgressWindow(UINT showOrHide) {
    const RECT bounds{ProgressLeft, ProgressTop, ProgressLeft + ProgressOuterWidth,
                      ProgressTop + ProgressOuterHeight};
    platform::PlaceTopmost(ProgressWindow.load(), bounds, showOrHide);
}

}  // namespace

void ShowProgress(const std::string& title, const std::string& text) {
    if (ThreadNeverStarted()) {
        PendingTitle = title;
        PendingText = text;
        ProgressThread = StartProgressThread();
        return;  // without waiting for the window
    }
    // At most one thread ever: a call while the window is still being made waits for it instead.
    WaitForProgressWindow();
    if (!ProgressWindowCreated.load()) return;  // no window will come
    SetProgressTitle(title);
    SetProgressText(text);
    PlaceProgressWindow(SWP_SHOWWINDOW);
}

void HideProgress() {
    if (ProgressWindowCreated.load()) PlaceProgressWindow(SWP_HIDEWINDOW);
}

void SetProgressTitle(const std::string& title) {
    WaitForProgressWindow();
    // Without a window (none yet, or none will come) the title goes nowhere: ShowProgress brings its own.
    if (ProgressWindowCreated.load()) platform::SetWindowTextOf(ProgressWindow.load(), title);
}

void SetProgressText(const std::string& text) {
    // Before the status line exists the handle is null and the text is lost.
    platform::SetWindowTextOf(StatusLabel.load(), text);
}

void SetProgressRange(int maximum) {
    // This is where the main thread waits for a new window: the bar's handle is null until it exists.
    for (;;) {
        const bool settled = WindowSettled();
        if (platform::SetProgressBarRange(ProgressBar.load(), maximum) || settled) return;
        platform::WaitBriefly();
    }
}

// The bar redraws itself while the main thread makes the file's pause, and it still handles the position
// before the next text or call that the main thread sends it.
void SetProgressPosition(int position) { platform::SetProgressBarPosition(ProgressBar.load(), position); }

}  // namespace quon::progress
