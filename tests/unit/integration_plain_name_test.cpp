/*
 * Checks the three rules that decide whether a name or path can be used as written:
 * IsPlainFileName judges a single name, HasOnlyPlainNames applies such a judgement to each name
 * below a drive or share, and LiesDirectlyIn asks whether a path is one name under a given folder.
 * Each rule has its own table, and a row's label serves as test name and failure text. The refused
 * rows are mostly names that Windows would change, split or send to a device.
 */
#include <gtest/gtest.h>

#include <string>

#include "integration/path_ops.h"
#include "integration/plain_name.h"

namespace quon::integration {
namespace {

struct NameCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only ASCII
    // letters, digits or underscores; the names under test could not serve.
    const char* label;
    // A std::string rather than a pointer, because one row holds a zero byte in its name.
    std::string name;
    bool plain;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class PlainFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNameTest, TakesOnlyOneNameThatWindowsKeepsAsItIs) {
    EXPECT_EQ(IsPlainFileName(GetParam().name), GetParam().plain) << GetParam().label;
}

// Device words count in either letter case and up to the first dot, with blanks before it ignored:
// "COM1 .lnk" and "con.a.b" are refused, "Quon.nul" is not. The number must be one digit from 1 to
// 9, so "COM0" and "COM10" pass, but the superscripts that Windows reads as digits (bytes C2 B9
// and C2 B3) do not. The zero-byte row passes its length, 8; without it the string would end at
// "win.ini", a plain name. A final dot or blank is refused because Windows drops it and the file
// would get another name.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainFileNameTest,
    ::testing::Values(
        NameCase{"Product", "Quon Player", true}, NameCase{"Uninstaller", "Uninstall the program", true},
        NameCase{"Cyrillic", "Квон", true}, NameCase{"Japanese", "クオン", true},
        NameCase{"InnerDots", "Quon 2.6.15", true}, NameCase{"LeadingBlank", " Quon", true},
        NameCase{"DeviceWordInside", "Console", true}, NameCase{"ComWithoutDigit", "COMX", true},
        NameCase{"Com0", "COM0", true}, NameCase{"Com10", "COM10", true},
        NameCase{"DeviceAsExtension", "Quon.nul", true}, NameCase{"Empty", "", false},
        NameCase{"Dot", ".", false}, NameCase{"DotDot", "..", false},
        NameCase{"UpToStartup", "..\\StartUp\\Quon", false},
        NameCase{"UpToWindows", "..\\..\\..\\..\\..\\..\\..\\windows\\win.ini", false},
        NameCase{"ZeroCutsTheExtension", std::string("win.ini\0", 8), false}, NameCase{"Slash", "a/b", false},
        NameCase{"Drive", "C:Quon", false}, NameCase{"Stream", "Quon:evil", false},
        NameCase{"Star", "Quon*", false}, NameCase{"Question", "Quon?", false},
        NameCase{"Quote", "\"Quon\"", false}, NameCase{"Less", "<Quon", false},
        NameCase{"Greater", "Quon>", false}, NameCase{"Bar", "Qu|on", false},
        NameCase{"Tab", "Qu\ton", false}, NameCase{"LineEnd", "Quon\r\n", false},
        NameCase{"Unit31", "Quon\x1f", false}, NameCase{"FinalDot", "Quon.", false},
        NameCase{"FinalBlank", "Quon ", false}, NameCase{"Con", "CON", false},
        NameCase{"PrnLower", "prn", false}, NameCase{"Aux", "Aux", false}, NameCase{"Nul", "NUL", false},
        NameCase{"Com1", "COM1", false}, NameCase{"Com9", "com9", false}, NameCase{"Lpt1", "LPT1", false},
        NameCase{"Lpt9", "lpt9", false}, NameCase{"NulWithExtension", "nul.txt", false},
        NameCase{"ComBlankExtension", "COM1 .lnk", false}, NameCase{"ConTwoExtensions", "con.a.b", false},
        NameCase{"ComSuperscriptOne", "COM\xC2\xB9", false},
        NameCase{"LptSuperscriptThree", "lpt\xC2\xB3", false}),
    [](const auto& info) { return std::string(info.param.label); });

// The unnamed namespace keeps this type apart from the PathCase of the other path tests, which has
// different fields; outside it the two definitions would clash in one program.
struct PathCase {
    const char* label;
    const char* path;
    bool plain;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.label; }

class PlainNamesTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PlainNamesTest, EveryNameBelowTheDriveOrShareIsPlain) {
    EXPECT_EQ(HasOnlyPlainNames(GetParam().path), GetParam().plain) << GetParam().label;
}

// Checking starts below the drive or the share: in "\\srv\nul\Quon" only "Quon" is judged, and
// "C:\" has no name to fail. One final backslash is allowed, but a doubled one inside makes an
// empty name. "Quon\" fails although its name is plain, because the path is not full.
INSTANTIATE_TEST_SUITE_P(Table, PlainNamesTest,
                         ::testing::Values(PathCase{"Folder", "C:\\Program Files (x86)\\Quon\\", true},
                                           PathCase{"NoFinalBackslash", "D:\\Programs\\QUON", true},
                                           PathCase{"Drive", "C:\\", true},
                                           PathCase{"Share", "\\\\srv\\share\\Quon\\", true},
                                           PathCase{"ShareRoot", "\\\\srv\\share", true},
                                           PathCase{"ShareNamesNotFolders", "\\\\srv\\nul\\Quon", true},
                                           PathCase{"Relative", "Quon\\", false},
                                           PathCase{"LastNameFinalBlanks", "C:\\Quon   \\", false},
                                           PathCase{"InnerNameFinalDot", "C:\\Quon.\\x\\", false},
                                           PathCase{"Device", "C:\\Quon\\NUL\\", false},
                                           PathCase{"DeviceInside", "C:\\com1\\Quon", false},
                                           PathCase{"DeviceWithExtension", "C:\\Quon\\lpt2.txt", false},
                                           PathCase{"Less", "C:\\Left\\Quon\\a<b", false},
                                           PathCase{"EmptyName", "C:\\Quon\\\\x", false},
                                           PathCase{"Slash", "C:\\Quon/x", false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct InsideCase {
    const char* label;
    const char* folder;
    const char* path;
    bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.label; }

class LiesDirectlyInTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(LiesDirectlyInTest, OneNameUnderTheFolderItself) {
    EXPECT_EQ(LiesDirectlyIn(GetParam().folder, GetParam().path), GetParam().inside) << GetParam().label;
}

// What is left after the folder must be one name: "Quon.lnk" passes, "sub\Quon.lnk" does not, nor
// does "a/b.lnk", since Windows takes "/" as a separator too. The folder itself leaves nothing.
// Letter case must match exactly here, whereas LiesWithin folds ASCII letters.
INSTANTIATE_TEST_SUITE_P(
    Table, LiesDirectlyInTest,
    ::testing::Values(InsideCase{"Link", "C:\\Menu\\Quon\\", "C:\\Menu\\Quon\\Quon.lnk", true},
                      InsideCase{"UncLink", "\\\\srv\\share\\Quon\\", "\\\\srv\\share\\Quon\\Quon.lnk", true},
                      InsideCase{"Deeper", "C:\\Menu\\Quon\\", "C:\\Menu\\Quon\\sub\\Quon.lnk", false},
                      InsideCase{"Beside", "C:\\Menu\\Quon\\", "C:\\Menu\\Startup\\Quon.lnk", false},
                      InsideCase{"SameBeginning", "C:\\Menu\\Quon\\", "C:\\Menu\\Quon Player.lnk", false},
                      InsideCase{"TheFolderItself", "C:\\Menu\\Quon\\", "C:\\Menu\\Quon\\", false},
                      InsideCase{"SlashInside", "C:\\Menu\\Quon\\", "C:\\Menu\\Quon\\a/b.lnk", false},
                      InsideCase{"FolderWithoutBackslash", "C:\\Menu\\Quon", "C:\\Menu\\Quon\\Quon.lnk",
                                 false},
                      InsideCase{"OtherLetterCase", "C:\\Menu\\Quon\\", "C:\\MENU\\Quon\\Quon.lnk", false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace quon::integration
