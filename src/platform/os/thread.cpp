#include "platform/os/thread.h"

#include <process.h>

#include <utility>

#include "platform/os/fault_injection.h"

namespace quon::platform {

DWORD TThread::Start(std::unique_ptr<TThread> thread) {
    TThread* raw = thread.release();
    unsigned id = 0;
    // _beginthreadex rather than CreateThread: the body may use the C runtime.
    const uintptr_t handle =
        QUON_FALLIBLE("_beginthreadex", static_cast<uintptr_t>(0), ERROR_NOT_ENOUGH_MEMORY,
                      ::_beginthreadex(nullptr, 0, &TThread::ThreadProc, raw, 0, &id));
    if (handle == 0) {
        thread.reset(raw);  // never ran: freed here
        return 0;
    }
    // Nobody waits for the thread; it frees its object itself.
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
    return id;
}

unsigned __stdcall TThread::ThreadProc(void* param) noexcept {
    std::unique_ptr<TThread> self(static_cast<TThread*>(param));
    try {
        self->Execute();
    } catch (...) {
        // Nothing may cross the thread's border; the thread just ends.
    }
    // ~unique_ptr frees the object; an exception from a destructor would end the process anyway.
    return 0;
}

}  // namespace quon::platform
