/*
 * Follows an entry of the file list from the list's text to the place it is written. A list is
 * names that each end in ";", taken one at a time from the front. An entry is split into stem and
 * type, and the type decides the directory and which kind of version it carries. The last tests
 * cover which language modules are compared and when an executable counts as older.
 */
#include "payload/file_list_rules.h"

#include <gtest/gtest.h>

#include "common/case_names.h"

namespace quon::payload {
namespace {

TEST(FileListRules, NamesAreCountedAndTakenFromTheFront) {
    EXPECT_EQ(CountListNames(""), 0);
    EXPECT_EQ(CountListNames("quon.exe"), 0);  // a name without its ";" is not counted
    EXPECT_EQ(CountListNames("quon.exe;qnac.3bs;english.lng;"), 3);

    // Walking a list means taking the first entry and then replacing the list by its rest, until
    // the rest is empty.
    std::string_view list = "quon.exe;qnac.3bs;";
    EXPECT_EQ(FirstListEntry(list), "quon.exe");
    list = RestOfList(list);
    EXPECT_EQ(list, "qnac.3bs;");
    EXPECT_EQ(FirstListEntry(list), "qnac.3bs");
    EXPECT_EQ(RestOfList(list), "");
    // An empty entry in front is returned as such; it is not skipped in favour of "x.exe".
    EXPECT_EQ(FirstListEntry(";x.exe;"), "");
}

struct EntryCase {
    const char* entry;
    const char* stem;
    const char* type;
};

class EntryNameTest : public ::testing::TestWithParam<EntryCase> {};

// The name begins after the last backslash or drive colon, and the type after the last dot within
// that name. So "archive.tar.gz" gives "archive.tar" and "gz", while the dot in "dir.x\noext"
// belongs to a directory and leaves the type empty.
TEST_P(EntryNameTest, StemAndTypeOfAnEntry) {
    const auto& c = GetParam();
    EXPECT_EQ(EntryStem(c.entry), c.stem);
    EXPECT_EQ(EntryType(c.entry), c.type);
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryNameTest,
                         ::testing::Values(EntryCase{"quon.exe", "quon", "exe"},
                                           EntryCase{"Simplified_Chinese.lng", "Simplified_Chinese", "lng"},
                                           EntryCase{"QNAC.3BS", "QNAC", "3BS"},  // as written
                                           EntryCase{"readme", "readme", ""},
                                           EntryCase{"archive.tar.gz", "archive.tar", "gz"},
                                           EntryCase{"C:\\old.dir\\sub\\file.dat", "file", "dat"},
                                           EntryCase{"D:name.txt", "name", "txt"},
                                           EntryCase{"dir.x\\noext", "noext", ""}),
                         [](const auto& info) { return quon::test::CaseName(info.param.entry); });

// An install directory with its closing backslash, an entry of the list, and the full path
// expected for the two.
struct DestCase {
    const char* installDir;
    const char* entry;
    const char* dest;
};

class DestinationTest : public ::testing::TestWithParam<DestCase> {};

// The type comes from EntryType, which keeps the letter case; that is why "codes.LNG" arrives as
// "LNG" and stays out of the language directory.
TEST_P(DestinationTest, WhereAnEntryIsWritten) {
    const auto& c = GetParam();
    EXPECT_EQ(DestinationFor(c.installDir, c.entry, EntryType(c.entry)), c.dest);
}

// A "lng" entry goes into language, and "!" is put before the first "codes" of its file name:
// "mycodescodes.lng" becomes "my!codescodes.lng". A "codes" in the install directory is left
// alone. An entry with a drive path of its own keeps it, and the install directory is not used.
INSTANTIATE_TEST_SUITE_P(
    Entries, DestinationTest,
    ::testing::Values(
        DestCase{"C:\\Quon\\", "quon.exe", "C:\\Quon\\quon.exe"},
        DestCase{"C:\\Quon\\", "qnac.3bs", "C:\\Quon\\qnac.3bs"},
        DestCase{"C:\\Quon\\", "english.lng", "C:\\Quon\\language\\english.lng"},
        DestCase{"C:\\Quon\\", "Simplified_Chinese.lng", "C:\\Quon\\language\\Simplified_Chinese.lng"},
        DestCase{"C:\\Quon\\", "codes.lng", "C:\\Quon\\language\\!codes.lng"},
        DestCase{"C:\\Quon\\", "mycodescodes.lng", "C:\\Quon\\language\\my!codescodes.lng"},
        DestCase{"C:\\Quon\\", "CODES.lng", "C:\\Quon\\language\\CODES.lng"},  // case-sensitive
        DestCase{"C:\\codes\\Quon\\", "codes.lng", "C:\\codes\\Quon\\language\\!codes.lng"},
        DestCase{"C:\\codes\\Quon\\", "english.lng", "C:\\codes\\Quon\\language\\english.lng"},
        DestCase{"C:\\Quon!\\", "codes.lng", "C:\\Quon!\\language\\!codes.lng"},
        DestCase{"C:\\Quon\\", "codes.LNG", "C:\\Quon\\codes.LNG"},  // only "lng" goes into language
        DestCase{"C:\\Quon\\", "D:\\other\\notes.txt", "D:\\other\\notes.txt"},
        DestCase{"C:\\Quon\\", "readme", "C:\\Quon\\readme"}),
    [](const auto& info) {
        // Both parts go into the name because "codes.lng" occurs with several install directories,
        // and gtest needs unique names.
        return quon::test::CaseName(std::string(info.param.installDir) + info.param.entry);
    });

TEST(FileListRules, VersionCarriersAndTheTemporaryName) {
    EXPECT_EQ(CarrierOf("exe"), VersionCarrier::kExe);
    EXPECT_EQ(CarrierOf("pak"), VersionCarrier::kPak);
    EXPECT_EQ(CarrierOf("3bs"), VersionCarrier::kSoundBank);
    EXPECT_EQ(CarrierOf("cok"), VersionCarrier::kCok);
    EXPECT_EQ(CarrierOf("lng"), VersionCarrier::kLang);
    // The type is matched in lower case only, so an entry written "QUON.EXE" has no version
    // carrier.
    EXPECT_EQ(CarrierOf("EXE"), VersionCarrier::kNone);
    EXPECT_EQ(CarrierOf("txt"), VersionCarrier::kNone);
    EXPECT_EQ(CarrierOf(""), VersionCarrier::kNone);
    // The "0" follows the whole path, so the temporary file lies in the same directory as its
    // target.
    EXPECT_EQ(TemporaryName("C:\\Quon\\quon.exe"), "C:\\Quon\\quon.exe0");
}

TEST(FileListRules, OnlyTheFileNameDecidesWhetherAModuleIsCompared) {
    // A "!" in a directory does not count. One in the file name, as DestinationFor puts there for
    // "codes" modules, takes the module out of the comparison.
    EXPECT_TRUE(IsComparedLangName("C:\\Quon!\\language\\english.lng"));
    EXPECT_FALSE(IsComparedLangName("C:\\Quon\\language\\!codes.lng"));
}

TEST(FileListRules, AnExecutableIsOlderOnlyAgainstAKnownDifferentHigherVersion) {
    EXPECT_TRUE(IsOlderExeVersion("2.6.15.2", "2.6.15.6"));
    EXPECT_FALSE(IsOlderExeVersion("2.6.15.6", "2.6.15.2"));
    EXPECT_FALSE(IsOlderExeVersion("2.6.15.6", ""));        // installed without version resource
    // Without the check for equal texts the unreadable "x" would make the new file count as older,
    // as it does in the next line.
    EXPECT_FALSE(IsOlderExeVersion("2.6.x.1", "2.6.x.1"));  // equal texts are never asked about
    EXPECT_TRUE(IsOlderExeVersion("2.6.x.1", "2.6.15.1"));
}

}  // namespace
}  // namespace quon::payload
