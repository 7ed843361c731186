#include "platform/os/file_flush.h"

#include <utility>

#include "platform/os/fault_injection.h"

namespace quon::platform {

BackgroundFlush::BackgroundFlush(unique_file file) noexcept : file_(std::move(file)) {
    // CreateThread rather than _beginthreadex: the body calls the kernel only, never the C runtime. Its
    // stack is small (the program's default would be reserved and, under Wine, counted in the memory that
    // the installation holds at its peak).
    constexpr SIZE_T kStackBytes = 64 * 1024;
    thread_.reset(QUON_FALLIBLE("CreateThread", static_cast<HANDLE>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                                ::CreateThread(nullptr, kStackBytes, &BackgroundFlush::Run, this,
                                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr)));
    if (!thread_) FlushAndClose();
}

BackgroundFlush::~BackgroundFlush() { Finish(); }

bool BackgroundFlush::Finish() noexcept {
    if (thread_) {
        ::WaitForSingleObject(thread_.get(), INFINITE);
        thread_.reset();
    }
    return ok_;
}

DWORD WINAPI BackgroundFlush::Run(void* self) noexcept {
    static_cast<BackgroundFlush*>(self)->FlushAndClose();
    return 0;
}

void BackgroundFlush::FlushAndClose() noexcept {
    const bool flushed =
        file_ && QUON_FALLIBLE("FlushFileBuffers", FALSE, ERROR_DISK_FULL, ::FlushFileBuffers(file_.get()));
    // A close can still fail to write what the system held back; that counts as much as the flush. Even a
    // close that fails leaves no handle behind.
    const bool closed =
        file_ && ::CloseHandle(file_.release()) && !QUON_FAILS_AFTER("CloseHandle", ERROR_DISK_FULL);
    ok_ = flushed && closed;
}

}  // namespace quon::platform
