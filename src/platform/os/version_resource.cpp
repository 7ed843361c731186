#include "platform/os/version_resource.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

bool IsExecutableFile(const std::string& path) {
    SHFILEINFOW info{};
    return QUON_FALLIBLE("SHGetFileInfoW", static_cast<DWORD_PTR>(0), ERROR_ACCESS_DENIED,
                         ::SHGetFileInfoW(Wide(path).c_str(), 0, &info, sizeof info, SHGFI_EXETYPE)) != 0;
}

std::string ReadVersionString(const std::string& path, const std::string& valueName) {
    const std::wstring file = Wide(path);
    DWORD handle = 0;
    const DWORD size = QUON_FALLIBLE("GetFileVersionInfoSizeW", static_cast<DWORD>(0), ERROR_ACCESS_DENIED,
                                     ::GetFileVersionInfoSizeW(file.c_str(), &handle));
    if (size == 0) return {};
    std::vector<char> info;
    try {
        info.resize(size);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (!QUON_FALLIBLE("GetFileVersionInfoW", FALSE, ERROR_ACCESS_DENIED,
                       ::GetFileVersionInfoW(file.c_str(), handle, size, info.data())))
        return {};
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
