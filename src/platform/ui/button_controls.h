// Buttons: the standard check box, and a push button with a glyph beside its caption, drawn by us (the
// standard button cannot place an image to the right of its text without version 6 of the common controls).
#pragma once
#include <windows.h>

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace quon::platform {

class TCheckBox : public TControl {
public:
    TCheckBox(TWinContainer& parent, const RECT& bounds);
    bool Checked() const;
    // Sets the state without a click event.
    void SetChecked(bool checked);

    TNotifyEvent OnClick;  // after the state has changed
    void Click() override;
    void OnCommand(WORD code) override;
};

class TBitBtn : public TControl {
public:
    enum class GlyphLayout { kLeft, kRight };  // where the glyph stands beside the caption

    TBitBtn(TWinContainer& parent, const RECT& bounds);
    // The glyph resource holds numGlyphs images side by side: normal, then disabled. With one image the
    // disabled state is drawn from its shape.
    bool LoadGlyph(const char* resourceName, int numGlyphs);
    void SetGlyphLayout(GlyphLayout layout);
    const TPicture& Glyph() const { return glyph_; }

    TNotifyEvent OnClick;
    bool IsPushButton() const override { return true; }
    void Click() override;
    void OnCommand(WORD code) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    // Draws the button in the state given (ODS_ flags) on dc; highContrast: the system's high-contrast
    // mode is on, where a disabled caption takes the disabled-text colour.
    void Paint(HDC dc, const RECT& box, UINT state, bool highContrast) const;

private:
    // Drawn with the heavy frame: it has the focus, or it is the form's default button while no other push
    // button has the focus.
    bool LooksDefault(bool focused) const;
    TPicture glyph_;
    int numGlyphs_ = 1;
    GlyphLayout layout_ = GlyphLayout::kLeft;
};

}  // namespace quon::platform
