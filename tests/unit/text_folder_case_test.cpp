// Folder paths compared with the ASCII letters folded, character by character.
#include <gtest/gtest.h>

#include "text/folder_case.h"
#include "text/lead_bytes.h"

namespace quon::text {
namespace {

bool ShiftJisLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

struct FolderCase {
    const char* name;
    bool shiftJis;  // the system code page is 932, else a single-byte one
    std::string a, b;
    bool same;
};

class SameFolder : public ::testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override { SetLeadBytePredicate(GetParam().shiftJis ? ShiftJisLead : nullptr); }
    void TearDown() override { SetLeadBytePredicate(nullptr); }
};

TEST_P(SameFolder, FoldsOnlyAsciiLettersThatAreCharactersOfTheirOwn) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(SameFolderIgnoringAsciiCase(c.a, c.b), c.same);
    EXPECT_EQ(SameFolderIgnoringAsciiCase(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameFolder,
    ::testing::Values(
        FolderCase{"LatinLettersInOtherCase", false, "C:\\Program Files\\QUON\\", "c:\\program files\\quon\\",
                   true},
        FolderCase{"OtherFolder", false, "C:\\Quon\\", "C:\\Quon2\\", false},
        FolderCase{"NonAsciiLettersKeepTheirCase", false, "C:\\\xC0Quon\\", "C:\\\xE0Quon\\", false},
        // In a single-byte code page 0x83 is a character of its own and "A" after it folds.
        FolderCase{"SingleByteCodePageFoldsAfter83", false, "C:\\\x83\x41\\", "C:\\\x83\x61\\", true},
        // Shift-JIS "ア" (83 41) and "ヂ" (83 61) are different characters.
        FolderCase{"ShiftJisSecondBytesDoNotFold", true, "C:\\\x83\x41\\Quon\\", "C:\\\x83\x61\\Quon\\",
                   false},
        FolderCase{"ShiftJisSameCharacterLatinInOtherCase", true, "C:\\\x83\x41Quon\\", "c:\\\x83\x41QUON\\",
                   true},
        // A lead byte at the very end has no second byte: it compares as a byte.
        FolderCase{"ShiftJisLoneLeadByteAtTheEnd", true, "C:\\Quon\x83", "c:\\QUON\x83", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::text
