// Stand-in of the product: holds the running marker "quon_memfile", shows a main window of class
// "TQuonMainForm" and ends on WM_QUIT. It also ends by itself after a while, so that no test leaves it
// behind.
#include <windows.h>

#include <cstdlib>

#include "standin_log.h"

namespace {

LRESULT CALLBACK MainWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        StandinLog("timeout");
        ::PostQuitMessage(0);
        return 0;
    }
    if (msg == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(w, msg, wp, lp);
}

UINT LifetimeMs() {
    char buf[32] = {};
    if (::GetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", buf, sizeof buf))
        return std::strtoul(buf, nullptr, 10);
    return 120000;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    HANDLE mapping =
        ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, "quon_memfile");
    StandinLog("started");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "TQuonMainForm";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    ::RegisterClassA(&wc);
    HWND window = ::CreateWindowExA(0, "TQuonMainForm", "Quon", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 320, 120, nullptr, nullptr, instance, nullptr);
    ::ShowWindow(window, show);
    ::SetTimer(window, 1, LifetimeMs(), nullptr);
    MSG msg;
    int got;
    while ((got = ::GetMessageA(&msg, nullptr, 0, 0)) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    if (got == 0 && msg.message == WM_QUIT && msg.hwnd != nullptr) StandinLog("quit-request");
    StandinLog("ended");
    if (mapping) ::CloseHandle(mapping);
    return 0;
}
