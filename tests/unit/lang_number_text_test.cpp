/*
 * Checks TryParseNumber, which turns a module's text into a signed 32-bit number. A table pairs
 * each text with its value, or with nothing where the text must be refused, and a separate test
 * checks that a refusal leaves the caller's variable untouched.
 */
#include "lang/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/case_names.h"

namespace quon::lang {
namespace {

struct NumberCase {
    std::string text;
    std::optional<std::int32_t> value;  // nothing = invalid
};

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, Parses) {
    // A start value that no row expects, so a success reported without storing a result fails the
    // comparison.
    std::int32_t value = 12345;
    const bool ok = TryParseNumber(GetParam().text, value);
    EXPECT_EQ(ok, GetParam().value.has_value()) << '"' << GetParam().text << '"';
    // Both sides are tested because reading an empty optional is undefined; a mismatch between
    // them has already been reported by the line above.
    if (ok && GetParam().value) {
        EXPECT_EQ(value, *GetParam().value);
    }
}

// Blanks are skipped before the sign but not after it, and nothing may follow the digits. The
// range applies to the signed result: "-$80000000" is the smallest 32-bit value, while "$80000000"
// would be 2147483648 and is refused instead of wrapping to a negative number. Test names are made
// from the texts, so each text may appear once.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberRule,
    ::testing::Values(
        NumberCase{"2702", 2702}, NumberCase{"0", 0}, NumberCase{"007", 7}, NumberCase{"   1049", 1049},
        NumberCase{"+204", 204}, NumberCase{"-1", -1}, NumberCase{"  -12", -12}, NumberCase{"$1A", 26},
        NumberCase{"$ff", 255}, NumberCase{"x10", 16}, NumberCase{"X10", 16}, NumberCase{"0x419", 1049},
        NumberCase{"0X7fffffff", 2147483647}, NumberCase{"-$10", -16}, NumberCase{"+0x10", 16},
        NumberCase{"2147483647", 2147483647}, NumberCase{"-2147483648", INT32_MIN},
        NumberCase{"-$80000000", INT32_MIN},
        // invalid
        NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt}, NumberCase{"2702 ", std::nullopt},
        NumberCase{"27 02", std::nullopt}, NumberCase{"\t1", std::nullopt}, NumberCase{"- 1", std::nullopt},
        NumberCase{"+", std::nullopt}, NumberCase{"-", std::nullopt}, NumberCase{"+-1", std::nullopt},
        NumberCase{"$", std::nullopt}, NumberCase{"0x", std::nullopt}, NumberCase{"x", std::nullopt},
        NumberCase{"$G", std::nullopt}, NumberCase{"1a", std::nullopt}, NumberCase{"1O49", std::nullopt},
        NumberCase{"2147483648", std::nullopt}, NumberCase{"-2147483649", std::nullopt},
        NumberCase{"$80000000", std::nullopt}, NumberCase{"99999999999999999999", std::nullopt},
        NumberCase{"0x0x1", std::nullopt}, NumberCase{"1\r", std::nullopt}),
    [](const auto& info) { return quon::test::SpelledName(info.param.text); });

TEST(NumberRule, FailureLeavesTheValueAlone) {
    std::int32_t value = 77;
    // The leading digits "12" are valid, so this would catch a parser that stores its partial
    // result before it meets the x.
    EXPECT_FALSE(TryParseNumber("12x", value));
    EXPECT_EQ(value, 77);
}

}  // namespace
}  // namespace quon::lang
