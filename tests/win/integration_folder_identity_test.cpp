// One folder under two spellings is one folder; the selected module stays open in it meanwhile, as the
// setup holds it.
#include "integration/folder_identity.h"

#include <gtest/gtest.h>

#include "integration_test_support.h"
#include "lang/lang_unit.h"
#include "platform/os/wide_text.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::integration {
namespace {

std::string ShortPath(const std::string& path) {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = ::GetShortPathNameW(platform::Wide(path).c_str(), buffer, MAX_PATH);
    return length > 0 && length < MAX_PATH ? platform::Utf8(std::wstring_view(buffer, length))
                                           : std::string();
}

class FolderIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        state::InitSharedState();
        for (const std::string folder : {"Program Files Of Quon", "Program Files Of Quon\\Quon", "Программы",
                                         "Программы\\Квон", "Other", "Other\\Quon"})
            ASSERT_TRUE(test::MakeFolder(scratch.path() + folder)) << folder;
        // The selected module, held open in the installation folder.
        state::InstallDir = scratch.path() + "Program Files Of Quon\\Quon\\";
        ASSERT_TRUE(test::MakeFolder(state::InstallDir + "language"));
        ASSERT_TRUE(test::WriteFileBytes(state::InstallDir + "language\\english.lng",
                                         "Module\r\n[LangVer]\r\n2702\r\n\r\n[LangCode]\r\n1033\r\n\r\n"
                                         "[LangCharSet]\r\n0\r\n\r\n[ProgName]\r\nQuon\r\n"));
        state::UserLcid = 1033;
        state::RussianUi = false;
        lang::ResetLanguageState();
        ASSERT_TRUE(lang::LoadLanguage());
    }
    void TearDown() override {
        lang::CloseLanguageFile();
        lang::ResetLanguageState();
        state::FreeSharedState();
    }
    test::ScratchDir scratch;
    test::UiRecorder ui;
};

TEST_F(FolderIdentityTest, TwoSpellingsOfOneFolderAreOneFolder) {
    const std::string root = scratch.path();
    const std::string installed = state::InstallDir;
    const std::string shortName = ShortPath(installed);
    ASSERT_FALSE(shortName.empty());
    ASSERT_NE(shortName, installed) << "the folder has a short name of its own";
    struct Case {
        const char* name;
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"ShortName", installed, shortName, true},
        {"ShortNameWithoutFinalBackslash", shortName.substr(0, shortName.size() - 1), installed, true},
        {"OtherAsciiCase", installed, root + "PROGRAM FILES OF QUON\\quon\\", true},
        {"OtherCyrillicCase", root + "Программы\\Квон\\", root + "ПРОГРАММЫ\\КВОН\\", true},
        {"DotsInThePath", installed, root + "Other\\..\\Program Files Of Quon\\.\\Quon\\", true},
        {"AnotherFolderOfTheSameName", installed, root + "Other\\Quon\\", false},
        {"AFolderAndOneThatIsNotThere", installed, root + "Missing\\Quon\\", false},
        {"TwoSpellingsOfAMissingFolder", root + "Missing\\Quon\\", root + "MISSING\\quon", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSameFolder(c.a, c.b), c.same) << c.name << ": " << c.a << " / " << c.b;
        EXPECT_EQ(IsSameFolder(c.b, c.a), c.same) << c.name << " (the other way)";
    }
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace quon::integration
