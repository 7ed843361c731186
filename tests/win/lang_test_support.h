// Shared pieces of the language tests: a scratch installation folder with a "language\" subfolder, the
// setup globals that the language unit reads, and the texts of its messages.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lang/lang_unit.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::lang::test {

// Gives each language test its own installation folder and a known starting state. SetUp points
// the shared globals at the scratch folder and sets the stored language choice aside; TearDown
// puts the locale globals and that choice back. In between, a test writes modules, sets a locale
// and calls the language unit, whose message boxes are read from the recorder. Registry access
// goes through one helper that opens and closes the settings key around each action.
class LangFixture : public ::testing::Test {
protected:
    void SetUp() override {
        state::InitSharedState();
        state::ProgName = "Quon";
        state::ProgCaption = "Quon";
        state::ProgNameLocal = "Квон";
        state::AdminRights = true;
        savedLcid_ = state::UserLcid;
        savedRussianUi_ = state::RussianUi;
        state::InstallDir = dir_.path();
        quon::test::MakeFolder(LanguageDir());
        SaveLangFile();
        // Removed only after it was saved, so that a choice already stored on the machine cannot
        // decide which module a test selects.
        DeleteLangFile();
        ResetLanguageState();
    }
    // The registry value is restored before FreeSharedState, because restoring it goes through
    // SettingsRegistry.
    void TearDown() override {
        ResetLanguageState();
        RestoreLangFile();
        state::UserLcid = savedLcid_;
        state::RussianUi = savedRussianUi_;
        state::FreeSharedState();
    }

    std::string LanguageDir() const { return dir_.path() + "language\\"; }
    void Write(const std::string& name, const std::string& text) {
        // A failed assertion here returns from Write only; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(quon::test::WriteFileBytes(LanguageDir() + name, text)) << name;
    }
    // The two values are independent: 1049 with russianUi false makes english.lng the required
    // module.
    void Locale(LCID lcid, bool russianUi) {
        state::UserLcid = lcid;
        state::RussianUi = russianUi;
    }
    std::string Selected() const {
        // The index is -1 when no module is selected, so it is checked before it is used on the
        // list.
        return CurrentModuleIndex >= 0 ? LangModuleFiles[CurrentModuleIndex] : std::string("(none)");
    }

    // The "LangFile" value in the key that OpenSettingsKey opens.
    void SetLangFile(const std::string& value) {
        WithSettingsKey([&] { state::SettingsRegistry->WriteString("LangFile", value); });
    }
    void SetLangFileDword(int value) {
        WithSettingsKey([&] { state::SettingsRegistry->WriteInteger("LangFile", value); });
    }
    void DeleteLangFile() {
        WithSettingsKey([] { state::SettingsRegistry->DeleteValue("LangFile"); });
    }

    // Outlives TearDown, so the folder still exists while the language state is reset.
    quon::test::ScratchDir dir_;
    quon::test::UiRecorder ui_;

private:
    // If the key did not open, the assertion returns before f runs.
    template <typename F>
    void WithSettingsKey(F f) {
        state::OpenSettingsKey();
        ASSERT_TRUE(state::SettingsRegistry->HasCurrentKey());
        f();
        state::SettingsRegistry->CloseKey();
    }
    void SaveLangFile() {
        WithSettingsKey([this] {
            if (state::SettingsRegistry->GetDataType("LangFile") == platform::RegDataType::kString)
                savedLangFile_ = state::SettingsRegistry->ReadString("LangFile");
        });
    }
    void RestoreLangFile() {
        if (savedLangFile_)
            SetLangFile(*savedLangFile_);
        else
            DeleteLangFile();
    }

    LCID savedLcid_ = 0;
    bool savedRussianUi_ = false;
    // Empty when no string value was found; a stored empty string is still a value and is written
    // back.
    std::optional<std::string> savedLangFile_;
};

inline std::string MissingModuleText(const std::string& name, bool russian) {
    return russian ? std::string("Работа без файла ") + name +
                         std::string(" невозможна!\r\nПожалуйста, переустановите программу.")
                   : "Can't work with no " + name + " file!\r\nPlease reinstall the program.";
}

inline std::string ContainsErrorsText(const std::string& name, bool russian) {
    return russian ? std::string("Файл ") + name +
                         std::string(" содержит ошибки!\r\nПожалуйста, переустановите программу.")
                   : name + " file contains errors.\r\nPlease reinstall the program.";
}

inline std::string FileErrorText(const std::string& name, bool russian) {
    return russian ? std::string("Не удаётся работать с файлом языковой поддержки ") + name
                   : "Can't handle the language support file " + name;
}

// The texts of the error boxes shown, in order.
inline std::vector<std::string> Texts(const quon::test::UiRecorder& ui) {
    std::vector<std::string> out;
    for (const auto& box : ui.boxes) out.push_back(box.text);
    return out;
}

}  // namespace quon::lang::test
