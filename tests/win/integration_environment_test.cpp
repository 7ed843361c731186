#include "integration/environment.h"

#include <gtest/gtest.h>

#include "app/setup_driver.h"
#include "common/case_names.h"
#include "integration_test_support.h"
#include "state/shared_state.h"
#include "support/host_links.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::integration {
namespace {

using namespace state;

const std::string kWindowsKey = "Software\\Microsoft\\Windows\\CurrentVersion";
const std::string kShellFolders = kWindowsKey + "\\Explorer\\Shell Folders";
const std::string kUninstallKey = kWindowsKey + "\\Uninstall\\Quon";
const char* const kRussianMessage = "Нет доступа к системному реестру";
const char* const kKvon = "Квон";

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Folded(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

class DiscoverEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        RussianUi = false;
        ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());  // restored by `uninstall`
        ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
    }
    void TearDown() override {
        FreeSharedState();
        AdminRights = true;
        RussianUi = false;
    }

    test::RegKeyBackup uninstall{HKEY_LOCAL_MACHINE, kUninstallKey};
    test::RegValueBackup programFiles{HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir"};
    test::RegValueBackup commonPrograms{HKEY_LOCAL_MACHINE, kShellFolders, "Common Programs"};
    test::RegValueBackup startup{HKEY_CURRENT_USER, kShellFolders, "Startup"};
    test::UiRecorder ui;
};

TEST_F(DiscoverEnvironmentTest, AdministratorOnADefaultPrefix) {
    ASSERT_TRUE(DiscoverEnvironment());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(AdminRights);
    // A 32-bit program on a default (64-bit) Wine prefix.
    EXPECT_EQ(InstallDir, "C:\\Program Files (x86)\\Quon\\");
    EXPECT_EQ(CommonDesktopDir, "C:\\users\\Public\\Desktop\\");
    EXPECT_EQ(CommonProgramsDir, "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\");
    EXPECT_EQ(UserProgramsDir.rfind("C:\\users\\", 0), 0u) << UserProgramsDir;
    EXPECT_TRUE(EndsWith(UserProgramsDir, "\\Start Menu\\Programs\\")) << UserProgramsDir;
    EXPECT_EQ(Folded(StartupDir), Folded(UserProgramsDir + "Startup\\"));  // Wine spells it "StartUp"
    EXPECT_EQ(UninstallKeyPath, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    EXPECT_EQ(CommonMenuDir, CommonProgramsDir + "Quon\\");
    EXPECT_EQ(UserMenuDir, UserProgramsDir + "Quon\\");
    EXPECT_EQ(UserMenuDirRu, UserProgramsDir + kKvon + "\\");
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());
}

TEST_F(DiscoverEnvironmentTest, NoProgramFilesValueMeansNoAdministratorRights) {
    test::DeleteRaw(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir");
    ASSERT_TRUE(DiscoverEnvironment());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(AdminRights);
    EXPECT_EQ(InstallDir, "Quon\\");  // the driver refuses before it matters
    EXPECT_FALSE(CommonMenuDir.empty());
}

TEST_F(DiscoverEnvironmentTest, EmptyProgramFilesValueMeansNoAdministratorRights) {
    ASSERT_TRUE(test::WriteRawString(HKEY_LOCAL_MACHINE, kWindowsKey, "ProgramFilesDir", ""));
    ASSERT_TRUE(DiscoverEnvironment());
    EXPECT_FALSE(AdminRights);
}

TEST_F(DiscoverEnvironmentTest, NoAllUsersProgramsMenuPutsTheMenuUnderTheUsersOne) {
    test::DeleteRaw(HKEY_LOCAL_MACHINE, kShellFolders, "Common Programs");
    ASSERT_TRUE(DiscoverEnvironment());
    ASSERT_FALSE(UserProgramsDir.empty());
    EXPECT_EQ(CommonProgramsDir, UserProgramsDir);
    EXPECT_EQ(CommonMenuDir, UserMenuDir);
}

TEST_F(DiscoverEnvironmentTest, MenuFolderNamesFollowTheInterfaceLanguage) {
    for (bool russian : {false, true}) {
        RussianUi = russian;
        ASSERT_TRUE(DiscoverEnvironment());
        EXPECT_EQ(CommonMenuDir, CommonProgramsDir + (russian ? kKvon : "Quon") + "\\") << russian;
        EXPECT_EQ(UserMenuDir, UserProgramsDir + "Quon\\") << russian;
        EXPECT_EQ(UserMenuDirRu, UserProgramsDir + kKvon + "\\") << russian;
    }
}

// Any process of the user may point the user's Shell Folders values anywhere. Only folders inside the
// user's profile (as the system names it), reached from there through no link, are used; the others are
// not, so nothing is deleted in them.
TEST_F(DiscoverEnvironmentTest, UserFoldersOutsideTheProfileOrThroughALinkAreNotUsed) {
    test::RegValueBackup programs{HKEY_CURRENT_USER, kShellFolders, "Programs"};
    test::ScratchDir scratch;  // inside the profile: under the user's temporary folder
    if (test::HostPath(scratch.path() + "x").empty()) {
        GTEST_SKIP() << "needs Wine's host paths";
    }
    const std::string other = scratch.path() + "Other\\";
    ASSERT_TRUE(test::MakeFolder(other));
    const std::string other32 = "C:\\Program Files (x86)\\Other\\";
    ASSERT_TRUE(test::MakeHostLink(scratch.path() + "Linked", "C:\\windows"));
    struct Case {
        const char* what;
        std::string folder;
        bool used;
    } const cases[] = {
        {"another product's folder", other32 + "Start Menu\\Programs\\", false},
        {"out of the profile by \"..\"",
         scratch.path() + "..\\..\\..\\..\\..\\..\\Program Files (x86)\\Other\\", false},
        {"through a link inside the profile", scratch.path() + "Linked\\Programs\\", false},
        {"a link itself", scratch.path() + "Linked\\", false},
        {"a folder of the profile's own", other, true},
        {"one of the profile's own not made yet", other + "Start Menu\\Programs\\", true},
    };
    // Checked at once, or later (the setup checks them in a pause): until then none of them is known.
    for (const UserFolderCheck check : {UserFolderCheck::kNow, UserFolderCheck::kLater})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (check == UserFolderCheck::kNow ? ", checked at once" : ", later"));
            ASSERT_TRUE(test::WriteRawString(HKEY_CURRENT_USER, kShellFolders, "Programs", c.folder));
            ASSERT_TRUE(
                test::WriteRawString(HKEY_CURRENT_USER, kShellFolders, "Startup", c.folder + "Startup"));
            ASSERT_TRUE(DiscoverEnvironment(check));
            if (check == UserFolderCheck::kLater) {
                EXPECT_EQ(UserProgramsDir, "");
                EXPECT_EQ(StartupDir, "");
                EXPECT_EQ(CommonMenuDir, "");
                EXPECT_EQ(UserMenuDir, "");
                SettleUserFolders();
            }
            EXPECT_TRUE(ui.boxes.empty());
            if (c.used) {
                EXPECT_EQ(UserProgramsDir, c.folder);
                EXPECT_EQ(StartupDir, c.folder + "Startup\\");
                EXPECT_EQ(UserMenuDir, c.folder + "Quon\\");
            } else {
                EXPECT_EQ(UserProgramsDir, "");
                EXPECT_EQ(StartupDir, "");
                EXPECT_EQ(UserMenuDir,
                          "Quon\\");  // no full path: DeleteFolder and the menu backup pass it over
                EXPECT_EQ(UserMenuDirRu, std::string(kKvon) + "\\");
            }
        }
    EXPECT_TRUE(test::RemoveHostLink(scratch.path() + "Linked"));
}

struct NonStringCase {
    bool russian;
    HKEY root;
    const char* key;
    const char* value;
};

void PrintTo(const NonStringCase& c, std::ostream* os) { *os << c.value << (c.russian ? " (Russian)" : ""); }

class DiscoverNonStringTest : public DiscoverEnvironmentTest,
                              public ::testing::WithParamInterface<NonStringCase> {};

TEST_P(DiscoverNonStringTest, ShowsTheRegistryMessageAndStops) {
    const auto& p = GetParam();
    test::RegValueBackup saved(p.root, p.key, p.value);
    ASSERT_TRUE(test::WriteRawDword(p.root, p.key, p.value, 7));
    RussianUi = p.russian;
    AdminRights = true;

    EXPECT_FALSE(DiscoverEnvironment());
    ASSERT_EQ(ui.boxes.size(), 1u);
    const auto& box = ui.boxes[0];
    EXPECT_EQ(box.type, 0x00200010u);
    if (p.russian) {
        EXPECT_EQ(box.function, "MessageBoxExW");
        EXPECT_EQ(box.text, kRussianMessage);
        EXPECT_EQ(box.caption, kKvon);
        EXPECT_EQ(box.language, 0x0019);
    } else {
        EXPECT_EQ(box.function, "MessageBoxW");
        EXPECT_EQ(box.text, "No access to system registry");
        EXPECT_EQ(box.caption, "Quon");
    }
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());
    if (p.root == HKEY_CURRENT_USER) {
        // What was read of the machine before the bad value stays; no per-user folder is known unchecked.
        EXPECT_FALSE(CommonDesktopDir.empty());
        EXPECT_TRUE(UserProgramsDir.empty());
        EXPECT_TRUE(StartupDir.empty());
    } else {
        EXPECT_TRUE(AdminRights);  // never decided
        EXPECT_TRUE(CommonDesktopDir.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DiscoverNonStringTest,
    ::testing::Values(NonStringCase{false, HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                                    "ProgramFilesDir"},
                      NonStringCase{true, HKEY_CURRENT_USER,
                                    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                                    "Startup"}),
    quon::test::PrintedName());

struct UninstallCase {
    DWORD type;
    const char* data;  // REG_DWORD: ignored
    const char* installDir;
};

void PrintTo(const UninstallCase& c, std::ostream* os) {
    *os << (c.type == REG_DWORD ? "REG_DWORD"
            : c.type == REG_SZ  ? "REG_SZ \""
                                : "REG_EXPAND_SZ \"")
        << (c.data ? c.data : "") << (c.type == REG_DWORD ? "" : "\"");
}

class DiscoverUninstallEntryTest : public DiscoverEnvironmentTest,
                                   public ::testing::WithParamInterface<UninstallCase> {};

TEST_P(DiscoverUninstallEntryTest, ProposesTheEarlierFolderOrTheDefault) {
    const auto& p = GetParam();
    if (p.type == REG_DWORD)
        ASSERT_TRUE(test::WriteRawDword(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", 1));
    else
        ASSERT_TRUE(
            test::WriteRawString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString", p.data, p.type));
    ASSERT_TRUE(DiscoverEnvironment());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(AdminRights);
    EXPECT_EQ(InstallDir, p.installDir);
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());
}

// The default proposal is the Program Files folder of a default prefix + "Quon\".
INSTANTIATE_TEST_SUITE_P(
    Table, DiscoverUninstallEntryTest,
    ::testing::Values(UninstallCase{REG_SZ, "D:\\Apps\\Quon\\uninstall.exe", "D:\\Apps\\Quon\\"},
                      UninstallCase{REG_SZ, "C:\\uninstall.exe", "C:\\"},
                      UninstallCase{REG_SZ, "D:\\Apps\\Quon\\", "D:\\Apps\\"},
                      UninstallCase{REG_EXPAND_SZ, "D:\\Apps\\Quon\\uninstall.exe", "D:\\Apps\\Quon\\"},
                      // A damaged entry names no folder: the default stays, and the setup goes on.
                      UninstallCase{REG_SZ, "uninstall.exe", "C:\\Program Files (x86)\\Quon\\"},
                      UninstallCase{REG_SZ, "", "C:\\Program Files (x86)\\Quon\\"},
                      UninstallCase{REG_SZ, "Quon\\uninstall.exe", "C:\\Program Files (x86)\\Quon\\"},
                      UninstallCase{REG_DWORD, nullptr, "C:\\Program Files (x86)\\Quon\\"}),
    quon::test::PrintedName());

}  // namespace
}  // namespace quon::integration
