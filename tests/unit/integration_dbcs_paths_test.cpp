// Paths in a double-byte code page: a second byte 0x5C is part of a character, not a separator.
#include <gtest/gtest.h>

#include "integration/path_ops.h"
#include "integration/uninstall_path.h"
#include "text/lead_bytes.h"

namespace quon::integration {
namespace {

// Shift-JIS lead bytes.
bool ShiftJisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

class DbcsPaths : public ::testing::Test {
protected:
    void SetUp() override { text::SetLeadBytePredicate(ShiftJisLead); }
    void TearDown() override { text::SetLeadBytePredicate(nullptr); }
};

// "ソ" (0x83 0x5C) and "表" (0x95 0x5C) end in the byte of "\".
const std::string kSo = "\x83\x5C";
const std::string kHyo = "\x95\x5C";

TEST_F(DbcsPaths, AddBackslashAfterACharacterEndingIn5C) {
    std::string path = "C:\\" + kSo;
    AddBackslash(path);
    EXPECT_EQ(path, "C:\\" + kSo + "\\");
    AddBackslash(path);
    EXPECT_EQ(path, "C:\\" + kSo + "\\");  // a real final backslash is left alone
}

TEST_F(DbcsPaths, StripBackslashNeverCutsACharacter) {
    EXPECT_EQ(StripBackslash("C:\\" + kHyo), "C:\\" + kHyo);
    EXPECT_EQ(StripBackslash("C:\\" + kHyo + "\\"), "C:\\" + kHyo);
}

TEST_F(DbcsPaths, FolderPartsFindOnlyRealSeparators) {
    EXPECT_EQ(ExtractFolder("C:\\" + kSo + "quon.exe"), "C:\\");
    EXPECT_EQ(ExtractFolder("C:\\" + kSo + "\\quon.exe"), "C:\\" + kSo + "\\");
    EXPECT_EQ(UninstallFolderPart("D:\\" + kHyo + "\\uninstall.exe"), "D:\\" + kHyo + "\\");
    // The last character is never looked at, also when it is a double-byte one ending in 0x5C.
    EXPECT_EQ(UninstallFolderPart("D:\\Apps\\" + kSo), "D:\\Apps\\");
}

TEST(SingleBytePaths, EveryBackslashCountsWithoutAPredicate) {
    std::string path = "C:\\\x83\x5C";  // in a single-byte code page these are two characters
    AddBackslash(path);
    EXPECT_EQ(path, "C:\\\x83\x5C");
    EXPECT_EQ(StripBackslash("C:\\\x83\x5C"), "C:\\\x83");
}

}  // namespace
}  // namespace quon::integration
