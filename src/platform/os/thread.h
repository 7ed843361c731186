// A thread with an overridable body. The thread owns its object: it runs `Execute` and frees the object when
// the body returns, so nobody joins or deletes it.
#pragma once
#include <windows.h>

#include <memory>

namespace quon::platform {

class TThread {
public:
    TThread() = default;
    virtual ~TThread() = default;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts `thread` running at once (never suspended) and hands it to the new thread, which frees it when
    // `Execute` returns. Returns the new thread's id, or 0 when no thread could be started (the object is
    // then freed here, without running).
    static DWORD Start(std::unique_ptr<TThread> thread);

protected:
    // The body, run on the new thread. An exception leaving it is caught at the thread's border.
    virtual void Execute() = 0;

private:
    static unsigned __stdcall ThreadProc(void* param) noexcept;
};

}  // namespace quon::platform
