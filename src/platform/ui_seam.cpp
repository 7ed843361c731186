/*
 * Fills the table of replaceable user interface calls with lambdas that pass their arguments on
 * unchanged, and keeps the one table in use.
 */
#include "platform/ui_seam.h"

#include <shellapi.h>

#include "platform/shell_start.h"

namespace quon::platform {

UiSeam RealUi() {
    UiSeam ui;
    ui.messageBoxA = [](HWND w, LPCSTR text, LPCSTR caption, UINT type) {
        return ::MessageBoxA(w, text, caption, type);
    };
    ui.messageBoxExA = [](HWND w, LPCSTR text, LPCSTR caption, UINT type, WORD lang) {
        return ::MessageBoxExA(w, text, caption, type, lang);
    };
    ui.shBrowseForFolderA = [](LPBROWSEINFOA info) { return ::SHBrowseForFolderA(info); };
    ui.desktopShellExecute = [](LPCSTR file, LPCSTR directory, INT show) {
        return StartThroughDesktopShell(file, directory, show);
    };
    ui.shellExecuteA = [](HWND w, LPCSTR verb, LPCSTR file, LPCSTR params, LPCSTR dir, INT show) {
        return ::ShellExecuteA(w, verb, file, params, dir, show);
    };
    return ui;
}

// Built on the first call and returned by reference, so a function object assigned here serves
// later callers until RealUi() is assigned back.
UiSeam& Ui() {
    static UiSeam ui = RealUi();
    return ui;
}

}  // namespace quon::platform
