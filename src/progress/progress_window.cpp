// The progress thread: it registers "PlainWindow", creates the window from the pending texts and serves its
// message loop until the window is destroyed (which nothing in the setup does).
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "platform/handles.h"
#include "platform/thread.h"
#include "progress/progress_state.h"

namespace quon::progress {

namespace {

constexpr const char* PlainWindowClass = "PlainWindow";
constexpr DWORD ProgressStyle = WS_DLGFRAME;
constexpr DWORD ProgressExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_STATICEDGE;
constexpr DWORD StatusStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD BarStyle = WS_CHILD | WS_VISIBLE | WS_THICKFRAME;

static_assert(ProgressExStyle == 0x00020009);
static_assert(StatusStyle == 0x50000000 && BarStyle == 0x50040000);
static_assert(sizeof(void*) != 4 || sizeof(WNDCLASSEXA) == 48);

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
        case WM_CREATE: {
            const HINSTANCE instance = ::GetModuleHandleA(nullptr);
            // The status line first: once the bar exists, the main thread takes both as there.
            StatusLabel.store(::CreateWindowExA(0, "STATIC", PendingText.c_str(), StatusStyle, 2, 2, 399, 20,
                                                window, nullptr, instance, nullptr));
            ProgressBar.store(::CreateWindowExA(0, PROGRESS_CLASSA, "", BarStyle, 2, 24, 400, 20, window,
                                                nullptr, instance, nullptr));
            return 0;
        }
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterPlainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_NOCLOSE;
    wc.lpfnWndProc = PlainWindowProc;
    wc.cbClsExtra = 4;  // reserved, nothing reads them
    wc.cbWndExtra = 4;
    wc.hInstance = instance;
    wc.hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(0));  // finds none: the window shows no icon
    wc.hIconSm = wc.hIcon;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = PlainWindowClass;
    return ::RegisterClassExA(&wc) != 0;
}

void RunProgressWindow() {
    ProgressLeft = (::GetSystemMetrics(SM_CXSCREEN) - ProgressWidth) / 2;
    ProgressTop = (::GetSystemMetrics(SM_CYSCREEN) - ProgressHeight) / 2;
    ::InitCommonControls();

    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    if (!RegisterPlainWindowClass(instance)) return;
    const HWND window = ::CreateWindowExA(ProgressExStyle, PlainWindowClass, PendingTitle.c_str(),
                                          ProgressStyle, ProgressLeft, ProgressTop, ProgressWidth,
                                          ProgressHeight, nullptr, nullptr, instance, nullptr);
    if (!window) return;
    ProgressWindow.store(window);
    ProgressWindowCreated.store(true);
    ::ShowWindow(window, SW_SHOWNORMAL);

    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) != 0) {  // -1 (a bad argument) does not end the loop
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

// The progress thread's class; all its state lives in the unit.
class TSetupForm final : public platform::TThread {
protected:
    void Execute() override {
        // However the body ends, the main thread must stop waiting for a window.
        platform::scope_exit ended([] { ProgressThreadEnded.store(true); });
        RunProgressWindow();
    }
};

}  // namespace

DWORD StartProgressThread() {
    ++ProgressThreadsStarted;
    return platform::TThread::Start(std::make_unique<TSetupForm>());
}

}  // namespace quon::progress
