#include "osinfo/os_naming.h"

#include <charconv>
#include <string_view>

#include "text/ascii_case.h"

namespace quon::osinfo {

namespace {

constexpr std::uint16_t kArchX86 = 0;
constexpr std::uint16_t kArchItanium = 6;
constexpr std::uint16_t kArchX64 = 9;

constexpr std::uint8_t kWorkstation = 1;
constexpr std::uint8_t kDomainController = 2;
constexpr std::uint8_t kServer = 3;

constexpr std::uint16_t kSuiteEnterprise = 0x0002;
constexpr std::uint16_t kSuiteEmbeddedNt = 0x0040;
constexpr std::uint16_t kSuiteDatacenter = 0x0080;
constexpr std::uint16_t kSuitePersonal = 0x0200;
constexpr std::uint16_t kSuiteBlade = 0x0400;
constexpr std::uint16_t kSuiteStorageServer = 0x2000;
constexpr std::uint16_t kSuiteComputeServer = 0x4000;

struct ProductType {
    std::uint32_t code;
    const char* text;
};

constexpr ProductType ProductTypes[] = {
    {1, "Ultimate"},
    {2, "Home Basic"},
    {3, "Home Premium"},
    {4, "Enterprise"},
    {5, "Home Basic N"},
    {6, "Business"},
    {7, "Standard Server"},
    {8, "Datacenter"},
    {9, "Small Business Server"},
    {10, "Enterprise"},
    {11, "Starter"},
    {12, "Datacenter (core installation)"},
    {13, "Standard Server (core installation)"},
    {14, "Enterprise (core installation)"},
    {15, "Enterprise for Itanium-based Systems"},
    {16, "Business N"},
    {17, "Web"},
    {18, "Cluster"},
    {19, "Home"},
    {20, "Storage Server Express"},
    {21, "Storage Server Standard"},
    {22, "Storage Server Workgroup"},
    {23, "Storage Server Enterprise"},
    {24, "for Small Business"},
    {25, "Small Business Server Premium"},
    {26, "Home Premium N"},
    {27, "Enterprise N"},
    {28, "Ultimate N"},
    {29, "Web (core installation)"},
    {0x1E, "Essential Business Server Management Server"},
    {0x1F, "Essential Business Server Security Server"},
    {0x20, "Essential Business Server Messaging Server"},
    {0x2F, "Starter N"},
    {0x30, "Professional"},
    {0x31, "Professional N"},
    {0x42, "Starter E"},
    {0x43, "Home Basic E"},
    {0x44, "Home Premium E"},
    {0x45, "Professional E"},
    {0x46, "Enterprise E"},
    {0x47, "Ultimate E"},
    {0xABCDABCD, "UNLICENSED"},
};

std::string Hex(std::uint32_t value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    return std::string(buffer, end);
}

bool Has(std::uint16_t suite, std::uint16_t bit) { return (suite & bit) != 0; }

// Windows 95, 98 and Millennium. The second character of the service-pack text tells the releases apart.
std::string Windows9xName(const OsFacts& f) {
    const std::uint32_t build = f.buildNumber & 0xFFFF;
    const char letter = f.servicePackText.size() > 1 ? f.servicePackText[1] : '\0';
    if (f.major != 4) return "Unknown 9x";
    switch (f.minor) {
        case 0:
        case 3:
            if (build == 1111) return "95 OSR 2.0";
            if (build == 1212 || build == 1213) return "95 OSR 2.1";
            if (build == 1214) return letter == 'C' ? "95 OSR 2.5" : "95 OSR 2.1";
            if (build > 1080) return "95 OSR 2.x";
            return (letter == 'A' || letter == 'W') ? "95 OSR 1" : "95";
        case 10:
            return (build == 2222 || letter == 'A' || letter == 'B') ? "98 SE" : "98";
        case 90:
            return "Millennium";
        default:
            return "Unknown 9x";
    }
}

// The NT version word; false when the major version is not known, and the name is replaced then.
bool NtVersionWord(const OsFacts& f, std::string& word) {
    switch (f.major) {
        case 3:
        case 4:
            word = "NT ";
            return true;
        case 5:
            if (f.minor == 0)
                word = "2000 ";
            else if (f.minor == 1)
                word = "XP ";
            else if (f.minor == 2)
                word = f.serverR2 ? "Server 2003 R2 "
                       : f.suiteMask == kSuiteStorageServer
                           ? "Storage Server 2003"  // the edition follows directly
                       : (f.productType == kWorkstation && f.architecture == kArchX64) ? "XP "
                                                                                       : "Server 2003 ";
            else
                word = "Unknown version ";
            return true;
        case 6:
            word = f.minor == 0   ? (f.productType == kWorkstation ? "Vista " : "Server 2008 ")
                   : f.minor == 1 ? "7 "
                                  : "";  // later releases report 6.2 to a program that declares none
            return true;
        default:
            return false;
    }
}

std::string WorkstationEdition(const OsFacts& f) {
    if (f.major == 4) return "Workstation";
    if (f.major != 5) return "Unknown Workstation";
    if (f.minor == 2 && f.architecture == kArchX64) return "Professional x64";
    if (f.starter) return "Starter";
    if (f.mediaCenter) return "Media Center";
    if (f.tabletPc) return "Tablet PC";
    if (Has(f.suiteMask, kSuitePersonal)) return "Home";
    if (Has(f.suiteMask, kSuiteEmbeddedNt)) return "Embedded";
    return "Professional";
}

std::string Server2003Edition(const OsFacts& f) {
    const std::uint16_t s = f.suiteMask;
    switch (f.architecture) {
        case kArchX86:
            if (Has(s, kSuiteComputeServer)) return "Compute Cluster";
            if (Has(s, kSuiteDatacenter)) return "Datacenter";
            if (Has(s, kSuiteEnterprise)) return "Enterprise";
            if (s == kSuiteBlade) return "Web";
            return "Standard";
        case kArchItanium:
            if (Has(s, kSuiteDatacenter)) return "Datacenter for Itanium-based Systems";
            if (Has(s, kSuiteEnterprise)) return "Enterprise for Itanium-based Systems";
            return "Standard Itanium-based";
        case kArchX64:
            if (Has(s, kSuiteDatacenter)) return "Datacenter x64";
            if (Has(s, kSuiteEnterprise)) return "Enterprise x64";
            return "Standard x64";
        default:
            return "Unknown on Architecture 0x" + Hex(f.architecture);
    }
}

std::string ServerEdition(const OsFacts& f) {
    if (f.major == 4) return Has(f.suiteMask, kSuiteEnterprise) ? "Server 4.0 Enterprise" : "Server 4.0";
    if (f.major == 5 && f.minor == 0) {
        if (Has(f.suiteMask, kSuiteDatacenter)) return "Datacenter Server";
        if (Has(f.suiteMask, kSuiteEnterprise)) return "Advanced Server";
        return "Server";
    }
    if (f.major == 5 && f.minor == 2) return Server2003Edition(f);
    return f.productType == kServer ? "Unknown Server" : "Unknown Domain controller";
}

std::string ProductTypeEdition(const OsFacts& f) {
    switch (f.productType) {
        case kWorkstation:
            return WorkstationEdition(f);
        case kDomainController:
        case kServer:
            return ServerEdition(f);
        default:
            return "Unknown";
    }
}

std::string ProductCodeEdition(const OsFacts& f) {
    std::string edition = f.productCode ? ProductTypeText(*f.productCode) : "Unknown";
    if (f.architecture == kArchX64)
        edition += " 64-bit";
    else if (f.architecture == kArchX86)
        edition += " 32-bit";
    return edition;
}

// Systems without the extended record name their edition in the registry.
std::string ProductOptionsEdition(const OsFacts& f) {
    if (!f.productOptionsType) return "";
    const std::string& type = *f.productOptionsType;
    if (text::EqualsIgnoringAsciiCase(type, "WINNT")) return "Workstation";
    if (text::EqualsIgnoringAsciiCase(type, "LANMANNT")) return "Server";
    if (text::EqualsIgnoringAsciiCase(type, "SERVERNT")) return "Advanced Server";
    return "Unknown";
}

std::string NtServicePack(const OsFacts& f) {
    if (NeedsHotfixKey(f) && f.hotfixQ246009) return "Service Pack 6a";
    return f.servicePackText;
}

bool IsBlank(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ') return false;
    return true;
}

}  // namespace

bool NeedsProductCode(const OsFacts& f) {
    return f.platform == kPlatformWindowsNt && f.extended && f.major == 6;
}

bool NeedsProductOptions(const OsFacts& f) { return f.platform == kPlatformWindowsNt && !f.extended; }

bool NeedsHotfixKey(const OsFacts& f) {
    return f.platform == kPlatformWindowsNt && f.major == 4 && f.servicePackText == "Service Pack 6";
}

std::string ProductTypeText(std::uint32_t code) {
    for (const ProductType& type : ProductTypes)
        if (type.code == code) return type.text;
    return "Unknown 0x" + Hex(code);
}

bool NameWindows(const OsFacts& f, std::string& name, std::string& servicePack) {
    name.clear();
    servicePack.clear();
    if (!f.versionKnown) return false;
    if (f.platform == kPlatformWindows9x) {
        name = "Microsoft Windows " + Windows9xName(f);
        servicePack = f.servicePackText;
        return true;
    }
    if (f.platform != kPlatformWindowsNt) return false;

    std::string word;
    name = NtVersionWord(f, word) ? "Microsoft Windows " + word : "Unknown ";
    if (NeedsProductCode(f))
        name += ProductCodeEdition(f);
    else if (f.extended)
        name += ProductTypeEdition(f);
    else
        name += ProductOptionsEdition(f);
    servicePack = NtServicePack(f);
    return true;
}

std::string FormatOsDescription(bool identified, const std::string& name, const std::string& servicePack) {
    if (!identified) return "unknown";
    if (IsBlank(servicePack)) return name;
    return name + " " + servicePack;
}

bool IsServerSystem(const OsFacts& f) {
    if (f.platform == kPlatformWindowsNt && f.extended &&
        (f.productType == kDomainController || f.productType == kServer))
        return true;
    std::string name, servicePack;
    const bool identified = NameWindows(f, name, servicePack);
    return FormatOsDescription(identified, name, servicePack).find("Server") != std::string::npos;
}

}  // namespace quon::osinfo
