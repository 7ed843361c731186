/*
 * Checks the comparison that tells whether a new file's version is older than the installed one.
 * Each case holds two version texts and the expected answer, and one test body runs them all. The
 * three groups cover ordinary four-part versions, parts that cannot be read as numbers, and
 * versions that are short or empty.
 */
#include "payload/version_compare.h"

#include <gtest/gtest.h>

#include "common/case_names.h"

namespace quon::payload {
namespace {

struct VersionCase {
    const char* fresh;
    const char* installed;
    // True when the new file counts as older; equal versions give false.
    bool older;
};

class IsOlderVersionTest : public ::testing::TestWithParam<VersionCase> {};

std::string VersionPairName(const ::testing::TestParamInfo<VersionCase>& info) {
    return quon::test::SpelledName(info.param.fresh) + "_against_" +
           quon::test::SpelledName(info.param.installed);
}

// The first part that differs decides. A part beyond the signed 32-bit range is unreadable:
// 2147483648 against 1 gives true, although as a number it would be the higher. If either text is
// empty, the answer is false.
TEST_P(IsOlderVersionTest, ComparesPartByPartAsNumbers) {
    const auto& c = GetParam();
    // The new version comes first; swapping the arguments would turn the answer round for most
    // unequal pairs.
    EXPECT_EQ(IsOlderVersion(c.fresh, c.installed), c.older)
        << "new " << c.fresh << ", installed " << c.installed;
}

INSTANTIATE_TEST_SUITE_P(FourParts, IsOlderVersionTest,
                         ::testing::Values(VersionCase{"2.6.15.6", "2.6.15.7", true},
                                           VersionCase{"2.6.16.0", "2.6.15.9", false},
                                           VersionCase{"2.10.0.0", "2.9.0.0", false},  // not compared as text
                                           VersionCase{"2.6.15.9", "2.6.15.10", true},
                                           VersionCase{"1.9.9.9", "2.0.0.0", true},
                                           VersionCase{"2.6.15.6", "2.6.15.6", false},
                                           VersionCase{"0x10.0.0.0", "15.0.0.0", false},  // the number rule
                                           VersionCase{" 2.6.15.6", "2.6.15.7", true}),
                         VersionPairName);

// An unreadable part of the installed version lets the new file in; one of the new version asks first.
INSTANTIATE_TEST_SUITE_P(UnreadableParts, IsOlderVersionTest,
                         ::testing::Values(VersionCase{"2.6.x.1", "2.6.15.1", true},
                                           VersionCase{"2.6.15.1", "2.6.x.1", false},
                                           VersionCase{"2.6.15.6 ", "2.6.15.6", true},  // a trailing blank
                                           VersionCase{"2.6.15.6", "2.6.15.6 ", false},
                                           VersionCase{"2.6.15.6.1", "2.6.15.6", true},  // a fifth part
                                           VersionCase{"2.6.15.6", "2.6.15.6.1", false},
                                           VersionCase{"2.6.15.", "2.6.15.0", true},  // an empty last part
                                           VersionCase{".6.15.6", "2.6.15.6", true},  // a dot first
                                           VersionCase{"2.6.15.6", "2..15.6", false},
                                           VersionCase{"2147483648.0.0.0", "1.0.0.0", true}),
                         VersionPairName);

// Shorter versions: missing trailing parts count as 0; an empty text is no version and proves nothing.
INSTANTIATE_TEST_SUITE_P(
    ShortVersions, IsOlderVersionTest,
    ::testing::Values(VersionCase{"2.6", "2.6.0.0", false}, VersionCase{"2.6.0.0", "2.6", false},
                      VersionCase{"2.6", "2.6.0.1", true}, VersionCase{"2.6.0.1", "2.6", false},
                      VersionCase{"2.7", "2.6.15.6", false}, VersionCase{"3", "2.6.15.6", false},
                      VersionCase{"2", "2.6", true}, VersionCase{"12", "11", false},
                      VersionCase{"11", "12", true}, VersionCase{"", "2.6.15.6", false},
                      VersionCase{"2.6.15.6", "", false}, VersionCase{"", "", false}),
    VersionPairName);

}  // namespace
}  // namespace quon::payload
