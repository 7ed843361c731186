// Shared pieces of the installation tests: a scratch installation folder, the setup globals that the
// installation reads, the test exe's own payload resources and the texts of the messages.
#pragma once
#include <windows.h>

#include <commctrl.h>
#include "platform/os/wide_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/setup_driver.h"
#include "lang/lang_unit.h"
#include "payload/install_files.h"
#include "progress/setup_progress.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::payload::test {

using quon::test::FileExists;
using quon::test::ReadFileBytes;
using quon::test::WriteFileBytes;

constexpr UINT kErrorBox = 0x00200010;     // MB_OK | MB_ICONERROR | MB_SERVICE_NOTIFICATION
constexpr UINT kQuestionBox = 0x00042024;  // MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL | MB_TOPMOST

// The bytes of one of the test exe's own resources (payload_test.rc).
inline std::string ResourceBytes(const char* name, const char* type) {
    const HRSRC found = ::FindResourceA(nullptr, name, type);
    if (!found) return {};
    const HGLOBAL loaded = ::LoadResource(nullptr, found);
    const char* data = static_cast<const char*>(::LockResource(loaded));
    return data ? std::string(data, ::SizeofResource(nullptr, found)) : std::string();
}

// A host path as a Windows path through Wine's Z: drive (the shell's executable test refuses "/" paths).
inline std::string WinPath(std::string hostPath) {
    for (char& c : hostPath)
        if (c == '/') c = '\\';
    return "Z:" + hostPath;
}

inline std::string StagedPath(const std::string& file) {
    return WinPath(std::string(QUON_PAYLOAD_STAGE) + "/" + file);
}
inline std::string StagedBytes(const std::string& file) { return ReadFileBytes(StagedPath(file)); }

inline std::string WindowText(HWND window) {
    wchar_t buffer[1024] = {};
    ::GetWindowTextW(window, buffer, 1024);
    return platform::Utf8(buffer, 1024);
}

// Compares a file's bytes without printing them: a failure names the sizes only.
inline ::testing::AssertionResult HasBytes(const std::string& path, const std::string& expected) {
    if (!FileExists(path)) return ::testing::AssertionFailure() << path << " does not exist";
    const std::string actual = ReadFileBytes(path);
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds other bytes: " << actual.size() << " instead of " << expected.size();
}

inline std::string CantInstallText(const std::string& dest) { return "Can't install " + dest; }

class PayloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        state::InitSharedState();
        state::SetProductIdentity();
        savedRussianUi_ = state::RussianUi;
        savedLcid_ = state::UserLcid;
        state::RussianUi = false;
        state::InstallDir = dir_.path();
        lang::ResetLanguageState();
        FileList.clear();
    }
    void TearDown() override {
        lang::ResetLanguageState();
        state::RussianUi = savedRussianUi_;
        state::UserLcid = savedLcid_;
        state::FreeSharedState();
    }

    // Paths in the installation folder of the moment.
    std::string Path(const std::string& name) const { return state::InstallDir + name; }
    std::string LangPath(const std::string& name) const { return state::InstallDir + "language\\" + name; }
    void MakeLanguageFolder() { quon::test::MakeFolder((state::InstallDir + "language")); }

    // Selects the staged English module, as the second installation of a normal run finds it.
    void SelectEnglishModule() {
        MakeLanguageFolder();
        ASSERT_TRUE(WriteFileBytes(LangPath("english.lng"), StagedBytes("english.lng")));
        state::UserLcid = 0x0409;
        ASSERT_TRUE(lang::LoadLanguage());
        ASSERT_EQ(lang::LangModuleFiles.at(lang::CurrentModuleIndex), "english.lng");
        ui_.boxes.clear();
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : ui_.boxes) out.push_back(box.text);
        return out;
    }

    quon::test::ScratchDir dir_;
    quon::test::UiRecorder ui_;

private:
    bool savedRussianUi_ = false;
    LCID savedLcid_ = 0;
};

}  // namespace quon::payload::test
