// The conversions at the Windows boundary, as this Windows performs them.
#include "platform/os/wide_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace quon::platform {
namespace {

TEST(WideText, Utf8AndUtf16RoundTripEveryPlane) {
    const std::string text = "Quon Квон 音 𝄞";  // the last one is a surrogate pair in UTF-16
    const std::wstring wide = Wide(text);
    EXPECT_EQ(wide, L"Quon \u041A\u0432\u043E\u043D \u97F3 \U0001D11E");
    EXPECT_EQ(wide.size(), 14u);
    EXPECT_EQ(Utf8(wide), text);
    EXPECT_EQ(Wide(""), L"");
    EXPECT_EQ(Utf8(std::wstring_view()), "");
}

TEST(WideText, BytesThatAreNoUtf8BecomeReplacementCharacters) {
    EXPECT_EQ(Wide("a\xC0z"), L"a\uFFFDz");
    const wchar_t buffer[] = {L'a', L'b', 0, L'c'};
    EXPECT_EQ(Utf8(buffer, 4), "ab");  // up to the zero
    EXPECT_EQ(Utf8(buffer, 1), "a");   // or to the end of the field
}

TEST(WideText, DecodesTheModuleCodePages) {
    EXPECT_EQ(DecodeCodePage("\xCA\xE2\xEE\xED", 1251), std::optional<std::string>("Квон"));
    EXPECT_EQ(DecodeCodePage("Preparaci\xA2n", 850), std::optional<std::string>("Preparación"));
    EXPECT_EQ(DecodeCodePage("Preparaci\xF3n", 1252), std::optional<std::string>("Preparación"));
    EXPECT_EQ(DecodeCodePage("\x89\xB9", 932), std::optional<std::string>("音"));
    EXPECT_EQ(DecodeCodePage("\xD2\xF4", 936), std::optional<std::string>("音"));
    EXPECT_EQ(DecodeCodePage("\xB3\xF3", 1250), std::optional<std::string>("łó"));
    EXPECT_EQ(DecodeCodePage("", 1251), std::optional<std::string>(""));
    EXPECT_EQ(DecodeCodePage("abc", 12345), std::nullopt);  // no such code page
}

TEST(WideText, CharacterSetsAsWindowsDefinesThem) {
    struct Row {
        int charset;
        unsigned codePage;
    };
    for (const Row& row : {Row{0, 1252}, Row{128, 932}, Row{134, 936}, Row{161, 1253}, Row{204, 1251},
                           Row{238, 1250}, Row{204 + 256, 1251}}) {
        EXPECT_EQ(CharsetCodePage(row.charset), std::optional<unsigned>(row.codePage)) << row.charset;
    }
    EXPECT_EQ(CharsetCodePage(1), std::nullopt);  // DEFAULT_CHARSET names no code page
    EXPECT_EQ(CharsetCodePage(3), std::nullopt);  // nor does a number that is no character set
}

}  // namespace
}  // namespace quon::platform
