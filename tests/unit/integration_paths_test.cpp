/*
 * Pins down the text rules for Windows paths that the integration code relies on: adding and
 * stripping a final backslash, cutting a path to its folder, telling full paths from relative
 * ones, testing whether an entry lies below a folder, and writing an install date. Most rules are
 * tables of input and expected result fed to one parameterised test. The functions are called on
 * plain strings without any file being created, so the folders named need not exist. No lead-byte
 * predicate is set here, so each 0x5C byte counts as a separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/case_names.h"
#include "integration/install_date.h"
#include "integration/path_ops.h"
#include "integration/uninstall_path.h"

namespace quon::integration {
namespace {

struct PathCase {
    const char* path;
    const char* added;     // AddBackslash
    const char* stripped;  // StripBackslash
};

// GoogleTest finds this through the argument's type and shows the path in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class BackslashTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(BackslashTest, AddsAndStripsOneFinalBackslash) {
    const auto& c = GetParam();
    // AddBackslash changes its argument, so it works on a copy; StripBackslash returns its result
    // and gets the untouched path.
    std::string path = c.path;
    AddBackslash(path);
    EXPECT_EQ(path, c.added);
    EXPECT_EQ(StripBackslash(c.path), c.stripped);
}

// Empty stays empty, since a lone "\" would mean the root of the current drive. Stripping "C:\"
// leaves "C:", which no longer names the root, so a caller that needs the root must put the
// backslash back.
INSTANTIATE_TEST_SUITE_P(
    Table, BackslashTest,
    ::testing::Values(PathCase{"", "", ""}, PathCase{"C:", "C:\\", "C:"}, PathCase{"C:\\", "C:\\", "C:"},
                      PathCase{"D:\\Apps\\Quon\\", "D:\\Apps\\Quon\\", "D:\\Apps\\Quon"},
                      PathCase{"D:\\Apps\\\\", "D:\\Apps\\\\", "D:\\Apps\\"},  // one only
                      PathCase{"D:/Apps/", "D:/Apps/\\", "D:/Apps/"},          // "/" is no separator
                      PathCase{"C:\\Квон\\ソ表", "C:\\Квон\\ソ表\\", "C:\\Квон\\ソ表"}),  // UTF-8
    [](const auto& info) { return quon::test::CaseName(info.param.path); });

struct FolderCase {
    const char* uninstallString;
    const char* folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << '"' << c.uninstallString << '"'; }

class UninstallFolderPartTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UninstallFolderPartTest, CutsToTheFolderOrGivesNothing) {
    EXPECT_EQ(UninstallFolderPart(GetParam().uninstallString), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UninstallFolderPartTest,
    ::testing::Values(FolderCase{"D:\\Apps\\Quon\\uninstall.exe", "D:\\Apps\\Quon\\"},
                      FolderCase{"C:\\uninstall.exe", "C:\\"},
                      FolderCase{"D:\\Apps\\Quon\\", "D:\\Apps\\"},  // the last character is never looked at
                      FolderCase{"\\\\server\\share\\Quon\\uninstall.exe", "\\\\server\\share\\Quon\\"},
                      FolderCase{"D:\\Квон\\ソ", "D:\\Квон\\"},  // a last character of several bytes
                      // No usable folder: the caller keeps its default proposal.
                      FolderCase{"", ""}, FolderCase{"\\", ""}, FolderCase{"uninstall.exe", ""},
                      FolderCase{"C:\\", ""},                 // its only "\" is the last character
                      FolderCase{"Quon\\uninstall.exe", ""},  // relative
                      FolderCase{"\\uninstall.exe", ""},      // relative to the current drive
                      FolderCase{"C:uninstall.exe", ""},
                      FolderCase{"\"C:\\Program Files\\Quon\\uninstall.exe\"", ""}),  // quoted: taken as is
    [](const auto& info) { return quon::test::CaseName(info.param.uninstallString); });

// Unlike UninstallFolderPart, this accepts a drive without a backslash: "C:quon.exe" gives "C:",
// where the other gives nothing.
TEST(PathOpsTest, ExtractFolderStopsAtTheLastBackslashOrColon) {
    EXPECT_EQ(ExtractFolder("C:\\Program Files\\Quon\\quon.exe"), "C:\\Program Files\\Quon\\");
    EXPECT_EQ(ExtractFolder("C:quon.exe"), "C:");
    EXPECT_EQ(ExtractFolder("quon.exe"), "");
    EXPECT_EQ(ExtractFolder("D:\\Звуки\\Квон\\quon.exe"), "D:\\Звуки\\Квон\\");
}

TEST(PathOpsTest, FullPathsAreDriveRootedOrUnc) {
    for (const char* full : {"C:\\", "z:\\a", "\\\\server\\share"}) EXPECT_TRUE(IsFullPath(full)) << full;
    // A drive needs an ASCII letter, a colon and a backslash, so "1:\a" and the byte 0xC0 fail.
    // Three leading backslashes leave the server name empty.
    for (const char* relative : {"", "C:", "C:a\\", "Quon\\", "\\Quon\\", "\\\\\\x", "1:\\a", "\xC0:\\",
                                 "\\\\?\\C:\\quon\\..\\windows", "\\\\.\\C:\\quon"})
        EXPECT_FALSE(IsFullPath(relative)) << relative;
}

struct DateCase {
    int year, month, day;
    const char* text;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.text; }

class InstallDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(InstallDateTest, FourDigitYearThenTwoDigitMonthAndDay) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatInstallDate(c.year, c.month, c.day), c.text);
}

// Zeros pad every field to a fixed width: February 1 becomes "0201", and the year 999 becomes
// "0999", so the text keeps eight digits.
INSTANTIATE_TEST_SUITE_P(Table, InstallDateTest,
                         ::testing::Values(DateCase{2024, 2, 1, "20240201"},
                                           DateCase{2023, 12, 31, "20231231"},
                                           DateCase{2025, 3, 7, "20250307"},
                                           DateCase{999, 10, 10, "09991010"}),
                         [](const auto& info) { return quon::test::CaseName(info.param.text); });

// The folder's final backslash is what separates "bob" from "bobby": the thirteenth character is
// "\" in one and "b" in the other. Something must follow it, and that may not begin with another
// backslash.
TEST(LiesWithinTest, AnEntryAtAnyDepthBelowTheFolder) {
    struct Row {
        const char* folder;
        const char* path;
        bool within;
    } const rows[] = {
        {"C:\\users\\bob\\", "C:\\users\\bob\\AppData\\Roaming\\Programs", true},
        {"C:\\users\\bob\\", "C:\\users\\bob\\a", true},
        {"C:\\Users\\Bob\\", "c:\\users\\bob\\Start Menu\\", true},  // ASCII letters of either case
        {"C:\\users\\bob\\", "C:\\users\\bob\\", false},             // the folder itself
        {"C:\\users\\bob\\", "C:\\users\\bob", false},
        {"C:\\users\\bob\\", "C:\\users\\bobby\\Programs", false},  // a sibling that begins alike
        {"C:\\users\\bob\\", "C:\\users\\bob\\\\x", false},         // no empty name
        {"C:\\users\\bob\\", "D:\\users\\bob\\Programs", false},
        {"C:\\users\\bob", "C:\\users\\bob\\Programs", false},  // a folder ends with "\"
        {"", "C:\\x", false},
        {"C:\\users\\Иван\\", "C:\\users\\Иван\\Programs", true},
        {"C:\\users\\Иван\\", "C:\\users\\иван\\Programs", false},  // only ASCII folds
    };
    for (const Row& row : rows) EXPECT_EQ(LiesWithin(row.folder, row.path), row.within) << row.path;
}

}  // namespace
}  // namespace quon::integration
