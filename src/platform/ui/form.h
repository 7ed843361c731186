// A top-level form of its own window class: a fixed frame with only the close box, the face colour, the
// controls it owns, dialog keys (Tab and Shift+Tab, Esc for the cancel button, Enter for the default button)
// and the focus kept across activation.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/gdi.h"

namespace quon::platform {

class TForm : public TWinContainer {
public:
    // Creates the hidden window of the class with the client size given.
    TForm(const char* className, int clientWidth, int clientHeight);
    ~TForm() override;
    TForm* AsForm() override { return this; }

    // The form owns every control placed on it, directly or inside a container.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *control;
        components_.push_back(std::move(control));
        return result;
    }

    void CenterOnScreen();
    void SetTopmost(bool topmost);
    // The icon resource of the program, for the title bar and the task switcher; none when it is missing.
    void SetIcon(const char* resourceName);

    void Show();
    void Hide();
    // Makes the form the foreground and active window again: a message box without an owner gives the
    // activation to no window of ours when it closes.
    void Activate();
    // Destroys the window; the main form's closing ends the application's message loop.
    void Close();
    bool Closed() const { return Handle() == nullptr; }

    // The control that has (or gets, once the form is active) the focus.
    void SetActiveControl(TControl* control);
    void SetDefaultButton(TControl* button) { defaultButton_ = button; }
    TControl* DefaultButton() const { return defaultButton_; }
    void SetCancelButton(TControl* button) { cancelButton_ = button; }
    TControl* CancelButton() const { return cancelButton_; }

    // Shows the text as a tooltip over the control.
    void SetHint(TControl& control, const std::string& text);
    HWND HintWindow() const { return tooltip_; }

    // Runs each time the form is shown, once it is on the screen.
    TNotifyEvent OnShow;

    // The dialog keys of whichever of our forms a keyboard message is meant for: true when it was handled.
    static bool PreTranslateMessage(const MSG& message);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnSetCursor(HWND window, UINT hitTest);
    void OnActivate(bool active);
    void OnDestroy();
    bool DialogKey(WPARAM key);
    void SelectNext(bool forward);
    void DetachAll();

    std::vector<std::unique_ptr<TControl>> components_;
    TControl* activeControl_ = nullptr;
    TControl* defaultButton_ = nullptr;
    TControl* cancelButton_ = nullptr;
    HWND tooltip_ = nullptr;  // owned by the form's window, which destroys it
    unique_hicon bigIcon_;
    unique_hicon smallIcon_;
};

}  // namespace quon::platform
