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

}  // namespace
}  // namespace quon::e2e
