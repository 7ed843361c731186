// What Windows reports about itself, as plain values: the edition rules work on these alone, so they build
// and are tested without Windows.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace quon::osinfo {

inline constexpr std::uint32_t kPlatformWindows9x = 1;
inline constexpr std::uint32_t kPlatformWindowsNt = 2;

struct OsFacts {
    bool versionKnown = false;  // one of the two version queries succeeded
    bool extended = false;      // it was the extended record: suiteMask and productType are valid
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platform = 0;
    std::string servicePackText;  // the record's service-pack text, up to its first zero byte
    std::uint16_t suiteMask = 0;
    std::uint8_t productType = 0;  // 1 workstation, 2 domain controller, 3 server
    std::uint16_t architecture = 0;

    std::optional<std::uint32_t> productCode;  // from GetProductInfo; empty when it is missing or fails

    // GetSystemMetrics answered something other than 0.
    bool serverR2 = false;
    bool starter = false;
    bool mediaCenter = false;
    bool tabletPc = false;

    // ProductOptions "ProductType": set only when the key opened and a REG_SZ value was read.
    std::optional<std::string> productOptionsType;
    bool hotfixQ246009 = false;  // the Q246009 hotfix key opened
};

// Which of the optional facts the rules look at, so that only those are queried.
bool NeedsProductCode(const OsFacts& facts);
bool NeedsProductOptions(const OsFacts& facts);
bool NeedsHotfixKey(const OsFacts& facts);

}  // namespace quon::osinfo
