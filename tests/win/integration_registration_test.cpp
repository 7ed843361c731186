#include "integration/registration.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <functional>

#include "app/setup_driver.h"
#include "integration/environment.h"
#include "integration/install_date.h"
#include "integration/path_ops.h"
#include "integration_test_support.h"
#include "lang/lang_unit.h"
#include "payload/held_places.h"
#include "payload/install_files.h"
#include "platform/os/held_folder.h"
#include "platform/os/wide_text.h"
#include "state/shared_state.h"
#include "support/host_links.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::integration {
namespace {

using namespace state;

const std::string kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quon";
const std::string kDefaultSettingsKey = ".DEFAULT\\Software\\Orv's\\Quon";
const char* const kPayloadText = "Quon integration payload\r\n";  // integration_test.rc

// A REG_DWORD's bytes.
std::string Dword(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// An English-like module: the header entries and the three texts that registration looks up.
const char* const kModule =
    "Quon language module used by the integration tests\r\n"
    "==================================================\r\n"
    "\r\n"
    "[LangVer]\r\n2702\r\n\r\n"
    "[LangName]\r\nEnglish\r\n\r\n"
    "[EngLangBrief]\r\nEng\r\n\r\n"
    "[LangCode]\r\n1033\r\n2057\r\n\r\n"
    "[LangCharSet]\r\n255\r\n\r\n"
    "[ProgName]\r\nQuon Player\r\n\r\n"
    "[ProgDescr0]\r\nForest ambient sounds\r\n\r\n"
    "[FilesInstall]\r\nFiles copying...\r\n\r\n"
    "PROGRAM UNINSTALLATION:\r\n"
    "[Uninstall]\r\nUninstall the program\r\n";

// The names in a folder, "." and ".." aside, as the system lists them.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &data);
    for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(find, &data))
        if (std::string(data.cFileName) != "." && std::string(data.cFileName) != "..")
            names.push_back(data.cFileName);
    if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
    return names;
}

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        RussianUi = false;
        AdminRights = true;
        ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
        ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());

        const std::string root = scratch.path();
        InstallDir = root + "Quon\\";
        for (const char* folder : {"Quon", "Quon\\language", "Programs", "User", "Desktop", "Startup"})
            ASSERT_TRUE(quon::test::MakeFolder((root + folder))) << folder;
        ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\english.lng", kModule));
        lang::ResetLanguageState();
        ASSERT_TRUE(lang::LoadLanguage());
        ASSERT_EQ(lang::LangString("progname"), "Quon Player");

        UninstallKeyPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
        CommonMenuDir = root + "Programs\\Quon\\";
        UserMenuDir = root + "User\\Quon\\";
        UserMenuDirRu = root + "User\\Квон\\";
        CommonDesktopDir = root + "Desktop\\";
        StartupDir = root + "Startup\\";
        // The shortcut targets, as the payload would leave them.
        ASSERT_TRUE(test::WriteFileBytes(InstallDir + "quon.exe", "MZ"));
        ASSERT_TRUE(test::WriteFileBytes(InstallDir + "uninstall.exe", "MZ"));
        payload::FileList = "qidemo.txt;";
    }
    void TearDown() override {
        lang::CloseLanguageFile();
        lang::ResetLanguageState();
        FreeSharedState();
        payload::FileList.clear();
        UserMenuDir.clear();
        UserMenuDirRu.clear();
        AdminRights = true;
        RussianUi = false;
    }

    test::RawValue Entry(const std::string& name) {
        return test::ReadRaw(HKEY_LOCAL_MACHINE, kUninstallKey, name);
    }
    int EntryValueCount() {
        HKEY key = nullptr;
        if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return -1;
        DWORD count = 0;
        ::RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                           nullptr, nullptr, nullptr);
        ::RegCloseKey(key);
        return static_cast<int>(count);
    }
    void ExpectLink(const std::string& linkFile, const std::string& target) {
        const auto link = test::ReadLink(linkFile);
        ASSERT_TRUE(link.loaded) << linkFile;
        EXPECT_EQ(link.path, target);
        EXPECT_EQ(link.workingDirectory, InstallDir);
        EXPECT_EQ(link.description, "Forest ambient sounds");
        EXPECT_EQ(link.arguments, "");
        EXPECT_EQ(link.iconPath, target);
        EXPECT_EQ(link.iconIndex, 0);
        // The show command as the link file holds it (the link object reads 5 back as 1): the header's
        // 32-bit value at offset 0x3C.
        const std::string bytes = test::ReadFileBytes(linkFile);
        ASSERT_GE(bytes.size(), 0x40u);
        EXPECT_EQ(std::string(bytes, 0x3C, 4), std::string("\x05\0\0\0", 4)) << linkFile;
    }

    test::ComScope com;
    test::RegKeyBackup uninstall{HKEY_LOCAL_MACHINE, kUninstallKey};
    test::RegKeyBackup defaultSettings{HKEY_USERS, kDefaultSettingsKey};
    test::ScratchDir scratch;
    test::CurrentDirGuard cwd;
    test::UiRecorder ui;
};

TEST_F(RegistrationTest, WritesTheEntryInstallsAndMakesTheShortcuts) {
    // The product's files whose size the entry shows: english.lng, quon.exe and uninstall.exe (qidemo.txt is
    // none of the product's).
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "quon.exe", "MZ" + std::string(3000, 'q')));
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "uninstall.exe", "MZ" + std::string(2000, 'u')));
    const std::size_t productBytes = 3002 + 2002 + std::string(kModule).size();
    ASSERT_TRUE(RegisterProduct(true));
    EXPECT_TRUE(ui.boxes.empty());

    const std::string web = ProductWebAddress;
    ASSERT_FALSE(web.empty());
    EXPECT_NE(web.back(), '/');
    struct Expected {
        const char* name;
        DWORD type;
        std::string data;
    };
    const std::string dword2("\x02\0\0\0", 4), dword6("\x06\0\0\0", 4);
    const Expected expected[] = {
        {"DisplayName", REG_SZ, "Quon Player"},
        {"UninstallString", REG_SZ, InstallDir + "uninstall.exe"},
        {"VersionMajor", REG_DWORD, dword2},
        {"VersionMinor", REG_DWORD, dword6},
        {"InstallLocation", REG_SZ, scratch.path() + "Quon"},
        {"Publisher", REG_SZ, "Orvantis"},
        {"URLInfoAbout", REG_SZ, web},
        {"HelpLink", REG_SZ, web + "/Quon.htm"},
        {"URLUpdateInfo", REG_SZ, web + "/Quon.htm"},
        {"DisplayVersion", REG_SZ, "2.6.15f.132"},
        {"DisplayIcon", REG_SZ, InstallDir + "Quon.exe,0"},
        {"EstimatedSize", REG_DWORD, Dword(static_cast<DWORD>((productBytes + 1023) / 1024))},
        {"NoModify", REG_DWORD, Dword(1)},
        {"NoRepair", REG_DWORD, Dword(1)},
    };
    for (const auto& e : expected) {
        const auto value = Entry(e.name);
        ASSERT_TRUE(value.exists) << e.name;
        EXPECT_EQ(value.type, e.type) << e.name;
        EXPECT_EQ(e.type == REG_SZ ? value.text() : value.data, e.data) << e.name;
    }
    const auto date = Entry("InstallDate");
    EXPECT_EQ(date.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(date.text(), FormatInstallDate());
    EXPECT_EQ(date.text().size(), 8u);
    EXPECT_EQ(EntryValueCount(), 15);

    EXPECT_EQ(test::ReadFileBytes(InstallDir + "qidemo.txt"), kPayloadText);
    EXPECT_TRUE(payload::FileList.empty());
    ExpectLink(CommonMenuDir + "Quon Player.lnk", InstallDir + "Quon.exe");  // ProgName + ".exe"
    ExpectLink(CommonDesktopDir + "Quon Player.lnk", InstallDir + "Quon.exe");
    ExpectLink(CommonMenuDir + "Uninstall the program.lnk", InstallDir + "uninstall.exe");

    // The settings key stays open behind the operation.
    EXPECT_TRUE(SettingsRegistry->HasCurrentKey());
    EXPECT_EQ(SettingsRegistry->RootKey(), HKEY_USERS);
    EXPECT_EQ(SettingsRegistry->CurrentPath(), kDefaultSettingsKey);
}

TEST_F(RegistrationTest, OldMenuFoldersGoWithTheirContent) {
    for (const std::string& folder : {UserMenuDir, UserMenuDirRu, CommonMenuDir}) {
        ASSERT_TRUE(quon::test::MakeFolder(folder));
        ASSERT_TRUE(quon::test::MakeFolder((folder + "sub")));
        ASSERT_TRUE(test::WriteFileBytes(folder + "sub\\old.lnk", "old"));
        ASSERT_TRUE(test::WriteFileBytes(folder + "Old Quon.lnk", "old"));
    }
    // What a run that was ended left: a temporary link, which is never taken for one of the links.
    ASSERT_TRUE(test::WriteFileBytes(CommonMenuDir + "Quon Player.lnk0", "a part of a link"));
    ASSERT_TRUE(RegisterProduct(false));
    EXPECT_FALSE(test::FileExists(CommonMenuDir + "Quon Player.lnk0"));
    EXPECT_FALSE(test::DirExists(UserMenuDir));
    EXPECT_FALSE(test::DirExists(UserMenuDirRu));
    EXPECT_TRUE(test::DirExists(scratch.path() + "User"));
    EXPECT_FALSE(test::FileExists(CommonMenuDir + "Old Quon.lnk"));
    EXPECT_FALSE(test::DirExists(CommonMenuDir + "sub"));
    EXPECT_TRUE(test::FileExists(CommonMenuDir + "Quon Player.lnk"));
}

// A file in the user's menu folder far larger than a link file (1.5 GB that holds no data) is not read
// into memory: the run goes on after the entry is written and makes its links.
TEST_F(RegistrationTest, AHugeFileInAMenuFolderDoesNotStopTheRun) {
    ASSERT_TRUE(quon::test::MakeFolder(UserMenuDir));
    ASSERT_TRUE(test::MakeSparseFile(UserMenuDir + "huge.lnk", 1536ull << 20));
    EXPECT_TRUE(RegisterProduct(false));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Entry("UninstallString").text(), InstallDir + "uninstall.exe");
    ExpectLink(CommonMenuDir + "Quon Player.lnk", InstallDir + "Quon.exe");
    EXPECT_FALSE(test::DirExists(UserMenuDir)) << "the old menu folder goes, as it does without the file";
}

TEST_F(RegistrationTest, UnsetVersionsAreNeitherWrittenNorRemoved) {
    ASSERT_TRUE(test::WriteRawDword(HKEY_LOCAL_MACHINE, kUninstallKey, "VersionMajor", 1));
    ProgVersionMajor = -1;
    ProgVersionMinor = -1;
    ASSERT_TRUE(RegisterProduct(false));
    const auto major = Entry("VersionMajor");
    EXPECT_EQ(major.type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(major.data, std::string("\x01\0\0\0", 4));
    EXPECT_FALSE(Entry("VersionMinor").exists);
    EXPECT_EQ(EntryValueCount(), 14);  // the thirteen always written and the old VersionMajor
}

TEST_F(RegistrationTest, ARussianUserGetsTheRussianPublisher) {
    RussianUi = true;  // after the module was selected: names still follow the module
    ASSERT_TRUE(RegisterProduct(false));
    EXPECT_EQ(Entry("Publisher").text(), "Орвантис");
    EXPECT_EQ(Entry("DisplayName").text(), "Quon Player");
}

TEST_F(RegistrationTest, NoDesktopLinkUnlessAskedAndAnOldOneStays) {
    const std::string desktopLink = CommonDesktopDir + "Quon Player.lnk";
    ASSERT_TRUE(RegisterProduct(false));
    EXPECT_FALSE(test::FileExists(desktopLink));

    ASSERT_TRUE(test::WriteFileBytes(desktopLink, "an earlier link"));
    payload::FileList = "qidemo.txt;";
    ASSERT_TRUE(RegisterProduct(false));
    EXPECT_EQ(test::ReadFileBytes(desktopLink), "an earlier link");
}

// A module in the language folder names the links. One planted there (any name, listing the user's locale)
// or an edited english.lng must not steer a link out of its folder: a text that is not one plain name gives
// way to the fallback module's, and when that is no plain name either, to the built-in one.
struct LinkNameCase {
    const char* name;
    const char* module;  // the module file that holds the texts below
    std::string progName;
    std::string uninstall;
    const char* productLink;
    const char* uninstallLink;
};

void PrintTo(const LinkNameCase& c, std::ostream* os) { *os << c.name; }

class ModuleLinkNameTest : public RegistrationTest, public ::testing::WithParamInterface<LinkNameCase> {};

TEST_P(ModuleLinkNameTest, LinksStayInTheirFoldersAndNothingOutsideChanges) {
    const auto& c = GetParam();
    const std::string root = scratch.path();
    ASSERT_TRUE(quon::test::MakeFolder(root + "Victim"));
    ASSERT_TRUE(test::WriteFileBytes(root + "Victim\\win.ini", "[fonts]\r\n"));
    std::string module = kModule;
    auto replaceLine = [&module](const std::string& from, const std::string& to) {
        const std::size_t at = module.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        module.replace(at, from.size(), to);
    };
    replaceLine("Quon Player", c.progName);
    replaceLine("Uninstall the program", c.uninstall);
    if (std::string(c.module) != "english.lng") {
        replaceLine("[LangCode]\r\n1033\r\n2057", "[LangCode]\r\n1031");
        UserLcid = 1031;
    }
    lang::CloseLanguageFile();  // the fixture's selection holds english.lng open
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\" + c.module, module));
    lang::ResetLanguageState();
    ASSERT_TRUE(lang::LoadLanguage());
    ASSERT_EQ(lang::LangModuleFiles.at(lang::CurrentModuleIndex), c.module);

    ASSERT_TRUE(RegisterProduct(true));
    ExpectLink(CommonMenuDir + c.productLink + ".lnk", InstallDir + "Quon.exe");
    ExpectLink(CommonDesktopDir + c.productLink + ".lnk", InstallDir + "Quon.exe");
    ExpectLink(CommonMenuDir + c.uninstallLink + ".lnk", InstallDir + "uninstall.exe");
    EXPECT_EQ(test::ReadFileBytes(root + "Victim\\win.ini"), "[fonts]\r\n");
    for (const char* outside :
         {"Startup\\Quon.lnk", "Programs\\Startup\\Quon.lnk", "Quon.lnk", "Victim\\win.ini.lnk"})
        EXPECT_FALSE(test::FileExists(root + outside)) << outside;
    // Only the three links: nothing else in the two folders.
    for (const std::string& folder : {CommonMenuDir, CommonDesktopDir}) {
        int count = 0;
        WIN32_FIND_DATAA data;
        HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &data);
        for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(find, &data))
            if (std::string(data.cFileName) != "." && std::string(data.cFileName) != "..") ++count;
        if (find != INVALID_HANDLE_VALUE) ::FindClose(find);
        EXPECT_EQ(count, folder == CommonMenuDir ? 2 : 1) << folder;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ModuleLinkNameTest,
    ::testing::Values(LinkNameCase{"PlantedPathsUpAndOut", "planted.lng", "..\\..\\Startup\\Quon",
                                   std::string("..\\..\\Victim\\win.ini") + '\0', "Quon Player",
                                   "Uninstall the program"},
                      LinkNameCase{"PlantedDeviceNames", "planted.lng", "NUL", "com1.txt", "Quon Player",
                                   "Uninstall the program"},
                      LinkNameCase{"PlantedFinalDotAndStream", "planted.lng", "Quon.", "Quon:stream",
                                   "Quon Player", "Uninstall the program"},
                      LinkNameCase{"PlantedPlainNamesAreTaken", "planted.lng", "Quon Spieler",
                                   "Programm entfernen", "Quon Spieler", "Programm entfernen"},
                      LinkNameCase{"EditedFallbackModule", "english.lng", "..\\..\\Startup\\Quon",
                                   "C:\\Victim\\x", "Quon", "Uninstall Quon"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run into another folder that does not complete, over an earlier installation (its entry and links,
// made in SetUp's folder) or none: the earlier registration is left exactly as it was, and no link names the
// new folder; only a first installation that ran to its end gets its entry, so that it can be removed.
struct FailingInstallationCase {
    const char* name;
    bool earlierInstallation;
    // What stands in the way in the new folder, and what the run is given to install.
    const char* obstacleFile;    // a file where a folder must be made
    const char* obstacleFolder;  // a folder where a file must be written
    const char* fileList;
    int missingFiles;  // files already known to be missing
    bool returns;
    const char* boxStart;  // the box's text is boxStart, the new folder's path and boxEnd; none when empty
    const char* boxEnd;
};

void PrintTo(const FailingInstallationCase& c, std::ostream* os) { *os << c.name; }

class FailingInstallationTest : public RegistrationTest,
                                public ::testing::WithParamInterface<FailingInstallationCase> {
protected:
    // The earlier installation's registration, as a complete run left it.
    void PlantEarlierInstallation() {
        ASSERT_TRUE(RegisterProduct(true));
        ASSERT_TRUE(test::WriteRawString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallDate", "20200102"));
        ASSERT_TRUE(test::WriteRawString(HKEY_LOCAL_MACHINE, kUninstallKey, "Comments", "not the setup's"));
        ui.boxes.clear();
    }
    std::vector<test::RawValue> EntryValues() {
        std::vector<test::RawValue> values;
        for (const char* name :
             {"DisplayName", "UninstallString", "VersionMajor", "VersionMinor", "InstallLocation",
              "InstallDate", "Publisher", "URLInfoAbout", "HelpLink", "URLUpdateInfo", "Comments"})
            values.push_back(Entry(name));
        return values;
    }
};

TEST_P(FailingInstallationTest, LeavesTheEarlierRegistrationAsItWas) {
    const auto& c = GetParam();
    const std::string earlierDir = InstallDir;
    const std::vector<std::string> links = {CommonMenuDir + "Quon Player.lnk",
                                            CommonMenuDir + "Uninstall the program.lnk",
                                            CommonDesktopDir + "Quon Player.lnk"};
    if (c.earlierInstallation) PlantEarlierInstallation();
    const auto valuesBefore = EntryValues();
    const int countBefore = EntryValueCount();
    std::vector<std::string> linksBefore;
    for (const auto& link : links) linksBefore.push_back(test::ReadFileBytes(link));

    InstallDir = scratch.path() + "Other\\";
    ASSERT_TRUE(quon::test::MakeFolder(InstallDir));
    if (*c.obstacleFile) {
        ASSERT_TRUE(test::WriteFileBytes(InstallDir + c.obstacleFile, "in the way"));
    }
    if (*c.obstacleFolder) {
        ASSERT_TRUE(quon::test::MakeFolder(InstallDir + c.obstacleFolder));
    }
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "quon.exe", "MZ"));
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "uninstall.exe", "MZ"));
    payload::FileList = c.fileList;

    EXPECT_EQ(RegisterProduct(true, c.missingFiles), c.returns);
    if (*c.boxStart) {
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.boxStart + InstallDir + c.boxEnd);
    } else {
        EXPECT_TRUE(ui.boxes.empty());
    }

    // A first installation that ran to its end with its uninstaller and product can be removed: it has its
    // entry (and no links). Otherwise the entry is as it was, or there is none.
    if (!c.earlierInstallation && c.returns) {
        EXPECT_EQ(Entry("UninstallString").text(), InstallDir + "uninstall.exe");
        EXPECT_EQ(Entry("InstallLocation").text(), StripBackslash(InstallDir));
        EXPECT_EQ(Entry("DisplayName").text(), "Quon Player");
    } else {
        EXPECT_EQ(EntryValueCount(), countBefore) << "-1: no entry";
        const auto valuesAfter = EntryValues();
        for (std::size_t i = 0; i < valuesBefore.size(); ++i) {
            EXPECT_EQ(valuesAfter[i].exists, valuesBefore[i].exists) << i;
            EXPECT_EQ(valuesAfter[i].type, valuesBefore[i].type) << i;
            EXPECT_EQ(valuesAfter[i].data, valuesBefore[i].data) << i;
        }
    }
    if (c.earlierInstallation) {
        EXPECT_EQ(Entry("UninstallString").text(), earlierDir + "uninstall.exe");
        for (const auto& link : links)
            EXPECT_EQ(test::ReadLink(link).path.substr(0, earlierDir.size()), earlierDir);
    }
    for (std::size_t i = 0; i < links.size(); ++i)
        EXPECT_EQ(test::ReadFileBytes(links[i]), linksBefore[i]) << links[i];
    EXPECT_EQ(test::FileExists(links[0]), c.earlierInstallation);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FailingInstallationTest,
    ::testing::Values(
        // The payload cannot begin: a file named "language" stands where the language folder must be made.
        FailingInstallationCase{"StopsEarlyOverAnEarlierOne", true, "language", "", "english.lng;", 0, false,
                                "Can't create ", "language\\."},
        FailingInstallationCase{"StopsEarlyAsTheFirst", false, "language", "", "english.lng;", 0, false,
                                "Can't create ", "language\\."},
        // The payload runs to its end, but a file could not be written: a folder stands in its way.
        FailingInstallationCase{"EndsWithAFailureOverAnEarlierOne", true, "", "qidemo.txt", "qidemo.txt;", 0,
                                true, "Can't install ", "qidemo.txt"},
        FailingInstallationCase{"EndsWithAFailureAsTheFirst", false, "", "qidemo.txt", "qidemo.txt;", 0, true,
                                "Can't install ", "qidemo.txt"},
        // Every file of this run was written, but files reported before it are missing.
        FailingInstallationCase{"FilesMissingFromBefore", true, "", "", "qidemo.txt;", 1, true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A complete payload, but a link's target is not there: the file is named, and the run is not complete:
// no entry and no link, so that nothing names a missing file and no completion box follows.
TEST_F(RegistrationTest, NothingNamesAMissingFile) {
    struct Case {
        const char* name;
        const char* missing;  // a folder stands where the file should be
        const char* named;    // as the box names it
    };
    const Case cases[] = {
        {"NoProduct", "quon.exe", "Quon.exe"},
        {"NoUninstaller", "uninstall.exe", "uninstall.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str());
        test::DeleteTree(CommonMenuDir);
        ::DeleteFileA((CommonDesktopDir + "Quon Player.lnk").c_str());
        ui.boxes.clear();
        InstallDir = scratch.path() + c.name + "\\";
        ASSERT_TRUE(quon::test::MakeFolder(InstallDir));
        for (const char* file : {"quon.exe", "uninstall.exe"}) {
            const bool missing = std::string(file) == c.missing;
            ASSERT_TRUE(missing ? quon::test::MakeFolder(InstallDir + file)
                                : test::WriteFileBytes(InstallDir + file, "MZ"));
        }
        payload::FileList = "qidemo.txt;";

        EXPECT_FALSE(RegisterProduct(true));
        EXPECT_FALSE(Entry("UninstallString").exists);
        EXPECT_FALSE(test::FileExists(CommonMenuDir + "Quon Player.lnk"));
        EXPECT_FALSE(test::FileExists(CommonDesktopDir + "Quon Player.lnk"));
        EXPECT_FALSE(test::FileExists(CommonMenuDir + "Uninstall the program.lnk"));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Can't install " + InstallDir + c.named);
    }
}

TEST_F(RegistrationTest, AnUnwritableEntryIsReportedAndNothingIsInstalled) {
    UninstallKeyPath = "Software\\" + std::string(300, 'x') + "\\";  // a key that cannot be made
    ASSERT_TRUE(::CreateDirectoryA(UserMenuDir.c_str(), nullptr));
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        ui.boxes.clear();
        RussianUi = russian;
        payload::FileList = "qidemo.txt;";

        EXPECT_FALSE(RegisterProduct(true));
        const std::string key = "HKEY_LOCAL_MACHINE\\" + UninstallKeyPath + "Quon";
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].type, 0x00200010u);
        EXPECT_EQ(ui.boxes[0].text,
                  russian ? "Не удаётся записать сведения для удаления программы в раздел " + key + "."
                          : "Can't write the uninstall entry " + key + ".");
        EXPECT_TRUE(test::DirExists(UserMenuDir)) << "no folder work after the failed write";
        EXPECT_EQ(payload::FileList, "qidemo.txt;") << "no installation";
        EXPECT_FALSE(test::FileExists(InstallDir + "qidemo.txt"));
        EXPECT_FALSE(test::FileExists(CommonMenuDir + "Quon Player.lnk"));
        EXPECT_EQ(SettingsRegistry->CurrentPath(), kDefaultSettingsKey);
    }
}

// With no Programs or Desktop folder found the folders would be relative to the current folder, which the
// setup must not touch: a "Quon" folder of the user's there keeps its content and gets no links. The links
// that could not be made are reported.
TEST_F(RegistrationTest, RelativeMenuFoldersAreNotTouched) {
    const std::string here = scratch.path() + "Startup\\";
    ASSERT_TRUE(quon::test::MakeFolder((here + "Quon")));
    ASSERT_TRUE(test::WriteFileBytes(here + "Quon\\mine.txt", "the user's"));
    ASSERT_TRUE(::SetCurrentDirectoryA(here.c_str()));
    CommonMenuDir = "Quon\\";
    UserMenuDir = "Quon\\";
    UserMenuDirRu = "Квон\\";
    CommonDesktopDir.clear();

    EXPECT_FALSE(RegisterProduct(true));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Can't create the shortcut Quon\\Quon Player.lnk.");
    EXPECT_EQ(test::ReadFileBytes(here + "Quon\\mine.txt"), "the user's");
    EXPECT_FALSE(test::FileExists(here + "Quon\\Quon Player.lnk"));
    EXPECT_FALSE(test::FileExists(here + "Quon Player.lnk"));
    EXPECT_EQ(test::ReadFileBytes(InstallDir + "qidemo.txt"), kPayloadText);
}

TEST_F(RegistrationTest, DeleteFolderOnlyDeletesAnExistingFullPathFolder) {
    const std::string folder = scratch.path() + "Gone\\";
    ASSERT_TRUE(quon::test::MakeFolder(folder));
    ASSERT_TRUE(test::WriteFileBytes(folder + "a.txt", "a"));
    EXPECT_FALSE(DeleteFolder(folder + "a.txt"));
    EXPECT_FALSE(DeleteFolder(scratch.path() + "Missing\\"));
    ASSERT_TRUE(::SetCurrentDirectoryA(scratch.path().c_str()));
    EXPECT_FALSE(DeleteFolder("Gone\\"));
    EXPECT_TRUE(test::FileExists(folder + "a.txt"));
    EXPECT_TRUE(DeleteFolder(folder));
    EXPECT_FALSE(test::DirExists(folder));
}

// The names that the Recycle Bin holds, as the shell lists them.
std::vector<std::string> RecycleBinNames() {
    std::vector<std::string> names;
    IShellFolder* desktop = nullptr;
    if (FAILED(::SHGetDesktopFolder(&desktop))) return names;
    LPITEMIDLIST bin = nullptr;
    IShellFolder* folder = nullptr;
    IEnumIDList* items = nullptr;
    if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_BITBUCKET, &bin)) &&
        SUCCEEDED(desktop->BindToObject(bin, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder))) &&
        folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN, &items) ==
            S_OK) {
        LPITEMIDLIST item = nullptr;
        while (items->Next(1, &item, nullptr) == S_OK) {
            STRRET name{};
            if (SUCCEEDED(folder->GetDisplayNameOf(item, SHGDN_INFOLDER, &name))) {
                if (name.uType == STRRET_WSTR) {
                    names.push_back(platform::Utf8(name.pOleStr));
                    ::CoTaskMemFree(name.pOleStr);
                } else if (name.uType == STRRET_CSTR) {
                    names.push_back(name.cStr);
                }
            }
            ::CoTaskMemFree(item);
        }
        items->Release();
    }
    if (folder) folder->Release();
    if (bin) ::CoTaskMemFree(bin);
    desktop->Release();
    return names;
}

// The old menu folders are deleted for good: nothing of them goes to the Recycle Bin.
TEST_F(RegistrationTest, OldMenuFoldersAreNotMovedToTheRecycleBin) {
    const std::string unique =
        "QuonMenu" + std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(::GetTickCount());
    CommonMenuDir = scratch.path() + "Programs\\" + unique + "\\";
    ASSERT_TRUE(quon::test::MakeFolder(CommonMenuDir));
    ASSERT_TRUE(test::WriteFileBytes(CommonMenuDir + "Old Quon.lnk", "old"));
    ASSERT_TRUE(DeleteFolder(CommonMenuDir));
    EXPECT_FALSE(test::DirExists(CommonMenuDir));
    const auto names = RecycleBinNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), unique), 0)
        << "the deleted folder is in the Recycle Bin";
}

TEST_F(RegistrationTest, CreateShortcutReplacesOnlyTheProductsLinkAndNeedsItsFolder) {
    const std::string link = scratch.path() + "Desktop\\x.lnk";
    EXPECT_TRUE(CreateShortcut(InstallDir + "quon.exe", link, "d"));
    EXPECT_EQ(test::ReadLink(link).path, InstallDir + "quon.exe");
    EXPECT_FALSE(test::FileExists(link + "0"));
    // A link to the product's files gives way; another product's file of that name stays as it is.
    EXPECT_TRUE(CreateShortcut(InstallDir + "uninstall.exe", link, "d"));
    EXPECT_EQ(test::ReadLink(link).path, InstallDir + "uninstall.exe");
    const std::string others = scratch.path() + "Desktop\\other.lnk";
    for (const char* bytes : {"not a link", ""}) {
        ASSERT_TRUE(test::WriteFileBytes(others, bytes));
        EXPECT_FALSE(CreateShortcut(InstallDir + "quon.exe", others, "d"));
        EXPECT_EQ(test::ReadFileBytes(others), bytes);
        EXPECT_FALSE(test::FileExists(others + "0"));
    }
    // A link to another folder of the product's (one a run that was ended left behind, which holds both
    // the program and the uninstaller) gives way too; one to a folder with the program alone does not.
    const std::string older = scratch.path() + "Older\\";
    ASSERT_TRUE(quon::test::MakeFolder(older));
    ASSERT_TRUE(test::WriteFileBytes(older + "Quon.exe", "MZ"));
    ASSERT_TRUE(::DeleteFileA(others.c_str()));
    ASSERT_TRUE(CreateShortcut(older + "Quon.exe", others, "d"));
    EXPECT_FALSE(CreateShortcut(InstallDir + "Quon.exe", others, "d"));
    ASSERT_TRUE(test::WriteFileBytes(older + "uninstall.exe", "MZ"));
    EXPECT_TRUE(CreateShortcut(InstallDir + "Quon.exe", others, "d"));
    EXPECT_EQ(test::ReadLink(others).path, InstallDir + "Quon.exe");
    ASSERT_TRUE(::DeleteFileA(others.c_str()));
    ASSERT_TRUE(::DeleteFileA(link.c_str()));
    EXPECT_TRUE(CreateShortcut(InstallDir + "quon.exe", link, "d"));
    // An earlier link that cannot be replaced (another program holds it open) stays whole, and so does the
    // folder.
    const std::string earlier = test::ReadFileBytes(link);
    HANDLE held = ::CreateFileA(link.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CreateShortcut(InstallDir + "uninstall.exe", link, "d"));
    ::CloseHandle(held);
    EXPECT_EQ(test::ReadFileBytes(link), earlier);
    EXPECT_EQ(NamesIn(scratch.path() + "Desktop\\"), std::vector<std::string>{"x.lnk"});
    EXPECT_FALSE(CreateShortcut(InstallDir + "quon.exe", scratch.path() + "NoSuchFolder\\x.lnk", "d"));
    EXPECT_FALSE(test::DirExists(scratch.path() + "NoSuchFolder"));
}

// A module in a language folder that a standard user made names both links "Other": another product's
// Other.lnk on the all-users Desktop stays as it was and that link is reported; the product's menu link takes
// the name, and the uninstaller's gives way to the built-in one.
TEST_F(RegistrationTest, AnotherProductsLinkStaysAndTwoLinksNeverShareAName) {
    const std::string others = CommonDesktopDir + "Other.lnk";
    ASSERT_TRUE(CreateShortcut("C:\\Apps\\Other\\other.exe", others, "another product"));
    const std::string before = test::ReadFileBytes(others);
    std::string module = kModule;
    for (const std::string from : {"Quon Player", "Uninstall the program"})
        module.replace(module.find(from), from.size(), "Other");
    lang::CloseLanguageFile();
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\english.lng", module));
    lang::ResetLanguageState();
    ASSERT_TRUE(lang::LoadLanguage());

    EXPECT_FALSE(RegisterProduct(true));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Can't create the shortcut " + others + ".");
    EXPECT_EQ(test::ReadFileBytes(others), before);
    ExpectLink(CommonMenuDir + "Other.lnk", InstallDir + "Quon.exe");
    ExpectLink(CommonMenuDir + "Uninstall Quon.lnk", InstallDir + "uninstall.exe");
}

// Installed before under the product's name in the other script (a Russian system, then an English one):
// once the new links are in place, the earlier menu folder "Квон" and Desktop link "Квон.lnk" go where they
// lead to the product, and whatever else is there stays.
TEST_F(RegistrationTest, TheOtherLanguagesLinksGoAndNothingElse) {
    CommonProgramsDir = scratch.path() + "Programs\\";
    const std::string other = CommonProgramsDir + "Квон\\";
    for (bool othersFile : {true, false}) {
        SCOPED_TRACE(othersFile ? "with another file in the folder" : "with the product's links alone");
        ASSERT_TRUE(quon::test::MakeFolder(other));
        ASSERT_TRUE(CreateShortcut(InstallDir + "Quon.exe", other + "Квон.lnk", "d"));
        ASSERT_TRUE(CreateShortcut(InstallDir + "uninstall.exe", other + "Удалить.lnk", "d"));
        ASSERT_TRUE(CreateShortcut(InstallDir + "Quon.exe", CommonDesktopDir + "Квон.lnk", "d"));
        ASSERT_TRUE(CreateShortcut("C:\\Apps\\Other\\other.exe", CommonDesktopDir + "Quon.lnk", "d"));
        if (othersFile) {
            ASSERT_TRUE(CreateShortcut("C:\\Apps\\Other\\other.exe", other + "Other.lnk", "d"));
        }
        payload::FileList = "qidemo.txt;";
        ASSERT_TRUE(RegisterProduct(true));
        EXPECT_TRUE(ui.boxes.empty());
        ExpectLink(CommonMenuDir + "Quon Player.lnk", InstallDir + "Quon.exe");
        EXPECT_FALSE(test::FileExists(other + "Квон.lnk"));
        EXPECT_FALSE(test::FileExists(other + "Удалить.lnk"));
        EXPECT_FALSE(test::FileExists(CommonDesktopDir + "Квон.lnk"));
        EXPECT_EQ(test::ReadLink(CommonDesktopDir + "Quon.lnk").path, "C:\\Apps\\Other\\other.exe");
        EXPECT_EQ(test::DirExists(other), othersFile);
        if (othersFile) {
            EXPECT_EQ(test::ReadLink(other + "Other.lnk").path, "C:\\Apps\\Other\\other.exe");
            test::DeleteTree(other);
        }
        ::DeleteFileA((CommonDesktopDir + "Quon.lnk").c_str());
    }
}

// RemoveAutoStart
// ---------------------------------------------------------------------------------------------

TEST_F(RegistrationTest, RemoveAutoStartDeletesTheStartupLinkOnly) {
    const std::string link = StartupDir + "Quon.lnk";
    ASSERT_TRUE(test::WriteFileBytes(link, "link"));
    ASSERT_TRUE(test::WriteFileBytes(StartupDir + "Other.lnk", "link"));
    RemoveAutoStart();
    EXPECT_FALSE(test::FileExists(link));
    EXPECT_TRUE(test::FileExists(StartupDir + "Other.lnk"));
    RemoveAutoStart();  // nothing left to remove: no message
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(RegistrationTest, RemoveAutoStartWarnsWhenTheLinkCannotBeDeleted) {
    const std::string link = StartupDir + "Quon.lnk";
    ASSERT_TRUE(test::WriteFileBytes(link, "link"));
    HANDLE held =
        ::CreateFileA(link.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    for (bool russian : {false, true}) {
        ui.boxes.clear();
        RussianUi = russian;
        RemoveAutoStart();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].type, 0x00042030u);
        EXPECT_EQ(ui.boxes[0].text, russian ? "Нет доступа к систем"
                                              "е автозапуска!"
                                            : "Can't handle Startup System!");
    }
    ::CloseHandle(held);
    EXPECT_TRUE(test::FileExists(link));
}

TEST_F(RegistrationTest, RemoveAutoStartWithoutAStartupFolderTouchesNothing) {
    ASSERT_TRUE(::SetCurrentDirectoryA(scratch.path().c_str()));
    ASSERT_TRUE(test::WriteFileBytes(scratch.path() + "Quon.lnk", "the user's"));
    StartupDir.clear();
    RemoveAutoStart();
    EXPECT_TRUE(test::FileExists(scratch.path() + "Quon.lnk"));
    EXPECT_TRUE(ui.boxes.empty());
}

// Menu and Startup folders that lead out of the places of the product's names
// ---------------------------------------------------------------------------------------------

// Another product's folder outside the user's profile (the scratch folder lies inside it): its "Quon"
// folders and its Quon.lnk are not the setup's to delete.
class OutsidePlacesTest : public RegistrationTest {
protected:
    void SetUp() override {
        RegistrationTest::SetUp();
        if (HasFatalFailure()) return;
        if (test::HostPath(scratch.path() + "x").empty()) {
            GTEST_SKIP() << "needs Wine's host paths";
        }
        other_ = "C:\\quontest_other_" + std::to_string(::GetCurrentProcessId()) + "\\";
        quon::test::DeleteTree(other_);
        for (const std::string& folder : {other_, other_ + "Quon\\", other_ + "Квон\\"})
            ASSERT_TRUE(quon::test::MakeFolder(folder)) << folder;
        for (const std::string& file :
             {other_ + "Quon\\keep.dll", other_ + "Квон\\keep.dll", other_ + "Quon.lnk"})
            ASSERT_TRUE(test::WriteFileBytes(file, "another product's")) << file;
    }
    void TearDown() override {
        for (const std::string& link : links_) EXPECT_TRUE(test::RemoveHostLink(link)) << link;
        if (!other_.empty()) quon::test::DeleteTree(other_);
        RegistrationTest::TearDown();
    }
    void Link(const std::string& link, const std::string& target) {
        ASSERT_TRUE(test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }
    void ExpectOtherWhole() {
        for (const std::string& file :
             {other_ + "Quon\\keep.dll", other_ + "Квон\\keep.dll", other_ + "Quon.lnk"})
            EXPECT_EQ(test::ReadFileBytes(file), "another product's") << file;
    }

    std::string other_;
    std::vector<std::string> links_;
};

// The user's menu and Startup folders as a process of the user may have set them: outside the profile, or
// inside it through a link. The run completes, and deletes nothing there.
TEST_F(OutsidePlacesTest, NothingIsDeletedOutsideTheUsersOwnFolders) {
    struct Case {
        const char* what;
        std::function<void()> place;
    } const cases[] = {
        {"the folders outside the profile",
         [this] {
             UserMenuDir = other_ + "Quon\\";
             UserMenuDirRu = other_ + "Квон\\";
             StartupDir = other_;
         }},
        {"the Programs and Startup folder reached through a link",
         [this] {
             Link(scratch.path() + "Linked", other_);
             UserMenuDir = scratch.path() + "Linked\\Quon\\";
             UserMenuDirRu = scratch.path() + "Linked\\Квон\\";
             StartupDir = scratch.path() + "Linked\\";
         }},
        {"the menu folders and the Startup link themselves links",
         [this] {
             Link(UserMenuDir.substr(0, UserMenuDir.size() - 1), other_ + "Quon");
             Link(UserMenuDirRu.substr(0, UserMenuDirRu.size() - 1), other_ + "Квон");
             Link(StartupDir + "Quon.lnk", other_ + "Quon.lnk");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.place();
        if (HasFatalFailure()) return;
        ui.boxes.clear();
        RemoveAutoStart();
        payload::FileList = "qidemo.txt;";
        EXPECT_TRUE(RegisterProduct(false));
        ExpectOtherWhole();
        EXPECT_TRUE(test::FileExists(CommonMenuDir + "Quon Player.lnk"));
        for (const std::string& link : links_) EXPECT_TRUE(test::RemoveHostLink(link)) << link;
        links_.clear();
        UserMenuDir = scratch.path() + "User\\Quon\\";
        UserMenuDirRu = scratch.path() + "User\\Квон\\";
        StartupDir = scratch.path() + "Startup\\";
    }
}

// A complete installation whose link cannot be made: the link is named in a box and the run does not end as
// complete, but its entry names it and stays (nothing could find or remove its files otherwise), and the
// other links are made. The Desktop folder may not have been found at all, with the Desktop link asked for as
// the wizard proposes.
struct FailedLinkCase {
    const char* name;
    const char* blocked;  // a folder stands under this link's name: "menu" or "desktop"; or none
    bool desktopFound;
    const char* named;  // the link the box names, under the scratch folder (as it is, when not found)
};

void PrintTo(const FailedLinkCase& c, std::ostream* os) { *os << c.name; }

class FailedLinkTest : public RegistrationTest, public ::testing::WithParamInterface<FailedLinkCase> {};

TEST_P(FailedLinkTest, IsReportedAndTheEntryStaysWithTheOtherLinks) {
    const auto& c = GetParam();
    const std::string menuLink = CommonMenuDir + "Quon Player.lnk";
    const std::string desktopLink = CommonDesktopDir + "Quon Player.lnk";
    const std::string uninstallLink = CommonMenuDir + "Uninstall the program.lnk";
    const std::string blocked = std::string(c.blocked) == "menu" ? menuLink : desktopLink;
    if (*c.blocked) {
        ASSERT_TRUE(quon::test::MakeFolder(CommonMenuDir));
        ASSERT_TRUE(quon::test::MakeFolder(blocked));
    }
    if (!c.desktopFound) CommonDesktopDir.clear();

    EXPECT_FALSE(RegisterProduct(true));
    ASSERT_EQ(ui.boxes.size(), 1u);
    const std::string named = c.desktopFound ? scratch.path() + c.named : c.named;
    EXPECT_EQ(ui.boxes[0].text, "Can't create the shortcut " + named + ".");

    EXPECT_EQ(Entry("DisplayName").text(), "Quon Player");
    EXPECT_EQ(Entry("UninstallString").text(), InstallDir + "uninstall.exe");
    EXPECT_EQ(Entry("InstallLocation").text(), StripBackslash(InstallDir));
    EXPECT_EQ(EntryValueCount(), 15);
    ExpectLink(uninstallLink, InstallDir + "uninstall.exe");
    if (std::string(c.blocked) != "menu") ExpectLink(menuLink, InstallDir + "Quon.exe");
    if (c.desktopFound && std::string(c.blocked) != "desktop")
        ExpectLink(desktopLink, InstallDir + "Quon.exe");
    // No temporary link is left beside the links.
    for (const std::string& folder : {CommonMenuDir, scratch.path() + "Desktop\\"})
        for (const std::string& name : NamesIn(folder))
            EXPECT_EQ(name.find(".lnk0"), std::string::npos) << folder + name;
    EXPECT_EQ(test::ReadFileBytes(InstallDir + "qidemo.txt"), kPayloadText);
    EXPECT_EQ(SettingsRegistry->CurrentPath(), kDefaultSettingsKey);
}

INSTANTIATE_TEST_SUITE_P(Links, FailedLinkTest,
                         ::testing::Values(FailedLinkCase{"AFolderWhereTheDesktopLinkGoes", "desktop", true,
                                                          "Desktop\\Quon Player.lnk"},
                                           FailedLinkCase{"AFolderWhereTheMenuLinkGoes", "menu", true,
                                                          "Programs\\Quon\\Quon Player.lnk"},
                                           FailedLinkCase{"NoDesktopFolderFound", "", false,
                                                          "Quon Player.lnk"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over an earlier installation, a link that cannot be made leaves the product in the Start menu: the links
// that were made have replaced the earlier ones of their names, and an earlier link under another name stays
// until every new link is in place. Every link names an existing file. The second run's module names the
// product otherwise, and a folder stands where its Desktop link must go.
TEST_F(RegistrationTest, ALinkThatCannotBeMadeOverAnEarlierInstallationLeavesTheProductInTheMenu) {
    const std::string earlierDir = InstallDir;
    ASSERT_TRUE(RegisterProduct(true));
    const std::string earlierDesktopLink = test::ReadFileBytes(CommonDesktopDir + "Quon Player.lnk");
    ui.boxes.clear();

    std::string module = kModule;
    module.replace(module.find("Quon Player"), 11, "Quon Spieler");
    lang::CloseLanguageFile();
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "language\\english.lng", module));
    lang::ResetLanguageState();
    ASSERT_TRUE(lang::LoadLanguage());
    const std::string blocked = CommonDesktopDir + "Quon Spieler.lnk";
    ASSERT_TRUE(quon::test::MakeFolder(blocked));
    InstallDir = scratch.path() + "Other\\";
    ASSERT_TRUE(quon::test::MakeFolder(InstallDir));
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "quon.exe", "MZ"));
    ASSERT_TRUE(test::WriteFileBytes(InstallDir + "uninstall.exe", "MZ"));
    payload::FileList = "qidemo.txt;";
    EXPECT_FALSE(RegisterProduct(true));

    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Can't create the shortcut " + blocked + ".");
    EXPECT_EQ(Entry("DisplayName").text(), "Quon Spieler");
    EXPECT_EQ(Entry("UninstallString").text(), InstallDir + "uninstall.exe");
    ExpectLink(CommonMenuDir + "Quon Spieler.lnk", InstallDir + "Quon.exe");
    ExpectLink(CommonMenuDir + "Uninstall the program.lnk", InstallDir + "uninstall.exe");
    EXPECT_EQ(test::ReadLink(CommonMenuDir + "Quon Player.lnk").path, earlierDir + "Quon.exe");
    EXPECT_EQ(test::ReadFileBytes(CommonDesktopDir + "Quon Player.lnk"), earlierDesktopLink);
    EXPECT_EQ(NamesIn(CommonMenuDir).size(), 3u);
    for (const std::string& name : NamesIn(CommonMenuDir)) {
        const auto link = test::ReadLink(CommonMenuDir + name);
        ASSERT_TRUE(link.loaded) << name;
        EXPECT_TRUE(test::FileExists(link.path)) << name;
    }
}

// Without an all-users Programs menu the product's menu folder is the user's own, which is also where older
// installations had theirs: the new links made there stay.
TEST_F(RegistrationTest, AMenuFolderThatIsTheUsersOwnKeepsItsNewLinks) {
    CommonMenuDir = UserMenuDir;
    ASSERT_TRUE(quon::test::MakeFolder(UserMenuDir));
    ASSERT_TRUE(test::WriteFileBytes(UserMenuDir + "Old Quon.lnk", "old"));
    ASSERT_TRUE(quon::test::MakeFolder(UserMenuDirRu));

    ASSERT_TRUE(RegisterProduct(false));
    ExpectLink(UserMenuDir + "Quon Player.lnk", InstallDir + "Quon.exe");
    ExpectLink(UserMenuDir + "Uninstall the program.lnk", InstallDir + "uninstall.exe");
    EXPECT_FALSE(test::FileExists(UserMenuDir + "Old Quon.lnk"));
    EXPECT_FALSE(test::DirExists(UserMenuDirRu));
}

// When the module cannot be read for the names, that is reported and nothing is registered: no entry, no
// link without a name, no installation.
TEST_F(RegistrationTest, AModuleThatCannotBeReadForTheNamesRegistersNothing) {
    lang::CloseLanguageFile();
    const std::string module = InstallDir + "language\\english.lng";
    HANDLE held = ::CreateFileA(module.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const bool registered = RegisterProduct(true);
    ::CloseHandle(held);
    EXPECT_FALSE(registered);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes[0].text, "Can't handle the language support file english.lng");
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    if (key) ::RegCloseKey(key);
    EXPECT_FALSE(test::FileExists(CommonMenuDir + ".lnk"));
    EXPECT_FALSE(test::FileExists(CommonDesktopDir + ".lnk"));
    EXPECT_FALSE(test::FileExists(InstallDir + "qidemo.txt"));
}

// The installation folder as the run holds it
// ---------------------------------------------------------------------------------------------

// Another place that links lead to: a product's files of its own, larger than those installed here.
class HeldPlacesTest : public RegistrationTest {
public:
    void SetUp() override {
        RegistrationTest::SetUp();
        if (HasFatalFailure()) return;
        if (test::HostPath(scratch.path() + "x").empty()) {
            GTEST_SKIP() << "needs Wine's host paths";
        }
        for (const char* folder : {"other", "other\\language"})
            ASSERT_TRUE(quon::test::MakeFolder(scratch.path() + folder)) << folder;
        for (const char* file : {"quon.exe", "uninstall.exe", "sonell.exe", "language\\english.lng"})
            ASSERT_TRUE(test::WriteFileBytes(Other() + file, std::string(300 << 10, 'o'))) << file;
    }
    void TearDown() override {
        platform::AfterFolderCheck = nullptr;
        payload::ReleaseHeldFolders();
        payload::KeepHeldFolders(false);
        for (const std::string& link : links_) EXPECT_TRUE(test::RemoveHostLink(link)) << link;
        RegistrationTest::TearDown();
    }
    std::string Other() const { return scratch.path() + "other\\"; }
    void Link(const std::string& link, const std::string& target) {
        ASSERT_TRUE(test::MakeHostLink(link, target)) << link;
        links_.push_back(link);
    }

    std::vector<std::string> links_;
};

// A folder on the installation folder's way that is a link (the folder typed in the wizard, the link put
// there before the finishing phase): the missing installation folder is made nowhere it leads.
TEST_F(HeldPlacesTest, TheInstallationFolderIsNotMadeWhereALinkOnItsWayLeads) {
    Link(scratch.path() + "up", Other());
    InstallDir = scratch.path() + "up\\Quon\\";
    EXPECT_FALSE(RegisterProduct(false));
    EXPECT_FALSE(test::DirExists(Other() + "Quon"));
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes[0].text, test::LinkRefusedText(scratch.path() + "up\\"));
}

class EstimatedSizeTest;

struct SizeCase {
    const char* name;
    std::function<void(EstimatedSizeTest&)> plant;  // puts the link in place
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class EstimatedSizeTest : public HeldPlacesTest, public ::testing::WithParamInterface<SizeCase> {
public:
    // The language folder held as the preparation holds it, and once it was checked, moved away and a link
    // to the other place's put where it was, from outside (Windows refuses to move a held folder; Wine lets
    // another host process do it). The finishing phase writes no module into it.
    void SwapTheLanguageFolderAfterItsCheck() {
        const std::string language = InstallDir + "language\\";
        const std::string folder = test::HostPath(StripBackslash(language));
        const std::string moved = test::HostPath(InstallDir + "moved");
        const std::string other = test::HostPath(Other() + "language");
        bool swapped = false;
        platform::AfterFolderCheck = [&](const std::string& held) {
            if (held != language || swapped) return;
            swapped = test::RunHostCommand(
                "mv '" + folder + "' '" + moved + "' && ln -s '" + other + "' '" + folder + "'",
                moved + ".status");
        };
        std::string where;
        EXPECT_EQ(payload::HoldInstallFolder(where), platform::FolderCheck::kHeld);
        EXPECT_EQ(payload::HoldLanguageFolder(where), platform::FolderCheck::kHeld);
        platform::AfterFolderCheck = nullptr;
        ASSERT_TRUE(swapped);
        links_.push_back(StripBackslash(language));
    }
};

// The size that the entry shows is asked of the folders as the run holds them: a file that a link leads to
// counts nothing, whether the link is one of the product's names or the language folder itself, put in its
// place after the folder was checked.
TEST_P(EstimatedSizeTest, NothingALinkLeadsToIsCounted) {
    payload::KeepHeldFolders(true);  // as the run does, from the preparation to its end
    GetParam().plant(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RegisterProduct(false));
    EXPECT_TRUE(ui.boxes.empty());
    const auto size = Entry("EstimatedSize");
    ASSERT_TRUE(size.exists);
    // english.lng (in the folder that was checked), quon.exe and uninstall.exe
    EXPECT_EQ(size.data, Dword(static_cast<DWORD>((std::string(kModule).size() + 2 + 2 + 1023) / 1024)));
}

INSTANTIATE_TEST_SUITE_P(
    Links, EstimatedSizeTest,
    ::testing::Values(SizeCase{"AProductNameIsALink",
                               [](EstimatedSizeTest& t) {
                                   t.Link(InstallDir + "sonell.exe", t.Other() + "sonell.exe");
                               }},
                      SizeCase{"TheLanguageFolderSwappedAfterItsCheck",
                               [](EstimatedSizeTest& t) { t.SwapTheLanguageFolderAfterItsCheck(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::integration
