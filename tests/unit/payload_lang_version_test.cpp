/*
 * Checks how the version number is read from the text of a language module. The reader looks for a
 * line that begins with the [LangVer] header, in any letter case, and takes the line after it;
 * without a header it takes the last line. It reports success by its result and hands the number
 * back through a reference.
 */
#include "payload/lang_version_text.h"

#include <gtest/gtest.h>

namespace quon::payload {
namespace {

struct LangVersionCase {
    const char* name;
    const char* text;
    // When false, the version beside it is only a filler and is not compared.
    bool readable;
    int version;
};

class LangVersionTest : public ::testing::TestWithParam<LangVersionCase> {};

TEST_P(LangVersionTest, TheLineAfterTheHeaderOrElseTheLastLine) {
    const auto& c = GetParam();
    // No case expects -99, so a reader that returns true without setting the number fails the
    // test.
    std::int32_t version = -99;
    EXPECT_EQ(TryReadLangVersion(c.text, version), c.readable);
    if (c.readable) {
        EXPECT_EQ(version, c.version);
    }
}

// Once a header is found, the line after it alone decides: "EmptyValue" fails although 2702
// follows, and "LfOnly" gives 42, not the 1 of the last line. Blanks before the number are
// accepted, blanks after it are not. "$10" is hexadecimal, hence 16. In "CtrlZEndsTheText" the
// literal is split because a \x escape takes in all hexadecimal digits that follow, so "2702"
// would become part of it.
INSTANTIATE_TEST_SUITE_P(
    Modules, LangVersionTest,
    ::testing::Values(
        LangVersionCase{"Header", "Title\r\n====\r\n[LangVer]\r\n2702\r\n\r\n[LangName]\r\nEnglish\r\n", true,
                        2702},
        LangVersionCase{"UpperCase", "[LANGVER]\r\n2601\r\n", true, 2601},
        LangVersionCase{"TrailingBlanks", "[langver]  \t\r\n17\r\n", true, 17},
        LangVersionCase{"AnythingAfterTheBracket", "[LangVer] version\r\n5\r\n", true, 5},
        LangVersionCase{"LfOnly", "x\n[LangVer]\n42\n1\n", true, 42},
        LangVersionCase{"FirstHeaderWins", "[LangVer]\r\n1\r\n\r\n[LangVer]\r\n2\r\n", true, 1},
        LangVersionCase{"Hexadecimal", "[LangVer]\r\n$10\r\n", true, 16},
        LangVersionCase{"LeadingBlanksOfTheValue", "[LangVer]\r\n  12\r\n", true, 12},
        LangVersionCase{"TrailingBlankOfTheValue", "[LangVer]\r\n2702 \r\n", false, 0},
        LangVersionCase{"EmptyValue", "[LangVer]\r\n\r\n2702\r\n", false, 0},
        LangVersionCase{"HeaderIsTheLastLine", "a\r\n[LangVer]", false, 0},
        // Without a header the last line is read: the indented key and [LangVersion] are no header.
        LangVersionCase{"NoHeaderLastLineNumber", "Title\r\n[LangName]\r\nEnglish\r\n17", true, 17},
        LangVersionCase{"IndentedHeader", " [LangVer]\r\n2702\r\n17", true, 17},
        LangVersionCase{"LongerKey", "[LangVersion]\r\n2702\r\n17\r\n", true, 17},
        LangVersionCase{"NoHeaderLastLineWord", "[LangName]\r\nEnglish", false, 0},
        LangVersionCase{"CtrlZEndsTheText",
                        "[LangVer]\r\n\x1A"
                        "2702\r\n",
                        false, 0},
        LangVersionCase{"EmptyText", "", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::payload
