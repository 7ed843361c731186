#include "osinfo/os_facts_query.h"

#include <windows.h>

#include <cstring>
#include <iterator>

#include "platform/handles.h"
#include "platform/wide_text.h"

namespace quon::osinfo {

namespace {

using GetNativeSystemInfoFn = void(WINAPI*)(LPSYSTEM_INFO);
using GetProductInfoFn = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD);

// Older systems lack some kernel32 functions, so they are looked up rather than imported.
template <typename Fn>
Fn Kernel32Function(const char* name) {
    const HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
    if (!kernel32) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(kernel32, name)));
}

std::string TextUpToZero(const wchar_t* text, size_t capacity) { return platform::Utf8(text, capacity); }

bool QueryVersion(OsFacts& f) {
    static_assert(sizeof(OSVERSIONINFOEXW) == 284 && sizeof(OSVERSIONINFOW) == 276);
    OSVERSIONINFOEXW ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex))) {
        f.extended = true;
        f.suiteMask = ex.wSuiteMask;
        f.productType = ex.wProductType;
    } else {
        std::memset(&ex, 0, sizeof ex);
        ex.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex))) return false;
    }
    f.major = ex.dwMajorVersion;
    f.minor = ex.dwMinorVersion;
    f.buildNumber = ex.dwBuildNumber;
    f.platform = ex.dwPlatformId;
    f.servicePackText = TextUpToZero(ex.szCSDVersion, std::size(ex.szCSDVersion));
    return true;
}

WORD QueryArchitecture() {
    SYSTEM_INFO info;
    std::memset(&info, 0, sizeof info);
    if (const auto native = Kernel32Function<GetNativeSystemInfoFn>("GetNativeSystemInfo"))
        native(&info);
    else
        ::GetSystemInfo(&info);
    return info.wProcessorArchitecture;
}

std::optional<std::uint32_t> QueryProductCode() {
    const auto getProductInfo = Kernel32Function<GetProductInfoFn>("GetProductInfo");
    DWORD code = 0;
    if (!getProductInfo || !getProductInfo(6, 0, 0, 0, &code)) return std::nullopt;
    return code;
}

platform::unique_hkey OpenMachineKey(const wchar_t* path) {
    platform::unique_hkey key;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        key.release();  // a failed open leaves no handle to close
    return key;
}

std::optional<std::string> QueryProductOptionsType() {
    const platform::unique_hkey key = OpenMachineKey(L"SYSTEM\\CurrentControlSet\\Control\\ProductOptions");
    if (!key) return std::nullopt;
    wchar_t buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (::RegQueryValueExW(key.get(), L"ProductType", nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                           &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return TextUpToZero(buffer, size / sizeof(wchar_t));  // the stored value need not end with a zero
}

}  // namespace

OsFacts QueryOsFacts() {
    OsFacts f;
    if (!QueryVersion(f)) return f;
    f.versionKnown = true;
    f.architecture = QueryArchitecture();
    f.serverR2 = ::GetSystemMetrics(SM_SERVERR2) != 0;
    f.starter = ::GetSystemMetrics(SM_STARTER) != 0;
    f.mediaCenter = ::GetSystemMetrics(SM_MEDIACENTER) != 0;
    f.tabletPc = ::GetSystemMetrics(SM_TABLETPC) != 0;
    if (NeedsProductCode(f)) f.productCode = QueryProductCode();
    if (NeedsProductOptions(f)) f.productOptionsType = QueryProductOptionsType();
    if (NeedsHotfixKey(f))
        f.hotfixQ246009 = static_cast<bool>(
            OpenMachineKey(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009"));
    return f;
}

}  // namespace quon::osinfo
