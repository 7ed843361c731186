// What a run that does not complete leaves of the registration: an earlier installation's entry and menu
// links as they were, and nothing that names a missing file.
#include <gtest/gtest.h>

#include <map>

#include "e2e_support.h"
#include "faults/fault_support.h"

namespace quon::e2e {
namespace {

using namespace faults;

// Every value of the uninstall entry, as text (a number as its decimal digits).
std::map<std::string, std::string> EntryValues() {
    std::map<std::string, std::string> values;
    for (const std::string& name : RegValueNames(HKEY_LOCAL_MACHINE, kUninstallKey)) {
        DWORD type = 0, number = 0;
        std::string text = RegString(HKEY_LOCAL_MACHINE, kUninstallKey, name, &type);
        if (type == REG_DWORD && RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, name, number))
            text = std::to_string(number);
        values[name] = text;
    }
    return values;
}

// The link files of the product's menu folder and the Desktop, with their bytes.
std::map<std::string, std::string> Links() {
    std::map<std::string, std::string> links;
    const std::string menu = CommonProgramsDir() + "Quon\\";
    for (const std::string& name : ListFolder(menu)) links[menu + name] = ReadFile(menu + name);
    const std::string desktop = CommonDesktopDir() + "Quon.lnk";
    if (FileExists(desktop)) links[desktop] = ReadFile(desktop);
    return links;
}

// The links' names and targets, for a message.
std::string DescribeLinks(const std::map<std::string, std::string>& links) {
    std::string text;
    for (const auto& [link, bytes] : links) text += link + " -> " + ReadShortcut(link).path + "\n";
    return text.empty() ? "no links" : text;
}

TEST(Registration, AFailedRunLeavesTheEarlierInstallationAsItWas) {
    InstallOptions first;
    ASSERT_TRUE(RunSetup(first).completed);
    const std::string earlier = DefaultInstallDir();
    const auto entryBefore = EntryValues();
    const auto linksBefore = Links();
    ASSERT_EQ(entryBefore.at("UninstallString"), earlier + "uninstall.exe");
    ASSERT_FALSE(linksBefore.empty());

    // The next run is pointed at another folder, where a file stands in the way of the language folder.
    const std::string other = "C:\\Apps\\Quon\\";
    ASSERT_TRUE(MakeFolders(other));
    ASSERT_TRUE(WriteFile(other + "language", "not a folder"));
    InstallOptions second;
    second.folder = "C:\\Apps\\Quon";
    const RunRecord r = RunSetup(second);
    EXPECT_FALSE(r.completed) << Describe(r);
    EXPECT_EQ(r.boxes, std::vector<std::string>{"Can't create " + other + "language\\."});

    EXPECT_EQ(EntryValues(), entryBefore);
    EXPECT_TRUE(Links() == linksBefore) << "before:\n"
                                        << DescribeLinks(linksBefore) << "after:\n"
                                        << DescribeLinks(Links());
    for (const auto& [link, bytes] : Links()) {
        const Shortcut s = ReadShortcut(link);
        ASSERT_TRUE(s.loaded) << link;
        EXPECT_EQ(s.path.substr(0, earlier.size()), earlier) << link;
        EXPECT_TRUE(FileExists(s.path)) << link;
    }
}

TEST(Registration, AFirstRunWithFilesInTheWayNamesNoMissingFile) {
    const std::string dir = "C:\\Apps\\Quon\\";
    for (const char* name : {"quon.exe", "uninstall.exe"}) ASSERT_TRUE(MakeFolders(dir + name));
    InstallOptions options;
    options.folder = "C:\\Apps\\Quon";  // a Desktop link is asked for, as the wizard proposes
    const RunRecord r = RunSetup(options);
    EXPECT_FALSE(r.completed) << Describe(r);
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes.back(), FailedFilesText(2));

    EXPECT_FALSE(RegValueExists(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"));
    EXPECT_TRUE(RegValueNames(HKEY_LOCAL_MACHINE, kUninstallKey).empty());
    EXPECT_TRUE(Links().empty()) << DescribeLinks(Links());
}

// Installed on a Russian system, then again on an English one: the second run leaves one menu folder and
// one Desktop link. The Russian run's links ("Квон\\", "Квон.lnk") are planted as that run made them, as
// copies of the product's own links; another product's file among them stays, and so does its folder.
// (That the folder goes when nothing else is in it is the registration's own test.)
TEST(Registration, ALanguageChangeLeavesOneMenuFolder) {
    InstallOptions first;
    ASSERT_TRUE(RunSetup(first).completed);
    const std::string menu = CommonProgramsDir() + "Quon\\", other = CommonProgramsDir() + "Квон\\";
    const std::string desktop = CommonDesktopDir();
    const std::string productLink = ReadFile(menu + "Quon.lnk");
    ASSERT_FALSE(productLink.empty());
    ASSERT_TRUE(MakeFolders(other));
    ASSERT_TRUE(WriteFile(other + "Квон.lnk", productLink));
    ASSERT_TRUE(WriteFile(desktop + "Квон.lnk", productLink));
    ASSERT_TRUE(WriteFile(other + "readme.txt", "another product's"));

    InstallOptions second;
    const RunRecord r = RunSetup(second);
    EXPECT_TRUE(r.completed) << Describe(r);
    EXPECT_FALSE(FileExists(other + "Квон.lnk"));
    EXPECT_FALSE(FileExists(desktop + "Квон.lnk"));
    EXPECT_EQ(ReadFile(other + "readme.txt"), "another product's");
    EXPECT_EQ(ReadShortcut(menu + "Quon.lnk").path, DefaultInstallDir() + "Quon.exe");
    EXPECT_EQ(ReadShortcut(desktop + "Quon.lnk").path, DefaultInstallDir() + "Quon.exe");
}

// A first installation where one file cannot be written (a folder stands at a sound bank's name) but the
// uninstaller and the product are in place can be removed from Programs and Features: its entry is there,
// the box names the file that failed, no completion box comes and no link is made.
TEST(Registration, APartialFirstInstallationCanBeRemoved) {
    const std::string dir = "C:\\Apps\\Quon\\";
    ASSERT_TRUE(MakeFolders(dir + "qnac.3bs"));
    InstallOptions options;
    options.folder = "C:\\Apps\\Quon";
    const RunRecord r = RunSetup(options);
    EXPECT_FALSE(r.completed) << Describe(r);
    ASSERT_FALSE(r.boxes.empty());
    EXPECT_EQ(r.boxes.back(), FailedFilesText(1));
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), dir + "uninstall.exe");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Quon");
    EXPECT_TRUE(FileExists(dir + "uninstall.exe"));
    EXPECT_TRUE(Links().empty()) << DescribeLinks(Links());
}

// Programs and Features shows the version, the product's icon and the size of what was installed, and offers
// no change or repair, which the setup does not have.
TEST(Registration, TheEntryShowsVersionIconAndSizeAndNoChangeOrRepair) {
    InstallOptions options;
    ASSERT_TRUE(RunSetup(options).completed);
    const std::string dir = DefaultInstallDir();
    DWORD type = 0;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayVersion", &type), "2.6.15f.132");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayIcon", &type), dir + "Quon.exe,0");
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_TRUE(FileExists(dir + "Quon.exe"));
    // Every file in the installation folder and its language folder is one the setup installed.
    unsigned long long bytes = 0;
    int files = 0;
    for (const std::string& folder : {dir, dir + "language\\"}) {
        for (const std::string& name : ListFolder(folder)) {
            if (DirExists(folder + name)) continue;
            bytes += ReadFile(folder + name).size();
            ++files;
        }
    }
    EXPECT_EQ(files, static_cast<int>(kPayloadNames.size() + kModuleNames.size()));
    DWORD size = 0, noModify = 0, noRepair = 0;
    ASSERT_TRUE(RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, "EstimatedSize", size));
    EXPECT_EQ(size, (bytes + 1023) / 1024) << bytes << " bytes";
    ASSERT_TRUE(RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, "NoModify", noModify));
    ASSERT_TRUE(RegDword(HKEY_LOCAL_MACHINE, kUninstallKey, "NoRepair", noRepair));
    EXPECT_EQ(noModify, 1u);
    EXPECT_EQ(noRepair, 1u);
}

// Once every file is in place, the installation stays registered: a link that cannot be made (a folder
// stands under the Desktop link's name) is named in a box and the run does not end as complete, but the
// entry names the installation and the menu links are made.
TEST(Registration, ALinkThatCannotBeMadeKeepsTheEntryOfACompleteInstallation) {
    const std::string blocked = CommonDesktopDir() + "Quon.lnk";
    ASSERT_TRUE(MakeFolders(blocked));
    InstallOptions options;  // the Desktop link is asked for, as the wizard proposes
    const RunRecord r = RunSetup(options);
    EXPECT_FALSE(r.completed) << Describe(r);
    EXPECT_EQ(r.boxes, std::vector<std::string>{"Can't create the shortcut " + blocked + "."});

    const std::string dir = DefaultInstallDir();
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), dir + "uninstall.exe");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Quon");
    const auto links = Links();
    EXPECT_EQ(links.size(), 2u) << DescribeLinks(links);
    for (const auto& [link, bytes] : links) {
        const Shortcut s = ReadShortcut(link);
        ASSERT_TRUE(s.loaded) << link;
        EXPECT_EQ(s.path.substr(0, dir.size()), dir) << link;
        EXPECT_TRUE(FileExists(s.path)) << link;
    }
}

}  // namespace
}  // namespace quon::e2e
