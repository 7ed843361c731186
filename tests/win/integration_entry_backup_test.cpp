// The uninstall entry's earlier values come back exactly, whatever a run wrote over them.
#include "integration/entry_backup.h"

#include <gtest/gtest.h>

#include "integration_test_support.h"
#include "support/scratch.h"

namespace quon::integration {
namespace {

class EntryBackupTest : public ::testing::Test {
protected:
    test::ScratchKey scratch;
    platform::TRegistry reg;
    const std::vector<std::string_view> names = {"Text", "Number", "Odd", "Absent"};
};

TEST_F(EntryBackupTest, PutsEveryValueBackAsItWasAndRemovesWhatWasNotThere) {
    const std::string key = scratch.path() + "\\Entry";
    ASSERT_TRUE(
        test::WriteRawString(HKEY_CURRENT_USER, key, "Text", "C:\\Program Files\\Quon\\uninstall.exe"));
    ASSERT_TRUE(test::WriteRawDword(HKEY_CURRENT_USER, key, "Number", 2));
    // A type that the setup never writes, with an odd length: it comes back byte for byte.
    ASSERT_TRUE(test::WriteRaw(HKEY_CURRENT_USER, key, "Odd", REG_EXPAND_SZ, std::string("%A%\0x", 5)));
    ASSERT_TRUE(test::WriteRawString(HKEY_CURRENT_USER, key, "Other", "not listed"));
    const auto before = [&] {
        std::vector<test::RawValue> values;
        for (const auto& name : names)
            values.push_back(test::ReadRaw(HKEY_CURRENT_USER, key, std::string(name)));
        return values;
    }();

    ASSERT_TRUE(reg.OpenKey(key, false));
    const EntryBackup backup(reg, true, names);
    reg.WriteString("Text", "C:\\Apps\\Quon\\uninstall.exe");
    reg.WriteString("Number", "two");
    reg.DeleteValue("Odd");
    reg.WriteString("Absent", "written by this run");
    reg.WriteString("Other", "changed, not listed");
    backup.Restore(reg, key);
    reg.CloseKey();

    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto after = test::ReadRaw(HKEY_CURRENT_USER, key, std::string(names[i]));
        EXPECT_EQ(after.exists, before[i].exists) << names[i];
        EXPECT_EQ(after.type, before[i].type) << names[i];
        EXPECT_EQ(after.data, before[i].data) << names[i];
    }
    EXPECT_FALSE(test::ReadRaw(HKEY_CURRENT_USER, key, "Absent").exists);
    EXPECT_EQ(test::ReadRaw(HKEY_CURRENT_USER, key, "Other").text(), "changed, not listed");
}

TEST_F(EntryBackupTest, AKeyThatWasNotThereGoesAsAWhole) {
    const std::string key = scratch.path() + "\\New";
    ASSERT_TRUE(reg.OpenKey(key, true));
    const EntryBackup backup(reg, false, names);
    reg.WriteString("Text", "written by this run");
    backup.Restore(reg, key);
    EXPECT_FALSE(reg.KeyExists(key));
}

}  // namespace
}  // namespace quon::integration
