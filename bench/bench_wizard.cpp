#include "bench_wizard.h"

#include "pilot/pilot.h"

namespace quon::bench {

namespace {

LONG ButtonType(HWND w) { return ::GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK; }

bool IsCheckBox(HWND w) { return ButtonType(w) == BS_AUTOCHECKBOX || ButtonType(w) == BS_CHECKBOX; }

bool IsPushButton(HWND w) {
    const LONG t = ButtonType(w);
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

int Left(HWND w) {
    RECT r;
    ::GetWindowRect(w, &r);
    return r.left;
}

}  // namespace

WizardControls::WizardControls(HWND form) {
    HWND group = nullptr;
    for (HWND w : pilot::Children(form, "Button"))
        if (ButtonType(w) == BS_GROUPBOX) group = w;
    auto inGroup = [group](HWND w) { return group && ::IsChild(group, w); };
    for (HWND w : pilot::Children(form, "Button")) {
        if (inGroup(w)) continue;
        if (IsCheckBox(w) && !licence) licence = w;
        if (IsPushButton(w) && (!next || Left(w) > Left(next))) next = w;
    }
    for (HWND w : pilot::Children(form, "Edit"))
        if (!(::GetWindowLongA(w, GWL_STYLE) & ES_MULTILINE)) {
            path = w;
            break;
        }
}

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

}  // namespace quon::bench
