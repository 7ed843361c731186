#include "lang/placeholders.h"

#include <gtest/gtest.h>

namespace quon::lang {
namespace {

struct PlaceholderCase {
    const char* name;
    std::string text;
    std::vector<std::string> args;
    std::string expected;
};

class Placeholders : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(Placeholders, Replace) {
    EXPECT_EQ(ReplacePlaceholders(GetParam().text, GetParam().args), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placeholders,
    ::testing::Values(
        PlaceholderCase{
            "OneArgument", "The %1 is now installed.", {"Quon 2.6"}, "The Quon 2.6 is now installed."},
        PlaceholderCase{"TwoArguments", "%1 and %2", {"a", "b"}, "a and b"},
        PlaceholderCase{"SecondWithoutFirstStays", "only %2 here", {"a", "b"}, "only %2 here"},
        PlaceholderCase{"FirstTwice", "%1/%1", {"x"}, "x/x"},
        PlaceholderCase{"ArgumentWithPlaceholderIsReplacedLater", "<%1>", {"%2", "two"}, "<two>"},
        PlaceholderCase{"ArgumentWithOwnPlaceholderNotRescanned", "%1", {"%1%1"}, "%1%1"},
        PlaceholderCase{"StopsAtFirstMissing", "%1 %3", {"a", "b", "c"}, "a %3"},
        PlaceholderCase{"AllFour", "%4%3%2%1", {"1", "2", "3", "4"}, "4321"},
        PlaceholderCase{"FifthIsNotAPlaceholder", "%1 %5", {"a", "b", "c", "d", "e"}, "a %5"},
        PlaceholderCase{"BeyondArgumentsStays", "%1 %2", {"a"}, "a %2"},
        PlaceholderCase{"NoArguments", "%1", {}, "%1"},
        PlaceholderCase{"PercentAloneAndLongerNumbers", "100% %10", {"x"}, "100% x0"},
        PlaceholderCase{"NoPlaceholder", "plain", {"a"}, "plain"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::lang
