#include "platform/resources.h"

#include <windows.h>

#include <cstring>

#include "platform/wide_text.h"

namespace quon::platform {

bool LoadResourceBytes(const std::string& name, const std::string& type, std::vector<char>& bytes) {
    const HMODULE self = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(self, Wide(name).c_str(), Wide(type).c_str());
    if (!found) return false;
    const HGLOBAL loaded = ::LoadResource(self, found);
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) return false;
    const DWORD size = ::SizeofResource(self, found);
    bytes.resize(size);  // may raise std::bad_alloc, which the caller treats as a failure of the file
    if (size) std::memcpy(bytes.data(), data, size);
    return true;
}

}  // namespace quon::platform
