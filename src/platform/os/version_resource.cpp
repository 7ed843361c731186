#include "platform/os/version_resource.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

#include "platform/os/fault_injection.h"
#include "platform/os/file_system.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

bool IsExecutableFile(const std::string& path) {
    SHFILEINFOW info{};
    return QUON_FALLIBLE("SHGetFileInfoW", static_cast<DWORD_PTR>(0), ERROR_ACCESS_DENIED,
                         ::SHGetFileInfoW(Wide(path).c_str(), 0, &info, sizeof info, SHGFI_EXETYPE)) != 0;
}

std::string ReadVersionString(const std::string& path, const std::string& valueName) {
    const unique_file file(
        QUON_FALLIBLE("CreateFileW(version)", INVALID_HANDLE_VALUE, ERROR_SHARING_VIOLATION,
                      ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr)));
    return ReadVersionString(file, valueName);
}

namespace {

// More than any version resource can be: a larger one is no version resource of ours to read.
constexpr DWORD kMaxVersionBlock = 64 * 1024;
constexpr WORD kVersionInfoId = 1;  // VS_VERSION_INFO

template <typename T>
bool ReadValue(const unique_file& file, DWORD offset, T& value) {
    return offset <= 0x7FFFFFFF && ReadAt(file, static_cast<LONG>(offset), &value, sizeof value);
}

struct Sections {
    std::vector<IMAGE_SECTION_HEADER> headers;
    // The file offset of an address of the loaded image; false when no section holds it.
    bool ToOffset(DWORD rva, DWORD& offset) const {
        for (const IMAGE_SECTION_HEADER& s : headers) {
            const DWORD size = s.Misc.VirtualSize > s.SizeOfRawData ? s.Misc.VirtualSize : s.SizeOfRawData;
            if (rva >= s.VirtualAddress && rva - s.VirtualAddress < size) {
                offset = s.PointerToRawData + (rva - s.VirtualAddress);
                return true;
            }
        }
        return false;
    }
};

// The entry of a resource directory at offset whose id is id, or its first entry when id is 0; the entry's
// OffsetToData on success.
bool FindEntry(const unique_file& file, DWORD offset, WORD id, DWORD& target) {
    IMAGE_RESOURCE_DIRECTORY directory{};
    if (!ReadValue(file, offset, directory)) return false;
    const DWORD count = static_cast<DWORD>(directory.NumberOfNamedEntries) + directory.NumberOfIdEntries;
    for (DWORD i = 0; i < count && i < 4096; ++i) {
        IMAGE_RESOURCE_DIRECTORY_ENTRY entry{};
        if (!ReadValue(file, offset + sizeof directory + i * sizeof entry, entry)) return false;
        const bool named = (entry.Name & 0x80000000u) != 0;
        if (id == 0 || (!named && (entry.Name & 0xFFFFu) == id)) {
            target = entry.OffsetToData;
            return true;
        }
    }
    return false;
}

// The version resource's bytes as the image holds them: its first one under the name VS_VERSION_INFO (or its
// first name), in its first language. False for a file that is no image or has no version resource.
bool ReadVersionBlock(const unique_file& file, std::vector<char>& block) {
    IMAGE_DOS_HEADER dos{};
    if (!ReadValue(file, 0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew <= 0) return false;
    const DWORD pe = static_cast<DWORD>(dos.e_lfanew);
    DWORD signature = 0;
    IMAGE_FILE_HEADER header{};
    if (!ReadValue(file, pe, signature) || signature != IMAGE_NT_SIGNATURE ||
        !ReadValue(file, pe + sizeof signature, header) || header.NumberOfSections > 96)
        return false;
    const DWORD optional = pe + sizeof signature + sizeof header;
    WORD magic = 0;
    if (!ReadValue(file, optional, magic)) return false;
    IMAGE_DATA_DIRECTORY resources{};
    if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC &&
        header.SizeOfOptionalHeader >= sizeof(IMAGE_OPTIONAL_HEADER32)) {
        IMAGE_OPTIONAL_HEADER32 h{};
        if (!ReadValue(file, optional, h) || h.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_RESOURCE)
            return false;
        resources = h.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    } else if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC &&
               header.SizeOfOptionalHeader >= sizeof(IMAGE_OPTIONAL_HEADER64)) {
        IMAGE_OPTIONAL_HEADER64 h{};
        if (!ReadValue(file, optional, h) || h.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_RESOURCE)
            return false;
        resources = h.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    } else {
        return false;
    }
    if (resources.VirtualAddress == 0) return false;
    Sections sections;
    sections.headers.resize(header.NumberOfSections);
    const DWORD table = optional + header.SizeOfOptionalHeader;
    for (DWORD i = 0; i < header.NumberOfSections; ++i)
        if (!ReadValue(file, table + i * sizeof(IMAGE_SECTION_HEADER), sections.headers[i])) return false;
    DWORD root = 0;
    if (!sections.ToOffset(resources.VirtualAddress, root)) return false;
    const auto inside = [root](DWORD entry, bool directory) {
        return ((entry & 0x80000000u) != 0) == directory ? root + (entry & 0x7FFFFFFFu) : 0u;
    };
    DWORD type = 0, name = 0, language = 0;
    const WORD versionType = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(RT_VERSION));
    if (!FindEntry(file, root, versionType, type) || !inside(type, true)) return false;
    if (!FindEntry(file, inside(type, true), kVersionInfoId, name) &&
        !FindEntry(file, inside(type, true), 0, name))
        return false;
    if (!inside(name, true) || !FindEntry(file, inside(name, true), 0, language) || !inside(language, false))
        return false;
    IMAGE_RESOURCE_DATA_ENTRY data{};
    DWORD at = 0;
    if (!ReadValue(file, inside(language, false), data) || data.Size == 0 || data.Size > kMaxVersionBlock ||
        !sections.ToOffset(data.OffsetToData, at))
        return false;
    // Room behind the block as GetFileVersionInfo leaves it, which VerQueryValue may use.
    try {
        block.assign(static_cast<std::size_t>(data.Size) * 2, '\0');
    } catch (const std::bad_alloc&) {
        return false;
    }
    return at <= 0x7FFFFFFF && ReadAt(file, static_cast<LONG>(at), block.data(), data.Size);
}

}  // namespace

std::string ReadVersionString(const unique_file& file, const std::string& valueName) {
    std::vector<char> info;
    if (!file || !ReadVersionBlock(file, info)) return {};
    void* translations = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &translations, &length) ||
        !translations || length < sizeof(DWORD))
        return {};
    DWORD first = 0;
    std::memcpy(&first, translations, sizeof first);
    wchar_t block[32];
    ::wsprintfW(block, L"\\StringFileInfo\\%.4x%.4x\\", LOWORD(first), HIWORD(first));
    void* value = nullptr;
    if (!::VerQueryValueW(info.data(), (block + Wide(valueName)).c_str(), &value, &length) || !value)
        return {};
    // The text lies inside the buffer; it ends at its zero or at the buffer's end, whichever comes first.
    const auto* text = static_cast<const wchar_t*>(value);
    const auto* end = reinterpret_cast<const wchar_t*>(info.data() + info.size());
    if (reinterpret_cast<const char*>(text) < info.data() || text >= end) return {};
    return Utf8(text, static_cast<std::size_t>(end - text));
}

}  // namespace quon::platform
