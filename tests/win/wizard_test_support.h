// Shared pieces of the wizard tests: an English-like language module selected from a scratch installation
// folder, the recording UI seam, and small readers of real windows.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/setup_driver.h"
#include "app/setup_form.h"
#include "lang/lang_unit.h"
#include "platform/os/wide_text.h"
#include "platform/ui/application.h"
#include "state/shared_state.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::app::test {

using namespace state;

// A module in the shape of the shipped English one, with texts that show which lookup filled what: a
// character set other than the default, a two-placeholder title, and several lines where only some are shown.
inline const char* const kWizardModule =
    "Wizard test module\r\n"
    "==========\r\n"
    "[LangVer]\r\n2702\r\n\r\n"
    "[LangCode]\r\n1033\r\n2057\r\n\r\n"
    "[LangCharSet]\r\n238\r\n\r\n"
    "[ProgName]\r\nQuon\r\n\r\n"
    "[ProgDescr0]\r\nForest ambient sounds, version %1\r\n\r\n"
    "Therein %1 is the product and its version, %2 its description:\r\n"
    "[PreLicence]\r\nPreparation for %1 setup: %2\r\nQuon End-User Licence Agreement:\r\nPlease read it "
    "through.\r\n\r\n"
    "[LicenceText]\r\n1. The first clause.\r\n2. The second clause.\r\n3. The folder path must contain "
    "Quon.\r\n\r\n"
    "[PostLicence]\r\nI confirm that the Licence is read fully and all its conditions are accepted.\r\n\r\n"
    "[InstallOptions]\r\nInstallation Options\r\n\r\n"
    "[QuonFolder]\r\nSetup destination folder:\r\nChoose where the program goes.\r\n\r\n"
    "[PathDemand]\r\nThe program's folder path string should contain \"Quon\" word!\r\nPlease correct "
    "it.\r\n\r\n"
    "[BadFolder]\r\nCan't create folder with such a name!\r\n\r\n"
    "[DesktopShortcut]\r\ncreate a shortcut to the program on my Desktop\r\n\r\n"
    "[RunAfterInstall]\r\nrun the program after installation\r\n\r\n"
    "[Cancel]\r\nCancel\r\n\r\n"
    "[Next]\r\nNext\r\n";

inline constexpr int kModuleCharset = 238;
inline constexpr UINT kWarningType = 0x00042030;

// A folder under the temporary folder whose path does not contain the rule word, removed afterwards.
class PlainScratchDir {
public:
    PlainScratchDir() {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        static int counter = 0;
        path_ = std::string(temp) + "wizardtest_" + std::to_string(::GetCurrentProcessId()) + "_" +
                std::to_string(counter++) + "_" + std::to_string(::GetTickCount()) + "\\";
        quon::test::MakeFolder(path_);
    }
    ~PlainScratchDir() { quon::test::DeleteTree(path_); }
    PlainScratchDir(const PlainScratchDir&) = delete;
    PlainScratchDir& operator=(const PlainScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The wizard made the program's way (MakeSetupWizard: the form, then its texts from the selected module), for
// a test that drives it without the message loop. A wizard whose windows could not be made ends the test.
struct MadeWizard {
    std::unique_ptr<TSetupForm> made = MakeSetupWizard();
    TSetupForm& form = Made(made);

    static TSetupForm& Made(const std::unique_ptr<TSetupForm>& wizard) {
        if (!wizard) throw std::logic_error("the wizard's windows could not be made");
        return *wizard;
    }
};

// Runs the messages waiting in the queue through the application's loop step (with its dialog keys).
inline void Pump() { platform::Application().ProcessMessages(); }

// A key pressed on the control that has the focus, as the keyboard would deliver it.
inline void PressKey(WPARAM key) {
    const HWND focused = ::GetFocus();
    ASSERT_NE(focused, nullptr);
    ::PostMessageA(focused, WM_KEYDOWN, key, 1);
    Pump();
}

inline void Click(const platform::TControl& control) { ::SendMessageA(control.Handle(), BM_CLICK, 0, 0); }

// Texts go in and come out of the real windows as UTF-16; the tests hold them as UTF-8.
inline void Type(const platform::TControl& control, const std::string& text) {
    ::SendMessageW(control.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(platform::Wide(text).c_str()));
}

inline std::string WindowText(HWND window) {
    wchar_t text[4096] = {};
    ::GetWindowTextW(window, text, 4096);
    return platform::Utf8(text, 4096);
}

// The licence confirmed and Next pressed: the options page.
inline void GoToOptionsPage(TSetupForm& form) {
    Click(form.LicenceCheckBox);
    Click(form.NextBitBtn);
    ASSERT_TRUE(form.AdvancedGroupBox.Visible());
}

class WizardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        savedRussianUi_ = RussianUi;
        RussianUi = false;
        InstallDir = languageHome_.path();
        quon::test::MakeFolder((InstallDir + "language"));
        ASSERT_TRUE(quon::test::WriteFileBytes(InstallDir + "language\\english.lng", kWizardModule));
        ASSERT_TRUE(lang::LoadLanguage());
        ASSERT_EQ(lang::LangCharset, kModuleCharset);
        ui_.boxes.clear();
        InstallConfirmed = MakeDesktopShortcut = RunAfterInstall = false;
    }
    void TearDown() override {
        lang::ResetLanguageState();
        RussianUi = savedRussianUi_;
        FreeSharedState();
    }

    quon::test::ScratchDir languageHome_;
    quon::test::UiRecorder ui_;

private:
    bool savedRussianUi_ = false;
};

}  // namespace quon::app::test
