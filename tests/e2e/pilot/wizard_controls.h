// The wizard's controls, found as a user sees them, whatever the language: by kind and place.
#pragma once
#include <windows.h>

namespace quon::pilot {

struct Wizard {
    HWND form = nullptr;
    HWND OptionsGroup() const;
    HWND LicenceCheckBox() const;  // the check box outside the options group
    HWND DesktopCheckBox() const;  // upper check box of the options group
    HWND RunCheckBox() const;      // lower check box of the options group
    HWND PathEdit() const;         // the single-line edit
    HWND BrowseButton() const;     // "..."
    HWND NextButton() const;       // rightmost push button outside the group
    HWND CancelButton() const;     // leftmost push button outside the group
};

}  // namespace quon::pilot
