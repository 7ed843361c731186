/*
 * Looks up the wizard's controls once, at construction, and flattens message text for line-based
 * output.
 */
#include "bench_wizard.h"

#include "pilot/wizard_controls.h"

namespace quon::bench {

WizardControls::WizardControls(HWND form) {
    const pilot::Wizard wizard{form};
    licence = wizard.LicenceCheckBox();
    path = wizard.PathEdit();
    next = wizard.NextButton();
}

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Dropping CR makes a CR LF pair one space, not two.
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out;
}

}  // namespace quon::bench
