// The built quon-setup.exe carries the manifest and every payload file as a resource in language 1049.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/scratch.h"

namespace {

struct PayloadResource {
    const char* type;
    const char* name;
    const char* file;
};

constexpr PayloadResource kResources[] = {
    {"EXE", "QUON", "quon.exe"},         {"EXE", "SONELL", "sonell.exe"},
    {"EXE", "UNINSTALL", "uninstall.exe"}, {"EXE", "QNSRVC", "qnsrvc.exe"},
    {"3BS", "QNAC", "qnac.3bs"},         {"3BS", "QNCU", "qncu.3bs"},
    {"3BS", "QNDA", "qnda.3bs"},         {"3BS", "QNDB", "qndb.3bs"},
    {"3BS", "QNDC", "qndc.3bs"},         {"3BS", "QNDF", "qndf.3bs"},
    {"3BS", "QNEF", "qnef.3bs"},         {"3BS", "QNES", "qnes.3bs"},
    {"3BS", "QNFW", "qnfw.3bs"},         {"3BS", "QNMD", "qnmd.3bs"},
    {"3BS", "QNMN", "qnmn.3bs"},         {"3BS", "QNNA", "qnna.3bs"},
    {"3BS", "QNNB", "qnnb.3bs"},         {"3BS", "QNNW", "qnnw.3bs"},
    {"3BS", "QNRA", "qnra.3bs"},         {"3BS", "QNRS", "qnrs.3bs"},
    {"LNG", "BELARUSSIAN", "belarussian.lng"}, {"LNG", "BULGARIAN", "bulgarian.lng"},
    {"LNG", "CODES", "codes.lng"},       {"LNG", "ENGLISH", "english.lng"},
    {"LNG", "GERMAN", "german.lng"},     {"LNG", "ITALIAN", "italian.lng"},
    {"LNG", "JAPANESE", "japanese.lng"}, {"LNG", "POLISH", "polish.lng"},
    {"LNG", "PORTUGUES_BR", "portugues_br.lng"}, {"LNG", "RUSSIAN", "russian.lng"},
    {"LNG", "SIMPLIFIED_CHINESE", "Simplified_Chinese.lng"}, {"LNG", "SPANISH", "spanish.lng"},
    {"LNG", "UKRAINIAN", "ukrainian.lng"},
};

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
    for (const auto& r : kResources) {
        std::string languages;
        ::EnumResourceLanguagesA(module_, r.type, r.name, CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
        EXPECT_EQ(languages, "1049,") << r.type << " " << r.name;
        // The lookup by the list's lower-case spelling finds it (resource lookup folds case).
        std::string lowerType = r.type, lowerName = r.name;
        for (auto& c : lowerType) c = static_cast<char>(::tolower(c));
        for (auto& c : lowerName) c = static_cast<char>(::tolower(c));
        HRSRC res = ::FindResourceA(module_, lowerName.c_str(), lowerType.c_str());
        ASSERT_NE(res, nullptr) << r.name;
        const DWORD size = ::SizeofResource(module_, res);
        const char* data = static_cast<const char*>(::LockResource(::LoadResource(module_, res)));
        const std::string staged = quon::test::ReadFileBytes(std::string(QUON_PAYLOAD_STAGE) + "/" + r.file);
        ASSERT_FALSE(staged.empty()) << r.file;
        EXPECT_EQ(std::string(data, size), staged) << r.file;
    }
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
