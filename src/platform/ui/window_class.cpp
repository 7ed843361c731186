/*
 * Wraps the Win32 calls for plain windows, turning the program's strings into wide ones on the
 * way. A class is registered first, then windows are created from it, and the thread that created
 * them runs the message loop. A failure kept by a window procedure leaves that loop as an
 * exception. Most other functions pass on one call's result and keep no state.
 */
#include "platform/ui/window_class.h"

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

// On 32-bit builds the structure is twelve fields of 4 bytes, 48 in all; a packing option that
// changed this would stop the build.
static_assert(sizeof(void*) != 4 || sizeof(WNDCLASSEXW) == 48);

bool RegisterWindowClass(const WindowClass& windowClass) {
    // Held in a local because wc stores only a pointer to it, which must stay valid until the
    // registration returns.
    const std::wstring name = Wide(windowClass.name);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = windowClass.style;
    wc.lpfnWndProc = windowClass.procedure;
    wc.cbClsExtra = windowClass.classExtra;
    wc.cbWndExtra = windowClass.windowExtra;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hIcon = windowClass.icon;
    wc.hIconSm = windowClass.smallIcon;
    wc.hCursor = windowClass.cursor;
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = name.c_str();
    return QUON_FALLIBLE("RegisterClassExW", static_cast<ATOM>(0), ERROR_NOT_ENOUGH_MEMORY,
                         ::RegisterClassExW(&wc)) != 0;
}

// Bounds are edges, while Windows wants a size: (2, 2)-(401, 22) makes a window 399 wide and 20
// high.
HWND CreateTextWindow(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                      const RECT& bounds, HWND parent) {
    return QUON_FALLIBLE(
        "CreateWindowExW", static_cast<HWND>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
        ::CreateWindowExW(exStyle, Wide(className).c_str(), Wide(text).c_str(), style, bounds.left,
                          bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                          ::GetModuleHandleW(nullptr), nullptr));
}

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void RunThreadMessageLoop(BorderFailure& windowFailure) {
    MSG msg;
    // Kept() is tested before GetMessageW, which may block: a failure kept during the last
    // dispatch ends the loop without waiting for another message.
    while (!windowFailure.Kept() && ::GetMessageW(&msg, nullptr, 0, 0) != 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    windowFailure.ThrowKept();
}

// Acts on the calling thread's queue, so it must be called on the thread whose loop is to end.
void PostQuit() { ::PostQuitMessage(0); }

bool PostQuitTo(HWND window) { return ::PostMessageW(window, WM_QUIT, 0, 0) != FALSE; }

HINSTANCE ProgramInstance() { return ::GetModuleHandleW(nullptr); }

SIZE ScreenSize() { return SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

bool OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, SIZE& outer) {
    // The client area starts at (0, 0) and the call moves the edges outwards, left and top below
    // zero. With a frame of 3 and a caption of 22, a client of 402 x 44 becomes (-3, -25)-(405,
    // 47), so 408 x 72. On failure outer is left as it was.
    RECT bounds{0, 0, client.cx, client.cy};
    if (!QUON_FALLIBLE("AdjustWindowRectEx", FALSE, ERROR_INVALID_PARAMETER,
                       ::AdjustWindowRectEx(&bounds, style, FALSE, exStyle)))
        return false;
    outer = SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
    return true;
}

HBRUSH StockBrush(int brush) { return static_cast<HBRUSH>(::GetStockObject(brush)); }

void ShowWindowNormal(HWND window) { ::ShowWindow(window, SW_SHOWNORMAL); }

bool IsShown(HWND window) { return ::IsWindowVisible(window) != FALSE; }

bool PlaceTopmost(HWND window, const RECT& bounds, UINT flags) {
    return ::SetWindowPos(window, HWND_TOPMOST, bounds.left, bounds.top, bounds.right - bounds.left,
                          bounds.bottom - bounds.top, flags) != FALSE;
}

// Sends a message to the window, so a call from another thread waits until the window's thread
// handles it.
bool SetWindowTextOf(HWND window, const std::string& text) {
    return ::SetWindowTextW(window, Wide(text).c_str()) != FALSE;
}

bool IsWindowClassRegistered(const std::string& name) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    return ::GetClassInfoExW(::GetModuleHandleW(nullptr), Wide(name).c_str(), &existing) != FALSE;
}

// The handle is shared and must not be destroyed by the caller.
HICON LoadIconById(HINSTANCE instance, int id) { return ::LoadIconW(instance, MAKEINTRESOURCEW(id)); }

HCURSOR LoadSystemCursor(LPCWSTR id) { return ::LoadCursorW(nullptr, id); }

HWND FindTopLevelWindow(const std::string& className) {
    return ::FindWindowW(Wide(className).c_str(), nullptr);
}

void BringToForeground(HWND window) { ::SetForegroundWindow(window); }

}  // namespace quon::platform
