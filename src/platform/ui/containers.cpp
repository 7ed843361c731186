#include "platform/ui/containers.h"

#include <commctrl.h>

#include "platform/os/wide_text.h"
#include "platform/ui/application.h"

namespace quon::platform {
namespace {

constexpr const char* kPanelClass = "QuonPanel";
constexpr UINT_PTR kGroupSubclassId = 1;

void FillFace(HWND window, HDC dc) {
    RECT client{};
    ::GetClientRect(window, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

TPanel::TPanel(TWinContainer& parent, const RECT& bounds) : TWinContainer(&parent, false) {
    if (!RegisterOwnClass(kPanelClass, CS_HREDRAW | CS_VREDRAW)) return;
    CreateChild(Wide(kPanelClass).c_str(), WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, bounds);
}

void TPanel::AlignBottom(int height) {
    if (!Parent() || !Parent()->Handle()) return;
    RECT client{};
    ::GetClientRect(Parent()->Handle(), &client);
    SetBounds(0, client.bottom - height, client.right, height);
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (RouteToChild(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_SETFONT:
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(FontHandle());
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_NCDESTROY: {
            const HWND window = Handle();
            DetachHandle();
            return ::DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            return ::DefWindowProcW(Handle(), message, wParam, lParam);
    }
}

void TPanel::OnPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(Handle(), &paint);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::DrawEdge(dc, &client, BDR_RAISEDOUTER, BF_RECT);
    ::EndPaint(Handle(), &paint);
}

TGroupBox::TGroupBox(TWinContainer& parent, const RECT& bounds) : TWinContainer(&parent, false) {
    CreateChild(L"BUTTON", WS_VISIBLE | WS_CLIPCHILDREN | BS_GROUPBOX, WS_EX_CONTROLPARENT, bounds);
    if (Handle()) ::SetWindowSubclass(Handle(), SubclassProc, kGroupSubclassId, 0);
}

TGroupBox::~TGroupBox() {
    if (Handle()) ::RemoveWindowSubclass(Handle(), SubclassProc, kGroupSubclassId);
}

LRESULT CALLBACK TGroupBox::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) noexcept {
    try {
        LRESULT result = 0;
        switch (message) {
            case WM_NCHITTEST:
                // The standard group box lets the mouse through to whatever lies beneath it; this one covers
                // it.
                return HTCLIENT;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_LBUTTONUP:
                // A button takes the focus when it is clicked; a click on the box's empty inside leaves the
                // focus where it was (Enter on the box would go to the default button and end the setup).
                return 0;
            case WM_ERASEBKGND:
                // Nor does it paint its inside: fill it, so that the controls it covers do not show.
                FillFace(window, reinterpret_cast<HDC>(wParam));
                return TRUE;
            case WM_NCDESTROY:
                ::RemoveWindowSubclass(window, SubclassProc, kGroupSubclassId);
                break;
            default:
                if (FromHandle(window) && RouteToChild(message, wParam, lParam, result)) return result;
                break;
        }
    } catch (...) {
        // No exception leaves a window procedure: a platform error gets the default treatment, any other
        // goes on from the message loop.
        Application().KeepUnlessPlatformError();
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace quon::platform
