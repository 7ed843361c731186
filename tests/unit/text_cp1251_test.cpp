#include "text/cp1251.h"

#include <gtest/gtest.h>

namespace quon::text {
namespace {

TEST(Cp1251, RussianTextBecomesCodePage1251Bytes) {
    // "Нет доступа" in code page 1251.
    EXPECT_EQ(Cp1251(u8"Нет доступа"), "\xCD\xE5\xF2 \xE4\xEE\xF1\xF2\xF3\xEF\xE0");
}

TEST(Cp1251, LettersOutsideTheBasicBlockAndAscii) {
    EXPECT_EQ(Cp1251(u8"ёЁ «Quon» №"), "\xB8\xA8 \xAB" "Quon\xBB \xB9");
    EXPECT_EQ(Cp1251(u8"удаётся"), "\xF3\xE4\xE0\xB8\xF2\xF1\xFF");
}

TEST(Cp1251, UnrepresentableAndBrokenInputBecomeQuestionMarks) {
    EXPECT_EQ(Cp1251(u8"a€b"), "a\x88" "b");
    EXPECT_EQ(Cp1251(u8"日"), "?");
    const char8_t truncated[] = {0xD0, 0};  // a lead byte without its continuation
    EXPECT_EQ(Cp1251(truncated), "?");
}
}  // namespace
}  // namespace quon::text
