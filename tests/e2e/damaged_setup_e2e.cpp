// A damaged copy of the setup, as a bad download or bad media gives it: one byte in the middle of one carried
// file changed in a copy of quon-setup.exe. The damaged file never takes its real name, a box names it, and
// the run goes as for any file that failed: no completion box, no product start, and an incomplete
// installation is not registered, while an earlier one stays as it was. No box then tells the user to close
// other programs, which would not mend a damaged setup.
#include <gtest/gtest.h>

#include <map>

#include "e2e_support.h"
#include "faults/fault_support.h"

namespace quon::e2e {
namespace {

using namespace faults;

struct DamageCase {
    const char* name;
    const char* file;       // as product/payload.list names it
    const char* installed;  // where it goes in the installation folder
    bool overEarlier;       // an earlier installation by the intact setup is there
};

// A copy of the setup in which the carried bytes of file differ in one byte, half-way through them.
std::string DamagedSetupCopy(const std::string& file) {
    const std::string exe = ArtifactsDir() + "quon-setup.exe";
    std::string image = ReadFile(QUON_SETUP_EXE);
    const std::string carried = StagedFile(file);
    const std::size_t at = image.find(carried);
    if (carried.empty() || at == std::string::npos || image.find(carried, at + 1) != std::string::npos) {
        ADD_FAILURE() << file << " is not carried exactly once in " << QUON_SETUP_EXE;
        return {};
    }
    image[at + carried.size() / 2] ^= 0x20;
    if (!WriteFile(exe, image)) ADD_FAILURE() << "cannot write " << exe;
    return exe;
}

std::map<std::string, std::string> EntryStrings() {
    std::map<std::string, std::string> values;
    for (const std::string& name : RegValueNames(HKEY_LOCAL_MACHINE, kUninstallKey))
        values[name] = RegString(HKEY_LOCAL_MACHINE, kUninstallKey, name);
    return values;
}

class DamagedSetup : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSetup, InstallsNoDamagedFileAndDoesNotComplete) {
    const DamageCase& c = GetParam();
    const std::string dir = DefaultInstallDir();
    const std::string dest = dir + c.installed;
    if (c.overEarlier) {
        ASSERT_TRUE(RunSetup(InstallOptions{}).completed);
    }
    const auto entryBefore = EntryStrings();

    InstallOptions options;
    options.exe = DamagedSetupCopy(c.file);
    ASSERT_FALSE(options.exe.empty());
    options.runAfterInstall = true;
    const RunRecord r = RunSetup(options);
    EXPECT_TRUE(r.exited);
    EXPECT_FALSE(r.completed) << Describe(r);
    EXPECT_EQ(r.boxes, (std::vector<std::string>{"Can't install " + dest +
                                                 ": the setup program is damaged. Please obtain a new "
                                                 "copy of it."}));
    EXPECT_EQ(r.productProcesses, 0);
    EXPECT_FALSE(FileExists(ArtifactsDir() + "product.log")) << "the product was started";

    // The damaged file is not there under its real name (an earlier one keeps its bytes), nor its copy;
    // every other file is whole.
    for (const PayloadFile& f : InstalledFilesOf(dir)) {
        if (f.path == dest && !c.overEarlier)
            EXPECT_FALSE(FileExists(f.path)) << f.name << " was installed";
        else
            EXPECT_TRUE(ReadFile(f.path) == f.fresh) << f.name << " does not hold the intact bytes";
    }
    EXPECT_EQ(TemporaryCopies(dir), std::vector<std::string>{});
    // Registered as the earlier run left it; a first installation, whose uninstaller and product are in
    // place, gets its entry, so that what it wrote can be removed.
    if (c.overEarlier) {
        EXPECT_EQ(EntryStrings(), entryBefore);
    } else {
        EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), dir + "uninstall.exe");
        EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Quon");
    }
}

INSTANTIATE_TEST_SUITE_P(Damaged, DamagedSetup,
                         ::testing::Values(DamageCase{"SoundBank", "qnra.3bs", "qnra.3bs", false},
                                           DamageCase{"Module", "german.lng", "language\\german.lng", false},
                                           DamageCase{"SoundBankOverAnEarlierInstallation", "qnra.3bs",
                                                      "qnra.3bs", true},
                                           DamageCase{"ModuleOverAnEarlierInstallation", "german.lng",
                                                      "language\\german.lng", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::e2e
