// Text fields: a read-only multi-line memo and a single-line edit with its own label above it.
#pragma once
#include <windows.h>

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/static_controls.h"

namespace quon::platform {

class TMemo : public TControl {
public:
    // Word-wrapped, with a vertical scroll bar.
    TMemo(TWinContainer& parent, const RECT& bounds, bool readOnly);
    bool WantsReturn() const override { return true; }
    // Keeps the window colour when read-only, where the edit control would take the face colour.
    HBRUSH OnCtlColor(UINT message, HDC dc) override;
};

class TLabeledEdit : public TControl {
public:
    // The label is placed on the same parent, above the edit, 3 pixels apart.
    TLabeledEdit(TWinContainer& parent, const RECT& bounds);
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    TLabel& EditLabel() { return label_; }
    const TLabel& EditLabel() const { return label_; }
    void SetLabelText(const std::string& text);
    // Selects the whole text, so that the next key typed replaces it.
    void SelectAll();

    TNotifyEvent OnChange;  // the text changed, by the user or by SetText
    void OnCommand(WORD code) override;

    void DetachHandle() override;

private:
    void PlaceLabel();
    TLabel label_;
};

}  // namespace quon::platform
