/*
 * Picks out the wizard's controls by button type, edit style and screen position, so only the
 * browse button depends on a caption. Each call lists the form's controls afresh and keeps no
 * handle between calls. A search by type or place that matches nothing gives null.
 */
#include "pilot/wizard_controls.h"

#include <algorithm>
#include <vector>

#include "pilot/pilot.h"

namespace quon::pilot {
namespace {

// The type is a number, not a set of flags: BS_AUTOCHECKBOX (3) contains the bits of
// BS_DEFPUSHBUTTON (1), so compare the masked value whole.
LONG ButtonType(HWND w) { return ::GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK; }
bool IsCheckBox(HWND w) { return ButtonType(w) == BS_AUTOCHECKBOX || ButtonType(w) == BS_CHECKBOX; }
bool IsPush(HWND w) {
    const LONG t = ButtonType(w);
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

int Left(HWND w) {
    RECT r;
    ::GetWindowRect(w, &r);
    return r.left;
}

int Top(HWND w) {
    RECT r;
    ::GetWindowRect(w, &r);
    return r.top;
}

// The check boxes from top to bottom, as the user sees them (the listing order is the z-order).
std::vector<HWND> CheckBoxes(HWND parent) {
    std::vector<HWND> out;
    for (HWND w : Children(parent, "Button"))
        if (IsCheckBox(w)) out.push_back(w);
    std::sort(out.begin(), out.end(), [](HWND a, HWND b) { return Top(a) < Top(b); });
    return out;
}

}  // namespace

HWND Wizard::OptionsGroup() const {
    // A group box is itself a window of class "Button"; only its type tells it apart.
    for (HWND w : Children(form, "Button"))
        if (ButtonType(w) == BS_GROUPBOX) return w;
    return nullptr;
}

HWND Wizard::LicenceCheckBox() const {
    HWND group = OptionsGroup();
    // Without a group the topmost check box of the form is taken.
    for (HWND w : CheckBoxes(form))
        if (!group || !::IsChild(group, w)) return w;
    return nullptr;
}

HWND Wizard::DesktopCheckBox() const {
    auto boxes = CheckBoxes(OptionsGroup());
    return boxes.size() >= 1 ? boxes[0] : nullptr;
}

HWND Wizard::RunCheckBox() const {
    // With tops at 200 and 230, index 1 is the box at 230.
    auto boxes = CheckBoxes(OptionsGroup());
    return boxes.size() >= 2 ? boxes[1] : nullptr;
}

HWND Wizard::PathEdit() const {
    for (HWND w : Children(form, "Edit"))
        if (!(::GetWindowLongA(w, GWL_STYLE) & ES_MULTILINE)) return w;
    return nullptr;
}

HWND Wizard::BrowseButton() const { return FindChild(form, "Button", "..."); }

HWND Wizard::NextButton() const {
    HWND best = nullptr;
    HWND group = OptionsGroup();
    // Of left edges 300 and 380, 380 wins; on a tie the first listed stays.
    for (HWND w : Children(form, "Button"))
        if (IsPush(w) && !(group && ::IsChild(group, w)) && (!best || Left(w) > Left(best))) best = w;
    return best;
}

HWND Wizard::CancelButton() const {
    HWND best = nullptr;
    HWND group = OptionsGroup();
    for (HWND w : Children(form, "Button"))
        if (IsPush(w) && !(group && ::IsChild(group, w)) && (!best || Left(w) < Left(best))) best = w;
    return best;
}

}  // namespace quon::pilot
