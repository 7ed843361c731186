#include "platform/ui/edit_controls.h"

namespace quon::platform {
namespace {

constexpr int kLabelSpacing = 3;

}  // namespace

TMemo::TMemo(TWinContainer& parent, const RECT& bounds, bool readOnly) : TControl(&parent, true) {
    CreateChild(L"EDIT",
                WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                    (readOnly ? ES_READONLY : 0),
                WS_EX_CLIENTEDGE, bounds);
}

HBRUSH TMemo::OnCtlColor(UINT message, HDC dc) {
    if (message != WM_CTLCOLORSTATIC || !Enabled()) return TControl::OnCtlColor(message, dc);
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

TLabeledEdit::TLabeledEdit(TWinContainer& parent, const RECT& bounds)
    : TControl(&parent, true),
      label_(parent, RECT{bounds.left, bounds.top, bounds.left, bounds.top}, {.autoSize = true}) {
    CreateChild(L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds);
    PlaceLabel();
    label_.Name(*this);
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    PlaceLabel();
}

void TLabeledEdit::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    label_.SetVisible(visible);
}

void TLabeledEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    label_.SetEnabled(enabled);
}

void TLabeledEdit::SetLabelText(const std::string& text) {
    label_.SetText(text);
    PlaceLabel();
}

void TLabeledEdit::SelectAll() {
    if (Handle()) ::SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void TLabeledEdit::PlaceLabel() {
    if (!Handle()) return;
    label_.SetBounds(Left(), Top() - label_.Height() - kLabelSpacing, label_.Width(), label_.Height());
}

void TLabeledEdit::DetachHandle() {
    label_.DetachHandle();
    TControl::DetachHandle();
}

void TLabeledEdit::OnCommand(WORD code) {
    if (code == EN_CHANGE && OnChange) OnChange();
}

}  // namespace quon::platform
