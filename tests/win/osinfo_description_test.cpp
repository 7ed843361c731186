// The Windows edition description as Wine reports the system: the prefix's default (Windows 7 SP1) in this
// process, and other versions through the probe, which Wine gives the version set for its exe name.
#include "osinfo/os_description.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/os/handles.h"
#include "probes/progos/run_probe.h"

namespace quon::osinfo {
namespace {

// Searching backwards from position 0 leaves position 0 as the one place a match can be found, so
// the rest of the text is not scanned. An empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The flag is set for a 32-bit process on 64-bit Windows, so the answer holds because this test is
// built as 32-bit. A failed call counts as a 32-bit system.
bool RunsOn64BitWindows() {
    BOOL wow64 = FALSE;
    return ::IsWow64Process(::GetCurrentProcess(), &wow64) && wow64;
}

// Sets HKCU\Software\Wine\AppDefaults\<exe>\Version for the lifetime of the object, then removes it again.
class WineVersionForProgram {
public:
    WineVersionForProgram(const std::string& exeName, const std::string& version)
        : path_("Software\\Wine\\AppDefaults\\" + exeName) {
        DWORD disposition = 0;
        if (::RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              key_.put(), &disposition) != ERROR_SUCCESS) {
            // Leaves the wrapper empty without closing anything: no key was opened, and the
            // destructor takes an empty key as nothing to undo.
            key_.release();
            return;
        }
        // The destructor deletes the key itself only if it was made here; a key that was there
        // before loses just its Version value.
        createdKey_ = disposition == REG_CREATED_NEW_KEY;
        // REG_SZ data counts its closing zero, hence the + 1: "winxp" is stored as 6 bytes.
        set_ =
            ::RegSetValueExA(key_.get(), "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()),
                             static_cast<DWORD>(version.size() + 1)) == ERROR_SUCCESS;
    }
    ~WineVersionForProgram() {
        if (!key_) return;
        ::RegDeleteValueA(key_.get(), "Version");
        // The handle is closed before the key is deleted, because a deleted key lives on until its
        // last handle is closed.
        key_.reset();
        if (createdKey_) ::RegDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());
    }
    // A copy would remove the override while the other object still relies on it.
    WineVersionForProgram(const WineVersionForProgram&) = delete;
    WineVersionForProgram& operator=(const WineVersionForProgram&) = delete;
    bool set() const { return set_; }

private:
    std::string path_;
    platform::unique_hkey key_;
    bool createdKey_ = false;
    bool set_ = false;
};

std::string ProbeDescription() {
    const test::ProbeResult run = test::RunProbe(QUON_OSINFO_PROBE, "");
    // EXPECT is used here because ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished) << run.output;
    const auto sections = run.Sections();
    const auto found = sections[0].find("description");
    // The placeholder makes the caller's comparison fail with a readable text.
    return found == sections[0].end() ? "(no description printed)" : found->second;
}

TEST(OsDescription, DefaultPrefixIsWindows7ServicePack1) {
    // Filled beforehand, so that a string the call leaves alone shows up in the checks below.
    std::string name = "stale", servicePack = "stale";
    ASSERT_TRUE(GetWindowsVersionInfo(name, servicePack));
    EXPECT_TRUE(StartsWith(name, "Microsoft Windows 7 ")) << name;
    EXPECT_EQ(servicePack, "Service Pack 1");
    // The architecture word follows the native system, not this 32-bit process.
    const std::string bits = RunsOn64BitWindows() ? " 64-bit" : " 32-bit";
    // Both words are 7 characters long with their space, so the last 7 characters of the name are
    // compared.
    EXPECT_EQ(name.substr(name.size() - bits.size()), bits) << name;

    const std::string description = GetOsDescription();
    EXPECT_EQ(description, name + " Service Pack 1");
    EXPECT_EQ(description.find("Server"), std::string::npos);
}

TEST(OsDescription, ProbeSeesTheSameSystemWithoutAnOverride) {
    EXPECT_EQ(ProbeDescription(), GetOsDescription());
}

struct WineVersionCase {
    // Serves as the registry value and as the test's name, so it must stay within letters, digits
    // and underscores.
    const char* wineVersion;
    const char* namePrefix;
    bool server;
};

// GoogleTest finds this by the argument's type and prints the version word instead of the raw
// bytes of the struct.
void PrintTo(const WineVersionCase& c, std::ostream* os) { *os << c.wineVersion; }

class OsDescriptionForWineVersion : public ::testing::TestWithParam<WineVersionCase> {};

TEST_P(OsDescriptionForWineVersion, NamesTheVersionWineReports) {
    const WineVersionCase& c = GetParam();
    // Declared outside the block so that the text outlives the override.
    std::string description;
    {
        WineVersionForProgram version("progos_osinfo_probe.exe", c.wineVersion);
        ASSERT_TRUE(version.set());
        description = ProbeDescription();
    }
    EXPECT_TRUE(StartsWith(description, c.namePrefix)) << description;
    // Compares presence with the flag, so a missing "Server" fails as well as an unwanted one.
    EXPECT_EQ(description.find("Server") != std::string::npos, c.server) << description;
    // The override is gone again: the probe is back to the prefix's default.
    EXPECT_EQ(ProbeDescription(), GetOsDescription());
}

INSTANTIATE_TEST_SUITE_P(Wine, OsDescriptionForWineVersion,
                         ::testing::Values(WineVersionCase{"win2008", "Microsoft Windows Server 2008 ", true},
                                           WineVersionCase{"win2003", "Microsoft Windows Server 2003 ", true},
                                           WineVersionCase{"winxp", "Microsoft Windows XP Professional",
                                                           false}),
                         [](const auto& info) { return std::string(info.param.wineVersion); });

}  // namespace
}  // namespace quon::osinfo
