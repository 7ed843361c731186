// Labels and images: STATIC windows that their container draws (owner-drawn), so that a label can wrap its
// words and centre them vertically, and an image can leave one colour transparent.
#pragma once
#include <windows.h>

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace quon::platform {

class TLabel : public TControl {
public:
    struct Layout {
        bool centred = false;  // horizontally; else left-aligned
        bool verticalCentre = false;
        bool wordWrap = false;
        bool autoSize = false;  // the label takes the size of its one-line text
    };

    TLabel(TWinContainer& parent, const RECT& bounds, Layout layout);
    void SetText(const std::string& text) override;
    void SetFont(const TFont& font) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    // Makes the label the field's name for screen readers, which name a field after the label lying just
    // above it in the z-order: the label goes there, and the part of it that covers the field where both
    // lie now is cut away, so that nothing drawn changes.
    void Name(const TControl& field);

private:
    void FitToText();
    Layout layout_;
};

class TImage : public TControl {
public:
    TImage(TWinContainer& parent, const RECT& bounds);
    // Loads the named icon resource's frame of side pixels; without one the image shows nothing.
    bool LoadPicture(const char* iconName, int side);
    const TIconPicture& Picture() const { return picture_; }
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    TIconPicture picture_;
};

}  // namespace quon::platform
