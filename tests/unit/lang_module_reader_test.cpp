/*
 * Checks how a module's text is split into lines and how an entry's value is found among them.
 * NextModuleLine hands out one line per call and moves a position forward; FindEntry reports where
 * a key line stands, FindEntryValue gives the first value line and FindEntryText the whole value.
 * The fixture table runs the last two on the same text and key, so that both must agree on which
 * entries are missing. A missing entry is an empty optional, which differs from an entry with an
 * empty string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lang/module_entries.h"
#include "lang/module_text.h"

namespace quon::lang {
namespace {

// Collects lines until NextModuleLine returns false. The position must start at 0 and be carried
// over unchanged between calls, since it is the only record of how far the text has been read.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    std::string line;
    while (NextModuleLine(text, pos, line)) out.push_back(line);
    return out;
}

TEST(ModuleLines, LineEndsCtrlZAndTheLastLine) {
    using V = std::vector<std::string>;
    // An empty text has no lines at all, not one empty line; likewise a final line end does not
    // open a further line.
    EXPECT_EQ(Lines(""), V{});
    EXPECT_EQ(Lines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(Lines("a\r\nb"), (V{"a", "b"}));
    EXPECT_EQ(Lines("a\nb\n\nc"), (V{"a", "b", "", "c"}));
    EXPECT_EQ(Lines("a\rb\r\n\r\n"), (V{"ab", ""}));  // a lone CR is dropped
    EXPECT_EQ(Lines("a\r\r\nb\r"), (V{"a", "b"}));
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // written in one piece, the c would become part of the escape.
    EXPECT_EQ(Lines("a\r\nb\x1A"
                    "c\r\nd"),
              (V{"a", "b"}));  // Ctrl+Z ends the text
    // Ctrl+Z at the start of a line adds no empty line, whereas above the text before it on the
    // same line is still delivered.
    EXPECT_EQ(Lines("a\r\n\x1A\r\nd"), (V{"a"}));
    // The explicit length of 5 keeps the NUL in the input, as a plain literal would end there. A
    // NUL is ordinary content of a line.
    EXPECT_EQ(Lines(std::string("a\0b\r\n", 5)), (V{std::string("a\0b", 3)}));
}

TEST(ModuleLines, NoLengthLimit) {
    // 70,000 characters is more than 16 bits can count, so a fixed buffer or a 16-bit length would
    // show up here, both in a value line and in a title line that has to be skipped.
    const std::string longLine(70000, 'x');
    EXPECT_EQ(Lines("[k]\r\n" + longLine + "\r\nend"), (std::vector<std::string>{"[k]", longLine, "end"}));
    EXPECT_EQ(FindEntryValue("title " + longLine + "\r\n[ProgName]\r\nQuon\r\n", "progname"), "Quon");
}

struct EntryCase {
    const char* name;
    std::string text;
    std::string key;
    std::optional<std::string> value;  // first value line, nothing = missing
    // Lines are joined with CR LF whatever line end the module uses, and none follows the last
    // line: "l1\nl2\n" gives "l1\r\nl2".
    std::optional<std::string> all;    // multi-line value
};

class ModuleEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ModuleEntry, Finds) {
    const auto& c = GetParam();
    EXPECT_EQ(FindEntryValue(c.text, c.key), c.value);
    EXPECT_EQ(FindEntryText(c.text, c.key, false), c.all);
}

// Written as bytes so that the test does not depend on the encoding of the source. The two
// spellings differ by 0x20 in each byte, as ASCII letters do, yet must not match: case is ignored
// for ASCII letters only.
const std::string kCyrUpper = "\xCF\xD0\xCE\xC3";  // "ПРОГ" in code page 1251
const std::string kCyrLower = "\xEF\xF0\xEE\xE3";  // "прог"

// Two different rules meet here. An entry whose first value line is empty counts as missing, even
// if lines follow. A first line of blanks is a value, but from the second line on a line of blanks
// ends the value: "l1", " l2", " \t " gives two lines.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ModuleEntry,
    ::testing::Values(
        EntryCase{"Plain", "Title\r\n====\r\n[ProgName]\r\nQuon\r\n\r\n", "progname", "Quon", "Quon"},
        EntryCase{"IndentedKeyLine", " [ProgName]\r\nQuon\r\n", "progname", std::nullopt, std::nullopt},
        EntryCase{"LowerCaseKeyLine", "[progname]\r\nQuon\r\n", "ProgName", "Quon", "Quon"},
        EntryCase{"UpperCaseKeyLine", "[PROGNAME]\r\nQuon\r\n", "progname", "Quon", "Quon"},
        EntryCase{"SpanishLangcode", "[Langcode]\r\n1034\r\n2058\r\n", "langcode", "1034", "1034\r\n2058"},
        EntryCase{"TextAfterBracket", "[ProgName] the name \t\r\nQuon\r\n", "progname", "Quon", "Quon"},
        EntryCase{"TrailingBlanksAfterBracket", "[ProgName]   \r\nQuon\r\n", "progname", "Quon", "Quon"},
        EntryCase{"BlankInsideBrackets", "[ProgName ]\r\nQuon\r\n", "progname", std::nullopt, std::nullopt},
        EntryCase{"LongerKey", "[ProgNames]\r\nA\r\n\r\n[XProgName]\r\nB\r\n", "progname", std::nullopt,
                  std::nullopt},
        EntryCase{"ShorterKeyIsNotFoundInLonger", "[ProgName]\r\nQuon\r\n", "prog", std::nullopt,
                  std::nullopt},
        EntryCase{"CyrillicCaseNotFolded", "[" + kCyrUpper + "]\r\nA\r\n", kCyrLower, std::nullopt,
                  std::nullopt},
        EntryCase{"CyrillicSameCase", "[" + kCyrUpper + "]\r\nA\r\n", kCyrUpper, "A", "A"},
        EntryCase{"FirstValueKeepsBlanks", "[Next]\r\n  Next \t \r\n\r\n", "next", "  Next \t ",
                  "  Next \t "},
        EntryCase{"BlankOnlyLineEndsValue", "[Done]\r\nl1\r\n l2\r\n \t \r\nl4\r\n", "done", "l1",
                  "l1\r\n l2"},
        EntryCase{"ValueRunsToEndOfFile", "[Done]\r\nl1\r\nl2", "done", "l1", "l1\r\nl2"},
        EntryCase{"KeyOnLastLine", "[A]\r\nx\r\n\r\n[Cancel]", "cancel", std::nullopt, std::nullopt},
        EntryCase{"KeyOnLastLineWithLineEnd", "[Cancel]\r\n", "cancel", std::nullopt, std::nullopt},
        EntryCase{"EmptyFirstValueWithMoreLines", "[Cancel]\r\n\r\nlater\r\nmore\r\n", "cancel", std::nullopt,
                  std::nullopt},
        EntryCase{"BlankFirstValueIsNotEmpty", "[Cancel]\r\n \r\nmore\r\n", "cancel", " ", " \r\nmore"},
        EntryCase{"DuplicateKeyFirstWins", "[Next]\r\nfirst\r\n\r\n[Next]\r\nsecond\r\n", "next", "first",
                  "first"},
        EntryCase{"DuplicateKeyFirstEmptyStaysMissing", "[Next]\r\n\r\n[Next]\r\nsecond\r\n", "next",
                  std::nullopt, std::nullopt},
        EntryCase{"LfOnlyLines", "T\n[Done]\nl1\nl2\n\n[X]\ny\n", "done", "l1", "l1\r\nl2"},
        EntryCase{"CtrlZEndsEntry", "[Done]\r\nl1\r\nl2\x1A\r\nl3\r\n", "done", "l1", "l1\r\nl2"},
        EntryCase{"KeyAfterCtrlZIsMissing", "[A]\r\nx\r\n\x1A[Next]\r\nNext\r\n", "next", std::nullopt,
                  std::nullopt},
        EntryCase{"ValueLineStartingWithBracket", "[Done]\r\n[x] y\r\n\r\n", "done", "[x] y", "[x] y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleEntry, SkipFirstDropsTheFirstLineOnly) {
    const std::string text =
        "[PreLicence]\r\nPreparation for %1 setup\r\nQuon End-User Licence Agreement:\r\n\r\n"
        "[Next]\r\nNext\r\n";
    EXPECT_EQ(FindEntryText(text, "prelicence", true), "Quon End-User Licence Agreement:");
    // The entry exists, so the result is an empty string; the lacking key below gives an empty
    // optional instead.
    EXPECT_EQ(FindEntryText(text, "next", true), "");  // a one-line entry leaves nothing
    EXPECT_EQ(FindEntryText(text, "cancel", true), std::nullopt);
}

TEST(ModuleEntry, KeyLineNumber) {
    std::size_t pos = 0, line = 0;
    // Line numbers count from 1 and include the title and blank lines: Title is 1, [A] is 3 and
    // [LangVer] is 6.
    ASSERT_TRUE(FindEntry("Title\n\n[A]\nx\n\n[LangVer]\n2702\n", "langver", pos, &line));
    EXPECT_EQ(line, 6u);
}

}  // namespace
}  // namespace quon::lang
