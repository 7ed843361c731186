// One setup at a time: a second copy started while one runs (a double click too many) says so and ends
// before it changes anything, and the first goes on to complete.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"

namespace quon::e2e {
namespace {

struct OneSetupCase {
    const char* name;
    const char* caption;     // of the box the second copy shows
    const char* text;        // its text, in the user's language
    const char* completion;  // the first copy's completion box
};

void PrintTo(const OneSetupCase& c, std::ostream* os) { *os << c.name; }

class OneSetupAtATime : public ::testing::TestWithParam<OneSetupCase> {};

// The second copy's first window: its box, or a wizard of its own.
struct FirstWindow {
    MessageBoxInfo box;
    bool wizard = false;
};

FirstWindow WaitForBoxOrWizard(const pilot::SetupRun& run, DWORD ms) {
    FirstWindow first;
    for (DWORD waited = 0; waited < ms; waited += 100) {
        if (pilot::FindProcessWindow(run.pid(), "TSetupForm")) {
            first.wizard = true;
            return first;
        }
        if (pilot::FindProcessWindow(run.pid(), "#32770")) {
            first.box = pilot::WaitForMessageBox(run.pid(), 1000);
            return first;
        }
        ::Sleep(100);
    }
    return first;
}

TEST_P(OneSetupAtATime, ASecondSetupSaysSoAndChangesNothing) {
    const OneSetupCase& c = GetParam();
    const std::string userKey = "Software\\Orv's\\Quon";
    const std::string profileKey = ".DEFAULT\\Software\\Orv's\\Quon";
    SetupSession first;
    ASSERT_TRUE(first.Start());
    Wizard w = first.WaitForWizard();
    ASSERT_NE(w.form, nullptr);

    // What a second preparation would change: it would write the modules again over the marked one, seed
    // the default profile from the user's settings (the first's preparation left no language choice there)
    // and remove the listed values from it.
    const std::string marked = DefaultInstallDir() + "language\\german.lng";
    const std::string original = ReadFile(marked);
    ASSERT_FALSE(original.empty());
    const std::string marker = original + "\r\nQuonTestMarker\r\n";
    ASSERT_TRUE(WriteFile(marked, marker));
    RegSetDword(HKEY_CURRENT_USER, userKey, "Volume", 9);
    RegSetDword(HKEY_USERS, profileKey, "DeviceIndex", 4);

    SetupSession second;
    ASSERT_TRUE(second.Start());
    FirstWindow shown = WaitForBoxOrWizard(second.run(), 60000);
    EXPECT_FALSE(shown.wizard) << "the second setup opened a wizard of its own";
    ASSERT_NE(shown.box.window, nullptr) << "the second setup showed no box";
    EXPECT_EQ(shown.box.caption, c.caption);
    EXPECT_EQ(shown.box.text, c.text);
    pilot::AnswerMessageBox(shown.box.window, IDOK);
    ASSERT_TRUE(second.WaitForExit());
    EXPECT_EQ(second.run().ExitCode(), 0u);
    EXPECT_TRUE(ReadFile(marked) == marker) << "the second setup wrote the modules";
    EXPECT_FALSE(RegValueExists(HKEY_USERS, profileKey, "Volume")) << "the second setup seeded the profile";
    EXPECT_TRUE(RegValueExists(HKEY_USERS, profileKey, "DeviceIndex")) << "the second setup removed values";

    // The first setup is still there and completes.
    ASSERT_TRUE(::IsWindowVisible(w.form));
    GoToOptions(w);
    pilot::Click(w.RunCheckBox());  // no product start
    pilot::Click(w.NextButton());
    MessageBoxInfo done = first.WaitForBox(120000);
    ASSERT_NE(done.window, nullptr);
    EXPECT_EQ(done.text, c.completion);
    pilot::AnswerMessageBox(done.window, IDOK);
    ASSERT_TRUE(first.WaitForExit());
    for (const std::string& name : kPayloadNames)
        EXPECT_TRUE(ReadFile(DefaultInstallDir() + name) == StagedFile(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    OneSetup, OneSetupAtATime,
    ::testing::Values(
        OneSetupCase{"English", "Quon", "The setup is already running.",
                     "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed."},
        OneSetupCase{
            "Russian", "Квон", "Программа установки уже запущена.",
            "На Ваш компьютер установлена программа \"Квон 2.6.15f.132\r\nЗвуковая атмосфера леса\"."}),
    [](const ::testing::TestParamInfo<OneSetupCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::e2e
