// Flushing a written file to disk on a thread of its own, so that the caller can go on meanwhile.
#pragma once
#include <windows.h>

#include "platform/os/handles.h"

namespace quon::platform {

// Takes an open, written file, flushes it to disk and closes it on a thread of its own. When no thread can
// be started the flush and the close happen at once, in the constructor. The destructor waits for the
// thread, so the file is closed once the object is gone.
class BackgroundFlush {
public:
    explicit BackgroundFlush(unique_file file) noexcept;
    ~BackgroundFlush();
    BackgroundFlush(const BackgroundFlush&) = delete;
    BackgroundFlush& operator=(const BackgroundFlush&) = delete;

    // Waits until the file is flushed and closed; true when both succeeded.
    bool Finish() noexcept;

private:
    static DWORD WINAPI Run(void* self) noexcept;
    void FlushAndClose() noexcept;

    unique_file file_;
    unique_handle thread_;
    bool ok_ = false;  // written by the flushing thread, read only after it ended
};

}  // namespace quon::platform
