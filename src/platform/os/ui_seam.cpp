#include "platform/os/ui_seam.h"

#include "platform/os/shell_start.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

UiSeam RealUi() {
    UiSeam ui;
    ui.messageBox = [](HWND w, const std::string& text, const std::string& caption, UINT type) {
        return ::MessageBoxW(w, Wide(text).c_str(), Wide(caption).c_str(), type);
    };
    ui.messageBoxEx = [](HWND w, const std::string& text, const std::string& caption, UINT type, WORD lang) {
        return ::MessageBoxExW(w, Wide(text).c_str(), Wide(caption).c_str(), type, lang);
    };
    ui.shBrowseForFolder = [](LPBROWSEINFOW info) { return ::SHBrowseForFolderW(info); };
    ui.desktopShellExecute = [](const std::string& file, const std::string& directory, INT show) {
        return StartThroughDesktopShell(file, directory, show);
    };
    return ui;
}

UiSeam& Ui() {
    static UiSeam ui = RealUi();
    return ui;
}

}  // namespace quon::platform
