// The application object: COM for the main thread, the main form, the message loop, the title.
#pragma once
#include <windows.h>

#include <string>

#include "platform/os/border_failure.h"

namespace quon::platform {

class TForm;

class TApplication {
public:
    TApplication() = default;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // The common controls, and COM for the calling (main) thread, each once: the program needs COM only
    // later, for the wizard.
    void InitializeControls();
    void InitializeCom();
    // The application's name; the task bar shows the main form's own caption.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

    // Shows the form as the main form and runs the message loop until the form closes.
    void Run(TForm& mainForm);
    TForm* MainForm() const { return mainForm_; }
    // Handles the messages that are waiting, then returns; false once the loop was told to end (WM_QUIT).
    bool ProcessMessages();
    // The border of our window procedures, called inside their `catch (...)`: true for a platform error,
    // which the procedure handles (the message gets the default treatment); any other exception is kept,
    // and the message loop (Run, ProcessMessages) stops and throws it again on its return.
    bool KeepUnlessPlatformError() noexcept { return windowFailure_.KeepUnlessPlatformError(); }
    // Throws the kept exception, for one that came while no message loop ran (a window made or destroyed).
    void ThrowKeptFailure() { windowFailure_.ThrowKept(); }

private:
    // One message: the dialog keys of our forms first, then the usual translation and dispatch.
    static void Dispatch(MSG& message);

    std::string title_;
    TForm* mainForm_ = nullptr;
    BorderFailure windowFailure_;
    bool comInitialized_ = false;
    bool controlsInitialized_ = false;
};

TApplication& Application();

}  // namespace quon::platform
