/*
 * Checks ReplacePlaceholders, which puts arguments in place of %1 to %4, and the byte limit on its
 * result. Both tables run through the same fixture and differ in their instance name: one covers
 * the order of replacement, the other the cut at kModuleTextLimit. The last tests cover a huge
 * input and MayHaveBeenCut, which judges by length alone whether a text could have been shortened.
 */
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

// Replacement runs number by number, not left to right. "<%1>" with "%2" and "two" becomes "<%2>"
// and then "<two>", but an argument that holds its own number is not scanned again. The first
// number not found ends the work: "%1 %3" stays "a %3" because there is no %2. A digit after a
// placeholder is plain text, so "%10" becomes "x0".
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

// ---- The bound of a module's texts ----

constexpr std::size_t kLimit = kModuleTextLimit;

// Reserving the full size first avoids repeated growth, as some callers ask for hundreds of
// thousands of copies.
std::string Repeated(const std::string& unit, std::size_t count) {
    std::string out;
    out.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i) out += unit;
    return out;
}

const std::string kA(1, 'a');

// The limit counts bytes of UTF-8, and a character that would cross it is dropped whole. "<%1>"
// adds two bytes around its argument, so kLimit - 2 letters fit exactly and one more loses the
// ">". In the last row one insertion is 9 bytes, four letters of two bytes and the "!": 7281 of
// them make 65,529 bytes, and three more letters make 65,535.
INSTANTIATE_TEST_SUITE_P(
    Bound, Placeholders,
    ::testing::Values(
        PlaceholderCase{"UnderTheBoundUnchanged",
                        "<%1>",
                        {Repeated(kA, kLimit - 3)},
                        "<" + Repeated(kA, kLimit - 3) + ">"},
        PlaceholderCase{
            "AtTheBoundUnchanged", "<%1>", {Repeated(kA, kLimit - 2)}, "<" + Repeated(kA, kLimit - 2) + ">"},
        PlaceholderCase{
            "BeyondTheBoundCut", "<%1>", {Repeated(kA, kLimit - 1)}, "<" + Repeated(kA, kLimit - 1)},
        PlaceholderCase{"TextWithoutPlaceholdersCut", Repeated(kA, kLimit + 10), {}, Repeated(kA, kLimit)},
        PlaceholderCase{"FourByteCharacterEndingAtTheBoundStays",
                        "%1",
                        {Repeated(kA, kLimit - 4) + "𝄞"},
                        Repeated(kA, kLimit - 4) + "𝄞"},
        PlaceholderCase{"TwoByteCharacterAcrossTheBoundGoes",
                        "%1",
                        {Repeated(kA, kLimit - 1) + "я"},
                        Repeated(kA, kLimit - 1)},
        PlaceholderCase{"ThreeByteCharacterAcrossTheBoundGoes",
                        "%1",
                        {Repeated(kA, kLimit - 2) + "€"},
                        Repeated(kA, kLimit - 2)},
        PlaceholderCase{"FourByteCharacterAcrossTheBoundGoes",
                        "%1",
                        {Repeated(kA, kLimit - 1) + "𝄞"},
                        Repeated(kA, kLimit - 1)},
        PlaceholderCase{"TextAcrossTheBoundBeforeItsPlaceholder",
                        Repeated(kA, kLimit - 1) + "я%1",
                        {"x"},
                        Repeated(kA, kLimit - 1)},
        PlaceholderCase{
            "LaterStepCutToo", "%1%2", {"x", Repeated("b", kLimit)}, "x" + Repeated("b", kLimit - 1)},
        // The product name and description of a module inserted 400,000 times: the text ends at the bound
        // after the few insertions that reach it, on a character boundary ("н" would cross it).
        PlaceholderCase{"ShortArgumentRepeatedPastTheBound",
                        Repeated("%1", 400000),
                        {"Квон!"},
                        Repeated("Квон!", 7281) + "Кво"}),
    [](const auto& info) { return std::string(info.param.name); });

// The case that once asked for 400 GB: a megabyte inserted 400,000 times is the megabyte's first 64 KB.
TEST(PlaceholderBound, AMegabyteRepeatedFourHundredThousandTimesIsCutAtTheBound) {
    // The name alone is longer than the limit, so the text after it and all later insertions must
    // leave no trace in the result.
    const std::string name = "Quon" + std::string(1 << 20, 'n');
    const std::string text = ReplacePlaceholders(Repeated("%1", 400000), {name + " 2.6\r\nForest"});
    EXPECT_EQ(text.size(), kLimit);
    // The size alone would not show which bytes were kept; the name is ASCII, so the cut may fall
    // at any byte.
    EXPECT_EQ(text, name.substr(0, kLimit));
}

// Dropping a four-byte character that crosses the limit leaves at least kLimit - 3 bytes, so a
// shorter text cannot have been cut. The answer is only a possibility: an uncut text of that
// length gives true as well.
TEST(PlaceholderBound, ATextAsLongAsACutOneMayHaveBeenCut) {
    struct Case {
        std::size_t length;
        bool mayHaveBeenCut;
    } const cases[] = {{0, false}, {kLimit - 4, false}, {kLimit - 3, true}, {kLimit, true}};
    for (const Case& c : cases)
        EXPECT_EQ(MayHaveBeenCut(std::string(c.length, '1')), c.mayHaveBeenCut) << c.length;
}

}  // namespace
}  // namespace quon::lang
