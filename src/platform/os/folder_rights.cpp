#include "platform/os/folder_rights.h"

#include <sddl.h>

#include "platform/os/fault_injection.h"

namespace quon::platform {

unique_hlocal ProductFolderDescriptor() {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!QUON_FALLIBLE("ConvertStringSecurityDescriptorToSecurityDescriptorW", FALSE, ERROR_NOT_ENOUGH_MEMORY,
                       ::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           kProductFolderRights, SDDL_REVISION_1, &descriptor, nullptr)))
        return unique_hlocal();
    return unique_hlocal(descriptor);
}

}  // namespace quon::platform
