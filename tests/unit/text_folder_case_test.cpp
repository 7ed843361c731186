// Folder paths compared with the ASCII letters folded: paths are UTF-8, whose bytes beyond ASCII all have
// the high bit set, so folding A to Z byte by byte never turns one character into another.
#include <gtest/gtest.h>

#include <string>

#include "text/ascii_case.h"

namespace quon::text {
namespace {

struct FolderCase {
    const char* name;
    std::string a, b;
    bool same;
};

class SameFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SameFolder, FoldsOnlyTheAsciiLetters) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.same);
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameFolder,
    ::testing::Values(FolderCase{"LatinLettersInOtherCase", "C:\\Program Files\\QUON\\",
                                 "c:\\program files\\quon\\", true},
                      FolderCase{"OtherFolder", "C:\\Quon\\", "C:\\Quon2\\", false},
                      FolderCase{"NonAsciiLettersKeepTheirCase", "C:\\ÀQuon\\", "C:\\àQuon\\", false},
                      FolderCase{"CyrillicLettersKeepTheirCase", "C:\\Квон\\", "C:\\квон\\", false},
                      // "ア" (E3 82 A2) and "ヂ" (E3 83 82): in Shift-JIS they are 83 41 and 83 61, which
                      // byte folding of A to Z took for one folder.
                      FolderCase{"KatakanaAAndDiAreDifferent", "C:\\ア\\Quon\\", "C:\\ヂ\\Quon\\", false},
                      FolderCase{"SameKatakanaLatinInOtherCase", "C:\\アQuon\\", "c:\\アQUON\\", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::text
