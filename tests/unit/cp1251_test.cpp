/*
 * Compares UTF-8 texts with the exact code page 1251 bytes expected for them, then runs a table of
 * locale identifiers through the rule that picks the Cyrillic interface.
 */
#include "setup/cp1251.h"

#include <gtest/gtest.h>

#include "setup/locale_rules.h"

namespace quon::setup {
namespace {

TEST(Cp1251, RussianTextBecomesCodePage1251Bytes) {
    // "Нет доступа" in code page 1251.
    EXPECT_EQ(Cp1251(u8"Нет доступа"), "\xCD\xE5\xF2 \xE4\xEE\xF1\xF2\xF3\xEF\xE0");
}

TEST(Cp1251, LettersOutsideTheBasicBlockAndAscii) {
    // These letters and signs lie outside the unbroken run from "А" to "я" (0xC0 to 0xFF), so an
    // offset alone cannot convert them.
    EXPECT_EQ(Cp1251(u8"ёЁ «Quon» №"), "\xB8\xA8 \xAB" "Quon\xBB \xB9");
    EXPECT_EQ(Cp1251(u8"удаётся"), "\xF3\xE4\xE0\xB8\xF2\xF1\xFF");
}

TEST(Cp1251, UnrepresentableAndBrokenInputBecomeQuestionMarks) {
    // The euro sign has its own byte, 0x88. The literal is split because "b" is a hex digit and
    // would join the escape.
    EXPECT_EQ(Cp1251(u8"a€b"), "a\x88" "b");
    EXPECT_EQ(Cp1251(u8"日"), "?");
    // The zero ends the text where a continuation byte is due; one "?" stands for the broken
    // character.
    const char8_t truncated[] = {0xD0, 0};  // a lead byte without its continuation
    EXPECT_EQ(Cp1251(truncated), "?");
}

struct LocaleCase {
    unsigned lcid;
    bool russian;
};

class CyrillicUiLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(CyrillicUiLocale, WholeIdentifierDecides) {
    EXPECT_EQ(IsCyrillicUiLocale(GetParam().lcid), GetParam().russian) << std::hex << GetParam().lcid;
}

// 0x0419 and 0x0819 count while 0x0019 and 0x1419 do not, though the low byte is 0x19 in all four.
INSTANTIATE_TEST_SUITE_P(Table, CyrillicUiLocale,
                         ::testing::Values(LocaleCase{0x0402, true}, LocaleCase{0x0419, true},
                                           LocaleCase{0x0422, true}, LocaleCase{0x0423, true},
                                           LocaleCase{0x043F, true}, LocaleCase{0x0444, true},
                                           LocaleCase{0x0819, true}, LocaleCase{0x0C1A, false},
                                           LocaleCase{0x0450, false}, LocaleCase{0x0409, false},
                                           LocaleCase{0x0019, false}, LocaleCase{0x1419, false}));

}  // namespace
}  // namespace quon::setup
