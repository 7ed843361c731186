// Test double for the UI seam: records every message box with its exact arguments and answers it.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/os/ui_seam.h"

namespace quon::test {

struct BoxCall {
    std::string function;  // "MessageBoxW" or "MessageBoxExW"
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = 0;
    WORD language = 0;  // MessageBoxExW only
};

// A start asked of the desktop shell; texts as UTF-8.
struct ShellExecuteCall {
    std::string verb, file, parameters, directory, currentDirectory;
    int show = 0;
};

class UiRecorder {
public:
    UiRecorder();
    ~UiRecorder();
    UiRecorder(const UiRecorder&) = delete;
    UiRecorder& operator=(const UiRecorder&) = delete;

    std::vector<BoxCall> boxes;
    std::vector<ShellExecuteCall> launches;
    // Answers a box; by default IDOK for OK boxes and IDNO for questions.
    std::function<int(const BoxCall&)> answer;
    // Whether the desktop shell "started" what it was asked to; false by default, as where none answers.
    bool desktopShellAnswers = false;
    // Answers the folder dialog; null means "cancelled". Receives the dialog description.
    std::function<LPITEMIDLIST(LPBROWSEINFOW)> browse;
};

}  // namespace quon::test
