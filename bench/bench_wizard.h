// The wizard's controls, found as a user sees them: the licence check box (the one outside the options
// group), the folder field and the Next button (the rightmost push button outside the group).
#pragma once
#include <windows.h>

#include <string>

namespace quon::bench {

struct WizardControls {
    explicit WizardControls(HWND form);
    HWND licence = nullptr;
    HWND path = nullptr;
    HWND next = nullptr;
};

// A message box's text on one line, for the round's output.
std::string OneLine(const std::string& text);

}  // namespace quon::bench
