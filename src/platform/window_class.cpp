/*
 * Registers window classes, creates windows from them, runs a thread's message loop and moves
 * texts between the program's strings and wide Windows ones. A class must be registered before a
 * window is made from it, and the loop must run on the thread that owns the window.
 */
#include "platform/window_class.h"

#include "platform/wide_text.h"

namespace quon::platform {

static_assert(sizeof(void*) != 4 || sizeof(WNDCLASSEXW) == 48);

bool RegisterWindowClass(const WindowClassSpec& spec) {
    const std::wstring name = Wide(spec.name);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = spec.style;
    wc.lpfnWndProc = spec.procedure;
    wc.cbClsExtra = spec.classExtra;
    wc.cbWndExtra = spec.windowExtra;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hIcon = spec.icon;
    wc.hIconSm = spec.smallIcon;
    wc.hCursor = spec.cursor;
    wc.hbrBackground = spec.background;
    wc.lpszClassName = name.c_str();
    return ::RegisterClassExW(&wc) != 0;
}

HWND CreateTextWindow(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                      const RECT& bounds, HWND parent) {
    return ::CreateWindowExW(exStyle, Wide(className).c_str(), Wide(text).c_str(), style, bounds.left,
                             bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void RunThreadMessageLoop() {
    MSG msg;
    // Only WM_QUIT, for which GetMessageW returns 0, ends the loop; its error result of -1 counts
    // as going on.
    while (::GetMessageW(&msg, nullptr, 0, 0) != 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool SetWindowTextOf(HWND window, const std::string& text) {
    return ::SetWindowTextW(window, Wide(text).c_str()) != FALSE;
}

std::string WindowTextOf(HWND window) {
    // The extra place is for the terminating null. For "Setup" the length is 5, the buffer 6, and
    // the 5 characters copied set the final size. The reported length may exceed the real one, so
    // the second count decides; a failed read gives 0 and an empty string.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

HICON LoadIconById(HINSTANCE instance, int id) { return ::LoadIconW(instance, MAKEINTRESOURCEW(id)); }

HCURSOR LoadSystemCursor(LPCWSTR id) { return ::LoadCursorW(nullptr, id); }

HWND FindTopLevelWindow(const std::string& className) {
    return ::FindWindowW(Wide(className).c_str(), nullptr);
}

}  // namespace quon::platform
