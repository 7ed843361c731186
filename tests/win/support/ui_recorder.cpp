#include "support/ui_recorder.h"

namespace quon::test {

UiRecorder::UiRecorder() {
    auto& ui = platform::Ui();
    auto respond = [this](const BoxCall& call) {
        boxes.push_back(call);
        if (answer) return answer(call);
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    };
    ui.messageBoxA = [respond](HWND w, LPCSTR text, LPCSTR caption, UINT type) {
        return respond(BoxCall{"MessageBoxA", w, text ? text : "", caption ? caption : "", type, 0});
    };
    ui.messageBoxExA = [respond](HWND w, LPCSTR text, LPCSTR caption, UINT type, WORD lang) {
        return respond(BoxCall{"MessageBoxExA", w, text ? text : "", caption ? caption : "", type, lang});
    };
    ui.shBrowseForFolderA = [this](LPBROWSEINFOA info) -> LPITEMIDLIST {
        return browse ? browse(info) : nullptr;
    };
    ui.desktopShellExecute = [this](LPCSTR file, LPCSTR dir, INT show) {
        char cwd[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, cwd);
        launches.push_back({"open", file ? file : "", "", dir ? dir : "", cwd, static_cast<int>(show), true});
        return desktopShellAnswers;
    };
    ui.shellExecuteA = [this](HWND, LPCSTR verb, LPCSTR file, LPCSTR params, LPCSTR dir, INT show) {
        char cwd[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, cwd);
        launches.push_back(
            {verb ? verb : "", file ? file : "", params ? params : "", dir ? dir : "", cwd, static_cast<int>(show)});
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
    };
}

UiRecorder::~UiRecorder() { platform::Ui() = platform::RealUi(); }

}  // namespace quon::test
