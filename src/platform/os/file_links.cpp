#include "platform/os/file_links.h"

#include <windows.h>

#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

#include "platform/os/fault_injection.h"

namespace quon::platform {
namespace {

// Windows XP lacks the call; it has no links to files either, and a junction there shows its attribute.
using GetFinalPathFn = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);

template <typename Fn>
Fn Kernel32Function(const char* name) {
    return reinterpret_cast<Fn>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

GetFinalPathFn FinalPathFunction() {
    static const GetFinalPathFn fn = Kernel32Function<GetFinalPathFn>("GetFinalPathNameByHandleW");
    return fn;
}

// The reparse tag of what path names, as its folder lists it (XP has no other way); 0 where unknown.
DWORD ReparseTag(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    const unique_hfind find(::FindFirstFileW(path.c_str(), &found));
    if (!find || !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    return found.dwReserved0;
}

// One final "\" off, except a drive's own.
std::wstring WithoutFinalBackslash(std::wstring path) {
    if (path.size() > 3 && path.back() == L'\\') path.pop_back();
    return path;
}

unique_file OpenExisting(const std::wstring& path, DWORD access, DWORD flags) {
    return unique_file(QUON_FALLIBLE(
        "CreateFileW(link check)", INVALID_HANDLE_VALUE, ERROR_SHARING_VIOLATION,
        ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr)));
}

// Where an open file or folder really is, as "C:\..." or "\\server\..."; empty when that is not known.
std::wstring FinalPath(HANDLE handle) {
    const GetFinalPathFn fn = FinalPathFunction();
    if (!fn) return {};
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = fn(handle, path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length + 1);
    }
    if (path.compare(0, 8, L"\\\\?\\UNC\\") == 0) return L"\\\\" + path.substr(8);
    if (path.compare(0, 4, L"\\\\?\\") == 0) return path.substr(4);
    return path;
}

// Where path is when nothing leads it elsewhere: its folder's final place and its name as the folder lists
// it (the long name, in the letters on disk). Empty when that is not known.
std::wstring OwnPlace(const std::wstring& path) {
    const std::size_t sep = path.find_last_of(L'\\');
    if (sep == std::wstring::npos || sep + 1 >= path.size()) return {};
    const std::wstring parent = path.substr(0, sep + 1);
    const unique_file folder = OpenExisting(parent, 0, 0);
    if (!folder) return {};
    std::wstring place = FinalPath(folder.get());
    WIN32_FIND_DATAW found{};
    const unique_hfind find(::FindFirstFileW(path.c_str(), &found));
    if (place.empty() || !find) return {};
    if (place.back() != L'\\') place += L'\\';
    return place + found.cFileName;
}

bool SamePlace(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()),
                            b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

// Whether the open handle is the entry that path names in its own folder; true where that cannot be known.
bool IsAtOwnPlace(HANDLE handle, const std::wstring& path) {
    if (!FinalPathFunction()) return true;
    const std::wstring reached = FinalPath(handle);
    const std::wstring own = OwnPlace(path);
    return !reached.empty() && !own.empty() && SamePlace(reached, own);
}

}  // namespace

bool IsLinkReparseTag(unsigned long tag) { return IsReparseTagNameSurrogate(tag) != 0; }

bool IsRedirected(const std::string& path) {
    const std::wstring wide = WithoutFinalBackslash(Wide(path));
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A tag that cannot be read counts as a link.
        const DWORD tag = ReparseTag(wide);
        if (tag == 0 || IsLinkReparseTag(tag)) return true;
    }
    const unique_file reached = OpenExisting(wide, FILE_READ_ATTRIBUTES, 0);
    // What cannot even be opened for its attributes cannot be written through either.
    return reached && !IsAtOwnPlace(reached.get(), wide);
}

bool IsLinkOnTheWay(const std::string& folder, const std::string& path) {
    for (std::size_t end = path.find('\\', folder.size());; end = path.find('\\', end + 1)) {
        if (IsRedirected(path.substr(0, end))) return true;
        if (end == std::string::npos || end + 1 == path.size()) return false;
    }
}

}  // namespace quon::platform
