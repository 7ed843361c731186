/*
 * Puts a check box and a glyph button on top of the system's BUTTON window. The parent hands their
 * notifications to OnCommand, which turns clicks into Click and so into the OnClick handler. The
 * check box is drawn by Windows; the glyph button is owner-drawn, so its drawing requests arrive
 * in OnDrawItem, which adds the high-contrast setting and calls Paint.
 */
#include "platform/ui/button_controls.h"

#include <string>

#include "platform/os/wide_text.h"
#include "platform/ui/form.h"
#include "platform/ui/gdi.h"

namespace quon::platform {
namespace {

// Pixels between glyph and caption, used only when both are there.
constexpr int kGlyphSpacing = 4;

// The embossed form draws the light copy one pixel right and down first, then the shadow-coloured
// copy over it; the other order would let the light copy cover the text. The last text colour
// stays set in dc.
void DrawCaption(HDC dc, const std::wstring& text, RECT rect, UINT format, bool disabled, bool highContrast) {
    if (disabled && highContrast) {
        // In high contrast the emboss would show in the scheme's own text colours and look enabled; the
        // disabled-text colour is what the system's buttons use there.
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    } else if (disabled) {
        // Embossed, as disabled captions are drawn.
        RECT light = rect;
        ::OffsetRect(&light, 1, 1);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &light, format);
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNSHADOW));
    } else {
        ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    }
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// The structure's size must be set before the call. If the call fails, high contrast counts as off
// and the flags are not looked at.
bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

TCheckBox::TCheckBox(TWinContainer& parent, const RECT& bounds) : TControl(&parent, true) {
    // BS_AUTOCHECKBOX makes Windows toggle the box before it sends BN_CLICKED, so a handler that
    // asks Checked gets the new state.
    CreateChild(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, bounds);
}

bool TCheckBox::Checked() const {
    return Handle() && ::SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    if (Handle()) ::SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Only runs the handler; a call from code does not toggle the box.
void TCheckBox::Click() {
    if (OnClick) OnClick();
}

void TCheckBox::OnCommand(WORD code) {
    if (code == BN_CLICKED) Click();
}

TBitBtn::TBitBtn(TWinContainer& parent, const RECT& bounds) : TControl(&parent, true) {
    // Without BS_NOTIFY the button would not report BN_SETFOCUS and BN_KILLFOCUS, on which
    // OnCommand redraws the default button.
    CreateChild(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, 0, bounds);
}

bool TBitBtn::LoadGlyph(const char* resourceName, int numGlyphs) {
    // At least 1, because Paint divides the picture's width by it.
    numGlyphs_ = numGlyphs < 1 ? 1 : numGlyphs;
    const bool loaded = glyph_.LoadFromResource(resourceName);
    if (Handle()) ::InvalidateRect(Handle(), nullptr, TRUE);
    return loaded;
}

void TBitBtn::SetGlyphLayout(GlyphLayout layout) {
    layout_ = layout;
    if (Handle()) ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TBitBtn::Click() {
    if (OnClick) OnClick();
}

void TBitBtn::OnCommand(WORD code) {
    switch (code) {
        case BN_CLICKED:
        case BN_DOUBLECLICKED:  // an owner-drawn button reports the second of two quick clicks this way
            Click();
            break;
        case BN_SETFOCUS:
        case BN_KILLFOCUS:
            // The default button gives up or takes back its heavy frame.
            if (TForm* form = OwnerForm(); form && form->DefaultButton() && form->DefaultButton() != this)
                ::InvalidateRect(form->DefaultButton()->Handle(), nullptr, FALSE);
            break;
        default:
            break;
    }
}

bool TBitBtn::LooksDefault(bool focused) const {
    if (focused) return true;
    const TForm* form = OwnerForm();
    if (!form || form->DefaultButton() != this) return false;
    const TControl* focusedControl = FromHandle(::GetFocus());
    // With the focus in a check box or in a window that is not ours, the default button keeps its
    // heavy frame; with the focus on another push button it loses it.
    return !focusedControl || !focusedControl->IsPushButton();
}

bool TBitBtn::OnDrawItem(const DRAWITEMSTRUCT& item) {
    Paint(item.hDC, item.rcItem, item.itemState, HighContrastOn());
    return true;
}

void TBitBtn::Paint(HDC dc, const RECT& box, UINT state, bool highContrast) const {
    const bool pressed = state & ODS_SELECTED;
    const bool disabled = state & ODS_DISABLED;
    const bool focused = state & ODS_FOCUS;
    RECT frame = box;
    ::FillRect(dc, &frame, ::GetSysColorBrush(COLOR_BTNFACE));
    // The heavy frame takes one pixel on each side, so the button's edge and the focus rectangle,
    // both derived from frame, move inwards. The contents are centred in box and stay where they
    // are.
    if (LooksDefault(focused)) {
        ::FrameRect(dc, &frame, ::GetSysColorBrush(COLOR_WINDOWFRAME));
        ::InflateRect(&frame, -1, -1);
    }
    ::DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));

    // The glyph and the caption, centred together, the glyph on the side the layout names.
    const std::wstring caption = Wide(Text());
    // Selected before measuring, since DT_CALCRECT measures with the font that is in dc.
    const select_object font(dc, FontHandle());
    ::SetBkMode(dc, TRANSPARENT);
    // The same flags serve measuring and drawing, so the two agree on how an ampersand is treated.
    // ODS_NOACCEL hides the underline of the access key.
    const UINT format = DT_SINGLELINE | DT_NOCLIP | ((state & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
    RECT measured{0, 0, 0, 0};
    if (!caption.empty())
        ::DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured, format | DT_CALCRECT);
    const int textWidth = measured.right - measured.left;
    const int textHeight = measured.bottom - measured.top;
    // The width of one image: a picture 32 pixels wide that holds 2 images gives 16.
    const int glyphWidth = glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_;
    const int glyphHeight = glyph_.Empty() ? 0 : glyph_.Height();
    const int spacing = (glyphWidth > 0 && textWidth > 0) ? kGlyphSpacing : 0;
    const int shift = pressed ? 1 : 0;
    // In a box 100 wide, a 16-pixel glyph, the gap of 4 and a 40-pixel caption take 60, so left is
    // 20. With kLeft the glyph starts at 20 and the caption at 40; with kRight the caption starts
    // at 20 and the glyph at 64. A pressed button moves both by one pixel.
    const int left = box.left + ((box.right - box.left) - (glyphWidth + spacing + textWidth)) / 2 + shift;
    const int middle = box.top + (box.bottom - box.top) / 2 + shift;
    const int glyphLeft = layout_ == GlyphLayout::kLeft ? left : left + textWidth + spacing;
    const int textLeft = layout_ == GlyphLayout::kLeft ? left + glyphWidth + spacing : left;
    // The second image starts one glyphWidth into the picture; with a single image the disabled
    // look is made from the normal one.
    if (glyphWidth > 0) {
        const int glyphTop = middle - glyphHeight / 2;
        if (!disabled)
            glyph_.DrawTransparent(dc, glyphLeft, glyphTop, 0, glyphWidth, glyphHeight);
        else if (numGlyphs_ >= 2)
            glyph_.DrawTransparent(dc, glyphLeft, glyphTop, glyphWidth, glyphWidth, glyphHeight);
        else
            glyph_.DrawDisabled(dc, glyphLeft, glyphTop, 0, glyphWidth, glyphHeight);
    }
    if (textWidth > 0) {
        const int textTop = middle - textHeight / 2;
        DrawCaption(dc, caption, RECT{textLeft, textTop, textLeft + textWidth, textTop + textHeight}, format,
                    disabled, highContrast);
    }
    if (focused && !(state & ODS_NOFOCUSRECT)) {
        RECT focus = frame;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}

}  // namespace quon::platform
