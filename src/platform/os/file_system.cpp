#include "platform/os/file_system.h"

#include <new>

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

DWORD FileAttributes(const std::string& path) {
    return QUON_FALLIBLE("GetFileAttributesW", INVALID_FILE_ATTRIBUTES, ERROR_ACCESS_DENIED,
                         ::GetFileAttributesW(Wide(path).c_str()));
}

bool IsExistingFile(const std::string& path) {
    const DWORD attributes = FileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFolder(const std::string& path) {
    const DWORD attributes = FileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& path) {
    return QUON_FALLIBLE("CreateDirectoryW", FALSE, ERROR_PATH_NOT_FOUND,
                         ::CreateDirectoryW(Wide(path).c_str(), nullptr)) != FALSE;
}

unique_file OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    // Where another holder bars the access the open fails with a sharing violation; that is the fault that
    // the injection build gives it.
    return unique_file(QUON_FALLIBLE("CreateFileW", INVALID_HANDLE_VALUE, ERROR_SHARING_VIOLATION,
                                     ::CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition,
                                                   FILE_ATTRIBUTE_NORMAL, nullptr)));
}

bool ReadFromStart(const unique_file& file, std::string& text, std::size_t limit) {
    text.clear();
    if (!file || ::SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return false;
    char buffer[16384];
    try {
        for (;;) {
            DWORD got = 0;
            if (!QUON_FALLIBLE("ReadFile", FALSE, ERROR_ACCESS_DENIED,
                               ::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)))
                break;
            if (got == 0) return true;
            // The file may grow while it is read: the count decides, not a size asked for beforehand.
            if (got > limit - text.size()) break;
            text.append(buffer, got);
        }
    } catch (const std::bad_alloc&) {
        // No memory for the text: the file cannot be read, as when a read fails.
    }
    text.clear();
    text.shrink_to_fit();
    return false;
}

bool ReadAt(const unique_file& file, LONG offset, void* bytes, DWORD size) {
    if (!file || ::SetFilePointer(file.get(), offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
        return false;
    DWORD got = 0;
    return QUON_FALLIBLE("ReadFile", FALSE, ERROR_ACCESS_DENIED,
                         ::ReadFile(file.get(), bytes, size, &got, nullptr)) &&
           got == size;
}

bool WriteAll(const unique_file& file, const void* data, std::size_t size) {
    if (!file) return false;
    // The bytes go out in pieces of 1 MB: under Wine one write of several MB into a new file costs several
    // times as much.
    constexpr std::size_t kPiece = 1 << 20;
    const char* next = static_cast<const char*>(data);
    for (std::size_t left = size; left > 0;) {
        const DWORD piece = static_cast<DWORD>(left < kPiece ? left : kPiece);
        DWORD written = 0;
        if (!QUON_FALLIBLE("WriteFile", FALSE, ERROR_DISK_FULL,
                           ::WriteFile(file.get(), next, piece, &written, nullptr)) ||
            written != piece)
            return false;
        next += piece;
        left -= piece;
    }
    return true;
}

bool RemoveFile(const std::string& path) {
    return QUON_FALLIBLE("DeleteFileW", FALSE, ERROR_ACCESS_DENIED, ::DeleteFileW(Wide(path).c_str())) !=
           FALSE;
}

std::vector<std::string> ListMatchingNames(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    unique_hfind find(QUON_FALLIBLE("FindFirstFileW", INVALID_HANDLE_VALUE, ERROR_PATH_NOT_FOUND,
                                    ::FindFirstFileW(Wide(pattern).c_str(), &found)));
    if (!find) return names;
    do {
        names.push_back(Utf8(found.cFileName, MAX_PATH));
    } while (::FindNextFileW(find.get(), &found));
    return names;
}

bool SetCurrentFolder(const std::string& path) {
    return QUON_FALLIBLE("SetCurrentDirectoryW", FALSE, ERROR_PATH_NOT_FOUND,
                         ::SetCurrentDirectoryW(Wide(path).c_str())) != FALSE;
}

std::string FullPath(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return {};
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD needed = QUON_FALLIBLE(
            "GetFullPathNameW", 0, ERROR_FILENAME_EXCED_RANGE,
            ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
        if (needed == 0) return {};
        if (needed < full.size()) return Utf8(full.c_str(), needed);
        full.resize(needed);
    }
}

}  // namespace quon::platform
