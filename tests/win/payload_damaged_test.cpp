// Carried bytes that are not those the build recorded (a damaged download, bad media): the file never takes
// its real name, its copy goes, a box names it, and the next file follows.
#include "payload_test_support.h"

namespace quon::payload::test {
namespace {

std::string DamagedText(const std::string& dest, bool russian) {
    if (russian)
        return "Не удается установить " + dest +
               ": программа установки повреждена. Получите новую копию программы установки.";
    return "Can't install " + dest + ": the setup program is damaged. Please obtain a new copy of it.";
}

struct DamagedCase {
    const char* name;
    const char* entry;      // PTDAMAGED is recorded as another bank, PTUNRECORDED not at all
    const char* installed;  // bytes already under the real name; nullptr for none
    bool russian;
};

class DamagedFileTest : public PayloadTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, NeverTakesItsRealNameAndIsNamedInABox) {
    const DamagedCase& c = GetParam();
    state::RussianUi = c.russian;
    const std::string dest = Path(c.entry);
    if (c.installed) {
        ASSERT_TRUE(WriteFileBytes(dest, c.installed));
    }
    FileList = std::string(c.entry) + ";ptnote.txt;";
    ASSERT_TRUE(InstallFiles());

    // One box, the damage's own: no version question is asked about the damaged bytes.
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, DamagedText(dest, c.russian));
    EXPECT_EQ(ui_.boxes[0].type, kErrorBox);
    if (c.installed)
        EXPECT_TRUE(HasBytes(dest, c.installed));
    else
        EXPECT_FALSE(FileExists(dest));
    EXPECT_FALSE(FileExists(dest + "0"));
    EXPECT_EQ(FailedFileCount, 1);
    EXPECT_TRUE(HasBytes(Path("ptnote.txt"), ResourceBytes("PTNOTE", "TXT")));
}

INSTANTIATE_TEST_SUITE_P(
    Carried, DamagedFileTest,
    ::testing::Values(DamagedCase{"ByteChanged", "ptdamaged.3bs", nullptr, false},
                      // An installed bank of a newer version would have been asked about.
                      DamagedCase{"ByteChangedOverAnInstalledNewerBank", "ptdamaged.3bs",
                                  "ptbk\x51\x01\x0c\x01 an installed bank", false},
                      DamagedCase{"NotRecorded", "ptunrecorded.txt", nullptr, false},
                      DamagedCase{"NotRecordedOverAnInstalledFile", "ptunrecorded.txt", "installed text",
                                  false},
                      DamagedCase{"ByteChangedInRussian", "ptdamaged.3bs", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PayloadTest, ADamagedFileFailsInstallFileItself) {
    EXPECT_EQ(InstallFile("PTDAMAGED", "3bs", Path("ptdamaged.3bs"), false), FileOutcome::kFailed);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{DamagedText(Path("ptdamaged.3bs"), false)});
    EXPECT_FALSE(FileExists(Path("ptdamaged.3bs")));
    EXPECT_FALSE(FileExists(Path("ptdamaged.3bs0")));
}

}  // namespace
}  // namespace quon::payload::test
