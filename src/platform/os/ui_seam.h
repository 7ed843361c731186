// The one seam of the program: message boxes, the folder dialog and starting a program through the desktop
// shell go through these function objects, whose defaults are the real calls (their W forms), so
// that tests can record the exact arguments and answer. Texts cross the seam as UTF-8.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <functional>
#include <string>

namespace quon::platform {

struct UiSeam {
    std::function<int(HWND, const std::string& text, const std::string& caption, UINT type)> messageBox;
    std::function<int(HWND, const std::string& text, const std::string& caption, UINT type, WORD language)>
        messageBoxEx;
    std::function<LPITEMIDLIST(LPBROWSEINFOW)> shBrowseForFolder;
    // File, working folder, show command; false when no desktop shell started it.
    std::function<bool(const std::string& file, const std::string& directory, INT show)> desktopShellExecute;
};

// The seam in force; set to the real calls on first use.
UiSeam& Ui();
// The real calls, for restoring the seam.
UiSeam RealUi();

}  // namespace quon::platform
