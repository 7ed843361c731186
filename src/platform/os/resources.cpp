#include "platform/os/resources.h"

#include <windows.h>

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// Where the bytes at rva of the module's image lie in its file; false unless all size bytes are in one
// section's raw data (as the resource section's are).
bool FileOffsetOf(HMODULE module, DWORD rva, std::size_t size, DWORD& offset) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        if (rva < section->VirtualAddress) continue;
        const DWORD into = rva - section->VirtualAddress;
        if (into > section->SizeOfRawData || size > section->SizeOfRawData - into) continue;
        offset = section->PointerToRawData + into;
        return true;
    }
    return false;
}

// A view of size bytes of the program's file from offset; empty when one cannot be made.
unique_view ViewOfOwnFile(DWORD offset, std::size_t size, const char*& data) {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    const unique_file file(QUON_FALLIBLE("CreateFileW(own file)", INVALID_HANDLE_VALUE, ERROR_ACCESS_DENIED,
                                         ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file) return {};
    const unique_handle mapping(
        QUON_FALLIBLE("CreateFileMappingW(own file)", static_cast<HANDLE>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                      ::CreateFileMappingW(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr)));
    if (!mapping) return {};
    // A view begins on a boundary of the allocation granularity.
    SYSTEM_INFO system;
    ::GetSystemInfo(&system);
    const DWORD start = offset - offset % system.dwAllocationGranularity;
    unique_view view(
        QUON_FALLIBLE("MapViewOfFile(own file)", static_cast<void*>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                      ::MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, start, offset - start + size)));
    if (view) data = static_cast<const char*>(view.get()) + (offset - start);
    return view;
}

}  // namespace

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
    view.file.reset();
    DWORD offset = 0;
    const auto rva = static_cast<DWORD>(data - reinterpret_cast<const char*>(self));
    if (view.size > 0 && FileOffsetOf(self, rva, view.size, offset)) {
        const char* fileData = nullptr;
        view.file = ViewOfOwnFile(offset, view.size, fileData);
        if (view.file) view.data = fileData;
    }
    return true;
}

}  // namespace quon::platform
