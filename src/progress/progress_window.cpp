// The progress thread: it registers "PlainWindow", creates the window from the pending texts and serves its
// message loop until the window is destroyed (which nothing in the setup does).
#include <windows.h>

#include <memory>

#include "platform/ui/progress_bar.h"
#include "platform/os/thread.h"
#include "platform/ui/window_class.h"
#include "progress/progress_state.h"

namespace quon::progress {

namespace {

constexpr const char* PlainWindowClass = "PlainWindow";
constexpr const char* ProgressBarClass = "msctls_progress32";  // PROGRESS_CLASS
constexpr DWORD ProgressStyle = WS_DLGFRAME;
constexpr DWORD ProgressExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_STATICEDGE;
constexpr DWORD StatusStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD BarStyle = WS_CHILD | WS_VISIBLE | WS_THICKFRAME;

static_assert(ProgressExStyle == 0x00020009);
static_assert(StatusStyle == 0x50000000 && BarStyle == 0x50040000);

// The border of the window procedure, on the progress thread: the thread's message loop throws what it kept.
platform::BorderFailure WindowFailure;

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        switch (message) {
            case WM_CREATE: {
                // The status line first: once the bar exists, the main thread takes both as there.
                StatusLabel.store(platform::CreateTextWindow(0, "STATIC", PendingText, StatusStyle,
                                                             RECT{2, 2, 2 + 399, 2 + 20}, window));
                ProgressBar.store(platform::CreateTextWindow(0, ProgressBarClass, "", BarStyle,
                                                             RECT{2, 24, 2 + 400, 24 + 20}, window));
                return 0;
            }
            case WM_DESTROY:
                platform::PostQuit();
                return 0;
            default:
                break;
        }
    } catch (...) {
        // A platform error gets the default treatment; any other goes on from the thread's message loop.
        WindowFailure.KeepUnlessPlatformError();
    }
    return platform::DefaultWindowProc(window, message, wParam, lParam);
}

bool RegisterPlainWindowClass(HINSTANCE instance) {
    platform::WindowClass wc;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_NOCLOSE;
    wc.procedure = PlainWindowProc;
    wc.classExtra = 4;  // reserved, nothing reads them
    wc.windowExtra = 4;
    wc.icon = platform::LoadIconById(instance, 0);  // finds none: the window shows no icon
    wc.smallIcon = wc.icon;
    wc.cursor = platform::LoadSystemCursor(reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.background = platform::StockBrush(GRAY_BRUSH);
    wc.name = PlainWindowClass;
    return platform::RegisterWindowClass(wc);
}

void RunProgressWindow() {
    const SIZE screen = platform::ScreenSize();
    ProgressLeft = (screen.cx - ProgressWidth) / 2;
    ProgressTop = (screen.cy - ProgressHeight) / 2;
    platform::InitCommonControlClasses();

    if (!RegisterPlainWindowClass(platform::ProgramInstance())) return;
    const HWND window = platform::CreateTextWindow(
        ProgressExStyle, PlainWindowClass, PendingTitle, ProgressStyle,
        RECT{ProgressLeft, ProgressTop, ProgressLeft + ProgressWidth, ProgressTop + ProgressHeight}, nullptr);
    if (!window) return;
    ProgressWindow.store(window);
    ProgressWindowCreated.store(true);
    platform::ShowWindowNormal(window);

    platform::RunThreadMessageLoop(WindowFailure);
}

// The progress thread's class; all its state lives in the unit.
class TSetupForm final : public platform::TThread {
protected:
    void Execute() override { RunProgressWindow(); }
};

}  // namespace

DWORD StartProgressThread() {
    ++ProgressThreadsStarted;
    ProgressThreadEnd = std::make_shared<platform::TThreadEnd>();
    return platform::TThread::Start(std::make_unique<TSetupForm>(), ProgressThreadEnd);
}

}  // namespace quon::progress
