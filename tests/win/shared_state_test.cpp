#include "state/shared_state.h"

#include <gtest/gtest.h>

#include "app/setup_driver.h"
#include "common/case_names.h"
#include "platform/os/errors.h"
#include "support/scratch.h"
#include "support/ui_recorder.h"

namespace quon::state {
namespace {

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitSharedState();
        SetProductIdentity();
    }
    void TearDown() override {
        FreeSharedState();
        AdminRights = true;
        RussianUi = false;
    }
};

TEST_F(SharedStateTest, InitialValuesAndIdentity) {
    FreeSharedState();
    InitSharedState();
    EXPECT_EQ(ProgVersionMajor, -1);
    EXPECT_EQ(ProgVersionMinor, -1);
    EXPECT_EQ(UserLcid, ::GetUserDefaultLCID());
    ASSERT_NE(SettingsRegistry, nullptr);
    EXPECT_EQ(SettingsRegistry->RootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(SettingsRegistry->Access(), static_cast<REGSAM>(0xF003F));
    SetProductIdentity();
    EXPECT_EQ(ProgName, "Quon");
    EXPECT_EQ(ProgCaption, "Quon");
    EXPECT_EQ(ProgVersion, "2.6.15f.132");
    EXPECT_EQ(ProgNameLocal, "Квон");
    EXPECT_EQ(ProgVersionMajor, 2);
    EXPECT_EQ(ProgVersionMinor, 6);
}

struct SettingsRoot {
    bool admin;
    HKEY root;
    const char* path;
};

class OpenSettingsKeyTest : public SharedStateTest, public ::testing::WithParamInterface<SettingsRoot> {};

TEST_P(OpenSettingsKeyTest, OpensAndCreatesTheKeyUnderItsRoot) {
    const auto& p = GetParam();
    ::RegDeleteTreeA(p.root, p.path);
    AdminRights = p.admin;
    OpenSettingsKey();
    ASSERT_TRUE(SettingsRegistry->HasCurrentKey());
    EXPECT_EQ(SettingsRegistry->RootKey(), p.root);
    SettingsRegistry->WriteString("QuonTestMarker", "here");
    SettingsRegistry->CloseKey();
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(p.root, p.path, 0, KEY_READ, &key), ERROR_SUCCESS);
    char buf[16] = {};
    DWORD size = sizeof buf;
    EXPECT_EQ(
        ::RegQueryValueExA(key, "QuonTestMarker", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
        ERROR_SUCCESS);
    EXPECT_STREQ(buf, "here");
    ::RegCloseKey(key);
    ::RegDeleteTreeA(p.root, p.path);
}

INSTANTIATE_TEST_SUITE_P(Roots, OpenSettingsKeyTest,
                         ::testing::Values(SettingsRoot{true, HKEY_USERS, ".DEFAULT\\Software\\Orv's\\Quon"},
                                           SettingsRoot{false, HKEY_CURRENT_USER, "Software\\Orv's\\Quon"}),
                         [](const auto& info) {
                             return std::string(info.param.admin ? "AdministratorRights" : "UserRights");
                         });

TEST_F(SharedStateTest, OpenSettingsKeyFailureLeavesNoKeyOpen) {
    ProgName = std::string("bad\\\\") + std::string(300, 'x');  // an invalid key path
    OpenSettingsKey();
    EXPECT_FALSE(SettingsRegistry->HasCurrentKey());
    EXPECT_THROW(SettingsRegistry->WriteString("x", "y"), quon::platform::RegistryError);
}

struct BoxCase {
    bool russian;
    bool warning;
    const char* function;
    const char* text;
    const char* caption;
    UINT type;
    WORD language;
};

class BilingualBoxTest : public SharedStateTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BilingualBoxTest, PassesTheExactArguments) {
    const auto& p = GetParam();
    test::UiRecorder ui;
    ui.answer = [](const test::BoxCall&) { return IDOK; };
    RussianUi = p.russian;
    int result = 0;
    if (p.warning)
        result = ShowWarning("English text", "Русский");
    else
        ShowError("English text", "Русский");
    ASSERT_EQ(ui.boxes.size(), 1u);
    const auto& box = ui.boxes[0];
    EXPECT_EQ(box.function, p.function);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, p.text);
    EXPECT_EQ(box.caption, p.caption);
    EXPECT_EQ(box.type, p.type);
    EXPECT_EQ(box.language, p.language);
    if (p.warning) {
        EXPECT_EQ(result, IDOK);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BilingualBoxTest,
    ::testing::Values(BoxCase{false, false, "MessageBoxW", "English text", "Quon", 0x00200010, 0},
                      BoxCase{true, false, "MessageBoxExW", "Русский", "Квон", 0x00200010, 0x19},
                      BoxCase{false, true, "MessageBoxW", "English text", "Quon", 0x00042030, 0},
                      BoxCase{true, true, "MessageBoxExW", "Русский", "Квон", 0x00042030, 0x19}),
    [](const auto& info) {
        return std::string(info.param.russian ? "Russian" : "English") +
               (info.param.warning ? "Warning" : "Error");
    });

TEST_F(SharedStateTest, RussianBoxTakesTheSelectedModulesProductName) {
    test::UiRecorder ui;
    RussianUi = true;
    ProgNameLocal = "Quon";  // as after the English module was selected
    ShowError("e", "r");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Quon");
    EXPECT_EQ(ui.boxes[0].text, "r");
}

}  // namespace
}  // namespace quon::state
