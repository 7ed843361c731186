// The one rule at every border that Windows calls across (a window procedure, a thread's entry): no
// exception crosses it. A platform error is the border's to handle, as the code around it says; anything
// else is a programming error (or lack of memory), which is kept here and thrown again on the program's
// side, where the message loop or the thread's join returns, so that it reaches the program entry like any
// other.
#pragma once
#include <exception>

namespace quon::platform {

class BorderFailure {
public:
    // Called inside a `catch (...)` at the border: true when the exception is a platform error, which the
    // border then handles; any other is kept (the first one, should several come before it is thrown).
    bool KeepUnlessPlatformError() noexcept;
    bool Kept() const noexcept { return static_cast<bool>(kept_); }
    // Throws the kept exception, once, on the calling thread; nothing when none is kept.
    void ThrowKept();

private:
    std::exception_ptr kept_;
};

}  // namespace quon::platform
