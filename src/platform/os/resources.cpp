#include "platform/os/resources.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/os/fault_injection.h"
#include "platform/os/file_system.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// The most of the program's file mapped at once while its bytes are written.
constexpr DWORD kViewBytes = 4u << 20;
// A view begins on a boundary of the allocation granularity, which is 64 KB on every Windows.
constexpr DWORD kGranularity = 64u << 10;

// Where the bytes at rva of the module's image lie in its file; 0 unless all size bytes are in one
// section's raw data (as a resource's are).
DWORD FileOffsetOf(HMODULE module, std::size_t rva, std::size_t size) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        const std::size_t into = rva - section->VirtualAddress;
        if (rva >= section->VirtualAddress && into <= section->SizeOfRawData &&
            size <= section->SizeOfRawData - into)
            return static_cast<DWORD>(section->PointerToRawData + into);
    }
    return 0;
}

// The program's own file, held from the start of the process (HoldOwnFile); invalid when not held.
unique_file ownFile;

// A mapping of the program's own file, read-only; null when the file is not held or no mapping can be made.
unique_handle MappingOfOwnFile() {
    if (!ownFile) return {};
    return unique_handle(
        QUON_FALLIBLE("CreateFileMappingW(own file)", static_cast<HANDLE>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                      ::CreateFileMappingW(ownFile.get(), nullptr, PAGE_READONLY, 0, 0, nullptr)));
}

}  // namespace

void HoldOwnFile() {
    if (ownFile) return;
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // Shared for reading only: while it is held, the file can be neither changed nor renamed.
    unique_file file(QUON_FALLIBLE("CreateFileW(own file)", INVALID_HANDLE_VALUE, ERROR_ACCESS_DENIED,
                                   ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                 FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (!file) return;
    // A file put under the program's name before it was held is refused unless its headers are the image's
    // (but for the base address, which the loader writes where it placed the image).
    const auto* image = reinterpret_cast<const BYTE*>(::GetModuleHandleW(nullptr));
    const LONG nt = reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew;
    const DWORD headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + nt)->OptionalHeader.SizeOfHeaders;
    const std::size_t base = nt + offsetof(IMAGE_NT_HEADERS, OptionalHeader.ImageBase);
    BYTE read[4096];
    DWORD got = 0;
    if (headers > sizeof read || base + sizeof(DWORD) > headers ||
        !QUON_FALLIBLE("ReadFile(own file)", FALSE, ERROR_READ_FAULT,
                       ::ReadFile(file.get(), read, headers, &got, nullptr)) ||
        got != headers)
        return;
    std::memcpy(read + base, image + base, sizeof(DWORD));
    if (std::memcmp(read, image, headers) != 0) return;
    ownFile = std::move(file);
}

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

// Out of line: inlined into its one caller it cost some 650 bytes more.
[[gnu::noinline]] bool ForEachImagePiece(const void* data, std::size_t size,
                                         const std::function<bool(const void*, std::size_t)>& each) {
    const HMODULE self = ::GetModuleHandleW(nullptr);
    const auto* bytes = static_cast<const char*>(data);
    // Bytes outside the image are at no offset of its file (their distance from it wraps around).
    const DWORD offset = FileOffsetOf(self, bytes - reinterpret_cast<const char*>(self), size);
    const unique_handle mapping = offset != 0 ? MappingOfOwnFile() : unique_handle();
    std::size_t done = 0;
    while (done < size) {
        const char* from = bytes + done;
        std::size_t piece = size - done;
        const void* view = nullptr;
        if (mapping) {
            const DWORD at = offset + static_cast<DWORD>(done);
            const DWORD start = at - at % kGranularity;
            piece = std::min<std::size_t>(piece, kViewBytes - (at - start));
            view =
                QUON_FALLIBLE("MapViewOfFile(own file)", static_cast<void*>(nullptr), ERROR_NOT_ENOUGH_MEMORY,
                              ::MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, start, at - start + piece));
            // Without a view the rest comes from the image.
            if (view)
                from = static_cast<const char*>(view) + (at - start);
            else
                piece = size - done;
        }
        const bool taken = each(from, piece);
        if (view) ::UnmapViewOfFile(view);
        if (!taken) return false;
        done += piece;
    }
    return true;
}

bool WriteImageBytes(const unique_file& file, const void* data, std::size_t size,
                     const std::function<void(const void*, std::size_t)>& written) {
    return file && ForEachImagePiece(data, size, [&](const void* piece, std::size_t pieceSize) {
               if (!WriteAll(file, piece, pieceSize)) return false;
               if (written) written(piece, pieceSize);
               return true;
           });
}

}  // namespace quon::platform
