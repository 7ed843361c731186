// Plain windows of the program's own that are not forms (the progress window and its children): a window
// class, a window with a text, the default procedure, a message loop, and window texts.
#pragma once
#include <windows.h>

#include <string>

#include "platform/os/border_failure.h"

namespace quon::platform {

// What a window class of the program is made of.
struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
};

// Registers the class for the program's module; false when Windows refuses it (a class of that name is
// there already, for one).
bool RegisterWindowClass(const WindowClass& windowClass);
// Whether the program's module has a class of that name.
bool IsWindowClassRegistered(const std::string& name);

// A window of the class (of the program's module) with the text given; null when it could not be made.
HWND CreateTextWindow(DWORD exStyle, const std::string& className, const std::string& text, DWORD style,
                      const RECT& bounds, HWND parent);

LRESULT DefaultWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Gets and dispatches the thread's messages until WM_QUIT; an error of GetMessage (-1) does not end it. It
// also ends once the thread's window procedures have kept a failure at their border, and throws it.
void RunThreadMessageLoop(BorderFailure& windowFailure);
// Tells the thread's message loop to end once the messages before it are handled.
void PostQuit();
// Asks a window's thread to end its message loop; false when the message could not be posted.
bool PostQuitTo(HWND window);

// The program's module, which its window classes belong to.
HINSTANCE ProgramInstance();
// The primary screen's size in pixels.
SIZE ScreenSize();
// The outer size of a window of these styles whose client area has the size given (its frame and title bar
// as the screen's DPI makes them); false when the system cannot tell.
bool OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, SIZE& outer);
HBRUSH StockBrush(int brush);
void ShowWindowNormal(HWND window);
bool IsShown(HWND window);
// Moves a window to bounds on top of every window that is not topmost, showing or hiding it (SWP_...).
bool PlaceTopmost(HWND window, const RECT& bounds, UINT flags);

bool SetWindowTextOf(HWND window, const std::string& text);

// The program's icon and cursor resources by their identifiers (MAKEINTRESOURCE), or the system's own.
HICON LoadIconById(HINSTANCE instance, int id);
HCURSOR LoadSystemCursor(LPCWSTR id);

// The first top-level window of the class, of any process.
HWND FindTopLevelWindow(const std::string& className);
// Asks Windows to bring the window to the foreground (it may only flash it in the task bar).
void BringToForeground(HWND window);

}  // namespace quon::platform
