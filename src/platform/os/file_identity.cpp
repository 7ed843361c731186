/*
 * Identifies a file by what its open handle reports, and separately rewrites a path in its long
 * spelling. Both take UTF-8 paths and convert them to wide text for Windows. A refused identity
 * query gives nullopt, while a path that cannot be lengthened falls back to a less processed
 * spelling.
 */
#include "platform/os/file_identity.h"

#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

#include "platform/os/fault_injection.h"

namespace quon::platform {

std::optional<FileIdentity> QueryFileIdentity(const std::string& path) {
    // A folder can be opened only with backup semantics.
    unique_file file(
        QUON_FALLIBLE("CreateFileW(identity)", INVALID_HANDLE_VALUE, ERROR_SHARING_VIOLATION,
                      ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!QUON_FALLIBLE("GetFileInformationByHandle", FALSE, ERROR_ACCESS_DENIED,
                       ::GetFileInformationByHandle(file.get(), &info)))
        return std::nullopt;
    // An index is unique only within its volume, so the serial number must be compared along with
    // both halves.
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

namespace {

// Calls a path function that returns the length it needs when the buffer is too small.
template <typename Call>
std::wstring GrowingPathCall(Call call) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::wstring();
        // On success the length leaves out the final null and is below the buffer size; otherwise
        // it is the size needed. With 260 characters, 259 fits, while 300 leads to another try
        // with 301.
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.assign(length + 1, L'\0');
    }
}

}  // namespace

std::string LongFullPath(const std::string& path) {
    const std::string full = FullPath(path);
    // Without a full path the input goes back unchanged.
    if (full.empty()) return path;
    const std::wstring wideFull = Wide(full);
    const std::wstring longPath = GrowingPathCall(
        [&](wchar_t* out, DWORD size) { return ::GetLongPathNameW(wideFull.c_str(), out, size); });
    return longPath.empty() ? full : Utf8(longPath);
}

}  // namespace quon::platform
