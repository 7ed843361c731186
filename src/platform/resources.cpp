#include "platform/resources.h"

#include <windows.h>

#include "platform/fault_injection.h"
#include "platform/wide_text.h"

namespace quon::platform {

bool LoadResourceBytes(const std::string& name, const std::string& type, std::vector<char>& bytes) {
    const HMODULE self = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(self, Wide(name).c_str(), Wide(type).c_str());
    if (!found) return false;
    const HGLOBAL loaded = QUON_FALLIBLE("LoadResource", static_cast<HGLOBAL>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                                         ::LoadResource(self, found));
    const char* data = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    if (!data) return false;
    const DWORD size = ::SizeofResource(self, found);
    // A buffer too small for this resource is freed before the larger one is made, so that the two never
    // exist at once; one that is large enough is reused, so its pages are not made and zeroed anew.
    if (size > bytes.capacity()) std::vector<char>().swap(bytes);
    bytes.assign(data, data + size);  // may raise std::bad_alloc, which the caller treats as a failure
    return true;
}

}  // namespace quon::platform
