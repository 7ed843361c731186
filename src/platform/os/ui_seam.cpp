#include "platform/os/ui_seam.h"

#include <shellapi.h>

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
    ui.shellExecute = [](HWND w, const std::string& verb, const std::string& file,
                         const std::string& parameters, const std::string& directory, INT show) {
        const std::wstring wideParameters = Wide(parameters), wideDirectory = Wide(directory);
        return ::ShellExecuteW(w, Wide(verb).c_str(), Wide(file).c_str(),
                               parameters.empty() ? nullptr : wideParameters.c_str(),
                               directory.empty() ? nullptr : wideDirectory.c_str(), show);
    };
    return ui;
}

UiSeam& Ui() {
    static UiSeam ui = RealUi();
    return ui;
}

}  // namespace quon::platform
