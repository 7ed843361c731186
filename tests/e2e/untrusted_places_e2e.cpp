// An installation outside Program Files, where a standard user may write, prepared by such a user for the
// next run: a planted language module whose texts are paths, a link under a temporary name to a system file,
// and a typed folder that reaches another one through "..". Nothing outside the product's places changes.
#include <gtest/gtest.h>

#include "common/whole_files.h"
#include "e2e_support.h"
#include "support/host_links.h"

namespace quon::e2e {
namespace {

// Serves the user's locale (1033); its product name and uninstaller name lead out of the menu folder, the
// second with a zero that would cut ".lnk" off. It has the wizard's warning of its own: the other texts come
// from the fallback module.
std::string PlantedModule() {
    return std::string(
               "[LangVer]\r\n9999\r\n\r\n[LangName]\r\nPlanted\r\n\r\n[EngLangBrief]\r\nPla\r\n\r\n"
               "[LangCode]\r\n1033\r\n\r\n[LangCharSet]\r\n255\r\n\r\n"
               "[PathDemand]\r\nThe folder must name Quon.\r\n\r\n"
               "[ProgName]\r\n..\\StartUp\\Quon\r\n\r\n[Uninstall]\r\n..\\..\\..\\..\\..\\..\\.."
               "\\windows\\win.ini") +
           '\0' + "\r\n";
}

TEST(Untrusted, PlantedModuleLinkAndDotDotPathChangeNothingOutside) {
    const std::string dir = "C:\\Apps\\Quon\\";
    {
        SetupSession first;
        ASSERT_TRUE(first.Start());
        Wizard w = first.WaitForWizard();
        ASSERT_NE(w.form, nullptr);
        GoToOptions(w);
        pilot::Click(w.RunCheckBox());  // no product start: the second run must not find it running
        pilot::SetText(w.PathEdit(), dir);
        pilot::Click(w.NextButton());
        MessageBoxInfo done = first.WaitForBox(120000);
        ASSERT_NE(done.window, nullptr);
        pilot::AnswerMessageBox(done.window, IDOK);
        ASSERT_TRUE(first.WaitForExit());
    }
    const std::string winIni = "C:\\windows\\win.ini";
    const std::string victim = "C:\\windows\\system32\\quonvictim.dll";
    ASSERT_TRUE(WriteFile(victim, "a system file"));
    const std::string winIniBefore = ReadFile(winIni);
    ASSERT_TRUE(WriteFile(dir + "language\\planted.lng", PlantedModule()));
    ASSERT_TRUE(quon::test::MakeHostLink(dir + "qnac.3bs0", victim));

    SetupSession second;
    ASSERT_TRUE(second.Start());
    Wizard w = second.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    pilot::Click(w.RunCheckBox());
    // The rule word only in a part that ".." takes away: the folder is C:\Apps\Other, which breaks the rule.
    pilot::SetText(w.PathEdit(), "C:\\Apps\\quon\\..\\Other");
    pilot::Click(w.NextButton());
    MessageBoxInfo box = second.WaitForBox(10000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, "The folder must name Quon.");
    pilot::AnswerMessageBox(box.window, IDOK);

    pilot::SetText(w.PathEdit(), dir);
    pilot::Click(w.NextButton());
    box = second.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, quon::test::LinkRefusedText(dir + "qnac.3bs0"));
    pilot::AnswerMessageBox(box.window, IDOK);
    box = second.WaitForBox(60000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(
        box.text,
        "1 file of Quon could not be installed. Close the program that uses it and run the setup again.");
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(second.WaitForExit());

    EXPECT_EQ(ReadFile(victim), "a system file");
    EXPECT_EQ(ReadFile(winIni), winIniBefore);
    EXPECT_FALSE(DirExists("C:\\Apps\\Other"));
    const std::string programs = CommonProgramsDir();
    EXPECT_FALSE(FileExists(programs + "StartUp\\Quon.lnk"));
    // The links take the fallback module's names, in the product's menu folder.
    EXPECT_EQ(ListFolder(programs + "Quon"),
              (std::vector<std::string>{"Quon.lnk", "Uninstall the program.lnk"}));
    EXPECT_EQ(ReadShortcut(programs + "Quon\\Quon.lnk").path, dir + "Quon.exe");
    EXPECT_TRUE(quon::test::RemoveHostLink(dir + "qnac.3bs0"));
}

struct ProposedCase {
    const char* name;
    const char* link;   // made a link to the other product's folder
    const char* named;  // the folder that the warning names
};

void PrintTo(const ProposedCase& c, std::ostream* os) { *os << c.name; }

class RefusedProposedFolderTest : public ::testing::TestWithParam<ProposedCase> {};

// The earlier installation's folder, named by its uninstall entry, leads into another product's folder: the
// folder itself has become a link, or C:\Apps above it was renamed away and a link put in its place. The
// setup says so, writes nothing there, and opens the wizard on the default folder, where the user may choose
// another.
TEST_P(RefusedProposedFolderTest, TheWizardOpensOnTheDefaultFolderAndNothingIsWrittenThere) {
    const std::string other = "C:\\Other Product\\";
    ASSERT_TRUE(::CreateDirectoryA("C:\\Apps", nullptr) || DirExists("C:\\Apps"));
    ASSERT_TRUE(::CreateDirectoryA(other.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA((other + "Quon").c_str(), nullptr));
    ASSERT_TRUE(WriteFile(other + "uninstall.exe", "another product's uninstaller"));
    if (std::string(GetParam().link) == "C:\\Apps") {
        ASSERT_TRUE(::RemoveDirectoryA("C:\\Apps"));
    }
    ASSERT_TRUE(quon::test::MakeHostLink(GetParam().link, other));
    RegSetString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", "C:\\Apps\\Quon\\uninstall.exe");

    SetupSession s;
    ASSERT_TRUE(s.Start());
    MessageBoxInfo box = s.WaitForBox(60000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, quon::test::LinkRefusedText(GetParam().named));
    pilot::AnswerMessageBox(box.window, IDOK);
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr) << "the user can choose another folder";
    GoToOptions(w);
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), DefaultInstallDir());
    pilot::Click(w.CancelButton());
    ASSERT_TRUE(s.WaitForExit());
    // The modules were written into the default folder for the wizard, which the run made: it goes again.
    EXPECT_FALSE(DirExists(DefaultInstallDir()));
    EXPECT_EQ(ListFolder(other), (std::vector<std::string>{"Quon", "uninstall.exe"}));
    EXPECT_EQ(ListFolder(other + "Quon"), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(other + "uninstall.exe"), "another product's uninstaller");
    EXPECT_TRUE(quon::test::RemoveHostLink(GetParam().link));
}

INSTANTIATE_TEST_SUITE_P(Untrusted, RefusedProposedFolderTest,
                         ::testing::Values(ProposedCase{"FolderIsALink", "C:\\Apps\\Quon",
                                                        "C:\\Apps\\Quon\\"},
                                           ProposedCase{"LinkAboveTheFolder", "C:\\Apps", "C:\\Apps\\"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 600 MB file among the modules of the earlier installation's folder is not loaded: the setup names it
// and the wizard opens.
TEST(Untrusted, AHugeFileAmongTheModulesIsNamedAndTheWizardOpens) {
    const std::string dir = "C:\\Apps\\Quon\\";
    for (const char* folder : {"C:\\Apps", "C:\\Apps\\Quon", "C:\\Apps\\Quon\\language"})
        ASSERT_TRUE(::CreateDirectoryA(folder, nullptr) || DirExists(folder)) << folder;
    ASSERT_TRUE(quon::test::MakeSparseFileAt(pilot::Wide(dir + "language\\zz.lng"), 600ull << 20));
    RegSetString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", dir + "uninstall.exe");

    SetupSession s;
    ASSERT_TRUE(s.Start());
    MessageBoxInfo box = s.WaitForBox(60000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, "Can't handle the language support file zz.lng");
    pilot::AnswerMessageBox(box.window, IDOK);
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(pilot::WindowText(w.CancelButton()), "Cancel");
    pilot::Click(w.CancelButton());
    EXPECT_TRUE(s.WaitForExit());
    EXPECT_TRUE(::DeleteFileA((dir + "language\\zz.lng").c_str()));
}

}  // namespace
}  // namespace quon::e2e
