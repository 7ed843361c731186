#include "platform/ui/application.h"

#include <commctrl.h>
#include <objbase.h>

#include "platform/os/launch_trace.h"
#include "platform/ui/form.h"

namespace quon::platform {

TApplication::~TApplication() {
    if (comInitialized_) ::CoUninitialize();
}

void TApplication::InitializeCom() {
    if (!comInitialized_) comInitialized_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void TApplication::InitializeControls() {
    if (controlsInitialized_) return;
    controlsInitialized_ = true;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    if (!::InitCommonControlsEx(&controls)) {
        controls.dwICC = ICC_WIN95_CLASSES;  // the common controls before version 6 know no standard classes
        ::InitCommonControlsEx(&controls);
    }
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::Run(TForm& mainForm) {
    if (!mainForm.Handle()) return;
    mainForm_ = &mainForm;
    mainForm.Show();
    TraceLaunchStep("form_shown");
    WriteLaunchTrace();
    MSG message;
    // Closing the main form posts WM_QUIT (0); -1 is an error of GetMessage itself and ends the loop too. So
    // does a programming error in a handler, which goes on from here.
    while (!windowFailure_.Kept() && ::GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
    mainForm_ = nullptr;
    windowFailure_.ThrowKept();
}

bool TApplication::ProcessMessages() {
    MSG message;
    while (!windowFailure_.Kept() && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return false;
        Dispatch(message);
    }
    windowFailure_.ThrowKept();
    return true;
}

void TApplication::Dispatch(MSG& message) {
    if (TForm::PreTranslateMessage(message)) return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

TApplication& Application() {
    static TApplication application;
    return application;
}

}  // namespace quon::platform
