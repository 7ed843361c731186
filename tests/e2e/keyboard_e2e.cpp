// The setup used as a keyboard-only user uses it: real key presses (SendInput) and the focus read after
// each; and the folder dialog as it opens: its first selection and its place over the wizard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e_support.h"

namespace quon::e2e {
namespace {

const char* const kPathDemand = "The program's folder path string should contain \"Quon\" word!";
const char* const kBadFolder = "Can't create folder with such a name!";
const std::string kCompletionEnglish = "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed.";

// The licence text: the multi-line edit.
HWND LicenceText(const Wizard& w) {
    for (HWND edit : pilot::Children(w.form, "Edit"))
        if (::GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE) return edit;
    return nullptr;
}

// One key, then the control of the wizard that has the focus afterwards must be expected.
void Press(const Wizard& w, WORD vk, HWND expected, const char* what, bool shift = false) {
    pilot::KeyStroke(vk, shift);
    EXPECT_TRUE(pilot::WaitForFocus(w.form, expected, 5000))
        << what << ": the focus is on " << pilot::FocusOf(w.form) << ", not on " << expected;
}

// From the folder field over "..." and Cancel to Next, then Enter on it: the box that Next brings.
MessageBoxInfo NextFromThePathField(SetupSession& s, const Wizard& w) {
    Press(w, VK_TAB, w.BrowseButton(), "Tab from the folder field");
    Press(w, VK_TAB, w.CancelButton(), "Tab from \"...\"");
    Press(w, VK_TAB, w.NextButton(), "Tab from Cancel");
    pilot::KeyStroke(VK_RETURN);
    return s.WaitForBox(120000);
}

// The box closed with Enter gives the wizard back its activation, the folder field focused with its text
// selected: the next key typed edits the folder.
void AnswerWarningAndTypeOver(const Wizard& w, const MessageBoxInfo& box, const std::string& folder) {
    ASSERT_NE(box.window, nullptr);
    ASSERT_EQ(::GetForegroundWindow(), box.window) << "the box takes the keyboard";
    pilot::KeyStroke(VK_RETURN);
    ASSERT_TRUE(pilot::WaitWindowGone(box.window, 5000));
    ASSERT_TRUE(pilot::WaitForFocus(w.form, w.PathEdit(), 5000))
        << "the focus is on " << pilot::FocusOf(w.form);
    EXPECT_EQ(pilot::ActiveOf(w.form), w.form);
    EXPECT_EQ(::GetForegroundWindow(), w.form);
    pilot::TypeChars(folder);
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), folder);
}

TEST(Keyboard, InstallsWithKeysAloneThroughBothFolderWarnings) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    ASSERT_EQ(::GetForegroundWindow(), w.form);
    ASSERT_TRUE(pilot::WaitForFocus(w.form, LicenceText(w), 5000)) << "the licence text";

    // The licence page: the check box, then Cancel, then Next, now enabled.
    Press(w, VK_TAB, w.LicenceCheckBox(), "Tab from the licence text");
    pilot::KeyStroke(VK_SPACE);
    for (int wait = 0; wait < 100 && !pilot::IsChecked(w.LicenceCheckBox()); ++wait) ::Sleep(20);
    ASSERT_TRUE(pilot::IsChecked(w.LicenceCheckBox()));
    Press(w, VK_TAB, w.CancelButton(), "Tab from the licence box");
    Press(w, VK_TAB, w.NextButton(), "Tab from Cancel");
    pilot::KeyStroke(VK_RETURN);
    for (int wait = 0; wait < 100 && !::IsWindowVisible(w.OptionsGroup()); ++wait) ::Sleep(20);
    ASSERT_TRUE(::IsWindowVisible(w.OptionsGroup()));

    // The options page: over the two option boxes to the folder field; its text selected by the keys.
    Press(w, VK_TAB, w.DesktopCheckBox(), "Tab from Next");
    Press(w, VK_TAB, w.RunCheckBox(), "Tab from the Desktop box");
    pilot::KeyStroke(VK_SPACE);  // no product start this time
    Press(w, VK_TAB, w.PathEdit(), "Tab from the run box");
    pilot::KeyStroke(VK_END);
    pilot::KeyStroke(VK_HOME, true);
    pilot::TypeChars("C:\\Sounds");
    ASSERT_EQ(pilot::WindowText(w.PathEdit()), "C:\\Sounds");

    MessageBoxInfo box = NextFromThePathField(s, w);
    EXPECT_EQ(box.text, kPathDemand);
    AnswerWarningAndTypeOver(w, box, "Q:\\missing\\Quon");  // a drive that does not exist

    box = NextFromThePathField(s, w);
    EXPECT_EQ(box.text, kBadFolder);
    const std::string target = ArtifactsDir() + "Keys\\Quon";
    AnswerWarningAndTypeOver(w, box, target);

    box = NextFromThePathField(s, w);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, kCompletionEnglish);
    pilot::KeyStroke(VK_RETURN);
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_EQ(s.run().ExitCode(), 0u);

    for (const std::string& name : kPayloadNames)
        EXPECT_TRUE(ReadFile(target + "\\" + name) == StagedFile(name)) << name;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), target + "\\uninstall.exe");
    EXPECT_TRUE(ReadShortcut(CommonDesktopDir() + "Quon.lnk").loaded);
    ::Sleep(500);
    EXPECT_EQ(ReadFile(s.productLog()).find("started"), std::string::npos);  // the run box was unchecked
}

// Opened at once from the options page, the folder dialog selects the proposed folder, which the
// preparation has made: OK gives it back unchanged.
TEST(FolderDialog, FirstOpeningSelectsTheProposedFolder) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    const std::string proposed = DefaultInstallDir();
    ASSERT_TRUE(DirExists(proposed));
    ASSERT_EQ(pilot::WindowText(w.PathEdit()), proposed);

    ::PostMessageA(w.BrowseButton(), BM_CLICK, 0, 0);
    const HWND dialog = pilot::WaitForProcessWindow(s.run().pid(), "#32770", 30000);
    ASSERT_NE(dialog, nullptr);
    ::Sleep(1000);  // the shell fills its tree
    const std::string shot = ArtifactsDir() + "first-folder-dialog.bmp";
    pilot::CaptureScreen(shot);
    pilot::AnswerMessageBox(dialog, IDOK);
    for (int wait = 0; wait < 250 && !::IsWindowVisible(w.form); ++wait) ::Sleep(20);
    ASSERT_TRUE(::IsWindowVisible(w.form));
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), proposed);
    pilot::Click(w.CancelButton());
    EXPECT_TRUE(s.WaitForExit());
}

RECT RectOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

// The folder dialog opens centred over the wizard wherever the wizard is, and inside the screen's work area
// where centred it would leave it. The wizard is moved to each place, "..." clicked, the dialog measured and
// cancelled.
TEST(FolderDialog, OpensCentredOverTheWizard) {
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    RECT work{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    const RECT opened = RectOf(w.form);
    const LONG width = opened.right - opened.left, height = opened.bottom - opened.top;
    // Where the dialog is expected: centred over the wizard, or in the corner of the work area that a dialog
    // centred over it would pass.
    enum class Expected { kCentred, kTopLeftCorner, kBottomRightCorner };
    struct Place {
        const char* name;
        LONG left, top;
        Expected dialog;
    };
    const Place places[] = {
        {"where it opens", opened.left, opened.top, Expected::kCentred},
        {"moved up and left", work.left + 40, work.top + 40, Expected::kCentred},
        {"mostly beyond the top left", work.left - width * 3 / 4, work.top - height * 3 / 4,
         Expected::kTopLeftCorner},
        {"mostly beyond the bottom right", work.right - width / 4, work.bottom - height / 4,
         Expected::kBottomRightCorner},
    };
    constexpr LONG kSlack = 3;  // pixels of rounding between two centres
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(::SetWindowPos(w.form, nullptr, place.left, place.top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
        const RECT wizard = RectOf(w.form);
        ASSERT_EQ(wizard.left, place.left);
        ::PostMessageA(w.BrowseButton(), BM_CLICK, 0, 0);
        const HWND dialog = pilot::WaitForProcessWindow(s.run().pid(), "#32770", 30000);
        ASSERT_NE(dialog, nullptr);
        const RECT r = RectOf(dialog);
        SCOPED_TRACE(testing::Message() << "the dialog at " << r.left << "," << r.top << " "
                                        << r.right - r.left << "x" << r.bottom - r.top << ", the wizard at "
                                        << wizard.left << "," << wizard.top << " " << width << "x" << height);
        switch (place.dialog) {
            case Expected::kCentred:
                EXPECT_LE(std::abs((r.left + r.right) / 2 - (wizard.left + wizard.right) / 2), kSlack);
                EXPECT_LE(std::abs((r.top + r.bottom) / 2 - (wizard.top + wizard.bottom) / 2), kSlack);
                break;
            case Expected::kTopLeftCorner:
                EXPECT_EQ(r.left, work.left);
                EXPECT_EQ(r.top, work.top);
                break;
            case Expected::kBottomRightCorner:
                EXPECT_EQ(r.right, work.right);
                EXPECT_EQ(r.bottom, work.bottom);
                break;
        }
        EXPECT_GE(r.left, work.left);
        EXPECT_GE(r.top, work.top);
        EXPECT_LE(r.right, work.right);
        EXPECT_LE(r.bottom, work.bottom);
        ::Sleep(500);  // the shell fills its tree, for the picture
        pilot::CaptureScreen(ArtifactsDir() + "folder-dialog-" + std::to_string(&place - places) + ".bmp");
        pilot::AnswerMessageBox(dialog, IDCANCEL);
        for (int wait = 0; wait < 250 && !::IsWindowVisible(w.form); ++wait) ::Sleep(20);
        ASSERT_TRUE(::IsWindowVisible(w.form));
    }
    pilot::Click(w.CancelButton());
    EXPECT_TRUE(s.WaitForExit());
}

}  // namespace
}  // namespace quon::e2e
