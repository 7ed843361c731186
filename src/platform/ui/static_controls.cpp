/*
 * Creates the STATIC child windows of labels and images and paints them when a draw request
 * reaches OnDrawItem. Setters change the stored text, font or picture, and painting reads that
 * state afresh each time. Both kinds fill their area with the button face colour before drawing on
 * it.
 */
#include "platform/ui/static_controls.h"

#include "platform/os/wide_text.h"
#include "platform/ui/gdi.h"

namespace quon::platform {

TLabel::TLabel(TWinContainer& parent, const RECT& bounds, Layout layout)
    : TControl(&parent, false), layout_(layout) {
    CreateChild(L"STATIC", WS_VISIBLE | SS_OWNERDRAW | SS_NOPREFIX, 0, bounds);
}

// The base class must take the text first, because FitToText measures what Text() returns. The
// repaint is asked for even when the size stays the same.
void TLabel::SetText(const std::string& text) {
    TControl::SetText(text);
    if (layout_.autoSize) FitToText();
    if (Handle()) ::InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::SetFont(const TFont& font) {
    TControl::SetFont(font);
    if (layout_.autoSize) FitToText();
}

// Keeps the top-left corner and measures a single line, whatever wordWrap says.
void TLabel::FitToText() { SetBounds(Left(), Top(), TextWidth(Font(), Text()), TextHeight(Font())); }

bool TLabel::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT rect = item.rcItem;
    ::FillRect(dc, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring text = Wide(Text());
    // Selected before any DrawTextW call, since the measuring below uses the font of the device
    // context too.
    const select_object font(dc, FontHandle());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    UINT format =
        DT_NOPREFIX | (layout_.centred ? DT_CENTER : DT_LEFT) | (layout_.wordWrap ? DT_WORDBREAK : 0);
    if (layout_.verticalCentre) {
        // DrawText centres vertically only single lines: measure the wrapped text and place it.
        RECT measured = rect;
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
        // In a label 60 pixels high, text 26 high starts 17 down. Text taller than the label gives
        // a negative offset and stays at the top, so its first lines remain visible.
        const int offset = ((rect.bottom - rect.top) - (measured.bottom - measured.top)) / 2;
        if (offset > 0) rect.top += offset;
    }
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    return true;
}

void TLabel::Name(const TControl& field) {
    const HWND label = Handle();
    const HWND target = field.Handle();
    // Z-order and the two rectangles can be compared only between children of one parent.
    if (!label || !target || ::GetParent(label) != ::GetParent(target)) return;
    const RECT own = BoundsRect();
    const RECT theirs = field.BoundsRect();
    RECT common{};
    // Window regions count from the window's own corner, hence the shift. A label at (10,
    // 10)-(110, 30) and a field from x = 60 share (50, 0)-(100, 20) in the label, which keeps (0,
    // 0)-(50, 20).
    if (::IntersectRect(&common, &own, &theirs)) {
        ::OffsetRect(&common, -own.left, -own.top);
        unique_hgdiobj region(::CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top));
        const unique_hgdiobj covered(::CreateRectRgnIndirect(&common));
        const HRGN shape = static_cast<HRGN>(region.get());
        if (shape && covered &&
            ::CombineRgn(shape, shape, static_cast<HRGN>(covered.get()), RGN_DIFF) != ERROR &&
            ::SetWindowRgn(label, shape, TRUE))
            region.release();  // the window owns its region from here on
    }
    // Inserting the label after the window above the field puts it directly over the field; with
    // no such window, the field is topmost among its siblings and the label goes to the top.
    const HWND above = ::GetWindow(target, GW_HWNDPREV);
    if (above == label) return;
    ::SetWindowPos(label, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TImage::TImage(TWinContainer& parent, const RECT& bounds) : TControl(&parent, false) {
    CreateChild(L"STATIC", WS_VISIBLE | SS_OWNERDRAW, 0, bounds);
}

// Repaints after a failure too, because the failed load has already emptied the previous picture.
bool TImage::LoadPicture(const char* iconName, int side) {
    const bool loaded = picture_.LoadFromIcon(iconName, side);
    if (Handle()) ::InvalidateRect(Handle(), nullptr, TRUE);
    return loaded;
}

bool TImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
    // Blends over the same colour as the fill, so translucent edges merge with it.
    picture_.DrawOver(item.hDC, item.rcItem.left, item.rcItem.top, ::GetSysColor(COLOR_BTNFACE));
    return true;
}

}  // namespace quon::platform
