// A thread with an overridable body. The thread owns its object: it runs `Execute` and frees the object when
// the body returns, so nobody deletes it; the starting thread keeps the `TThreadEnd` it gave, to join it.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>

#include "platform/os/border_failure.h"

namespace quon::platform {

// The end of a started thread, as the thread that started it sees it.
class TThreadEnd {
public:
    // Whether the body has ended (or the thread never started).
    bool Ended() const noexcept { return ended_.load(); }
    // Waits for the body to end, then throws again on the calling thread what ended it, unless that was a
    // platform error (which only ends the body).
    void Join();

private:
    friend class TThread;
    BorderFailure failure_;  // written by the thread before it sets ended_
    std::atomic<bool> ended_{false};
};

class TThread {
public:
    TThread() = default;
    virtual ~TThread() = default;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts `thread` running at once (never suspended) and hands it to the new thread, which frees it when
    // `Execute` returns and then ends `end` (not null). Returns the new thread's id, or 0 when no thread
    // could be started (the object is then freed here, without running, and `end` is ended).
    static DWORD Start(std::unique_ptr<TThread> thread, std::shared_ptr<TThreadEnd> end);

protected:
    // The body, run on the new thread. An exception leaving it stops at the thread's border (see TThreadEnd).
    virtual void Execute() = 0;

private:
    static unsigned __stdcall ThreadProc(void* param) noexcept;
    std::shared_ptr<TThreadEnd> end_;
};

}  // namespace quon::platform
