// Containers placed on a form: a panel (a child window of our own class with a raised edge) and a group box
// (the standard BUTTON of style BS_GROUPBOX, taught to pass its children's notifications on and to cover
// what lies beneath it).
#pragma once
#include <windows.h>

#include "platform/ui/control.h"

namespace quon::platform {

class TPanel : public TWinContainer {
public:
    TPanel(TWinContainer& parent, const RECT& bounds);
    // Spans the parent's client width at its bottom edge, with the height given.
    void AlignBottom(int height);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
};

class TGroupBox : public TWinContainer {
public:
    TGroupBox(TWinContainer& parent, const RECT& bounds);
    ~TGroupBox() override;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data) noexcept;
};

}  // namespace quon::platform
