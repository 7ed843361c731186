#include "platform/os/system_info.h"

#include <cstring>
#include <iterator>

#include "platform/os/fault_injection.h"
#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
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

unique_hkey OpenMachineKey(const std::string& key) {
    unique_hkey opened;
    if (QUON_FALLIBLE("RegOpenKeyExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegOpenKeyExW(HKEY_LOCAL_MACHINE, Wide(key).c_str(), 0, KEY_QUERY_VALUE,
                                      opened.put())) != ERROR_SUCCESS)
        opened.release();  // a failed open leaves no handle to close
    return opened;
}

}  // namespace

std::optional<SystemVersion> QuerySystemVersion() {
    static_assert(sizeof(OSVERSIONINFOEXW) == 284 && sizeof(OSVERSIONINFOW) == 276);
    SystemVersion v;
    OSVERSIONINFOEXW ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    if (QUON_FALLIBLE("GetVersionExW", FALSE, ERROR_INVALID_PARAMETER,
                      ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex)))) {
        v.extended = true;
        v.suiteMask = ex.wSuiteMask;
        v.productType = ex.wProductType;
    } else {
        std::memset(&ex, 0, sizeof ex);
        ex.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!QUON_FALLIBLE("GetVersionExW", FALSE, ERROR_INVALID_PARAMETER,
                           ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex))))
            return std::nullopt;
    }
    v.major = ex.dwMajorVersion;
    v.minor = ex.dwMinorVersion;
    v.buildNumber = ex.dwBuildNumber;
    v.platform = ex.dwPlatformId;
    v.servicePackText = Utf8(ex.szCSDVersion, std::size(ex.szCSDVersion));
    return v;
}

bool RunsOnNtPlatform() {
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    // A system that does not answer is taken for NT: this program's wide calls exist nowhere else, and taking
    // it for another family would lose the folders that only NT names (the common Programs menu).
    if (!QUON_FALLIBLE("GetVersionExW", FALSE, ERROR_INVALID_PARAMETER, ::GetVersionExW(&info))) return true;
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

WORD NativeProcessorArchitecture() {
    SYSTEM_INFO info;
    std::memset(&info, 0, sizeof info);
    if (const auto native = Kernel32Function<GetNativeSystemInfoFn>("GetNativeSystemInfo"))
        native(&info);
    else
        ::GetSystemInfo(&info);
    return info.wProcessorArchitecture;
}

std::optional<std::uint32_t> ProductInfoCode() {
    const auto getProductInfo = Kernel32Function<GetProductInfoFn>("GetProductInfo");
    DWORD code = 0;
    if (!getProductInfo || !getProductInfo(6, 0, 0, 0, &code)) return std::nullopt;
    return code;
}

bool SystemMarkSet(int metric) { return ::GetSystemMetrics(metric) != 0; }

std::optional<std::string> ReadMachineString(const std::string& key, const std::string& name) {
    const unique_hkey opened = OpenMachineKey(key);
    if (!opened) return std::nullopt;
    wchar_t buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (QUON_FALLIBLE("RegQueryValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryValueExW(opened.get(), Wide(name).c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer), &size)) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return Utf8(buffer, size / sizeof(wchar_t));  // the stored value need not end with a zero
}

bool MachineKeyExists(const std::string& key) { return static_cast<bool>(OpenMachineKey(key)); }

LCID UserDefaultLcid() { return ::GetUserDefaultLCID(); }

LocalDate TodayLocal() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return LocalDate{now.wYear, now.wMonth, now.wDay};
}

}  // namespace quon::platform
