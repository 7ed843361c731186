// The one seam of the program: message boxes, the folder dialog, starting a program through the desktop shell
// and ShellExecuteA go through these function objects, whose defaults are the real calls, so that tests can
// record the exact arguments and answer.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <functional>

namespace quon::platform {

struct UiSeam {
    std::function<int(HWND, LPCSTR, LPCSTR, UINT)> messageBoxA;
    std::function<int(HWND, LPCSTR, LPCSTR, UINT, WORD)> messageBoxExA;
    std::function<LPITEMIDLIST(LPBROWSEINFOA)> shBrowseForFolderA;
    // File, working folder, show command; false when no desktop shell started it.
    std::function<bool(LPCSTR, LPCSTR, INT)> desktopShellExecute;
    std::function<HINSTANCE(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT)> shellExecuteA;
};

// The seam in force; set to the real calls on first use.
UiSeam& Ui();
// The real calls, for restoring the seam.
UiSeam RealUi();

}  // namespace quon::platform
