// Folders typed as a newcomer types them: with spaces or dots at the end, with a name Windows takes for a
// device, with a character no name may hold, or leading through a link. What the setup installs into is a
// folder that Windows' own tools reach, and a folder it refuses leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e_support.h"
#include "support/host_links.h"

namespace quon::e2e {
namespace {

const char* const kBadFolder = "Can't create folder with such a name!";
const std::string kCompletionEnglish = "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed.";

// The names in folder that begin with prefix (Windows' listing keeps a name's spaces and dots).
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names = ListFolder(folder);
    names.erase(
        std::remove_if(names.begin(), names.end(),
                       [&](const std::string& name) { return name.compare(0, prefix.size(), prefix); }),
        names.end());
    return names;
}

struct TypedFolder {
    const char* name;
    const char* typed;
    const char* parent;  // "C:\Apps\", where the installed folder lies
    const char* folder;  // its name there, as Windows reaches it
};

class TypedFolders : public testing::TestWithParam<TypedFolder> {};

// The folder that is used and registered is the one Windows makes of the text ("md" and Explorer take the
// spaces and dots off a last name), and no other folder is made beside it.
TEST_P(TypedFolders, InstallIntoTheFolderWindowsReaches) {
    const TypedFolder& c = GetParam();
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);
    pilot::Click(w.RunCheckBox());
    pilot::SetText(w.PathEdit(), c.typed);
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, kCompletionEnglish);
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());

    const std::string folder = std::string(c.parent) + c.folder + "\\";
    EXPECT_EQ(NamesStartingWith(c.parent, c.folder), std::vector<std::string>{c.folder});
    for (const std::string& name : kPayloadNames) EXPECT_TRUE(FileExists(folder + name)) << name;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), folder + "uninstall.exe");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation"),
              c.parent + std::string(c.folder));
    EXPECT_EQ(ReadShortcut(CommonProgramsDir() + "Quon\\Quon.lnk").path, folder + "Quon.exe");
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedFolders,
    testing::Values(TypedFolder{"TrailingSpaces", "C:\\Apps\\Quon   ", "C:\\Apps\\", "Quon"},
                    TypedFolder{"TrailingDots", "C:\\Apps\\Quon...", "C:\\Apps\\", "Quon"}),
    [](const testing::TestParamInfo<TypedFolder>& info) { return info.param.name; });

// After a refusal the folder field has the focus with its whole text selected: the next key typed replaces
// it.
void ExpectFieldGivenBack(const Wizard& w, const std::string& typed) {
    EXPECT_TRUE(pilot::WaitForFocus(w.form, w.PathEdit(), 5000))
        << "the focus is on " << pilot::FocusOf(w.form);
    DWORD start = 1, end = 0;
    ::SendMessageA(w.PathEdit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, pilot::Wide(typed).size());
    EXPECT_EQ(pilot::WindowText(w.PathEdit()), typed);
}

// Types folder and presses Next; the box that comes must say expected, and is answered.
void RefusedWith(SetupSession& s, const Wizard& w, const std::string& folder, const std::string& expected) {
    SCOPED_TRACE(folder);
    pilot::SetText(w.PathEdit(), folder);
    pilot::Click(w.NextButton());
    MessageBoxInfo box = s.WaitForBox(20000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.text, expected);
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(pilot::WaitWindowGone(box.window, 5000));
    ExpectFieldGivenBack(w, folder);
}

// A refused folder makes nothing: neither the parents that were missing nor anything in a folder that was
// there. A device name is no folder (and no link), and a name inside the path that ends in a space or a dot
// is one no Windows tool reaches.
TEST(TypedFolders, RefusedFoldersLeaveNothingAndGiveTheFieldBack) {
    const std::string other = ArtifactsDir() + "elsewhere";
    ASSERT_TRUE(::CreateDirectoryA(other.c_str(), nullptr));
    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    GoToOptions(w);

    for (const char* typed : {"C:\\Left\\Quon\\a<b", "C:\\Quon\\CON", "C:\\Left\\Quon \\x"})
        RefusedWith(s, w, typed, kBadFolder);
    EXPECT_FALSE(DirExists("C:\\Left"));
    EXPECT_FALSE(DirExists("C:\\Quon"));

    ASSERT_TRUE(::CreateDirectoryA("C:\\Quon", nullptr));
    for (const char* typed : {"C:\\Quon\\NUL", "C:\\Quon\\COM1", "C:\\Quon\\lpt2.txt", "C:\\Quon\\New<\\a"})
        RefusedWith(s, w, typed, kBadFolder);
    ASSERT_TRUE(quon::test::MakeHostLink("C:\\Quon\\Link", other));
    RefusedWith(s, w, "C:\\Quon\\Link", quon::test::LinkRefusedText("C:\\Quon\\Link\\"));
    EXPECT_EQ(ListFolder("C:\\Quon"), std::vector<std::string>{"Link"});
    EXPECT_TRUE(ListFolder(other).empty());

    pilot::Click(w.CancelButton());
    ASSERT_TRUE(s.WaitForExit());
    EXPECT_EQ(ListFolder("C:\\Quon"), std::vector<std::string>{"Link"});
    EXPECT_TRUE(quon::test::RemoveHostLink("C:\\Quon\\Link"));
}

}  // namespace
}  // namespace quon::e2e
