// The built quon-setup.exe carries the manifest and every payload file as a resource in language 1049.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/shipped_files.h"
#include "payload/digest_table.h"
#include "support/scratch.h"

namespace {

class SetupExeResources : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = ::LoadLibraryExA(QUON_BUILD_DIR "/quon-setup.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr) << "cannot load " QUON_BUILD_DIR "/quon-setup.exe";
    }
    void TearDown() override {
        if (module_) ::FreeLibrary(module_);
    }
    HMODULE module_ = nullptr;
};

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR param) {
    reinterpret_cast<std::string*>(param)->append(std::to_string(language) + ",");
    return TRUE;
}

TEST_F(SetupExeResources, EveryPayloadFileIsThereInLanguage1049WithItsBytes) {
    for (const auto& r : quon::test::kShippedFiles) {
        std::string languages;
        ::EnumResourceLanguagesA(module_, r.type, r.resource, CollectLanguage,
                                 reinterpret_cast<LONG_PTR>(&languages));
        EXPECT_EQ(languages, "1049,") << r.type << " " << r.resource;
        // The lookup by the list's lower-case spelling finds it (resource lookup folds case).
        std::string lowerType = r.type, lowerName = r.resource;
        for (auto& c : lowerType) c = static_cast<char>(::tolower(c));
        for (auto& c : lowerName) c = static_cast<char>(::tolower(c));
        HRSRC res = ::FindResourceA(module_, lowerName.c_str(), lowerType.c_str());
        ASSERT_NE(res, nullptr) << r.resource;
        const DWORD size = ::SizeofResource(module_, res);
        const char* data = static_cast<const char*>(::LockResource(::LoadResource(module_, res)));
        const std::string staged = quon::test::ReadFileBytes(std::string(QUON_PAYLOAD_STAGE) + "/" + r.name);
        ASSERT_FALSE(staged.empty()) << r.name;
        EXPECT_EQ(std::string(data, size), staged) << r.name;
    }
}

// The table that the setup checks each file against records the bytes it carries, and nothing else.
TEST_F(SetupExeResources, RecordsTheDigestOfEveryPayloadFileAndOfNoOther) {
    HRSRC res = ::FindResourceA(module_, "PAYLOAD", "DIGESTS");
    ASSERT_NE(res, nullptr);
    const std::string table(static_cast<const char*>(::LockResource(::LoadResource(module_, res))),
                            ::SizeofResource(module_, res));
    for (const auto& r : quon::test::kShippedFiles) {
        const auto recorded = quon::payload::FindRecordedDigest(table, r.type, r.resource);
        ASSERT_TRUE(recorded) << r.name;
        const std::string staged = quon::test::ReadFileBytes(std::string(QUON_PAYLOAD_STAGE) + "/" + r.name);
        EXPECT_TRUE(quon::payload::MatchesRecord(staged.data(), staged.size(), *recorded)) << r.name;
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')),
              std::size(quon::test::kShippedFiles));
}

TEST_F(SetupExeResources, CarriesTheElevationCommonControlsAndGdiScalingManifest) {
    HRSRC res = ::FindResourceA(module_, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(res, nullptr);
    const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(module_, res))),
                               ::SizeofResource(module_, res));
    EXPECT_NE(manifest.find("level=\"requireAdministrator\""), std::string::npos);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
    // At a high DPI, Windows 10 1703 and later draw the GDI text sharp instead of stretching the window.
    EXPECT_NE(manifest.find("<gdiScaling xmlns=\"http://schemas.microsoft.com/SMI/2017/WindowsSettings\">"
                            "true</gdiScaling>"),
              std::string::npos);
    // No compatibility section: a supportedOS entry would change the version that Windows reports to the
    // setup, and so the edition it names.
    EXPECT_EQ(manifest.find("supportedOS"), std::string::npos);
    EXPECT_EQ(manifest.find("compatibility"), std::string::npos);
}

}  // namespace
