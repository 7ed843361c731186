// Drives the real quon-setup.exe through its windows as a user would: finds its windows by class and
// process, reads message boxes, clicks controls, types text, and captures the screen. Texts are read from
// and typed into the windows as UTF-16 and held here as UTF-8, as are paths.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace quon::pilot {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

class SetupRun {
public:
    // Starts exe (quon-setup.exe) with the current directory cwd (empty: inherit).
    bool Start(const std::string& exe, const std::string& cwd = "");
    // Starts a whole command line (the program is found by its first, quoted word).
    bool StartCommand(const std::string& commandLine, const std::string& cwd = "");
    ~SetupRun();
    DWORD pid() const { return pid_; }
    bool Running() const;
    // Waits for the process to end; false on timeout.
    bool WaitForExit(DWORD ms);
    DWORD ExitCode() const;
    void Kill();

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// A visible top-level window of the process with this class ("TSetupForm", "#32770", "PlainWindow").
HWND FindProcessWindow(DWORD pid, const char* className);
HWND WaitForProcessWindow(DWORD pid, const char* className, DWORD ms);
// Waits until the window is gone (destroyed or hidden).
bool WaitWindowGone(HWND window, DWORD ms);

struct MessageBoxInfo {
    HWND window = nullptr;
    std::string caption;
    std::string text;
};
// The next message box of the process, or an empty info on timeout.
MessageBoxInfo WaitForMessageBox(DWORD pid, DWORD ms);
// Presses one of its buttons (IDOK, IDYES, IDNO, IDCANCEL).
void AnswerMessageBox(HWND box, int buttonId);

std::string WindowText(HWND window);
// The first descendant of parent with this class whose text equals text (empty text: any).
HWND FindChild(HWND parent, const char* className, const std::string& text);
std::vector<HWND> Children(HWND parent, const char* className);
bool IsChecked(HWND checkBox);
void Click(HWND control);                          // BM_CLICK, sent
void SetText(HWND edit, const std::string& text);  // WM_SETTEXT, as typing ends in the same text
void PressKey(HWND target, WORD vk);  // WM_KEYDOWN/WM_KEYUP posted to the focused control's thread

// The keyboard itself (SendInput): what the foreground window's focus receives, as from a user's keys.
void KeyStroke(WORD vk, bool shift = false);
void TypeChars(const std::string& text);  // each character as its own key (a UTF-16 unit)
// The window that has the keyboard focus in the thread of window, and the thread's active window.
HWND FocusOf(HWND window);
HWND ActiveOf(HWND window);
// Waits until the focus in window's thread is on expected; false on timeout.
bool WaitForFocus(HWND window, HWND expected, DWORD ms);

// Saves the whole screen as a 24-bit BMP file.
bool CaptureScreen(const std::string& bmpPath);

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace quon::pilot
