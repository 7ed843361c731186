#include "platform/os/resources.h"

#include <windows.h>

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

bool FindResourceView(const std::string& name, const std::string& type, ResourceView& view) {
    const HMODULE self = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(self, Wide(name).c_str(), Wide(type).c_str());
    if (!found) return false;
    // A resource of the program's own image needs no freeing: LockResource gives its mapped bytes.
    const HGLOBAL loaded = QUON_FALLIBLE("LoadResource", static_cast<HGLOBAL>(nullptr),
                                         ERROR_NOT_ENOUGH_MEMORY, ::LoadResource(self, found));
    const char* data = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    if (!data) return false;
    view.data = data;
    view.size = ::SizeofResource(self, found);
    return true;
}

}  // namespace quon::platform
