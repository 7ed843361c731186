// The boxes that end the finishing phase: the success in the selected module's words, or the files that
// could not be installed.
#include "app/setup_driver.h"

#include <gtest/gtest.h>

#include "lang/lang_unit.h"
#include "lang/module_file.h"
#include "lang/placeholders.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::app {
namespace {

using namespace state;

// A module whose first LangCode is not the user's locale: the box language comes from the module.
const char* const kModule =
    "Driver test "
    "module\r\n[LangVer]\r\n2702\r\n\r\n[LangCode]\r\n2057\r\n1033\r\n\r\n[LangCharSet]\r\n255\r\n\r\n"
    "[ProgName]\r\nQuon Player\r\n\r\n[ProgDescr0]\r\nForest ambient sounds\r\n\r\n"
    "[InstallDone]\r\nThe %1 is now installed.\r\n";

class FinishingBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        savedRussianUi_ = RussianUi;
        RussianUi = false;
        InstallDir = dir_.path();
        ::CreateDirectoryA((InstallDir + "language").c_str(), nullptr);
        ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\english.lng", kModule));
        lang::ResetLanguageState();
        ASSERT_TRUE(lang::LoadLanguage());
        ui_.boxes.clear();
    }
    void TearDown() override {
        lang::ResetLanguageState();
        RussianUi = savedRussianUi_;
        FreeSharedState();
    }
    test::ScratchDir dir_;
    test::UiRecorder ui_;
    bool savedRussianUi_ = false;
};

TEST_F(FinishingBoxes, TheCompletionBoxIsInformationOnTopInTheModulesLanguage) {
    const std::optional<std::string> text = CompletionText();
    ASSERT_TRUE(text);
    EXPECT_TRUE(ui_.boxes.empty()) << "the text is read without a box";
    ShowCompletionBox(*text);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxExW");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, "The Quon Player 2.6.15f.132\r\nForest ambient sounds is now installed.");
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.type, 0x00042040u);  // MB_OK | MB_ICONINFORMATION | MB_TASKMODAL | MB_TOPMOST
    EXPECT_EQ(box.language, 2057);
}

// A module that cannot be read for the completion box's texts has shown its message; the caller gets no
// text of empty or partial entries (and so installs nothing, shows no success and starts no product).
TEST_F(FinishingBoxes, NoCompletionTextFromAModuleThatCannotBeRead) {
    lang::CloseLanguageFile();
    const std::string module = InstallDir + "language\\english.lng";
    HANDLE held = ::CreateFileA(module.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::optional<std::string> text = CompletionText();
    ::CloseHandle(held);
    EXPECT_FALSE(text);
    ASSERT_FALSE(ui_.boxes.empty());
    for (const auto& box : ui_.boxes)
        EXPECT_EQ(box.text, "Can't handle the language support file english.lng");
    EXPECT_EQ(CompletionText(), "The Quon Player 2.6.15f.132\r\nForest ambient sounds is now installed.")
        << "once the module reads again, the text is there";
}

// A module within the size a module can be, whose completion text repeats its insertion 400,000 times beside
// a product name of a megabyte: the text is the first 64 KB of that name, and no lack of memory stops it.
TEST_F(FinishingBoxes, AnInsertionRepeatedPastTheBoundOfATextIsCutThere) {
    const std::string name = "Quon" + std::string(1 << 20, 'n');
    std::string module =
        "[LangVer]\r\n2702\r\n\r\n[LangCode]\r\n1033\r\n\r\n[LangCharSet]\r\n255\r\n\r\n"
        "[ProgName]\r\n" +
        name + "\r\n\r\n[InstallDone]\r\n";
    for (int i = 0; i < 400000; ++i) module += "%1";
    module += "\r\n";
    ASSERT_LE(module.size(), lang::kModuleSizeLimit);
    lang::ResetLanguageState();  // lets the module go, which is held open against writing
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\english.lng", module));
    ASSERT_TRUE(lang::LoadLanguage());
    const std::optional<std::string> text = CompletionText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), lang::kModuleTextLimit);
    EXPECT_EQ(*text, name.substr(0, lang::kModuleTextLimit));
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(FinishingBoxes, TheFailedFilesBoxCountsInBothLanguages) {
    struct Case {
        bool russian;
        int count;
        std::string text;
    };
    const Case cases[] = {
        {false, 1,
         "1 file of Quon could not be installed. Close the program that uses it and run the setup again."},
        {false, 6,
         "6 files of Quon could not be installed. Close the programs that use them and run the setup again."},
        {true, 1,
         "Не удалось установить 1 файл программы Квон. Закройте программу, которая его использует, и "
         "запустите "
         "установку снова."},
        {true, 3,
         "Не удалось установить 3 файла программы Квон. Закройте программы, которые их используют, и "
         "запустите "
         "установку снова."},
        {true, 6,
         "Не удалось установить 6 файлов программы Квон. Закройте программы, которые их используют, и "
         "запустите "
         "установку снова."},
        {true, 21,
         "Не удалось установить 21 файл программы Квон. Закройте программы, которые их используют, и "
         "запустите "
         "установку снова."},
    };
    ProgNameLocal = "Квон";  // the built-in name, which a Russian module may replace
    for (const Case& c : cases) {
        ui_.boxes.clear();
        RussianUi = c.russian;
        ShowFailedFilesBox(c.count);
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].text, c.text);
        EXPECT_EQ(ui_.boxes[0].type, 0x00200010u);  // the error box of the bilingual messages
    }
}

}  // namespace
}  // namespace quon::app
