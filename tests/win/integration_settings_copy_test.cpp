#include "integration/settings_copy.h"

#include <gtest/gtest.h>

#include "app/setup_driver.h"
#include "integration_test_support.h"
#include "platform/os/errors.h"
#include "state/shared_state.h"
#include "support/scratch.h"

namespace quon::integration {
namespace {

using namespace state;

const std::string kUserKey = "Software\\Orv's\\Quon";
const std::string kDefaultKey = ".DEFAULT\\Software\\Orv's\\Quon";

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}
std::string Sz(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

class SettingsCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
        AdminRights = true;
        for (auto [root, path] :
             {std::pair{HKEY_CURRENT_USER, kUserKey}, std::pair{HKEY_USERS, kDefaultKey}}) {
            ::RegDeleteTreeA(root, path.c_str());
            ::RegDeleteKeyA(root, path.c_str());
        }
    }
    void TearDown() override {
        SavedValues.reset();
        FreeSharedState();
        AdminRights = true;
    }
    void Source(const std::string& name, DWORD type, const std::string& data) {
        ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, kUserKey, name, type, data));
    }
    void Target(const std::string& name, DWORD type, const std::string& data) {
        ASSERT_TRUE(test::WriteRaw(HKEY_USERS, kDefaultKey, name, type, data));
    }
    test::RawValue Copied(const std::string& name) { return test::ReadRaw(HKEY_USERS, kDefaultKey, name); }

    test::RegKeyBackup user{HKEY_CURRENT_USER, kUserKey};
    test::RegKeyBackup defaultProfile{HKEY_USERS, kDefaultKey};
};

TEST_F(SettingsCopyTest, CopiesStringsNumbersAndBinariesIntoTheDefaultProfile) {
    Source("LangFile", REG_SZ, Sz("english.lng"));
    Source("", REG_SZ, Sz("default value"));
    Source("Folder", REG_EXPAND_SZ, Sz("%ProgramFiles%\\Quon"));
    Source("BrookLevel", REG_DWORD, Bytes({0xFE, 0xFF, 0xFF, 0xFF}));  // -2
    Source("Window", REG_BINARY, Bytes({1, 0, 2, 0xFF, 0}));
    Source("Nothing", REG_BINARY, "");
    Source("Several", REG_MULTI_SZ, Sz("a") + Sz("b") + '\0');
    Source("Big", REG_QWORD, Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    Source("Crickets", REG_DWORD, Bytes({5, 0, 0, 0}));
    Target("Crickets", REG_SZ, Sz("five"));  // another type in the target: replaced
    Target("OnlyHere", REG_SZ, Sz("kept"));  // a value only the target has: kept

    EXPECT_TRUE(CopyUserSettings());
    EXPECT_EQ(SavedValues, nullptr);
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());

    struct Expected {
        const char* name;
        DWORD type;
        std::string data;
    };
    const Expected expected[] = {
        {"LangFile", REG_SZ, Sz("english.lng")},
        {"", REG_SZ, Sz("default value")},
        {"Folder", REG_SZ, Sz("%ProgramFiles%\\Quon")},  // arrives as a plain string, unexpanded
        {"BrookLevel", REG_DWORD, Bytes({0xFE, 0xFF, 0xFF, 0xFF})},
        {"Window", REG_BINARY, Bytes({1, 0, 2, 0xFF, 0})},
        {"Nothing", REG_BINARY, ""},
        {"Crickets", REG_DWORD, Bytes({5, 0, 0, 0})},
        {"OnlyHere", REG_SZ, Sz("kept")},
    };
    for (const auto& e : expected) {
        const auto value = Copied(e.name);
        ASSERT_TRUE(value.exists) << e.name;
        EXPECT_EQ(value.type, e.type) << e.name;
        EXPECT_EQ(value.data, e.data) << e.name;
    }
    EXPECT_FALSE(Copied("Several").exists);
    EXPECT_FALSE(Copied("Big").exists);
}

TEST_F(SettingsCopyTest, NoUserKeyLeavesTheDefaultProfileAlone) {
    EXPECT_FALSE(CopyUserSettings());
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExA(HKEY_USERS, kDefaultKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);

    Target("Existing", REG_SZ, Sz("x"));
    EXPECT_FALSE(CopyUserSettings());
    EXPECT_EQ(Copied("Existing").text(), "x");
}

TEST_F(SettingsCopyTest, SnapshotHoldsKindSizeAndDataInEnumerationOrder) {
    test::ScratchKey scratch;
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "s", REG_SZ, Sz("abc")));
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "e", REG_EXPAND_SZ, Sz("%TEMP%")));
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "n", REG_DWORD, Bytes({0x2A, 0, 0, 0})));
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "b", REG_BINARY, Bytes({9, 8, 7})));
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "m", REG_MULTI_SZ, Sz("x") + '\0'));
    SettingsRegistry->SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(SettingsRegistry->OpenKey(scratch.path(), false));
    const auto order = SettingsRegistry->GetValueNames();

    ASSERT_TRUE(ReadKeyValues());
    ASSERT_NE(SavedValues, nullptr);
    ASSERT_EQ(SavedValues->Count(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const auto& entry = (*SavedValues)[i];
        EXPECT_EQ(entry.name, order[i]);
        ASSERT_NE(entry.object, nullptr) << entry.name;
        const TVal& v = *entry.object;
        if (entry.name == "s") {
            EXPECT_EQ(v.Kind, TValKind::kString);
            EXPECT_EQ(v.DataSize, 8);  // in UTF-16, with its terminating zero
            EXPECT_EQ(v.StrValue, "abc");
        } else if (entry.name == "e") {
            EXPECT_EQ(v.Kind, TValKind::kExpandString);
            EXPECT_EQ(v.StrValue, "%TEMP%");
        } else if (entry.name == "n") {
            EXPECT_EQ(v.Kind, TValKind::kInteger);
            EXPECT_EQ(v.IntValue, 42);
        } else if (entry.name == "b") {
            EXPECT_EQ(v.Kind, TValKind::kBinary);
            EXPECT_EQ(v.DataSize, 3);
            EXPECT_EQ(v.BinValue, (std::vector<std::uint8_t>{9, 8, 7}));
        } else {
            EXPECT_EQ(v.Kind, TValKind::kOther);
            EXPECT_TRUE(v.StrValue.empty() && v.IntValue == 0 && v.BinValue.empty());
        }
    }
}

// A value that no longer matches its query (changed type, grown data) is kept with empty data of its size.
TEST_F(SettingsCopyTest, AValueThatCannotBeReadKeepsEmptyData) {
    test::ScratchKey scratch;
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "text", REG_SZ, Sz("abc")));
    ASSERT_TRUE(
        test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "grown", REG_BINARY, Bytes({1, 2, 3, 4, 5})));
    SettingsRegistry->SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(SettingsRegistry->OpenKey(scratch.path(), false));

    const TVal asNumber("text", {platform::RegDataType::kInteger, 4});
    EXPECT_EQ(asNumber.Kind, TValKind::kInteger);
    EXPECT_EQ(asNumber.IntValue, 0);
    const TVal shorter("grown", {platform::RegDataType::kBinary, 2});
    EXPECT_EQ(shorter.DataSize, 2);
    EXPECT_EQ(shorter.BinValue, (std::vector<std::uint8_t>{0, 0}));
    const TVal asString("grown", {platform::RegDataType::kString, 5});
    EXPECT_EQ(asString.StrValue, "");
}

TEST_F(SettingsCopyTest, AFailedWriteIsFalseAndReleasesTheSnapshot) {
    test::ScratchKey scratch;
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, scratch.path(), "a", REG_SZ, Sz("1")));
    SettingsRegistry->SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(SettingsRegistry->OpenKey(scratch.path(), false));
    ASSERT_TRUE(ReadKeyValues());
    SettingsRegistry->CloseKey();  // nowhere to write
    EXPECT_FALSE(WriteKeyValues());
    EXPECT_EQ(SavedValues, nullptr);
    EXPECT_FALSE(WriteKeyValues()) << "without a snapshot nothing was written";
}

}  // namespace
}  // namespace quon::integration
