// The base of every window of the widget layer: a control placed in a container (a form, a panel, a group
// box) with bounds relative to the container's client area, a font, a cursor and a place in the tab order. A
// control does not own its window: child windows go with their container's window, which its form destroys.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/os/handles.h"
#include "platform/ui/font.h"

namespace quon::platform {

class TForm;
class TWinContainer;

using TNotifyEvent = std::function<void()>;

class TControl {
public:
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    HWND Handle() const { return handle_; }
    TWinContainer* Parent() const { return parent_; }
    // The form that the control is placed on (itself for a form).
    TForm* OwnerForm() const;

    // Bounds relative to the parent's client area (for a form: the screen, outer size).
    virtual void SetBounds(int left, int top, int width, int height);
    RECT BoundsRect() const;
    int Left() const { return BoundsRect().left; }
    int Top() const { return BoundsRect().top; }
    int Width() const;
    int Height() const;
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    virtual void SetVisible(bool visible);
    bool Visible() const;
    virtual void SetEnabled(bool enabled);
    bool Enabled() const;
    // Visible and enabled, and so are all the containers around it.
    bool CanFocus() const;

    virtual void SetText(const std::string& text);
    std::string Text() const;

    const TFont& Font() const { return font_; }
    virtual void SetFont(const TFont& font);
    void SetFontCharset(int charset);
    HFONT FontHandle() const { return static_cast<HFONT>(fontHandle_.get()); }

    void SetHandCursor(bool hand) { handCursor_ = hand; }
    bool HandCursor() const { return handCursor_; }

    // The tab order within the parent; only controls with a tab stop take the focus by Tab.
    void SetTabOrder(int order);
    int TabOrder() const { return tabOrder_; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    void SetFocus();

    virtual bool IsContainer() const { return false; }
    // The control as the container or the form it is, or null: the toolkit's own casts, which need no
    // run-time type information.
    virtual TWinContainer* AsContainer() { return nullptr; }
    virtual TForm* AsForm() { return nullptr; }
    // Enter goes to the control itself rather than to the form's default button.
    virtual bool WantsReturn() const { return false; }
    // A push button: Enter clicks it while it has the focus.
    virtual bool IsPushButton() const { return false; }
    // What a click does (the mouse, the keyboard or the form's dialog keys).
    virtual void Click() {}

    // Notifications that the parent window receives for this control and hands on.
    virtual void OnCommand(WORD /*code*/) {}
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual HBRUSH OnCtlColor(UINT message, HDC dc);

    // The object of one of our windows, or null.
    static TControl* FromHandle(HWND window);
    // Forgets the window (and the windows the control keeps besides it) as its form goes.
    virtual void DetachHandle();

protected:
    // parent null: a top-level form.
    TControl(TWinContainer* parent, bool tabStop);
    // Creates a child window of the parent with the control's bounds, font and a new identifier.
    void CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, const RECT& bounds);
    // Attaches the object to a window of ours (at WM_NCCREATE) or to a standard control after creating it.
    void AttachHandle(HWND window);

private:
    friend class TWinContainer;
    friend class TForm;
    HWND handle_ = nullptr;
    TWinContainer* parent_ = nullptr;
    TFont font_;
    unique_hgdiobj fontHandle_;
    bool handCursor_ = false;
    bool tabStop_ = false;
    int tabOrder_ = 0;
};

// A control that holds others: the form, a panel, a group box. Child windows send their notifications to it,
// and it hands them to the child's object.
class TWinContainer : public TControl {
public:
    bool IsContainer() const override { return true; }
    TWinContainer* AsContainer() override { return this; }
    const std::vector<TControl*>& Children() const { return children_; }
    // Whether this window and every window inside it were made.
    bool IsWhole() const;
    // The children in tab order (then creation order).
    std::vector<TControl*> TabOrderedChildren() const;

protected:
    TWinContainer(TWinContainer* parent, bool tabStop) : TControl(parent, tabStop) {}
    // WM_COMMAND, WM_DRAWITEM and WM_CTLCOLOR* from a child: true when a child's object took it.
    static bool RouteToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The window procedure of our own window classes (forms, panels), whose windows are created with their
    // object as the creation parameter: WM_NCCREATE attaches the window to it, and from then on every message
    // goes to the object's HandleMessage. No exception leaves it.
    static LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // Registers a window class of ours with OwnWindowProc, the arrow cursor and the button face as its
    // background, once; true when the class is there.
    static bool RegisterOwnClass(const std::string& className, UINT classStyle);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class TControl;
    std::vector<TControl*> children_;
};

}  // namespace quon::platform
