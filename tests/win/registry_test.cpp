#include "platform/os/registry.h"

#include <gtest/gtest.h>

#include "platform/os/errors.h"
#include "platform/os/wide_text.h"
#include "support/scratch.h"

namespace quon::platform {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    test::ScratchKey scratch;
    TRegistry reg;
};

// Texts are UTF-8 in the program and UTF-16 in the registry, in names and key paths as in values.
TEST_F(RegistryTest, TextsAreStoredAsUtf16) {
    const std::string key = scratch.path() + "\\Орвантис";
    ASSERT_TRUE(reg.OpenKey(key, true));
    reg.WriteString("Имя", "Квон 音");
    reg.CloseKey();
    HKEY raw = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, Wide(key).c_str(), 0, KEY_READ, &raw), ERROR_SUCCESS);
    wchar_t data[32] = {};
    DWORD size = sizeof data, type = 0;
    EXPECT_EQ(
        ::RegQueryValueExW(raw, L"\u0418\u043C\u044F", nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
        ERROR_SUCCESS);
    ::RegCloseKey(raw);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(data), L"\u041A\u0432\u043E\u043D \u97F3");
    ASSERT_TRUE(reg.OpenKey(key, false));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Имя"});
    EXPECT_EQ(reg.ReadString("Имя"), "Квон 音");
}

TEST_F(RegistryTest, CreatesReopensAndReportsKeys) {
    EXPECT_FALSE(reg.KeyExists(scratch.path()));
    EXPECT_FALSE(reg.OpenKey(scratch.path(), false));
    EXPECT_FALSE(reg.HasCurrentKey());
    ASSERT_TRUE(reg.OpenKey(scratch.path() + "\\", true));  // a trailing backslash is ignored
    reg.WriteString("a", "1");
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(scratch.path()));
    ASSERT_TRUE(reg.OpenKey(scratch.path(), false));
    EXPECT_EQ(reg.ReadString("a"), "1");
}

TEST_F(RegistryTest, EachValueTypeRoundTripsWithTypeAndSize) {
    ASSERT_TRUE(reg.OpenKey(scratch.path(), true));
    reg.WriteString("str", "Квон");
    reg.WriteExpandString("exp", "%TEMP%\\x");
    reg.WriteInteger("int", -7);
    const unsigned char bin[] = {0, 1, 2, 0xFF};
    reg.WriteBinaryData("bin", bin, sizeof bin);
    reg.WriteBinaryData("empty", nullptr, 0);
    reg.CloseKey();  // written out on close, read back through a new open
    ASSERT_TRUE(reg.OpenKey(scratch.path(), false));

    RegDataInfo info;
    ASSERT_TRUE(reg.GetDataInfo("str", info));
    EXPECT_EQ(info.type, RegDataType::kString);
    EXPECT_EQ(info.dataSize, 10);  // four UTF-16 units and the terminating zero
    EXPECT_EQ(reg.ReadString("str"), "Квон");
    EXPECT_EQ(reg.GetDataType("exp"), RegDataType::kExpandString);
    EXPECT_EQ(reg.ReadString("exp"), "%TEMP%\\x");  // not expanded
    EXPECT_EQ(reg.GetDataType("int"), RegDataType::kInteger);
    EXPECT_EQ(reg.ReadInteger("int"), -7);
    EXPECT_EQ(reg.GetDataSize("bin"), 4);
    unsigned char back[8] = {};
    EXPECT_EQ(reg.ReadBinaryData("bin", back, sizeof back), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 4),
              std::string(reinterpret_cast<const char*>(bin), 4));
    EXPECT_EQ(reg.GetDataType("empty"), RegDataType::kBinary);
    EXPECT_EQ(reg.GetDataSize("empty"), 0);
    EXPECT_EQ(reg.GetDataSize("missing"), -1);
}

TEST_F(RegistryTest, ListsAndDeletesValues) {
    ASSERT_TRUE(reg.OpenKey(scratch.path(), true));
    reg.WriteString("", "default");
    reg.WriteInteger("one", 1);
    reg.WriteInteger("two", 2);
    auto names = reg.GetValueNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), ""), names.end());
    EXPECT_TRUE(reg.DeleteValue("one"));
    EXPECT_FALSE(reg.DeleteValue("one"));
    EXPECT_FALSE(reg.ValueExists("one"));
    EXPECT_TRUE(reg.ValueExists("two"));
    EXPECT_EQ(reg.GetValueNames().size(), 2u);
}

TEST_F(RegistryTest, WrongTypeAndMissingValuesRaiseWhereAValueIsNeeded) {
    ASSERT_TRUE(reg.OpenKey(scratch.path(), true));
    reg.WriteInteger("num", 5);
    reg.WriteString("text", "x");
    EXPECT_THROW(reg.ReadString("num"), RegistryError);
    EXPECT_THROW(reg.ReadInteger("text"), RegistryError);
    EXPECT_THROW(reg.ReadInteger("missing"), RegistryError);
    unsigned char buf[4];
    EXPECT_THROW(reg.ReadBinaryData("text", buf, sizeof buf), RegistryError);
    EXPECT_EQ(reg.ReadString("missing"), "");
}

// A value that cannot be queried (here: a key opened for writing only) is no missing value.
TEST_F(RegistryTest, HasValueTellsAMissingValueFromOneThatCannotBeQueried) {
    ASSERT_TRUE(reg.OpenKey(scratch.path(), true));
    reg.WriteString("text", "x");
    EXPECT_TRUE(reg.HasValue("text"));
    EXPECT_FALSE(reg.HasValue("missing"));
    reg.CloseKey();
    TRegistry writer(KEY_SET_VALUE);
    writer.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(writer.OpenKey(scratch.path(), false));
    EXPECT_FALSE(writer.ValueExists("text"));
    EXPECT_THROW(writer.HasValue("text"), RegistryError);
    EXPECT_THROW(writer.ReadString("text"), RegistryError);
}

TEST_F(RegistryTest, WithNoOpenKeyReadsFindNothingAndWritesLandNowhere) {
    reg.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.OpenKey("Software\\QuonTests\\no\\such\\key", false));
    EXPECT_FALSE(reg.ValueExists("Software"));
    EXPECT_EQ(reg.ReadString("quon-stray"), "");
    EXPECT_TRUE(reg.GetValueNames().empty());
    EXPECT_THROW(reg.WriteString("quon-stray", "x"), RegistryError);
    EXPECT_THROW(reg.WriteInteger("quon-stray", 1), RegistryError);
    EXPECT_FALSE(reg.DeleteValue("quon-stray"));
    HKEY root = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &root), ERROR_SUCCESS);
    EXPECT_NE(::RegQueryValueExA(root, "quon-stray", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    ::RegCloseKey(root);
}

TEST_F(RegistryTest, OpeningAKeyClosesThePreviousOne) {
    ASSERT_TRUE(reg.OpenKey(scratch.path() + "\\a", true));
    reg.WriteInteger("in-a", 1);
    ASSERT_TRUE(reg.OpenKey(scratch.path() + "\\b", true));
    reg.WriteInteger("in-b", 2);
    EXPECT_FALSE(reg.ValueExists("in-a"));
    EXPECT_EQ(reg.CurrentPath(), scratch.path() + "\\b");
    reg.SetRootKey(HKEY_LOCAL_MACHINE);  // selecting a root closes the key
    EXPECT_FALSE(reg.HasCurrentKey());
}

}  // namespace
}  // namespace quon::platform
