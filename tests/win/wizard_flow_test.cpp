// The wizard used: the licence box, the two pages, the path rule and the folder, the folder dialog, the ways
// of closing it, the keyboard, and the whole run through the application's message loop.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/os/held_folder.h"
#include "platform/ui/window_class.h"
#include "support/folder_grants.h"
#include "support/host_links.h"
#include "wizard_test_support.h"

namespace quon::app::test {
namespace {

using platform::TControl;

class WizardFlowTest : public WizardFixture {};

const char* const kPathDemand =
    "The program's folder path string should contain \"Quon\" word!\r\nPlease correct it.";
const char* const kBadFolder = "Can't create folder with such a name!";

TEST_F(WizardFlowTest, TheLicenceBoxEnablesAndDisablesNextAndTheOptionsEachTime) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    for (bool expected : {true, false, true, false}) {
        Click(form.LicenceCheckBox);
        SCOPED_TRACE(expected ? "checked" : "unchecked");
        ASSERT_EQ(form.LicenceCheckBox.Checked(), expected);
        for (const TControl* control :
             std::vector<const TControl*>{&form.AdvancedGroupBox, &form.PathLabeledEdit, &form.PathBitBtn,
                                          &form.DesktopIconCheckBox, &form.RunCheckBox, &form.NextBitBtn})
            EXPECT_EQ(control->Enabled(), expected);
    }
}

TEST_F(WizardFlowTest, NextOnTheLicencePageShowsTheOptionsOverTheLicenceControls) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    EXPECT_FALSE(form.Closed());
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_FALSE(form.PreLicenceLabel.Visible());
    EXPECT_EQ(form.TitleLabel.Height(), 58);
    EXPECT_EQ(form.TitleLabel.Width(), 489);
    EXPECT_TRUE(ui_.boxes.empty());
    // The licence controls stay where they were, and the group box takes the mouse over them.
    EXPECT_TRUE(form.LicenceCheckBox.Visible());
    RECT box{};
    ::GetWindowRect(form.LicenceCheckBox.Handle(), &box);
    const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const HWND hit = ::WindowFromPoint(centre);
    EXPECT_NE(hit, form.LicenceCheckBox.Handle());
    EXPECT_TRUE(hit == form.AdvancedGroupBox.Handle() || ::IsChild(form.AdvancedGroupBox.Handle(), hit));
}

TEST_F(WizardFlowTest, TypingAPathSetsInstallDirWithAFinalBackslashAndLeavesTheEditAsTyped) {
    MadeWizard made;
    TSetupForm& form = made.form;
    Type(form.PathLabeledEdit, "D:\\Programs\\QUON");
    EXPECT_EQ(InstallDir, "D:\\Programs\\QUON\\");
    EXPECT_EQ(WindowText(form.PathLabeledEdit.Handle()), "D:\\Programs\\QUON");
    Type(form.PathLabeledEdit, "");
    EXPECT_EQ(InstallDir, "");
}

// A drive letter that names no drive here.
std::string MissingDrive() {
    const DWORD drives = ::GetLogicalDrives();
    for (char letter = 'Y'; letter > 'C'; --letter) {
        if (!(drives & (1u << (letter - 'A')))) return std::string(1, letter) + ":\\";
    }
    return {};
}

struct PathCase {
    const char* name;
    std::function<std::string(const std::string& base)>
        typed;            // base: a scratch folder without the rule word
    const char* warning;  // null: the wizard finishes
    // The folder the wizard must take it for, when that is not the typed text with a final backslash; the
    // wizard makes no other folder than this one.
    std::function<std::string(const std::string& base)> resolved = nullptr;
    // The first folder that the wizard makes, under base: it and the chosen one get the product's rights.
    const char* madeFolder = nullptr;
};

class WizardPathTest : public WizardFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(WizardPathTest, NextOnTheOptionsPageChecksTheRuleAndTheFolder) {
    const PathCase& c = GetParam();
    PlainScratchDir base;
    const std::string typed = c.typed(base.path());
    ASSERT_FALSE(typed.empty());
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    Type(form.PathLabeledEdit, typed);
    Click(form.NextBitBtn);

    std::string expected = c.resolved ? c.resolved(base.path()) : typed;
    if (expected.back() != '\\') expected += '\\';
    EXPECT_EQ(InstallDir, expected);
    if (c.resolved) {
        // Nothing but the resolved folder and its parents (when the wizard accepts it) appears in the scratch
        // folder.
        WIN32_FIND_DATAA data;
        HANDLE find = ::FindFirstFileA((base.path() + "*").c_str(), &data);
        for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(find, &data)) {
            const std::string name = data.cFileName;
            if (name == "." || name == "..") continue;
            EXPECT_TRUE(!c.warning && expected.rfind(base.path() + name + "\\", 0) == 0)
                << name << " was made";
        }
        if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
    }
    if (!c.warning) {
        EXPECT_TRUE(ui_.boxes.empty());
        EXPECT_TRUE(InstallConfirmed);
        EXPECT_TRUE(form.Closed());
        EXPECT_TRUE(quon::test::DirExists(expected));
        if (c.madeFolder) {
            EXPECT_TRUE(quon::test::HasProductRights(base.path() + c.madeFolder));
            EXPECT_TRUE(quon::test::HasProductRights(expected));
        }
        return;
    }
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const quon::test::BoxCall& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxExW");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, c.warning);
    EXPECT_EQ(box.caption, ProgNameLocal);
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.type, kWarningType);
    EXPECT_EQ(box.language, 1033);
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_FALSE(form.Closed());
    EXPECT_TRUE(form.AdvancedGroupBox.Visible());
    EXPECT_FALSE(quon::test::DirExists(typed));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WizardPathTest,
    ::testing::Values(
        PathCase{"RuleWordInCapitalsNoFinalBackslashMissingParents",
                 [](const std::string& base) { return base + "sub\\deeper\\QUON"; }, nullptr, nullptr, "sub"},
        PathCase{"ExistingFolderWithTheRuleWord",
                 [](const std::string& base) {
                     quon::test::MakeFolder((base + "QuOn"));
                     return base + "QuOn\\";
                 },
                 nullptr},
        PathCase{"NoRuleWord", [](const std::string& base) { return base + "Programs\\Sounds"; },
                 kPathDemand},
        PathCase{"MissingDrive", [](const std::string&) { return MissingDrive() + "Programs\\Quon"; },
                 kBadFolder},
        PathCase{"RelativePath", [](const std::string&) { return std::string("Programs\\Quon"); },
                 kBadFolder},
        PathCase{"InvalidCharacters", [](const std::string& base) { return base + "Quon|Sounds"; },
                 kBadFolder},
        // The rule is met by the folder that the path resolves to, never by its text alone.
        PathCase{"RuleWordOnlyBeforeDotDot", [](const std::string& base) { return base + "quon\\..\\Other"; },
                 kPathDemand, [](const std::string& base) { return base + "Other"; }},
        PathCase{"RuleWordAfterDotDot", [](const std::string& base) { return base + "Other\\..\\.\\Quon"; },
                 nullptr, [](const std::string& base) { return base + "Quon"; }},
        PathCase{"ForwardSlashes", [](const std::string& base) { return base + "sub/QUON"; }, nullptr,
                 [](const std::string& base) { return base + "sub\\QUON"; }},
        PathCase{"UnresolvedNamespacePath",
                 [](const std::string& base) { return "\\\\?\\" + base + "quon\\..\\Other"; }, kBadFolder,
                 [](const std::string& base) { return "\\\\?\\" + base + "quon\\..\\Other"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder that leads elsewhere (a junction, a link) is refused by name, in both languages, and the user may
// choose again; a link higher up the path is fine.
TEST_F(WizardFlowTest, AFolderThatIsALinkOrLiesBelowOneIsRefused) {
    PlainScratchDir base;
    if (quon::test::HostPath(base.path() + "x").empty()) GTEST_SKIP() << "needs Wine's host paths";
    ASSERT_TRUE(quon::test::MakeFolder(base.path() + "other"));
    ASSERT_TRUE(quon::test::MakeHostLink(base.path() + "Quon", base.path() + "other"));
    ASSERT_TRUE(quon::test::MakeHostLink(base.path() + "up", base.path() + "other"));
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    for (const bool russian : {false, true}) {
        ui_.boxes.clear();
        RussianUi = russian;
        Type(form.PathLabeledEdit, base.path() + "Quon");
        Click(form.NextBitBtn);
        const std::string folder = base.path() + "Quon\\";
        ASSERT_EQ(ui_.boxes.size(), 1u);
        EXPECT_EQ(ui_.boxes[0].text,
                  russian ? folder +
                                " ведёт в другое место: это ссылка. Программа установки ничего не записывает "
                                "через ссылки; удалите ссылку или выберите другую папку."
                          : quon::test::LinkRefusedText(folder));
        EXPECT_EQ(ui_.boxes[0].type, kWarningType);
        EXPECT_FALSE(InstallConfirmed);
        EXPECT_FALSE(form.Closed());
    }
    // A link higher up (C:\Apps a link, C:\Apps\Quon typed) is named, and nothing is made where it leads.
    RussianUi = false;
    ui_.boxes.clear();
    Type(form.PathLabeledEdit, base.path() + "up\\Quon");
    Click(form.NextBitBtn);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, quon::test::LinkRefusedText(base.path() + "up\\"));
    EXPECT_EQ(ui_.boxes[0].type, kWarningType);
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_FALSE(form.Closed());
    EXPECT_FALSE(quon::test::DirExists(base.path() + "other\\Quon"));
    for (const char* link : {"Quon", "up"})
        EXPECT_TRUE(quon::test::RemoveHostLink(base.path() + link)) << link;
}

// A folder typed below one that is there (D:\Apps\New\Quon, D:\Apps there): once D:\Apps was checked it is
// moved away and a link to another place put where it was, from outside. The missing folders are made inside
// the D:\Apps that was checked, never where the link leads; the typed path now leads there, and the folder
// is refused. (Wine then names the moved folders by their old paths, which may keep it from telling where
// they are or removing them.)
TEST_F(WizardFlowTest, NoFolderIsMadeWhereALinkPutInTheParentsPlaceLeads) {
    PlainScratchDir base;
    if (quon::test::HostPath(base.path() + "x").empty()) GTEST_SKIP() << "needs Wine's host paths";
    for (const char* folder : {"Apps", "other"}) ASSERT_TRUE(quon::test::MakeFolder(base.path() + folder));
    const std::string apps = quon::test::HostPath(base.path() + "Apps");
    const std::string moved = quon::test::HostPath(base.path() + "moved");
    const std::string other = quon::test::HostPath(base.path() + "other");
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    bool swapped = false;
    platform::AfterFolderCheck = [&](const std::string& checked) {
        if (checked != base.path() + "Apps\\" || swapped) return;
        swapped = quon::test::RunHostCommand(
            "mv '" + apps + "' '" + moved + "' && ln -s '" + other + "' '" + apps + "'", moved + ".status");
    };
    Type(form.PathLabeledEdit, base.path() + "Apps\\New\\Quon");
    Click(form.NextBitBtn);
    platform::AfterFolderCheck = nullptr;
    ASSERT_TRUE(swapped);
    EXPECT_TRUE(quon::test::RemoveHostLink(base.path() + "Apps"));
    EXPECT_FALSE(quon::test::DirExists(base.path() + "other\\New"));
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].type, kWarningType);
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_FALSE(form.Closed());
}

TEST_F(WizardFlowTest, AFailedNextLeavesTheWizardUsableAndCancelThenConfirmsNothing) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    Type(form.PathLabeledEdit, MissingDrive() + "Quon");
    Click(form.NextBitBtn);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, kBadFolder);
    Click(form.CancelBitBtn);
    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(InstallConfirmed);
}

TEST_F(WizardFlowTest, TheOptionBoxesSetTheirResults) {
    PlainScratchDir base;
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    Click(form.DesktopIconCheckBox);
    EXPECT_FALSE(MakeDesktopShortcut);
    EXPECT_TRUE(RunAfterInstall);
    Click(form.RunCheckBox);
    EXPECT_FALSE(RunAfterInstall);
    Type(form.PathLabeledEdit, base.path() + "Quon");
    Click(form.NextBitBtn);
    EXPECT_TRUE(InstallConfirmed);
    EXPECT_FALSE(MakeDesktopShortcut);
    EXPECT_FALSE(RunAfterInstall);
}

struct CloseCase {
    const char* name;
    bool optionsPage;
    std::function<void(TSetupForm&)> close;
};

class WizardCloseTest : public WizardFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(WizardCloseTest, EndsTheWizardUnconfirmed) {
    const CloseCase& c = GetParam();
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    Pump();
    if (c.optionsPage) GoToOptionsPage(form);
    c.close(form);
    Pump();
    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_TRUE(ui_.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WizardCloseTest,
    ::testing::Values(
        CloseCase{"CancelOnTheLicencePage", false, [](TSetupForm& f) { Click(f.CancelBitBtn); }},
        CloseCase{"CancelOnTheOptionsPage", true, [](TSetupForm& f) { Click(f.CancelBitBtn); }},
        CloseCase{"EscInTheLicenceText", false, [](TSetupForm&) { PressKey(VK_ESCAPE); }},
        CloseCase{"EscInThePathEdit", true,
                  [](TSetupForm& f) {
                      f.PathLabeledEdit.SetFocus();
                      PressKey(VK_ESCAPE);
                  }},
        CloseCase{"EnterOnTheLicenceBox", false,
                  [](TSetupForm& f) {
                      f.LicenceCheckBox.SetFocus();
                      PressKey(VK_RETURN);
                  }},
        CloseCase{"EnterOnAnOptionBox", true,
                  [](TSetupForm& f) {
                      f.RunCheckBox.SetFocus();
                      PressKey(VK_RETURN);
                  }},
        CloseCase{"EnterOnTheFocusedCancel", true,
                  [](TSetupForm& f) {
                      f.CancelBitBtn.SetFocus();
                      PressKey(VK_RETURN);
                  }},
        CloseCase{"CloseMessage", false, [](TSetupForm& f) { ::SendMessageA(f.Handle(), WM_CLOSE, 0, 0); }},
        CloseCase{"CloseBox", true,
                  [](TSetupForm& f) { ::SendMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardFlowTest, EnterInTheLicenceTextAndOnAFocusedNextDoNotCancel) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    Pump();
    ASSERT_EQ(::GetFocus(), form.LicenceMemo.Handle());
    PressKey(VK_RETURN);  // the licence text takes Enter itself
    EXPECT_FALSE(form.Closed());

    Click(form.LicenceCheckBox);
    form.NextBitBtn.SetFocus();
    PressKey(VK_RETURN);  // a focused push button is clicked by Enter
    EXPECT_FALSE(form.Closed());
    EXPECT_TRUE(form.AdvancedGroupBox.Visible());
}

// The options box covers the licence controls and takes their clicks, but a click on its empty inside gives
// it no focus: Enter there would go to the default button and end the setup.
TEST_F(WizardFlowTest, AClickOnAnEmptySpotOfTheOptionsKeepsTheFocus) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    const HWND group = form.AdvancedGroupBox.Handle();
    for (const TControl* focused : std::vector<const TControl*>{&form.PathLabeledEdit, &form.RunCheckBox}) {
        ::SetFocus(focused->Handle());
        Pump();
        ASSERT_EQ(::GetFocus(), focused->Handle());
        // Below the check boxes and left of the edit's label: nothing but the box itself.
        const LPARAM spot = MAKELPARAM(300, 100);
        ::SendMessageA(group, WM_LBUTTONDOWN, MK_LBUTTON, spot);
        ::SendMessageA(group, WM_LBUTTONUP, 0, spot);
        ::SendMessageA(group, WM_LBUTTONDBLCLK, MK_LBUTTON, spot);
        ::SendMessageA(group, WM_LBUTTONUP, 0, spot);
        Pump();
        EXPECT_EQ(::GetFocus(), focused->Handle());
        EXPECT_FALSE(form.Closed());
    }
    POINT screen{300, 100};
    ::ClientToScreen(group, &screen);
    EXPECT_EQ(::SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), HTCLIENT);
}

// A window of another program's kind that takes the activation while a box or the folder dialog is open, as
// Windows may hand it elsewhere when a box without an owner closes.
class ActivationThief {
public:
    ActivationThief()
        : window_(::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 80, 40,
                                    nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr)) {}
    ~ActivationThief() { ::DestroyWindow(window_); }
    ActivationThief(const ActivationThief&) = delete;
    ActivationThief& operator=(const ActivationThief&) = delete;
    // True when it holds the activation.
    bool Steal() const {
        ::SetForegroundWindow(window_);
        ::SetActiveWindow(window_);
        ::SetFocus(window_);
        return ::GetActiveWindow() == window_;
    }

private:
    HWND window_;
};

struct ReturnCase {
    const char* name;
    std::function<std::string(const std::string& base)> typed;
    bool browse;  // through a folder dialog that chooses nothing; else Next and a warning
};

class WizardReturnTest : public WizardFixture, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(WizardReturnTest, TheFolderFieldHasTheFocusWithItsTextSelected) {
    const ReturnCase& c = GetParam();
    PlainScratchDir base;
    const std::string typed = c.typed(base.path());
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    Type(form.PathLabeledEdit, typed);
    const ActivationThief thief;
    bool stolen = false;
    ui_.answer = [&](const quon::test::BoxCall&) {
        stolen = thief.Steal();
        return IDOK;
    };
    ui_.browse = [&](LPBROWSEINFOW) -> LPITEMIDLIST {
        stolen = thief.Steal();
        return nullptr;
    };
    form.NextBitBtn.SetFocus();
    Click(c.browse ? form.PathBitBtn : form.NextBitBtn);
    ASSERT_EQ(ui_.boxes.size(), c.browse ? 0u : 1u);
    ASSERT_TRUE(stolen) << "another window held the activation when the box or the dialog ended";
    Pump();

    EXPECT_FALSE(form.Closed());
    EXPECT_EQ(::GetActiveWindow(), form.Handle());
    EXPECT_EQ(::GetForegroundWindow(), form.Handle());
    ASSERT_EQ(::GetFocus(), form.PathLabeledEdit.Handle());
    DWORD start = 1, end = 0;
    ::SendMessageA(form.PathLabeledEdit.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, platform::Wide(typed).size());
    // The next key the user types replaces the whole folder.
    ::SendMessageW(form.PathLabeledEdit.Handle(), WM_CHAR, L'D', 1);
    EXPECT_EQ(WindowText(form.PathLabeledEdit.Handle()), "D");
}

INSTANTIATE_TEST_SUITE_P(
    AfterTheBox, WizardReturnTest,
    ::testing::Values(ReturnCase{"NoRuleWord", [](const std::string& base) { return base + "Sounds"; },
                                 false},
                      ReturnCase{"FolderThatCannotBeMade",
                                 [](const std::string&) { return MissingDrive() + "Programs\\Quon"; }, false},
                      ReturnCase{"FolderDialogWithoutAChoice",
                                 [](const std::string& base) { return base + "Quon"; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The controls that Tab visits, starting from the focus there is.
std::vector<HWND> TabRound(int presses, bool backwards) {
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE shifted[256];
    std::copy(keys, keys + 256, shifted);
    shifted[VK_SHIFT] = backwards ? 0x80 : 0;
    ::SetKeyboardState(shifted);
    std::vector<HWND> visited;
    for (int i = 0; i < presses; ++i) {
        PressKey(VK_TAB);
        visited.push_back(::GetFocus());
    }
    ::SetKeyboardState(keys);
    return visited;
}

TEST_F(WizardFlowTest, TabFollowsTheTabOrderOverTheControlsThatCanTakeTheFocus) {
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    Pump();
    ASSERT_EQ(::GetFocus(), form.LicenceMemo.Handle());
    // Next is disabled, the options are hidden.
    EXPECT_EQ(TabRound(3, false), (std::vector<HWND>{form.LicenceCheckBox.Handle(),
                                                     form.CancelBitBtn.Handle(), form.LicenceMemo.Handle()}));
    EXPECT_EQ(TabRound(1, true), (std::vector<HWND>{form.CancelBitBtn.Handle()}));

    GoToOptionsPage(form);
    form.CancelBitBtn.SetFocus();
    // On the options page the covered licence controls are left out.
    EXPECT_EQ(TabRound(6, false),
              (std::vector<HWND>{form.NextBitBtn.Handle(), form.DesktopIconCheckBox.Handle(),
                                 form.RunCheckBox.Handle(), form.PathLabeledEdit.Handle(),
                                 form.PathBitBtn.Handle(), form.CancelBitBtn.Handle()}));
    EXPECT_EQ(TabRound(2, true),
              (std::vector<HWND>{form.PathBitBtn.Handle(), form.PathLabeledEdit.Handle()}));
}

// The wizard made ahead, during a pause of the preparation: hidden and without its texts until it runs; the
// run shows that same window with them, and destroys it when it closes.
struct RunSeen {
    HWND window = nullptr;
    bool visible = false;
    std::string caption;
};
RunSeen SeenWhileRunning;

void CALLBACK SeeTheWizardAndCloseIt(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    SeenWhileRunning.window = platform::FindTopLevelWindow("TSetupForm");
    SeenWhileRunning.visible = ::IsWindowVisible(SeenWhileRunning.window) != FALSE;
    SeenWhileRunning.caption = WindowText(SeenWhileRunning.window);
    ::PostMessageW(SeenWhileRunning.window, WM_CLOSE, 0, 0);
}

TEST_F(WizardFlowTest, APreparedWizardStaysHiddenUntilItRunsAndThenShowsWithItsTexts) {
    PrepareSetupWizard();
    const HWND prepared = platform::FindTopLevelWindow("TSetupForm");
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(::IsWindowVisible(prepared));
    EXPECT_EQ(WindowText(prepared), "");

    SeenWhileRunning = {};
    ASSERT_NE(::SetTimer(nullptr, 0, 10, SeeTheWizardAndCloseIt), 0u);
    RunSetupWizard();
    EXPECT_EQ(SeenWhileRunning.window, prepared);
    EXPECT_TRUE(SeenWhileRunning.visible);
    EXPECT_EQ(SeenWhileRunning.caption, "Quon");
    EXPECT_FALSE(::IsWindow(prepared));
    EXPECT_FALSE(InstallConfirmed);
}

TEST_F(WizardFlowTest, APreparedWizardThatNeverRunsIsDestroyed) {
    PrepareSetupWizard();
    const HWND prepared = platform::FindTopLevelWindow("TSetupForm");
    ASSERT_NE(prepared, nullptr);
    DiscardSetupWizard();
    EXPECT_FALSE(::IsWindow(prepared));
    EXPECT_EQ(platform::FindTopLevelWindow("TSetupForm"), nullptr);
}

// The folder dialog (through the recorder): the wizard is hidden while it is open.
struct BrowseRecord {
    int calls = 0;
    bool wizardVisible = true;
    HWND owner = nullptr;
    std::string title;
};

TEST_F(WizardFlowTest, TheFolderDialogReplacesThePathWhenAFolderIsChosen) {
    PlainScratchDir chosen;
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    BrowseRecord record;
    const HWND wizard = form.Handle();
    ui_.browse = [&](LPBROWSEINFOW info) -> LPITEMIDLIST {
        ++record.calls;
        record.wizardVisible = ::IsWindowVisible(wizard);
        record.owner = info->hwndOwner;
        record.title = platform::Utf8(info->lpszTitle, 4096);
        return ::ILCreateFromPathA(chosen.path().c_str());
    };
    Click(form.PathBitBtn);
    EXPECT_EQ(record.calls, 1);
    EXPECT_FALSE(record.wizardVisible);
    EXPECT_EQ(record.owner, wizard);  // hidden, it still owns the dialog, which opens where it was
    EXPECT_EQ(record.title, "Setup destination folder:\r\nChoose where the program goes.");
    EXPECT_TRUE(::IsWindowVisible(wizard));
    EXPECT_EQ(InstallDir, chosen.path());
    EXPECT_EQ(WindowText(form.PathLabeledEdit.Handle()), chosen.path());
}

TEST_F(WizardFlowTest, ACancelledFolderDialogLeavesTheEditAndNextReadsItAgain) {
    PlainScratchDir base;
    MadeWizard made;
    TSetupForm& form = made.form;
    form.Show();
    GoToOptionsPage(form);
    const std::string typed = base.path() + "Quon";
    Type(form.PathLabeledEdit, typed);
    int calls = 0;
    ui_.browse = [&](LPBROWSEINFOW) -> LPITEMIDLIST {
        ++calls;
        return nullptr;
    };
    Click(form.PathBitBtn);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(::IsWindowVisible(form.Handle()));
    EXPECT_EQ(WindowText(form.PathLabeledEdit.Handle()), typed);
    Click(form.NextBitBtn);
    EXPECT_TRUE(InstallConfirmed);
    EXPECT_EQ(InstallDir, typed + "\\");
}

// The whole run: RunSetupWizard's own loop, driven by a thread timer that its loop dispatches.
struct Driver {
    std::function<void(TSetupForm&)> act;
    bool acted = false;
    bool foreground = false;
};
Driver* g_driver = nullptr;

void CALLBACK DriveWizard(HWND, UINT, UINT_PTR timer, DWORD) {
    auto* form = dynamic_cast<TSetupForm*>(TControl::FromHandle(::FindWindowA("TSetupForm", nullptr)));
    if (!g_driver || g_driver->acted || !form) return;
    ::KillTimer(nullptr, timer);
    g_driver->acted = true;
    g_driver->foreground = ::GetForegroundWindow() == form->Handle();
    g_driver->act(*form);
}

class WizardRunTest : public WizardFixture {
protected:
    void Run(std::function<void(TSetupForm&)> act) {
        Driver driver{std::move(act)};
        g_driver = &driver;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, DriveWizard);
        ASSERT_NE(timer, 0u);
        RunSetupWizard();
        ::KillTimer(nullptr, timer);
        g_driver = nullptr;
        EXPECT_TRUE(driver.acted);
        EXPECT_TRUE(driver.foreground);
        EXPECT_EQ(::FindWindowA("TSetupForm", nullptr), nullptr);
        EXPECT_EQ(platform::Application().MainForm(), nullptr);
        MSG left;
        EXPECT_FALSE(::PeekMessageA(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
            << "the loop took its WM_QUIT";
    }
};

TEST_F(WizardRunTest, FinishingWithNextEndsTheLoopConfirmed) {
    PlainScratchDir base;
    const std::string folder = base.path() + "Programs\\Quon";
    Run([&](TSetupForm& form) {
        GoToOptionsPage(form);
        Type(form.PathLabeledEdit, folder);
        Click(form.NextBitBtn);
    });
    EXPECT_TRUE(InstallConfirmed);
    EXPECT_TRUE(MakeDesktopShortcut);
    EXPECT_TRUE(RunAfterInstall);
    EXPECT_EQ(InstallDir, folder + "\\");
    EXPECT_TRUE(quon::test::DirExists(folder));
}

// A programming error in one of the wizard's handlers is not swallowed by its window procedure: it ends the
// wizard's loop and goes on from RunSetupWizard, which the program entry does not catch it around.
TEST_F(WizardRunTest, AProgrammingErrorInAHandlerGoesOnFromTheWizardsRun) {
    Driver driver{[](TSetupForm& form) {
        form.CancelBitBtn.OnClick = [] { throw std::logic_error("a handler's mistake"); };
        ::PostMessageA(form.CancelBitBtn.Handle(), BM_CLICK, 0, 0);
    }};
    g_driver = &driver;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, DriveWizard);
    ASSERT_NE(timer, 0u);
    EXPECT_THROW(RunSetupWizard(), std::logic_error);
    ::KillTimer(nullptr, timer);
    g_driver = nullptr;
    EXPECT_TRUE(driver.acted);
    EXPECT_FALSE(InstallConfirmed);
    EXPECT_EQ(::FindWindowA("TSetupForm", nullptr), nullptr);  // the wizard went with the unwinding
    EXPECT_EQ(platform::Application().MainForm(), nullptr);
}

TEST_F(WizardRunTest, EscEndsTheLoopUnconfirmed) {
    Run([](TSetupForm& form) {
        ::PostMessageA(form.LicenceMemo.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);  // handled by the wizard's loop
    });
    EXPECT_FALSE(InstallConfirmed);
}

}  // namespace
}  // namespace quon::app::test
