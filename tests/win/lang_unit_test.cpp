#include "lang/lang_unit.h"

#include <windows.h>

#include <algorithm>

#include "lang/module_file.h"
#include "lang/placeholders.h"
#include "lang_test_support.h"
#include "payload/install_files.h"
#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/held_folder.h"
#include "support/code_pages.h"
#include "support/host_links.h"

namespace quon::lang::test {
namespace {

// A small module: its header entries and any further entries, each "key\nline\nline".
std::string Module(const std::string& codes, const std::string& charset, const std::string& progName,
                   const std::vector<std::string>& entries = {}, const std::string& ver = "2702") {
    std::string text = "Test language module\r\n==========\r\nNotes for translators.\r\n\r\n[LangVer]\r\n" +
                       ver + "\r\n\r\n[LangCode]\r\n" + codes + "\r\n\r\n";
    if (!charset.empty()) text += "[LangCharSet]\r\n" + charset + "\r\n\r\n";
    text += "[ProgName]\r\n" + progName + "\r\n\r\nPROGRAM INSTALLATION:\r\n\r\n";
    for (const auto& e : entries) {
        const std::size_t keyEnd = e.find('\n');
        std::string body;
        for (const char c : e.substr(keyEnd + 1)) body += c == '\n' ? std::string("\r\n") : std::string(1, c);
        text += "[" + e.substr(0, keyEnd) + "]\r\n" + body + "\r\n\r\n";
    }
    return text;
}

const std::vector<std::string> kEnglishEntries = {
    "PreLicence\nPreparation for %1 setup\nQuon End-User Licence Agreement:",
    "PostLicence\nI confirm that the Licence is read fully and all its conditions are accepted.",
    "Cancel\nCancel", "Next\nNext"};

std::string English() { return Module("1033\r\n2057\r\n3081", "255", "Quon", kEnglishEntries); }
// Written in code page 1251, as the shipped Russian module is; its texts are looked up as UTF-8.
std::string Russian() {
    return quon::test::InCodePage(
        Module("1049\r\n1087\r\n1092\r\n2073", "204", "Квон",
               {"PreLicence\nПодготовка к установке программы %1\nЛицензионное соглашение",
                "PostLicence\nподтверждаю", "Cancel\nОтмена"}),
        1251);
}
std::string German() { return Module("1031\r\n2055", "1", "Quon DE", {"Cancel\nAbbrechen"}, "2700"); }
// Older, like the shipped Polish module: no licence entries, and an empty first line for the character set.
std::string Polish() {
    return "Polski\r\n[LangVer]\r\n2601\r\n\r\n[LangCode]\r\n1045\r\n\r\n[LangCharSet]\r\n\r\n238\r\n\r\n"
           "[ProgName]\r\nQuon PL\r\n\r\n[Cancel]\r\nAnuluj\r\n";
}

// ---- Required modules ----

struct MissingCase {
    const char* name;
    bool makeFolder;
    std::vector<std::string> files;
    LCID lcid;
    bool russianUi;
    std::string missing;
};

class LangMissingModule : public LangFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(LangMissingModule, NamesTheModuleTheFallbackRuleNeeds) {
    const auto& c = GetParam();
    if (!c.makeFolder) ::RemoveDirectoryA(LanguageDir().c_str());
    for (const auto& f : c.files) Write(f, f == "english.lng" ? English() : Russian());
    Locale(c.lcid, c.russianUi);
    EXPECT_FALSE(LoadLanguage());
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.text, MissingModuleText(c.missing, c.russianUi));
    EXPECT_EQ(box.function, c.russianUi ? "MessageBoxExW" : "MessageBoxW");
    EXPECT_EQ(box.type, 0x00200010u);
    EXPECT_EQ(CurrentModuleIndex, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LangMissingModule,
    ::testing::Values(
        MissingCase{"EmptyFolderEnglishLocale", true, {}, 1033, false, "english.lng"},
        MissingCase{"NoFolderEnglishLocale", false, {}, 1031, false, "english.lng"},
        MissingCase{"EmptyFolderCyrillicLocale", true, {}, 1049, true, "russian.lng"},
        MissingCase{"NoFolderCyrillicLocale", false, {}, 1087, true, "russian.lng"},
        MissingCase{"CyrillicLocaleWithoutRussian", true, {"english.lng"}, 1058, true, "russian.lng"},
        MissingCase{"EnglishLocaleWithoutEnglish", true, {"russian.lng"}, 1033, false, "english.lng"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LangFixture, EnglishAloneIsEnoughOutsideCyrillicLocales) {
    Write("english.lng", English());
    Locale(1049, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(Selected(), "english.lng");
    EXPECT_EQ(RussianModuleIndex, -1);
}

// ---- Validation ----

struct InvalidCase {
    const char* name;
    std::string german;
    bool russianUi;
};

class LangInvalidModule : public LangFixture, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(LangInvalidModule, StopsWithContainsErrorsForThatModule) {
    Write("english.lng", English());
    Write("russian.lng", Russian());
    Write("german.lng", GetParam().german);
    Locale(1033, GetParam().russianUi);  // english.lng would have been chosen
    EXPECT_FALSE(LoadLanguage());
    EXPECT_EQ(Texts(ui_), std::vector<std::string>{ContainsErrorsText("german.lng", GetParam().russianUi)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LangInvalidModule,
    ::testing::Values(InvalidCase{"LetterInLangCode", Module("1031\r\n2O55", "1", "Q"), false},
                      InvalidCase{"LetterInLangCodeRussianUi", Module("1031\r\n2O55", "1", "Q"), true},
                      InvalidCase{"LetterInFirstLangCode", Module("1O31", "1", "Q"), false},
                      InvalidCase{"VersionWithTrailingBlank", Module("1031", "1", "Q", {}, "2700 "), false},
                      InvalidCase{"CharsetNotANumber", Module("1031", "ANSI", "Q"), false},
                      // Cut at the bound it would read as 0: a number that long is taken for what it may be.
                      InvalidCase{"CharsetOfZerosPastTheBoundOfATextThenOne",
                                  Module("1031", std::string(kModuleTextLimit, '0') + "1", "Q"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LangFixture, LeadingBlanksInNumbersAreValid) {
    Write("english.lng", Module("  1033", " 255", "Quon", {}, "   2702"));
    Locale(1033, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_EQ(MessageLangId, 1033);
    EXPECT_EQ(LangCharset, 255);
}

TEST_F(LangFixture, LeadingZerosWellWithinTheBoundOfATextAreValid) {
    Write("english.lng", Module("1033", std::string(kModuleTextLimit - 8, '0') + "1", "Quon"));
    Locale(1033, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_EQ(LangCharset, 1);
}

TEST_F(LangFixture, UnreadableModuleReportsEachLookupThenContainsErrors) {
    Write("english.lng", English());
    Write("german.lng", German());
    // Held without sharing, so the setup cannot open it.
    platform::unique_file lock(::CreateFileA((LanguageDir() + "german.lng").c_str(), GENERIC_READ, 0, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(lock);
    Locale(1033, false);
    EXPECT_FALSE(LoadLanguage());
    // The product name, then the character set, which as an empty text is no number: no lookup after it.
    EXPECT_EQ(Texts(ui_), (std::vector<std::string>{FileErrorText("german.lng", false),
                                                    FileErrorText("german.lng", false),
                                                    ContainsErrorsText("german.lng", false)}));
}

TEST_F(LangFixture, NamesWithExclamationMarkArePassedOver) {
    Write("english.lng", English());
    Write("!codes.lng", "Afrikaans 1078 AFK\r\n[LangCode]\r\nnot a number");
    Write("old!german.lng", Module("1O31", "1", "Q"));
    Locale(1031, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(LangModuleFiles, std::vector<std::string>{"english.lng"});
    EXPECT_EQ(Selected(), "english.lng");
}

// A module that could not be replaced keeps its complete new copy beside it ("spanish.lng0"); a search for
// "*.lng" finds that copy through its short name (SPANIS~1.LNG), but it is no module.
TEST_F(LangFixture, TheCopyBesideAModuleThatCouldNotBeReplacedIsNoModule) {
    Write("english.lng", English());
    Write("spanish.lng", Module("1034\r\n3082", "0", "Quon ES"));
    const std::string spanish = LanguageDir() + "spanish.lng";
    ASSERT_TRUE(::SetFileAttributesA(spanish.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(payload::InstallFile("PTLANG", "lng", spanish, true), payload::FileOutcome::kFailed);
    ::SetFileAttributesA(spanish.c_str(), FILE_ATTRIBUTE_NORMAL);
    const auto listed = platform::ListMatchingNames(LanguageDir() + "*.lng");
    ASSERT_NE(std::find(listed.begin(), listed.end(), "spanish.lng0"), listed.end())
        << "the copy stays, and the search finds it";

    ui_.boxes.clear();
    Locale(3082, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_TRUE(ui_.boxes.empty());
    std::vector<std::string> modules = LangModuleFiles;
    std::sort(modules.begin(), modules.end());
    EXPECT_EQ(modules, (std::vector<std::string>{"english.lng", "spanish.lng"}));
    EXPECT_EQ(Selected(), "spanish.lng");
    EXPECT_EQ(LangString("progname"), "Quon ES");
}

TEST_F(LangFixture, EnglishModuleNameInAnotherCase) {
    Write("English.LNG", English());
    Locale(1033, false);
    ASSERT_TRUE(LoadLanguage());
    ASSERT_EQ(LangModuleFiles.size(), 1u);
    EXPECT_EQ(LangModuleFiles[0], "English.LNG");  // spelled as the listing gives it
    EXPECT_EQ(EnglishModuleIndex, 0);
    EXPECT_EQ(LangString("cancel"), "Cancel");
}

// ---- Selection ----

struct SelectCase {
    const char* name;
    LCID lcid;
    bool russianUi;
    std::string file;
    int charset;
    int langId;
    std::string progName;
};

class LangSelection : public LangFixture, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(LangSelection, ByLocale) {
    Write("english.lng", English());
    Write("russian.lng", Russian());
    Write("german.lng", German());
    const auto& c = GetParam();
    Locale(c.lcid, c.russianUi);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(Selected(), c.file);
    EXPECT_EQ(LangCharset, c.charset);
    EXPECT_EQ(MessageLangId, c.langId);
    EXPECT_EQ(state::ProgNameLocal, c.progName);
    EXPECT_EQ(LocaleModuleIndex >= 0, c.lcid != 1046 && c.lcid != 1059);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LangSelection,
    ::testing::Values(SelectCase{"Kazakh1087", 1087, true, "russian.lng", 204, 1049, "Квон"},
                      SelectCase{"EnglishUk2057", 2057, false, "english.lng", 255, 1033, "Quon"},
                      SelectCase{"SwissGerman2055", 2055, false, "german.lng", 1, 1031, "Quon DE"},
                      SelectCase{"UnlistedPortuguese", 1046, false, "english.lng", 255, 1033, "Quon"},
                      SelectCase{"UnlistedBelarusian", 1059, true, "russian.lng", 204, 1049, "Квон"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LangFixture, LaterModuleWinsASharedLocale) {
    Write("english.lng", English());
    Write("german_a.lng", Module("1031", "1", "A"));
    Write("german_b.lng", Module("3079\r\n1031", "1", "B"));
    Locale(1031, false);
    ASSERT_TRUE(LoadLanguage());
    const auto a = std::find(LangModuleFiles.begin(), LangModuleFiles.end(), "german_a.lng");
    const auto b = std::find(LangModuleFiles.begin(), LangModuleFiles.end(), "german_b.lng");
    ASSERT_TRUE(a != LangModuleFiles.end() && b != LangModuleFiles.end());
    EXPECT_EQ(Selected(), a > b ? "german_a.lng" : "german_b.lng");  // whichever the folder listed last
}

// A module whose LangCode entry is missing or has an empty first line serves no locale of its own: it never
// takes over the fallback module's locales, wherever the folder lists it. Its box language still falls back.
TEST_F(LangFixture, AModuleWithoutItsOwnLocalesServesNone) {
    const std::string withoutCodes =
        "Test language module\r\n[LangVer]\r\n2702\r\n\r\n[LangCharSet]\r\n1\r\n\r\n[ProgName]\r\nNo "
        "codes\r\n";
    const std::string emptyCodes = Module("\r\n1031", "1", "Empty first line");
    for (const bool russianUi : {false, true}) {
        SCOPED_TRACE(russianUi ? "Cyrillic locale" : "English locale");
        ResetLanguageState();
        Write("english.lng", English());
        Write("russian.lng", Russian());
        Write("zz_nocodes.lng", withoutCodes);
        Write("zz_emptycodes.lng", emptyCodes);
        Locale(russianUi ? 1049 : 1033, russianUi);
        ASSERT_TRUE(LoadLanguage());
        EXPECT_EQ(Selected(), russianUi ? "russian.lng" : "english.lng");
        EXPECT_TRUE(ui_.boxes.empty());

        const auto index = std::find(LangModuleFiles.begin(), LangModuleFiles.end(), "zz_nocodes.lng");
        ASSERT_NE(index, LangModuleFiles.end());
        SelectLanguage(static_cast<int>(index - LangModuleFiles.begin()));
        EXPECT_EQ(MessageLangId, russianUi ? 1049 : 1033);
    }
}

struct StoredCase {
    const char* name;
    std::optional<std::string> langFile;
    std::string file;
};

class LangStoredChoice : public LangFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(LangStoredChoice, LangFileValue) {
    Write("english.lng", English());
    Write("german.lng", German());
    Write("russian.lng", Russian());
    if (GetParam().langFile) SetLangFile(*GetParam().langFile);
    Locale(1031, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_EQ(Selected(), GetParam().file);
    EXPECT_FALSE(state::SettingsRegistry->HasCurrentKey());
}

INSTANTIATE_TEST_SUITE_P(Cases, LangStoredChoice,
                         ::testing::Values(StoredCase{"ExactNameWinsOverLocale", "russian.lng",
                                                      "russian.lng"},
                                           StoredCase{"OtherCaseIsIgnored", "Russian.lng", "german.lng"},
                                           StoredCase{"UnlistedNameIsIgnored", "french.lng", "german.lng"},
                                           StoredCase{"SameAsLocale", "german.lng", "german.lng"},
                                           StoredCase{"EmptyString", "", "german.lng"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LangFixture, LangFileOfAnotherTypeCountsAsAbsent) {
    Write("english.lng", English());
    Write("german.lng", German());
    SetLangFileDword(1);
    Locale(1031, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(Selected(), "german.lng");
    EXPECT_FALSE(state::SettingsRegistry->HasCurrentKey());
}

TEST_F(LangFixture, LoadLanguageWritesNothingBack) {
    Write("english.lng", English());
    Locale(1033, false);
    ASSERT_TRUE(LoadLanguage());
    state::OpenSettingsKey();
    EXPECT_FALSE(state::SettingsRegistry->ValueExists("LangFile"));
    state::SettingsRegistry->CloseKey();
}

// ---- Lookups ----

class LangPolishLookups : public LangFixture {
protected:
    void SetUp() override {
        LangFixture::SetUp();
        Write("english.lng", English());
        Write("russian.lng", Russian());
        Write("polish.lng", Polish());
        Locale(1045, false);
        ASSERT_TRUE(LoadLanguage());
        ASSERT_EQ(Selected(), "polish.lng");
    }
};

TEST_F(LangPolishLookups, MissingEntriesComeFromTheEnglishModule) {
    EXPECT_EQ(LangString("postlicence"),
              "I confirm that the Licence is read fully and all its conditions are accepted.");
    EXPECT_EQ(LangText("prelicence", true), "Quon End-User Licence Agreement:");
    EXPECT_EQ(LangFormat("PRELICENCE", {"Quon 2.6.15f.132", "descr"}),
              "Preparation for Quon 2.6.15f.132 setup");
    EXPECT_EQ(LangText("prelicence", false), "Preparation for %1 setup\r\nQuon End-User Licence Agreement:");
    EXPECT_EQ(LangString("cancel"), "Anuluj");  // its own entry
    EXPECT_EQ(LangString("nosuchentry"), "");
    EXPECT_EQ(LangText("nosuchentry", false), "");
    EXPECT_TRUE(ui_.boxes.empty());
    EXPECT_EQ(LangCharset, 255);  // its own first line is empty
    EXPECT_EQ(MessageLangId, 1045);
    EXPECT_EQ(state::ProgNameLocal, "Quon PL");
}

TEST_F(LangPolishLookups, CyrillicLocaleFallsBackToRussian) {
    state::RussianUi = true;
    EXPECT_EQ(LangString("postlicence"), "подтверждаю");
    EXPECT_EQ(LangText("prelicence", true), "Лицензионное соглашение");
}

// The user types another folder in the wizard: it holds no modules yet, and the lookups that need the
// fallback module still find it where the modules were listed, with no message.
TEST_F(LangPolishLookups, FallbackStaysWhereTheModulesWereFoundAfterInstallDirChanged) {
    quon::test::ScratchDir elsewhere;
    state::InstallDir = elsewhere.path();
    EXPECT_EQ(LangString("postlicence"),
              "I confirm that the Licence is read fully and all its conditions are accepted.");
    EXPECT_EQ(LangString("cancel"), "Anuluj");  // the selected module, as before
    EXPECT_EQ(LangText("prelicence", true), "Quon End-User Licence Agreement:");
    EXPECT_TRUE(ui_.boxes.empty()) << Texts(ui_).front();
}

TEST_F(LangFixture, MultiLineTextsAndFormats) {
    Write("english.lng",
          Module(
              "1033", "255", "Quon",
              {"OlderFileVer\n%1 file installing is of older version than the same already installed.\n"
               "Do you really want to replace existing new file with an older file?",
               "InstallDone\nThe %1 is now installed.\nA shortcut to the program is created on your Desktop.",
               "Strange\n%2 and %1\n%1 again"}));
    Locale(1033, false);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_EQ(LangTextFormat("olderfilever", {"C:\\Q\\qnac.3bs"}, false),
              "C:\\Q\\qnac.3bs file installing is of older version than the same already installed.\r\n"
              "Do you really want to replace existing new file with an older file?");
    EXPECT_EQ(LangFormat("installdone", {"Quon 2.6.15f.132\r\nForest ambient sounds"}),
              "The Quon 2.6.15f.132\r\nForest ambient sounds is now installed.");
    EXPECT_EQ(LangTextFormat("strange", {"a", "b"}, true), "a again");
    EXPECT_EQ(LangTextFormat("strange", {"a"}, false), "%2 and a\r\na again");
    EXPECT_EQ(LangText("cancel", true), "");
    // The selected module is the fallback too: it is opened a second time for reading, and has no such entry.
    EXPECT_EQ(LangString("nosuchentry"), "");
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(LangFixture, SelectedModuleStaysOpenForReadersOnlyAndIsReadAfresh) {
    Write("english.lng", English());
    Write("german.lng", German());
    Locale(1031, false);
    ASSERT_TRUE(LoadLanguage());
    const std::string german = LanguageDir() + "german.lng";
    const std::string english = LanguageDir() + "english.lng";
    EXPECT_EQ(LangString("next"), "Next");  // from the fallback, which is closed again afterwards
    platform::unique_file reader(
        ::CreateFileA(german.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(reader);
    reader.reset();
    platform::unique_file writer(::CreateFileA(german.c_str(), GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                               nullptr));
    EXPECT_FALSE(writer);
    platform::unique_file fallbackWriter(
        ::CreateFileA(english.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(fallbackWriter);
    fallbackWriter.reset();

    CloseLanguageFile();
    Write("german.lng", Module("1031", "1", "Quon neu", {"Cancel\nAbbruch"}));
    EXPECT_EQ(LangString("cancel"), "Abbruch");  // no cache: the lookup reads the file again
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(LangFixture, ShowLangWarningBox) {
    Write("english.lng", English());
    Write("german.lng", German());
    Locale(2055, false);
    ASSERT_TRUE(LoadLanguage());
    ShowLangWarning("Achtung");
    ASSERT_EQ(ui_.boxes.size(), 1u);
    const auto& box = ui_.boxes[0];
    EXPECT_EQ(box.function, "MessageBoxExW");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, "Achtung");
    EXPECT_EQ(box.caption, "Quon DE");
    EXPECT_EQ(box.type, 0x42030u);
    EXPECT_EQ(box.language, 1031);
}

TEST_F(LangFixture, ShowLangFileErrorTexts) {
    ShowLangFileError("polish.lng");
    Locale(1049, true);
    ShowLangFileError("polish.lng");
    ASSERT_EQ(ui_.boxes.size(), 2u);
    EXPECT_EQ(ui_.boxes[0].text, "Can't handle the language support file polish.lng");
    EXPECT_EQ(ui_.boxes[1].text, "Не удаётся работать с файлом языковой поддержки polish.lng");
}

// ---- Texts longer than the bound ----

// A module's text longer than the bound of a text is cut there, before the letter that would cross it: here
// Cyrillic letters, one byte each in the module's code page and two in UTF-8, after one Latin letter.
TEST_F(LangFixture, ATextLongerThanTheBoundIsCutBeforeTheLetterThatCrossesIt) {
    std::string line = "a";
    for (int i = 0; i < 40000; ++i) line += "я";
    std::string cut = "a";
    for (int i = 0; i < 32767; ++i) cut += "я";
    ASSERT_EQ(cut.size(), kModuleTextLimit - 1);
    Write("english.lng", English());
    Write("russian.lng",
          quon::test::InCodePage(
              Module("1049", "204", "Квон", {"Cancel\n" + line, "LicenceText\n" + line + "\nвторая"}), 1251));
    Locale(1049, true);
    ASSERT_TRUE(LoadLanguage());
    EXPECT_EQ(LangString("cancel"), cut);
    EXPECT_EQ(LangText("licencetext", false), cut);
    EXPECT_EQ(LangText("licencetext", true), "вторая");
    EXPECT_EQ(LangTextFormat("licencetext", {"x"}, false), cut);
    EXPECT_TRUE(ui_.boxes.empty());
}

// ---- Files larger than a module can be ----

// A module padded with blank lines to size bytes.
std::string PaddedTo(std::string module, std::size_t size) {
    while (module.size() + 2 <= size) module += "\r\n";
    module.resize(size, ' ');
    return module;
}

// A file in the language folder that is larger than a module can be is named once and passed over, and the
// other modules serve; one of exactly the largest size is a module. The huge one holds no data.
TEST_F(LangFixture, AFileLargerThanAModuleIsNamedAndPassedOver) {
    struct Case {
        const char* what;
        unsigned long long size;
        bool passedOver;
    } const cases[] = {
        {"600 MB", 600ull << 20, true},
        {"one byte more than a module can be", kModuleSizeLimit + 1, true},
        {"as large as a module can be", kModuleSizeLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetLanguageState();
        ui_.boxes.clear();
        Write("english.lng", English());
        const std::string zz = LanguageDir() + "zz.lng";
        if (c.size > (64u << 20)) {
            ASSERT_TRUE(quon::test::MakeSparseFile(zz, c.size));
        } else {
            Write("zz.lng", PaddedTo(German(), static_cast<std::size_t>(c.size)));
        }
        Locale(2055, false);  // served by zz.lng where it is a module
        ASSERT_TRUE(LoadLanguage());
        if (c.passedOver) {
            ASSERT_EQ(ui_.boxes.size(), 1u);
            EXPECT_EQ(ui_.boxes[0].text, "Can't handle the language support file zz.lng");
            EXPECT_EQ(LangModuleFiles, std::vector<std::string>{"english.lng"});
            EXPECT_EQ(Selected(), "english.lng");
        } else {
            EXPECT_TRUE(ui_.boxes.empty());
            EXPECT_EQ(Selected(), "zz.lng");
            EXPECT_EQ(LangString("cancel"), "Abbrechen");
        }
        ResetLanguageState();
        ASSERT_TRUE(::DeleteFileA(zz.c_str()));
    }
}

// The selected module grown past the largest size after it was checked is not loaded: the lookup shows the
// read-failure message and gives an empty text.
TEST_F(LangFixture, ASelectedModuleThatGrewPastTheLimitIsNotRead) {
    Write("english.lng", English());
    Write("german.lng", German());
    Locale(2055, false);
    ASSERT_TRUE(LoadLanguage());
    ASSERT_EQ(LangString("cancel"), "Abbrechen");
    CloseLanguageFile();
    Write("german.lng", PaddedTo(German(), kModuleSizeLimit + 1));
    EXPECT_EQ(LangString("cancel"), "");
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_EQ(ui_.boxes[0].text, "Can't handle the language support file german.lng");
}

// ---- Modules read in the held language folder ----

// Another folder with a module of its own, which links put in the language folder's place lead to.
class HeldModulesTest : public LangFixture {
protected:
    void SetUp() override {
        LangFixture::SetUp();
        if (HasFatalFailure()) return;
        if (quon::test::HostPath(dir_.path() + "x").empty()) GTEST_SKIP() << "needs Wine's host paths";
        ASSERT_TRUE(quon::test::MakeFolder(Other()));
        ASSERT_TRUE(quon::test::WriteFileBytes(
            Other() + "english.lng", Module("1033", "255", "Quon elsewhere", {"Cancel\nElsewhere"})));
        Write("english.lng", English());
    }
    void TearDown() override {
        platform::AfterFolderCheck = nullptr;
        ResetLanguageState();
        for (const std::string& link : links_) EXPECT_TRUE(quon::test::RemoveHostLink(link)) << link;
        LangFixture::TearDown();
    }
    std::string Other() const { return dir_.path() + "other\\"; }
    // Moves the language folder away and puts a link to the other folder in its place, from outside (Windows
    // refuses to move a held folder; Wine lets another host process do it).
    bool SwapTheFolder() {
        const std::string folder = quon::test::HostPath(dir_.path() + "language");
        const std::string moved = quon::test::HostPath(dir_.path() + "moved");
        if (!quon::test::RunHostCommand("mv '" + folder + "' '" + moved + "' && ln -s '" +
                                            quon::test::HostPath(dir_.path() + "other") + "' '" + folder +
                                            "'",
                                        moved + ".status"))
            return false;
        links_.push_back(dir_.path() + "language");
        return true;
    }

    std::vector<std::string> links_;
};

// A module that is a link to a file elsewhere is refused, never read.
TEST_F(HeldModulesTest, AModuleThatIsALinkIsRefused) {
    const std::string module = LanguageDir() + "english.lng";
    ASSERT_TRUE(::DeleteFileA(module.c_str()));
    ASSERT_TRUE(quon::test::MakeHostLink(module, Other() + "english.lng"));
    links_.push_back(module);
    EXPECT_FALSE(LoadLanguage());
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_EQ(ui_.boxes[0].text, FileErrorText("english.lng", false));
    EXPECT_NE(state::ProgNameLocal, "Quon elsewhere");
}

class SwappedModuleFolderTest : public HeldModulesTest, public ::testing::WithParamInterface<bool> {};

// The language folder swapped for a link before it is checked holds no module; swapped once it was checked
// and is held, it is read where it was checked or not at all (Wine reports the files of a moved folder at
// their new place, which refuses them): never where the link leads.
TEST_P(SwappedModuleFolderTest, NothingIsReadWhereTheLinkLeads) {
    const bool afterTheCheck = GetParam();
    bool swapped = false;
    if (afterTheCheck) {
        platform::AfterFolderCheck = [&](const std::string& held) {
            if (held == LanguageDir() && !swapped) swapped = SwapTheFolder();
        };
    } else {
        swapped = SwapTheFolder();
    }
    const bool loaded = LoadLanguage();
    platform::AfterFolderCheck = nullptr;
    ASSERT_TRUE(swapped);
    EXPECT_NE(state::ProgNameLocal, "Quon elsewhere");
    if (!afterTheCheck) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(Texts(ui_), std::vector<std::string>{MissingModuleText("english.lng", false)});
    } else if (loaded) {
        EXPECT_EQ(LangString("cancel"), "Cancel");
        EXPECT_TRUE(ui_.boxes.empty());
    } else {
        ASSERT_FALSE(ui_.boxes.empty());
        EXPECT_EQ(ui_.boxes[0].text, FileErrorText("english.lng", false));
    }
}

INSTANTIATE_TEST_SUITE_P(Swaps, SwappedModuleFolderTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "AfterTheCheck" : "BeforeTheCheck");
});

// The modules are read in the folder held for them until the language state is reset, also after the run
// has let its own hold go, as it does for a folder typed in the wizard.
TEST_F(HeldModulesTest, TheFolderStaysHeldForTheLookups) {
    ASSERT_TRUE(LoadLanguage());
    const std::string folder = dir_.path() + "language", moved = dir_.path() + "moved";
    EXPECT_FALSE(::MoveFileA(folder.c_str(), moved.c_str()));
    EXPECT_EQ(LangString("cancel"), "Cancel");
    EXPECT_EQ(FallbackLangString("cancel"), "Cancel");
    EXPECT_TRUE(ui_.boxes.empty());
    ResetLanguageState();
    EXPECT_TRUE(::MoveFileA(folder.c_str(), moved.c_str()));
}

}  // namespace
}  // namespace quon::lang::test
