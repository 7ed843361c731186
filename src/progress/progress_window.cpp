// The progress thread: it registers "PlainWindow", creates the window from the pending texts and serves its
// message loop until the window is destroyed (which nothing in the setup does, and no close request does
// while the window is shown).
#include <windows.h>

#include <algorithm>
#include <memory>

#include "platform/os/handles.h"
#include "platform/os/thread.h"
#include "platform/ui/font.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/window_class.h"
#include "progress/progress_state.h"

namespace quon::progress {

namespace {

constexpr const char* kPlainWindowClass = "PlainWindow";
constexpr const char* kProgressBarClass = "msctls_progress32";  // PROGRESS_CLASS
constexpr DWORD kProgressStyle = WS_DLGFRAME;
constexpr DWORD kProgressExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_STATICEDGE;
constexpr DWORD kStatusStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | WS_THICKFRAME;

static_assert(kProgressExStyle == 0x00020009);
static_assert(kStatusStyle == 0x50000000 && kBarStyle == 0x50040000);

// Where the children go, in the client area. At 96 DPI the status line is 20 pixels tall and the bar 20,
// in a window of ProgressWidth x ProgressHeight; at a higher DPI the system font that the status line keeps
// grows, and so does the title bar: the status line takes its font's height and the window the outer size
// that leaves room for both.
struct Layout {
    RECT status{2, 2, 2 + 399, 2 + 20};
    RECT bar{2, 24, 2 + 400, 24 + 20};
    SIZE outer{ProgressWidth, ProgressHeight};
};

Layout WindowLayout;  // the progress thread's own: computed before the window, read while it is made

Layout LayoutForScreen() {
    Layout layout;
    const int statusHeight =
        std::max<int>(layout.status.bottom - layout.status.top, platform::SystemFontHeight());
    layout.status.bottom = layout.status.top + statusHeight;
    const int barHeight = layout.bar.bottom - layout.bar.top;
    layout.bar.top = layout.status.bottom + 2;
    layout.bar.bottom = layout.bar.top + barHeight;
    // Windows gives an overlapped window with a dialog frame a caption (WS_CAPTION) of its own.
    SIZE needed{};
    if (platform::OuterSizeForClient(SIZE{layout.bar.right, layout.bar.bottom}, kProgressStyle | WS_CAPTION,
                                     kProgressExStyle, needed)) {
        layout.outer.cx = std::max<LONG>(layout.outer.cx, needed.cx);
        layout.outer.cy = std::max<LONG>(layout.outer.cy, needed.cy);
    }
    return layout;
}

// The border of the window procedure, on the progress thread: the thread's message loop throws what it kept.
platform::BorderFailure WindowFailure;

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        switch (message) {
            case WM_CREATE: {
                // The status line first: once the bar exists, the main thread takes both as there.
                StatusLabel.store(platform::CreateTextWindow(0, "STATIC", PendingText, kStatusStyle,
                                                             WindowLayout.status, window));
                ProgressBar.store(platform::CreateTextWindow(0, kProgressBarClass, "", kBarStyle,
                                                             WindowLayout.bar, window));
                return 0;
            }
            case WM_CLOSE:
                // Shown, the window stands for files being written: closed, the work would go on with nothing
                // on screen. SC_CLOSE (Alt+F4, the task bar's "Close window") reaches here through the
                // default procedure. Hidden, it is closed as any window.
                if (platform::IsShown(window)) return 0;
                break;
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
    wc.name = kPlainWindowClass;
    return platform::RegisterWindowClass(wc);
}

void RunProgressWindow() {
    WindowLayout = LayoutForScreen();
    ProgressOuterWidth = WindowLayout.outer.cx;
    ProgressOuterHeight = WindowLayout.outer.cy;
    const SIZE screen = platform::ScreenSize();
    ProgressLeft = (screen.cx - ProgressOuterWidth) / 2;
    ProgressTop = (screen.cy - ProgressOuterHeight) / 2;
    platform::InitCommonControlClasses();

    if (!RegisterPlainWindowClass(platform::ProgramInstance())) return;
    const HWND window = platform::CreateTextWindow(
        kProgressExStyle, kPlainWindowClass, PendingTitle, kProgressStyle,
        RECT{ProgressLeft, ProgressTop, ProgressLeft + ProgressOuterWidth, ProgressTop + ProgressOuterHeight},
        nullptr);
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
    // Not make_shared: without run-time type information (the shipped setup) it brings in the library's
    // shared-pointer support, some 1.4 KB.
    ProgressThreadEnd = std::shared_ptr<platform::TThreadEnd>(new platform::TThreadEnd());
    return platform::TThread::Start(std::make_unique<TSetupForm>(), ProgressThreadEnd);
}

}  // namespace quon::progress
