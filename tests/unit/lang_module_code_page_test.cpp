// Which code page a module's texts are decoded from: the build's table for the shipped modules, the
// [LangCharSet] for any other, the system's ANSI code page where the character set names none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lang/module_code_page.h"

namespace quon::lang {
namespace {

// A few of Windows' character sets; anything else is unknown to this "system".
std::optional<unsigned> CharsetTable(int charset) {
    switch (charset) {
        case 0:
            return 1252;  // ANSI_CHARSET
        case 128:
            return 932;  // SHIFTJIS_CHARSET
        case 134:
            return 936;  // GB2312_CHARSET
        case 204:
            return 1251;  // RUSSIAN_CHARSET
        case 238:
            return 1250;  // EASTEUROPE_CHARSET
        default:
            return std::nullopt;
    }
}

std::string ModuleWithCharset(const std::string& value) {
    return "Some module\r\n=====\r\n\r\n[LangVer]\r\n2702\r\n\r\n[LangCharSet]\r\n" + value +
           "\r\n\r\n[ProgName]\r\nQuon\r\n";
}

TEST(ShippedModuleCodePage, TheBuildsTableByFileName) {
    struct Row {
        const char* file;
        unsigned codePage;
    };
    for (const Row& row :
         {Row{"russian.lng", 1251}, Row{"belarussian.lng", 1251}, Row{"bulgarian.lng", 1251},
          Row{"ukrainian.lng", 1251}, Row{"english.lng", 1252}, Row{"german.lng", 1252},
          Row{"italian.lng", 1252}, Row{"portugues_br.lng", 1252}, Row{"spanish.lng", 850},
          Row{"polish.lng", 1250}, Row{"japanese.lng", 932}, Row{"Simplified_Chinese.lng", 936}}) {
        EXPECT_EQ(ShippedModuleCodePage(row.file), std::optional<unsigned>(row.codePage)) << row.file;
    }
    // Named as a folder listing may spell it, or with its folder.
    EXPECT_EQ(ShippedModuleCodePage("SPANISH.LNG"), std::optional<unsigned>(850));
    EXPECT_EQ(ShippedModuleCodePage("C:\\Quon\\language\\spanish.lng"), std::optional<unsigned>(850));
    for (const char* other : {"codes.lng", "!codes.lng", "klingon.lng", "spanish.lng.bak", ""})
        EXPECT_EQ(ShippedModuleCodePage(other), std::nullopt) << other;
}

struct CodePageCase {
    const char* file;
    std::string text;
    unsigned ansi;
    unsigned expected;
    const char* why;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.why; }

class ModuleCodePageTest : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(ModuleCodePageTest, Decides) {
    const auto& c = GetParam();
    EXPECT_EQ(ModuleCodePage(c.file, c.text, SystemCodePages{c.ansi, CharsetTable}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModuleCodePageTest,
    ::testing::Values(
        // The table wins over the module's own word: Spanish says 255 but is written in 850.
        CodePageCase{"spanish.lng", ModuleWithCharset("255"), 1252, 850, "shipped Spanish"},
        CodePageCase{"english.lng", ModuleWithCharset("255"), 65001, 1252, "shipped English on UTF-8"},
        CodePageCase{"german.lng", ModuleWithCharset("1"), 932, 1252, "shipped German on 932"},
        // Other modules: their character set as Windows defines it.
        CodePageCase{"serbian.lng", ModuleWithCharset("204"), 1252, 1251, "Cyrillic set"},
        CodePageCase{"korean.lng", ModuleWithCharset("128"), 1252, 932, "Shift-JIS set"},
        CodePageCase{"czech.lng", ModuleWithCharset("$EE"), 1252, 1250, "hexadecimal"},
        CodePageCase{"czech.lng", ModuleWithCharset("494"), 1252, 1250, "low 8 bits"},
        CodePageCase{"latin.lng", ModuleWithCharset("0"), 1251, 1252, "ANSI_CHARSET is 1252"},
        // No code page of its own: the system's ANSI code page.
        CodePageCase{"dutch.lng", ModuleWithCharset("255"), 1252, 1252, "OEM_CHARSET"},
        CodePageCase{"dutch.lng", ModuleWithCharset("255"), 65001, 65001, "OEM_CHARSET on UTF-8"},
        CodePageCase{"dutch.lng", ModuleWithCharset("1"), 1251, 1251, "DEFAULT_CHARSET"},
        CodePageCase{"thai.lng", ModuleWithCharset("222"), 1252, 1252, "a set the system lacks"},
        CodePageCase{"broken.lng", ModuleWithCharset("204 "), 1250, 1250, "not a number"},
        CodePageCase{"broken.lng", ModuleWithCharset(""), 1250, 1250, "empty value"},
        CodePageCase{"broken.lng", "[LangVer]\r\n2702\r\n", 936, 936, "no [LangCharSet]"},
        CodePageCase{"broken.lng", " [LangCharSet]\r\n204\r\n", 1252, 1252, "indented key line"}));

TEST(ModuleCodePage, WithoutACharsetLookupEveryOtherModuleIsAnsi) {
    EXPECT_EQ(ModuleCodePage("serbian.lng", ModuleWithCharset("204"), SystemCodePages{1252, nullptr}), 1252u);
}

}  // namespace
}  // namespace quon::lang
