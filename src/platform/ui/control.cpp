/*
 * Ties each control object to its window through a window property, so that a bare handle leads
 * back to the object. Messages to windows of our own class enter at OwnWindowProc and go to the
 * container's HandleMessage; what Windows sends to a parent about a child is handed to that child
 * by RouteToChild. A parent's window must exist before its children's, because CreateChild takes
 * the parent's handle. Without a window most operations quietly do nothing, and IsWhole tells
 * whether a container and all below it were created.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/os/wide_text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/window_class.h"

namespace quon::platform {
namespace {

// The window property that carries a window's object: unlike GWLP_USERDATA it cannot be mistaken on a window
// that is not ours (a message box, a tooltip, the folder dialog).
constexpr const wchar_t* kObjectProperty = L"QuonControl";

// Starts well above the dialog ids IDOK (1) and IDCANCEL (2). Messages are routed by window
// handle, so the id itself is not used to find a control.
int NextControlId() {
    static int next = 1000;
    return next++;
}

}  // namespace

// The count is read before the control is added, so the first child gets tab order 0 and the
// fourth gets 3. The font is copied now; a later SetFont on the parent does not reach its
// children.
TControl::TControl(TWinContainer* parent, bool tabStop) : parent_(parent), tabStop_(tabStop) {
    if (parent_) {
        font_ = parent_->Font();
        tabOrder_ = static_cast<int>(parent_->children_.size());
        parent_->children_.push_back(this);
    }
}

// Climbs to the topmost parent and asks it whether it is a form, so callers must expect null.
TForm* TControl::OwnerForm() const {
    const TControl* control = this;
    while (control->parent_) control = control->parent_;
    return const_cast<TControl*>(control)->AsForm();
}

void TControl::CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, const RECT& bounds) {
    // The last argument passes the object as a TControl pointer, which OwnWindowProc gets back at
    // WM_NCCREATE and must cast to the same type.
    const HWND window = ::CreateWindowExW(
        exStyle, windowClass, L"", style | WS_CHILD | WS_CLIPSIBLINGS, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, parent_ ? parent_->Handle() : nullptr,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId())), ::GetModuleHandleW(nullptr), this);
    // No error is raised here; the missing handle is what IsWhole looks for.
    if (!window) return;
    // A later control lies above an earlier one.
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // For a window of a system class this is the first attachment; one of our own class was
    // already attached during creation, and the same values are set again.
    AttachHandle(window);
    // The constructor could only store the font; now there is a window to send it to.
    SetFont(font_);
}

void TControl::AttachHandle(HWND window) {
    handle_ = window;
    ::SetPropW(window, kObjectProperty, this);
}

void TControl::DetachHandle() {
    // Needs the window to exist still, so a container detaches while it handles WM_NCDESTROY and
    // keeps a copy of the handle for the default procedure.
    if (handle_) ::RemovePropW(handle_, kObjectProperty);
    handle_ = nullptr;
}

TControl* TControl::FromHandle(HWND window) {
    return window ? static_cast<TControl*>(::GetPropW(window, kObjectProperty)) : nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (!handle_) return;
    ::MoveWindow(handle_, left, top, width, height, TRUE);
    // Moving repaints only what was newly uncovered; a label that centres its text must be drawn whole.
    ::InvalidateRect(handle_, nullptr, TRUE);
}

// In the parent's client coordinates, the same that SetBounds takes; in screen coordinates without
// a parent window, and all zero without a window of its own.
RECT TControl::BoundsRect() const {
    RECT rect{};
    if (!handle_) return rect;
    ::GetWindowRect(handle_, &rect);
    if (parent_ && parent_->Handle())
        ::MapWindowPoints(HWND_DESKTOP, parent_->Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int TControl::Width() const {
    const RECT rect = BoundsRect();
    return rect.right - rect.left;
}

int TControl::Height() const {
    const RECT rect = BoundsRect();
    return rect.bottom - rect.top;
}

void TControl::SetVisible(bool visible) {
    // SW_SHOWNA shows the window without activating it.
    if (handle_) ::ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

// Reads the control's own style bit. IsWindowVisible would also say no when a parent is hidden;
// CanFocus checks the parents itself.
bool TControl::Visible() const { return handle_ && (::GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE); }

void TControl::SetEnabled(bool enabled) {
    if (handle_) ::EnableWindow(handle_, enabled ? TRUE : FALSE);
}

bool TControl::Enabled() const { return handle_ && ::IsWindowEnabled(handle_); }

bool TControl::CanFocus() const {
    for (const TControl* control = this; control; control = control->parent_) {
        if (!control->Visible() || !control->Enabled()) return false;
    }
    return true;
}

void TControl::SetText(const std::string& text) {
    if (handle_) ::SetWindowTextW(handle_, Wide(text).c_str());
}

std::string TControl::Text() const {
    if (!handle_) return {};
    // One unit more for the terminating zero. The reported length may exceed the real one, so the
    // string is then cut to the number of units copied.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return Utf8(text);
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    if (!handle_) return;
    unique_hgdiobj handle = CreateFontHandle(font_);
    ::SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(handle.get()), TRUE);
    fontHandle_ = std::move(handle);  // the old font is deleted only once the window has let go of it
}

void TControl::SetFontCharset(int charset) {
    TFont font = font_;
    font.charset = charset;
    SetFont(font);
}

void TControl::SetTabOrder(int order) { tabOrder_ = order; }

void TControl::SetFocus() {
    TForm* form = OwnerForm();
    // The form is told which control is to be active; the form itself, or a control without a
    // form, takes the focus directly.
    if (form && form != this)
        form->SetActiveControl(this);
    else if (handle_)
        ::SetFocus(handle_);
}

HBRUSH TControl::OnCtlColor(UINT message, HDC dc) {
    // Null makes RouteToChild report the message as not handled, which leads to the default
    // colours. Read-only and disabled edit fields send WM_CTLCOLORSTATIC instead and get the face
    // colour below.
    if (message == WM_CTLCOLOREDIT) return nullptr;  // an editable field keeps the window colour
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

bool TWinContainer::IsWhole() const {
    if (!Handle()) return false;
    for (const TControl* child : children_) {
        if (!child->Handle()) return false;
        if (child->IsContainer() && !static_cast<const TWinContainer*>(child)->IsWhole()) return false;
    }
    return true;
}

std::vector<TControl*> TWinContainer::TabOrderedChildren() const {
    // A container holds a few controls: an insertion sort keeps equal orders in creation order, in a
    // fraction of the code of std::stable_sort.
    std::vector<TControl*> ordered = children_;
    // Orders 2, 0, 0: the first 0 moves before the 2; the second 0 also passes the 2 but stops at
    // the first 0, since only a greater order is shifted.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        TControl* const control = ordered[i];
        std::size_t at = i;
        for (; at > 0 && ordered[at - 1]->TabOrder() > control->TabOrder(); --at)
            ordered[at] = ordered[at - 1];
        ordered[at] = control;
    }
    return ordered;
}

LRESULT CALLBACK TWinContainer::OwnWindowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) noexcept {
    try {
        // Attached this early, the object already receives the rest of its creation messages.
        // Messages that come before WM_NCCREATE find no object and get the default treatment.
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            auto* control = static_cast<TControl*>(create->lpCreateParams);
            if (TWinContainer* owner = control ? control->AsContainer() : nullptr)
                owner->AttachHandle(window);
        }
        TControl* control = FromHandle(window);
        if (TWinContainer* owner = control ? control->AsContainer() : nullptr)
            return owner->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // No exception leaves a window procedure: a platform error gets the default treatment, any other
        // goes on from the message loop.
        Application().KeepUnlessPlatformError();
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

bool TWinContainer::RegisterOwnClass(const std::string& className, UINT classStyle) {
    // Registering the same class name a second time would fail.
    if (IsWindowClassRegistered(className)) return true;  // every form and panel after the first
    WindowClass wc;
    wc.name = className;
    wc.style = classStyle;
    wc.procedure = OwnWindowProc;
    wc.cursor = LoadSystemCursor(reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // Windows accepts a system colour number plus one in place of a brush; the one keeps colour 0
    // apart from a null brush.
    wc.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    return RegisterWindowClass(wc);
}

LRESULT TWinContainer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

// True means that the child has dealt with the message and result is the answer to return; on
// false, result is untouched and the caller goes on with its own handling.
bool TWinContainer::RouteToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND: {
            TControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
            // Menus and accelerators send WM_COMMAND with no window in lParam.
            if (!child || !lParam) return false;
            child->OnCommand(HIWORD(wParam));
            result = 0;
            return true;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            TControl* child = item ? FromHandle(item->hwndItem) : nullptr;
            // A child that does not draw itself leaves the message to the caller.
            if (!child || !child->OnDrawItem(*item)) return false;
            result = TRUE;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT: {
            TControl* child = FromHandle(reinterpret_cast<HWND>(lParam));
            if (!child) return false;
            HBRUSH brush = child->OnCtlColor(message, reinterpret_cast<HDC>(wParam));
            if (!brush) return false;
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quon::platform
