/*
 * Replaces the program's shared UI calls while a recorder lives, so that boxes, the folder dialog
 * and shell starts are answered at once. The replacements write into the recorder through its
 * pointer, so it must outlive their use.
 */
#include "support/ui_recorder.h"

#include "platform/os/wide_text.h"

namespace quon::test {

UiRecorder::UiRecorder() {
    auto& ui = platform::Ui();
    auto respond = [this](const BoxCall& call) {
        // Recorded before answering, so an answer function already finds its own call in boxes.
        boxes.push_back(call);
        if (answer) return answer(call);
        // The mask drops icon and default-button bits: MB_YESNO | MB_ICONWARNING still gets IDNO.
        return (call.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    };
    ui.messageBox = [respond](HWND w, const std::string& text, const std::string& caption, UINT type) {
        return respond(BoxCall{"MessageBoxW", w, text, caption, type, 0});
    };
    ui.messageBoxEx = [respond](HWND w, const std::string& text, const std::string& caption, UINT type,
                                WORD lang) {
        return respond(BoxCall{"MessageBoxExW", w, text, caption, type, lang});
    };
    ui.shBrowseForFolder = [this](LPBROWSEINFOW info) -> LPITEMIDLIST {
        return browse ? browse(info) : nullptr;
    };
    ui.desktopShellExecute = [this](const std::string& file, const std::string& dir, INT show) {
        wchar_t cwd[MAX_PATH] = {};
        ::GetCurrentDirectoryW(MAX_PATH, cwd);
        launches.push_back({"open", file, "", dir, platform::Utf8(cwd, MAX_PATH), static_cast<int>(show)});
        return desktopShellAnswers;
    };
}

// This restores the real calls, not those in place before, so recorders must not be nested.
UiRecorder::~UiRecorder() { platform::Ui() = platform::RealUi(); }

}  // namespace quon::test
