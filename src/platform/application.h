// The application object: COM for the main thread, the main form, the message loop, the title.
#pragma once
#include <string>

namespace quon::platform {

class TApplication {
public:
    // Initialises COM for the calling (main) thread and the common controls.
    void Initialize();
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }

private:
    std::string title_;
    bool comInitialized_ = false;
};

TApplication& Application();

}  // namespace quon::platform
