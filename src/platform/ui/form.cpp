#include "platform/ui/form.h"

#include <commctrl.h>

#include "platform/os/wide_text.h"
#include "platform/ui/application.h"
#include "platform/ui/picture.h"

namespace quon::platform {
namespace {

// A fixed single frame with a title bar whose only button is the close box.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// Focusable controls in tab order, descending into containers.
void CollectTabStops(const TWinContainer& container, std::vector<TControl*>& stops) {
    for (TControl* child : container.TabOrderedChildren()) {
        if (child->IsContainer())
            CollectTabStops(static_cast<const TWinContainer&>(*child), stops);
        else if (child->TabStop() && child->CanFocus())
            stops.push_back(child);
    }
}

// The control of ours that holds the focus, or contains the window that holds it.
TControl* FocusedControl() {
    for (HWND window = ::GetFocus(); window; window = ::GetParent(window)) {
        if (TControl* control = TControl::FromHandle(window)) return control;
    }
    return nullptr;
}

}  // namespace

TForm::TForm(const char* className, int clientWidth, int clientHeight) : TWinContainer(nullptr, false) {
    const std::wstring wideClass = Wide(className);
    if (!RegisterOwnClass(className, CS_DBLCLKS)) return;
    RECT outer{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
    ::CreateWindowExW(kFormExStyle, wideClass.c_str(), L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                      ::GetModuleHandleW(nullptr), static_cast<TControl*>(this));
    // WM_NCCREATE has attached the window; the form's own font answers WM_GETFONT.
    SetFont(Font());
}

TForm::~TForm() {
    const HWND window = Handle();
    if (!window) return;
    // Nothing of the derived form exists any more: its windows must not call back into it while they go.
    DetachAll();
    ::DestroyWindow(window);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = Handle();
    LRESULT result = 0;
    if (RouteToChild(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_SETFONT:
            return 0;  // the font is the form's own (TControl::SetFont), kept for WM_GETFONT
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(FontHandle());
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_SETFOCUS:
            OnActivate(true);
            return 0;
        case WM_CLOSE:
            Close();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY: {
            DetachHandle();
            return ::DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

bool TForm::OnSetCursor(HWND window, UINT hitTest) {
    if (hitTest != HTCLIENT) return false;
    const TControl* control = FromHandle(window);
    if (!control || !control->HandCursor() || control->OwnerForm() != this) return false;
    ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    return true;
}

void TForm::OnActivate(bool active) {
    if (!active) {
        // Remember where the focus was, to give it back when the form is active again.
        TControl* focused = FocusedControl();
        if (focused && focused != this && focused->OwnerForm() == this) activeControl_ = focused;
        return;
    }
    if (activeControl_ && activeControl_->CanFocus()) {
        ::SetFocus(activeControl_->Handle());
        return;
    }
    std::vector<TControl*> stops;
    CollectTabStops(*this, stops);
    if (!stops.empty()) ::SetFocus(stops.front()->Handle());
}

void TForm::OnDestroy() {
    const bool mainForm = Application().MainForm() == this;
    DetachAll();
    if (mainForm) ::PostQuitMessage(0);
}

void TForm::DetachAll() {
    for (auto& component : components_) component->DetachHandle();
    tooltip_ = nullptr;
    DetachHandle();
}

void TForm::CenterOnScreen() {
    const int width = Width();
    const int height = Height();
    SetBounds((::GetSystemMetrics(SM_CXSCREEN) - width) / 2, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2,
              width, height);
}

void TForm::SetTopmost(bool topmost) {
    ::SetWindowPos(Handle(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetIcon(const char* resourceName) {
    bigIcon_ = LoadIconResource(resourceName, ::GetSystemMetrics(SM_CXICON));
    smallIcon_ = LoadIconResource(resourceName, ::GetSystemMetrics(SM_CXSMICON));
    ::SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

void TForm::Show() {
    const HWND window = Handle();
    if (!window) return;
    ::ShowWindow(window, SW_SHOW);
    ::UpdateWindow(window);
    if (OnShow) OnShow();
}

void TForm::Hide() {
    if (Handle()) ::ShowWindow(Handle(), SW_HIDE);
}

void TForm::Activate() {
    const HWND window = Handle();
    if (!window || !::IsWindowVisible(window)) return;
    ::SetForegroundWindow(window);
    ::SetActiveWindow(window);
}

void TForm::Close() {
    if (Handle()) ::DestroyWindow(Handle());
}

void TForm::SetActiveControl(TControl* control) {
    activeControl_ = control;
    if (control && control->Handle() && ::GetActiveWindow() == Handle() && control->CanFocus())
        ::SetFocus(control->Handle());
}

void TForm::SetHint(TControl& control, const std::string& text) {
    if (!Handle() || !control.Handle()) return;
    if (!tooltip_) {
        INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};  // the tooltip class
        ::InitCommonControlsEx(&controls);
        tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
        if (!tooltip_) return;
        ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0,
                       480);  // several lines: the hint keeps its line breaks
    }
    std::wstring wide = Wide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // also understood by the common controls before version 6
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = wide.data();
    if (!::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool TForm::PreTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN || !message.hwnd) return false;
    TControl* root = FromHandle(::GetAncestor(message.hwnd, GA_ROOT));
    TForm* form = root ? root->AsForm() : nullptr;
    return form && form->DialogKey(message.wParam);
}

bool TForm::DialogKey(WPARAM key) {
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    if (control || alt) return false;
    switch (key) {
        case VK_TAB:
            SelectNext(::GetKeyState(VK_SHIFT) >= 0);
            ::SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            return true;
        case VK_ESCAPE:
            if (!cancelButton_ || !cancelButton_->CanFocus()) return false;
            cancelButton_->Click();  // may close the form: nothing of it is touched afterwards
            return true;
        case VK_RETURN: {
            TControl* focused = FocusedControl();
            if (focused && focused->WantsReturn()) return false;
            if (focused && focused->IsPushButton() && focused->CanFocus()) {
                focused->Click();
                return true;
            }
            if (!defaultButton_ || !defaultButton_->CanFocus()) return false;
            defaultButton_->Click();
            return true;
        }
        default:
            return false;
    }
}

void TForm::SelectNext(bool forward) {
    std::vector<TControl*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty()) return;
    const TControl* focused = FocusedControl();
    int index = -1;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        if (stops[i] == focused) index = i;
    }
    const int count = static_cast<int>(stops.size());
    const int next = index < 0 ? (forward ? 0 : count - 1) : (index + (forward ? 1 : count - 1)) % count;
    activeControl_ = stops[next];
    ::SetFocus(stops[next]->Handle());
}

}  // namespace quon::platform
