#include "platform/os/named_mutex.h"

#include <windows.h>

#include <string>

#include "platform/os/errors.h"
#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

bool ClaimNamedMutex(std::string_view name) {
    const std::wstring wide = Wide(name);
    // Never closed: the handle is the claim, and it ends with the process.
    const HANDLE mutex = QUON_FALLIBLE("CreateMutexW", static_cast<HANDLE>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                                       ::CreateMutexW(nullptr, FALSE, wide.c_str()));
    const DWORD status = ::GetLastError();
    if (mutex) return status != ERROR_ALREADY_EXISTS;
    if (status == ERROR_ACCESS_DENIED) return false;
    // The call alone names it: its code would cost the exe more than this rare box is worth.
    throw Error("CreateMutexW");
}

}  // namespace quon::platform
