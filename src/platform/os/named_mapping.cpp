#include "platform/os/named_mapping.h"

#include <windows.h>

#include "platform/os/fault_injection.h"
#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

bool NamedMappingExisted(const std::string& name, unsigned size) {
    unique_handle mapping(QUON_FALLIBLE(
        "CreateFileMappingW", static_cast<HANDLE>(nullptr), ERROR_ACCESS_DENIED,
        ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, Wide(name).c_str())));
    // The status is read at once, before the handle's close can change it.
    return ::GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace quon::platform
