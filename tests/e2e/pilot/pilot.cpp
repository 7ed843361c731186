/*
 * Drives another process through its windows: it starts the process, finds windows by process id
 * and class name, reads and changes them with messages, and sends real key input where focus
 * matters. A successful start supplies the process id that the window searches need. Waits poll
 * against the tick count and report a timeout as null or false. Window text crosses the interface
 * as UTF-8 and is exchanged with the windows as UTF-16, so it does not depend on the ANSI code
 * page.
 */
#include "pilot/pilot.h"

#include <vector>

#include "common/whole_files.h"

namespace quon::pilot {

// The first call measures and the second fills. The explicit length keeps a terminator out of the
// count: the 8 bytes of "Квон" give 4 units. Empty input returns early because the API rejects a
// length of zero.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return std::string();
    const int length = static_cast<int>(wide.size());
    // With CP_UTF8 the last two arguments have to be null, or the call fails.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n > 0 ? n : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

bool SetupRun::Start(const std::string& exe, const std::string& cwd) {
    // The quotes keep a path with spaces in one piece, since no separate application name is
    // passed.
    return StartCommand("\"" + exe + "\"", cwd);
}

bool SetupRun::StartCommand(const std::string& commandLine, const std::string& cwd) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string line = commandLine;  // CreateProcessA may write into it
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          cwd.empty() ? nullptr : cwd.c_str(), &si, &pi))
        return false;
    ::CloseHandle(pi.hThread);
    // The process handle stays open for the waits and the exit code, until the destructor closes
    // it.
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
    return true;
}

// A caller that returns early leaves no setup running behind it.
SetupRun::~SetupRun() {
    if (process_) {
        if (Running()) ::TerminateProcess(process_, 1);
        ::CloseHandle(process_);
    }
}

// A zero wait only asks: a process handle is signalled once the process has ended, so a timeout
// means it still runs.
bool SetupRun::Running() const { return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool SetupRun::WaitForExit(DWORD ms) {
    return process_ && ::WaitForSingleObject(process_, ms) == WAIT_OBJECT_0;
}

DWORD SetupRun::ExitCode() const {
    // Also the answer before a start and while the process runs, so wait for the exit before
    // reading the code.
    DWORD code = STILL_ACTIVE;
    if (process_) ::GetExitCodeProcess(process_, &code);
    return code;
}

void SetupRun::Kill() {
    if (Running()) ::TerminateProcess(process_, 1);
}

namespace {

// Carries the question into the enumeration callback and the answer back out. The class name is
// borrowed, which is enough because EnumWindows returns only when the search is over.
struct FindState {
    DWORD pid;
    const char* className;
    HWND found;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<FindState*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    // TRUE continues the enumeration. A window that exists but is not yet shown is passed over, so
    // waiting for a window means waiting until the user could see it.
    if (pid != state->pid || !::IsWindowVisible(window)) return TRUE;
    char cls[64] = {};
    ::GetClassNameA(window, cls, sizeof cls);
    // Window class names do not depend on case, hence the comparison that ignores it.
    if (lstrcmpiA(cls, state->className) != 0) return TRUE;
    state->found = window;
    return FALSE;
}

struct ChildState {
    const char* className;
    const std::string* text;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    auto* state = reinterpret_cast<ChildState*>(param);
    char cls[64] = {};
    ::GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpiA(cls, state->className) != 0) return TRUE;
    // A null or empty text matches every window of the class. The text is compared last because
    // reading it sends messages to the other process.
    if (state->text && !state->text->empty() && WindowText(window) != *state->text) return TRUE;
    state->found.push_back(window);
    return TRUE;
}

}  // namespace

HWND FindProcessWindow(DWORD pid, const char* className) {
    FindState state{pid, className, nullptr};
    ::EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND WaitForProcessWindow(DWORD pid, const char* className, DWORD ms) {
    const DWORD start = ::GetTickCount();
    // The search runs at least once, even with a wait of 0. Unsigned subtraction survives the wrap
    // of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms.
    do {
        if (HWND w = FindProcessWindow(pid, className)) return w;
        ::Sleep(50);
    } while (::GetTickCount() - start < ms);
    return nullptr;
}

bool WaitWindowGone(HWND window, DWORD ms) {
    const DWORD start = ::GetTickCount();
    do {
        // Hidden counts as gone, as a window can be closed without being destroyed.
        if (!::IsWindow(window) || !::IsWindowVisible(window)) return true;
        ::Sleep(50);
    } while (::GetTickCount() - start < ms);
    return false;
}

std::string WindowText(HWND window) {
    // Messages are sent because GetWindowText does not fetch the text of a control in another
    // process. The buffer has one unit more for the terminator, which the returned count leaves
    // out: 4 letters need 5 units and are cut back to 4.
    const int length = static_cast<int>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int got = static_cast<int>(
        ::SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return Utf8(text);
}

MessageBoxInfo WaitForMessageBox(DWORD pid, DWORD ms) {
    MessageBoxInfo info;
    // This is the class of dialogs in general, so any visible top-level dialog of the process is
    // taken. Without the text control, the text stays empty.
    info.window = WaitForProcessWindow(pid, "#32770", ms);
    if (!info.window) return info;
    ::Sleep(100);  // let the box finish laying out its text
    info.caption = WindowText(info.window);
    if (HWND text = ::GetDlgItem(info.window, 0xFFFF)) info.text = WindowText(text);
    return info;
}

// The command is posted so that the caller is not held while the box's owner carries on. The wait
// for the box to vanish ends after five seconds either way, and its outcome is not reported.
void AnswerMessageBox(HWND box, int buttonId) {
    HWND button = ::GetDlgItem(box, buttonId);
    if (button)
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    else
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0);
    WaitWindowGone(box, 5000);
}

// Gives the first match in enumeration order, or null. The enumeration also descends into nested
// children, so a control inside a group box is found from the form.
HWND FindChild(HWND parent, const char* className, const std::string& text) {
    ChildState state{className, &text, {}};
    ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&state));
    return state.found.empty() ? nullptr : state.found.front();
}

std::vector<HWND> Children(HWND parent, const char* className) {
    ChildState state{className, nullptr, {}};
    ::EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

bool IsChecked(HWND checkBox) { return ::SendMessageA(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Not waited for: a click whose handler opens a modal box must not block the pilot, which has to answer
// that box. Sent messages are handled in order, so the WM_NULL sent next returns once the click has been
// handled, or once a modal loop that the click opened handles it; what the click changed can then be read.
void Click(HWND control) {
    ::SendNotifyMessageA(control, BM_CLICK, 0, 0);
    // The limit of ten seconds keeps a target that stops handling messages from hanging the pilot.
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutA(control, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

void SetText(HWND edit, const std::string& text) {
    ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// Posted straight to the target, whether or not it has the focus. The keyboard state does not
// change, so a combination with Shift needs KeyStroke.
void PressKey(HWND target, WORD vk) {
    ::PostMessageA(target, WM_KEYDOWN, vk, 1);
    ::PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
}

namespace {

INPUT Key(WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

// GetFocus sees only the calling thread's windows, so the other thread is asked this way. On
// failure the zeroed structure makes FocusOf and ActiveOf return null.
GUITHREADINFO ThreadInfo(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info)) return GUITHREADINFO{};
    return info;
}

}  // namespace

void KeyStroke(WORD vk, bool shift) {
    // Shift goes down first and up last, around the key. Sending all events in one call keeps
    // other input from slipping in between. They go to whichever window has the keyboard focus.
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(Key(VK_SHIFT, 0, 0));
    inputs.push_back(Key(vk, 0, 0));
    inputs.push_back(Key(vk, 0, KEYEVENTF_KEYUP));
    if (shift) inputs.push_back(Key(VK_SHIFT, 0, KEYEVENTF_KEYUP));
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    ::Sleep(50);
}

void TypeChars(const std::string& text) {
    for (wchar_t unit : Wide(text)) {
        // For Unicode input the virtual key has to be 0 and the scan field carries the UTF-16
        // unit. A character outside the basic plane goes as its two surrogates, one after the
        // other.
        INPUT inputs[2] = {Key(0, unit, KEYEVENTF_UNICODE),
                           Key(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
        ::SendInput(2, inputs, sizeof(INPUT));
        ::Sleep(10);
    }
    ::Sleep(50);
}

HWND FocusOf(HWND window) { return ThreadInfo(window).hwndFocus; }

HWND ActiveOf(HWND window) { return ThreadInfo(window).hwndActive; }

bool WaitForFocus(HWND window, HWND expected, DWORD ms) {
    const DWORD start = ::GetTickCount();
    while (FocusOf(window) != expected) {
        if (::GetTickCount() - start > ms) return false;
        ::Sleep(20);
    }
    return true;
}

bool CaptureScreen(const std::string& bmpPath) {
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    // The previous object is put back before GetDIBits, which requires that the bitmap is not
    // selected into a device context.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 1366 needs 4098 bytes and gets
    // 4100.
    const DWORD stride = ((width * 3 + 3) / 4) * 4;
    std::vector<char> pixels(stride * height);
    ::GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
                DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    HANDLE out = ::CreateFileW(Wide(bmpPath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // The first failed write skips the rest, but the handle is still closed.
    bool ok = ::WriteFile(out, &file, sizeof file, &written, nullptr) &&
              ::WriteFile(out, &header, sizeof header, &written, nullptr) &&
              ::WriteFile(out, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr);
    ::CloseHandle(out);
    return ok;
}

// The path is passed on as UTF-16, so folders with letters outside the ANSI code page can be
// named.
std::string ReadFile(const std::string& path) { return test::ReadWholeFile(Wide(path)); }

}  // namespace quon::pilot
