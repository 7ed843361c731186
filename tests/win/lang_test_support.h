// Shared pieces of the language tests: a scratch installation folder with a "language\" subfolder, the
// setup globals that the language unit reads, and the texts of its messages.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lang/lang_unit.h"
#include "setup/cp1251.h"
#include "setup/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::lang::test {

class LangFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setup::InitSharedState();
        setup::ProgName = "Quon";
        setup::ProgCaption = "Quon";
        setup::ProgNameLocal = setup::Cp1251(u8"Квон");
        setup::AdminRights = true;
        savedLcid_ = setup::UserLcid;
        savedRussianUi_ = setup::RussianUi;
        setup::InstallDir = dir_.path();
        ::CreateDirectoryA(LanguageDir().c_str(), nullptr);
        SaveLangFile();
        DeleteLangFile();
        ResetLanguageState();
    }
    void TearDown() override {
        ResetLanguageState();
        RestoreLangFile();
        setup::UserLcid = savedLcid_;
        setup::RussianUi = savedRussianUi_;
        setup::FreeSharedState();
    }

    std::string LanguageDir() const { return dir_.path() + "language\\"; }
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(quon::test::WriteFileBytes(LanguageDir() + name, text)) << name;
    }
    void Locale(LCID lcid, bool russianUi) {
        setup::UserLcid = lcid;
        setup::RussianUi = russianUi;
    }
    std::string Selected() const {
        return CurrentModuleIndex >= 0 ? LangModuleFiles[CurrentModuleIndex] : std::string("(none)");
    }

    // The "LangFile" value in the key that OpenSettingsKey opens.
    void SetLangFile(const std::string& value) {
        WithSettingsKey([&] { setup::SettingsRegistry->WriteString("LangFile", value); });
    }
    void SetLangFileDword(int value) {
        WithSettingsKey([&] { setup::SettingsRegistry->WriteInteger("LangFile", value); });
    }
    void DeleteLangFile() {
        WithSettingsKey([] { setup::SettingsRegistry->DeleteValue("LangFile"); });
    }

    quon::test::ScratchDir dir_;
    quon::test::UiRecorder ui_;

private:
    template <typename F>
    void WithSettingsKey(F f) {
        setup::OpenSettingsKey();
        ASSERT_TRUE(setup::SettingsRegistry->HasCurrentKey());
        f();
        setup::SettingsRegistry->CloseKey();
    }
    void SaveLangFile() {
        WithSettingsKey([this] {
            if (setup::SettingsRegistry->GetDataType("LangFile") == platform::RegDataType::String)
                savedLangFile_ = setup::SettingsRegistry->ReadString("LangFile");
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
    std::optional<std::string> savedLangFile_;
};

inline std::string MissingModuleText(const std::string& name, bool russian) {
    return russian ? setup::Cp1251(u8"Работа без файла ") + name +
                         setup::Cp1251(u8" невозможна!\r\nПожалуйста, переустановите программу.")
                   : "Can't work with no " + name + " file!\r\nPlease reinstall the program.";
}

inline std::string ContainsErrorsText(const std::string& name, bool russian) {
    return russian ? setup::Cp1251(u8"Файл ") + name +
                         setup::Cp1251(u8" содержит ошибки!\r\nПожалуйста, переустановите программу.")
                   : name + " file contains errors.\r\nPlease reinstall the program.";
}

inline std::string FileErrorText(const std::string& name, bool russian) {
    return russian ? setup::Cp1251(u8"Не удаётся работать с файлом языковой поддержки ") + name
                   : "Can't handle the language support file " + name;
}

// The texts of the error boxes shown, in order.
inline std::vector<std::string> Texts(const quon::test::UiRecorder& ui) {
    std::vector<std::string> out;
    for (const auto& box : ui.boxes) out.push_back(box.text);
    return out;
}

}  // namespace quon::lang::test
