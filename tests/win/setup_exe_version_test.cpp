// The built quon-setup.exe carries a version resource that Explorer's Properties page and inventories read,
// with the version of the product identity.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "payload/version_info.h"
#include "platform/os/wide_text.h"
#include "state/product_identity.h"

namespace {

// As a Windows path through Wine's Z: drive: the shell's executable test refuses "/" paths.
std::string SetupExePath() {
    std::string path = "Z:" QUON_BUILD_DIR "/quon-setup.exe";
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}
const std::string kSetupExe = SetupExePath();

class SetupExeVersion : public ::testing::Test {
protected:
    void SetUp() override {
        DWORD handle = 0;
        const DWORD size = ::GetFileVersionInfoSizeW(quon::platform::Wide(kSetupExe).c_str(), &handle);
        ASSERT_NE(size, 0u) << kSetupExe << " has no version resource";
        info_.resize(size);
        ASSERT_TRUE(
            ::GetFileVersionInfoW(quon::platform::Wide(kSetupExe).c_str(), handle, size, info_.data()));
    }

    // A string of the US English, Unicode string table, as UTF-8; nothing when it is not there.
    std::optional<std::string> String(const char* name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = L"\\StringFileInfo\\040904b0\\" + quon::platform::Wide(name);
        if (!::VerQueryValueW(info_.data(), path.c_str(), &value, &length) || !value) return std::nullopt;
        return quon::platform::Utf8(static_cast<const wchar_t*>(value));
    }

    std::vector<char> info_;
};

TEST_F(SetupExeVersion, StringFieldsNameTheProductAndItsMaker) {
    struct Field {
        const char* name;
        std::string expected;
    };
    const Field fields[] = {
        {"CompanyName", "Orvantis"},
        {"FileDescription", "Quon Setup"},
        {"ProductName", "Quon"},
        {"FileVersion", quon::state::kProgVersion},
        {"ProductVersion", quon::state::kProgVersion},
        {"OriginalFilename", "quon-setup.exe"},
    };
    for (const auto& f : fields) {
        const auto value = String(f.name);
        ASSERT_TRUE(value) << f.name;
        EXPECT_EQ(*value, f.expected) << f.name;
    }
    const auto copyright = String("LegalCopyright");
    ASSERT_TRUE(copyright);
    EXPECT_EQ(*copyright, "Copyright © Orvantis");
}

TEST_F(SetupExeVersion, OnlyTranslationIsUsEnglishUnicode) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info_.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, sizeof(DWORD));
    DWORD translation = 0;
    std::memcpy(&translation, value, sizeof translation);
    EXPECT_EQ(LOWORD(translation), 0x0409);
    EXPECT_EQ(HIWORD(translation), 1200);
}

// The numeric fields are the leading digits of the four parts of the version text ("15f" is 15).
TEST_F(SetupExeVersion, NumericFieldsComeFromTheVersionText) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(info_.data(), L"\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);

    unsigned long parts[4] = {};
    const char* p = quon::state::kProgVersion;
    for (auto& part : parts) {
        char* end = nullptr;
        part = std::strtoul(p, &end, 10);
        p = std::strchr(end, '.');
        p = p ? p + 1 : end;
    }
    EXPECT_EQ(parts[0], static_cast<unsigned long>(quon::state::kProgVersionMajor));
    EXPECT_EQ(parts[1], static_cast<unsigned long>(quon::state::kProgVersionMinor));
    for (const DWORD ms : {fixed.dwFileVersionMS, fixed.dwProductVersionMS}) {
        EXPECT_EQ(HIWORD(ms), parts[0]);
        EXPECT_EQ(LOWORD(ms), parts[1]);
    }
    for (const DWORD ls : {fixed.dwFileVersionLS, fixed.dwProductVersionLS}) {
        EXPECT_EQ(HIWORD(ls), parts[2]);
        EXPECT_EQ(LOWORD(ls), parts[3]);
    }
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed.dwFileFlags & fixed.dwFileFlagsMask, 0u) << "no debug, pre-release or patched flag";
}

// The setup's own reader, which compares executables before replacing them, reads the same version.
TEST_F(SetupExeVersion, TheSetupsOwnReaderSeesTheProductVersion) {
    EXPECT_EQ(quon::payload::GetExeFileVersion(kSetupExe), quon::state::kProgVersion);
}

}  // namespace
