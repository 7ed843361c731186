#include "platform/file_flush.h"

#include <utility>

namespace quon::platform {

BackgroundFlush::BackgroundFlush(unique_file file) noexcept : file_(std::move(file)) {
    // CreateThread rather than _beginthreadex: the body calls the kernel only, never the C runtime. Its
    // stack is small (the program's default would be reserved and, under Wine, counted in the memory that
    // the installation holds at its peak).
    constexpr SIZE_T kStackBytes = 64 * 1024;
    thread_.reset(::CreateThread(nullptr, kStackBytes, &BackgroundFlush::Run, this,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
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
    const bool flushed = file_ && ::FlushFileBuffers(file_.get());
    // A close can still fail to write what the system held back; that counts as much as the flush.
    const bool closed = file_ && ::CloseHandle(file_.release());
    ok_ = flushed && closed;
}

}  // namespace quon::platform
