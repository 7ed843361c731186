// The floor program of the benchmarks: it loads the DLLs named on its command line (the setup's imports),
// shows a plain window of class "QuonBenchIdle" and idles until the window is closed.
// Started without arguments it is the empty program whose start the setup's start is compared with.
// In the trace build it records the steps of its start as the setup does.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/os/launch_trace.h"

namespace {

constexpr UINT kLifetimeMs = 60000;  // never left behind by a benchmark that stopped early

LRESULT CALLBACK IdleWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY || msg == WM_TIMER) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(w, msg, wp, lp);
}

std::vector<std::string> Arguments() {
    std::vector<std::string> out;
    const char* p = ::GetCommandLineA();
    // The program name, quoted or not, comes first.
    if (*p == '"') {
        for (++p; *p && *p != '"'; ++p) {
        }
        if (*p) ++p;
    } else {
        while (*p && *p != ' ') ++p;
    }
    std::string word;
    for (;; ++p) {
        if (*p == ' ' || *p == '\0') {
            if (!word.empty()) out.push_back(word);
            word.clear();
            if (*p == '\0') break;
        } else {
            word += *p;
        }
    }
    return out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    quon::platform::TraceLaunchStep("winmain");
    for (const std::string& dll : Arguments()) ::LoadLibraryA(dll.c_str());
    quon::platform::TraceLaunchStep("dlls_loaded");

    WNDCLASSA wc{};
    wc.lpfnWndProc = IdleWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "QuonBenchIdle";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    ::RegisterClassA(&wc);
    quon::platform::TraceLaunchStep("class_registered");
    HWND window = ::CreateWindowExA(0, "QuonBenchIdle", "idle", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 240,
                                    120, nullptr, nullptr, instance, nullptr);
    quon::platform::TraceLaunchStep("window_shown");
    quon::platform::WriteLaunchTrace();
    ::SetTimer(window, 1, kLifetimeMs, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return 0;
}
