// What the system tells about itself: its version, its processor, its editions' marks, the user's locale,
// today's date.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace quon::platform {

struct SystemVersion {
    bool extended = false;  // the extended form was answered: suite mask and product type are known
    DWORD major = 0, minor = 0, buildNumber = 0, platform = 0;
    WORD suiteMask = 0;
    BYTE productType = 0;
    std::string servicePackText;
};
// The version the system reports (the extended form where it answers it); nothing when it reports none.
std::optional<SystemVersion> QuerySystemVersion();
// Whether the system is of the NT family (also when it does not tell).
bool RunsOnNtPlatform();
// The processor architecture (PROCESSOR_ARCHITECTURE_...) of the system, not of this 32-bit process where
// the system can tell.
WORD NativeProcessorArchitecture();
// The product type code for version 6.0 (GetProductInfo), where the system has that function.
std::optional<std::uint32_t> ProductInfoCode();
// Whether a system metric that is a mark (SM_SERVERR2, SM_STARTER, ...) is set.
bool SystemMarkSet(int metric);
// A REG_SZ value of a key under HKEY_LOCAL_MACHINE, read-only; nothing when it is missing or of another type.
std::optional<std::string> ReadMachineString(const std::string& key, const std::string& name);
bool MachineKeyExists(const std::string& key);

// The user's default locale (its LCID).
LCID UserDefaultLcid();

struct LocalDate {
    int year = 0, month = 0, day = 0;
};
LocalDate TodayLocal();

}  // namespace quon::platform
