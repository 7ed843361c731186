#include "platform/os/thread.h"

#include <process.h>

#include <utility>

#include "platform/os/fault_injection.h"
#include "platform/os/pause.h"

namespace quon::platform {

void TThreadEnd::Join() {
    while (!Ended()) WaitBriefly();
    failure_.ThrowKept();
}

DWORD TThread::Start(std::unique_ptr<TThread> thread, std::shared_ptr<TThreadEnd> end) {
    thread->end_ = end;  // the thread's own reference: the end outlives whichever side lets go last
    TThread* raw = thread.release();
    unsigned id = 0;
    // _beginthreadex rather than CreateThread: the body may use the C runtime.
    const uintptr_t handle =
        QUON_FALLIBLE("_beginthreadex", static_cast<uintptr_t>(0), ERROR_NOT_ENOUGH_MEMORY,
                      ::_beginthreadex(nullptr, 0, &TThread::ThreadProc, raw, 0, &id));
    if (handle == 0) {
        thread.reset(raw);  // never ran: freed here
        end->ended_.store(true);
        return 0;
    }
    // The thread frees its object itself; a join waits on its end, not on its handle.
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
    return id;
}

unsigned __stdcall TThread::ThreadProc(void* param) noexcept {
    std::unique_ptr<TThread> self(static_cast<TThread*>(param));
    const std::shared_ptr<TThreadEnd> end = std::move(self->end_);
    try {
        self->Execute();
    } catch (...) {
        end->failure_.KeepUnlessPlatformError();  // nothing crosses the thread's border
    }
    // The object is freed before the end is seen; an exception from a destructor would end the process
    // anyway.
    self.reset();
    end->ended_.store(true);
    return 0;
}

}  // namespace quon::platform
