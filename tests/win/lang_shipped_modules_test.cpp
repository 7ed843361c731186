// The language modules as the build stages them: each is chosen for the locales it lists and answers every
// entry the setup looks up, from itself or, for the older Polish module, from the fallback module.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "lang/entry_names.h"
#include "lang/module_check.h"
#include "lang/module_entries.h"
#include "lang_test_support.h"
#include "state/locale_rules.h"

namespace quon::lang::test {
namespace {

struct Shipped {
    std::string file;
    unsigned codePage;
    int version;
    int charset;
    std::vector<int> codes;
};

void PrintTo(const Shipped& m, std::ostream* os) { *os << m.file; }

const std::vector<Shipped>& ShippedModules() {
    // The modules of the list that the build makes the payload from, with what their headers say.
    static const std::vector<Shipped> modules = {
#include "shipped/modules.inc"
    };
    return modules;
}

const std::vector<std::string> kPolishLacks = {
    entry::kPreLicence,     entry::kLicenceText,     entry::kPostLicence,
    entry::kInstallOptions, entry::kQuonFolder,      entry::kPathDemand,
    entry::kBadFolder,      entry::kDesktopShortcut, entry::kRunAfterInstall};
// Looked up with LangText; the others with LangString.
const std::vector<std::string> kTextKeys = {entry::kProgDescr0,  entry::kPreLicence, entry::kLicenceText,
                                            entry::kQuonFolder,  entry::kPathDemand, entry::kBadFolder,
                                            entry::kOlderFileVer};

std::string Staged(const std::string& file) {
    return quon::test::ReadFileBytes(std::string(QUON_PAYLOAD_STAGE) + "\\" + file);
}

class ShippedModule : public LangFixture, public ::testing::WithParamInterface<Shipped> {
protected:
    void SetUp() override {
        LangFixture::SetUp();
        for (const auto& m : ShippedModules()) {
            const std::string bytes = Staged(m.file);
            ASSERT_FALSE(bytes.empty()) << m.file << " is not staged";
            Write(m.file, bytes);
        }
        Write("!codes.lng", Staged("codes.lng"));
    }
    void Load(int lcid) {
        ResetLanguageState();
        Locale(static_cast<LCID>(lcid), state::IsCyrillicUiLocale(static_cast<std::uint32_t>(lcid)));
        ASSERT_TRUE(LoadLanguage()) << lcid;
        ASSERT_TRUE(ui_.boxes.empty()) << ui_.boxes[0].text;
    }
};

TEST_P(ShippedModule, IsSelectedForEachOfItsLocales) {
    const auto& m = GetParam();
    for (const int lcid : m.codes) {
        Load(lcid);
        EXPECT_EQ(Selected(), m.file) << lcid;
    }
    EXPECT_EQ(LangModuleFiles.size(), ShippedModules().size());  // "!codes.lng" is passed over
    EXPECT_EQ(LangCharset, m.charset);
    EXPECT_EQ(MessageLangId, m.codes.front());
    EXPECT_EQ(LangString("langver"), std::to_string(m.version));
    std::string codes;
    for (const int c : m.codes) codes += (codes.empty() ? "" : "\r\n") + std::to_string(c);
    EXPECT_EQ(LangText("LANGCODE", false), codes);
    EXPECT_FALSE(state::ProgNameLocal.empty());
    EXPECT_EQ(state::ProgNameLocal, LangString("progname"));
}

TEST_P(ShippedModule, AnswersEveryLookedUpEntry) {
    const auto& m = GetParam();
    Load(m.codes.front());
    const std::string own = Staged(m.file);
    const std::string fallback = Staged(state::RussianUi ? "russian.lng" : "english.lng");
    for (const std::string_view k : entry::kLookedUp) {
        const std::string key(k);
        const bool lacks =
            m.file == "polish.lng" && std::count(kPolishLacks.begin(), kPolishLacks.end(), key);
        EXPECT_EQ(FindEntryValue(own, key).has_value(), !lacks) << m.file << " [" << key << "]";
        const bool text = std::count(kTextKeys.begin(), kTextKeys.end(), key) > 0;
        const std::string value = text ? LangText(key, false) : LangString(key);
        EXPECT_FALSE(value.empty()) << m.file << " [" << key << "]";
        if (lacks) {
            EXPECT_EQ(value, text ? FindEntryText(fallback, key, false).value_or("")
                                  : FindEntryValue(fallback, key).value_or(""))
                << key;
        }
    }
    // The licence heading: the one-line lookup and the rest of the entry split it without overlap.
    EXPECT_FALSE(LangText("prelicence", true).empty());
    EXPECT_EQ(LangText("prelicence", false),
              LangString("prelicence") + "\r\n" + LangText("prelicence", true));
    EXPECT_TRUE(ui_.boxes.empty());
}

// Every text reads as its author wrote it: each module, decoded from the code page the build converted it to,
// gives the texts of its UTF-8 source.
TEST_P(ShippedModule, TextsReadAsTheirUtf8Source) {
    const auto& m = GetParam();
    Load(m.codes.front());
    const std::string source =
        quon::test::ReadFileBytes(std::string(QUON_SOURCE_DIR) + "\\product\\lang\\" + m.file);
    ASSERT_FALSE(source.empty()) << m.file;
    for (const std::string_view k : entry::kLookedUp) {
        const std::string key(k);
        if (const auto expected = FindEntryText(source, key, false)) {
            EXPECT_EQ(LangText(key, false), *expected) << m.file << " [" << key << "]";
        }
    }
    EXPECT_TRUE(ui_.boxes.empty());
}

// A module serves only locales that the translators' code list names ("Name 1049 RUS" lines).
TEST_P(ShippedModule, ServesOnlyLocalesOfTheCodeList) {
    const std::string codes = Staged("codes.lng");
    ASSERT_FALSE(codes.empty());
    for (const int lcid : GetParam().codes)
        EXPECT_NE(codes.find(" " + std::to_string(lcid) + " "), std::string::npos) << lcid;
}

INSTANTIATE_TEST_SUITE_P(Modules, ShippedModule, ::testing::ValuesIn(ShippedModules()), [](const auto& info) {
    return info.param.file.substr(0, info.param.file.find('.'));
});

// The English and Russian texts that the setup shows, character for character.
struct Text {
    std::string key;
    std::string english;
    std::string russian;
};

class FallbackModuleTexts : public ShippedModule {};

TEST_F(FallbackModuleTexts, EnglishAndRussian) {
    const std::vector<Text> texts = {
        {"ProgName", "Quon", "Квон"},
        {"ProgDescr0", "Forest ambient sounds", "Звуковая атмосфера леса"},
        {"PreLicence", "Preparation for %1 setup\r\nQuon End-User Licence Agreement:",
         "Подготовка к установке программы %1\r\nЛицензионное соглашение с конечным пользователем на "
         "использование "
         "программного обеспечения \"Квон\":"},
        {"PostLicence", "I confirm that the Licence is read fully and all its conditions are accepted.",
         "подтверждаю, что соглашение прочитано полностью, все его положения приняты."},
        {"InstallOptions", "Installation Options", "Настройки установки"},
        {"QuonFolder", "Setup destination folder:", "Папка, в которую будет установлена программа:"},
        {"PathDemand", "The program's folder path string should contain \"Quon\" word!",
         "Строка пути к папке с установленной программой обязательно должна содержать в себе слово "
         "\"Quon\"!"},
        {"BadFolder", "Can't create folder with such a name!", "Папку с таким именем создать невозможно!"},
        {"DesktopShortcut", "create a shortcut to the program on my Desktop",
         "поместить ярлык для запуска программы на \"Рабочий стол\""},
        {"RunAfterInstall", "run the program after installation",
         "запустить программу по окончании её установки"},
        {"Cancel", "Cancel", "Отмена"},
        {"Next", "Next", "Далее"},
        {"FilesInstall", "Files copying...", "Установка файлов"},
        {"SoundQuest", "Sound Question", "Резонный вопрос"},
        {"OlderFileVer",
         "%1 file installing is of older version than the same already installed.\r\n"
         "Do you really want to replace existing new file with an older file?",
         "Устанавливаемый файл %1 более старой версии, чем уже установленный.\r\n"
         "Вы действительно хотите заменить уже имеющийся файл на более старый?"},
        {"InstallDone",
         "The %1 is now installed.\r\nA shortcut to the program is created on your Desktop.\r\n"
         "You may move or remove it with no harm.",
         "На Ваш компьютер установлена программа \"%1\".\r\nНа \"Рабочий стол\" помещён ярлык программы, "
         "который "
         "Вы\r\nможете без вреда удалить или переместить."},
        {"Uninstall", "Uninstall the program", "Удаление программы"},
    };
    for (const bool russian : {false, true}) {
        Load(russian ? 1049 : 1033);
        for (const auto& t : texts) {
            const std::string expected = russian ? t.russian : t.english;
            EXPECT_EQ(LangText(t.key, false), expected) << (russian ? "russian " : "english ") << t.key;
        }
        // The licence is six lines and states the path rule.
        const std::string licence = LangText("licencetext", false);
        EXPECT_EQ(std::count(licence.begin(), licence.end(), '\n'), 5) << licence;
        EXPECT_NE(licence.find("Quon"), std::string::npos);
    }
    EXPECT_TRUE(ui_.boxes.empty());
}

// The locale lines at the head of a list of locales, up to the empty line before the character sets; the
// line ends may be CR LF or LF.
std::vector<std::string> LocaleLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) break;
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

// The translators' list of locales: every line names a locale that Windows knows, under its identifier, with
// the three letters that Windows gives its language and the language's English name.
TEST(CodesList, EveryLocaleLineAgreesWithWhatWindowsReports) {
    const std::string text = quon::test::ReadFileBytes(std::string(QUON_PAYLOAD_STAGE) + "\\codes.lng");
    ASSERT_FALSE(text.empty());
    // Identifiers that Windows still knows and this Wine does not: the Serbian locales of Serbia and
    // Montenegro (3098 is named among the Cyrillic-script locales that do not get the Russian texts).
    const std::vector<LCID> unknownToWine = {2074, 3098};
    // Older Windows names of a language that Windows now names otherwise.
    const std::vector<std::pair<std::string, std::string>> olderNames = {{"Azeri", "Azerbaijani"},
                                                                         {"Bengali", "Bangla"},
                                                                         {"Farsi", "Persian"},
                                                                         {"Frisian", "Western"},
                                                                         {"Setswana", "Tswana"}};
    const std::vector<std::string> lines = LocaleLines(text);
    // The whole list: the translators' source line by line (the build changes only the line ends), and among
    // it every locale that a shipped module lists.
    const std::string source =
        quon::test::ReadFileBytes(std::string(QUON_SOURCE_DIR) + "\\product\\lang\\codes.lng");
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(lines, LocaleLines(source));
    std::vector<int> listed;
    for (const std::string& line : lines)
        listed.push_back(std::atoi(line.c_str() + line.rfind(' ', line.rfind(' ') - 1)));
    for (const auto& m : ShippedModules()) {
        for (const int lcid : m.codes)
            EXPECT_NE(std::find(listed.begin(), listed.end(), lcid), listed.end())
                << m.file << " lists " << lcid;
    }
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::size_t abbrevAt = line.rfind(' '), idAt = line.rfind(' ', abbrevAt - 1);
        ASSERT_NE(idAt, std::string::npos);
        const std::string name = line.substr(0, idAt), abbrev = line.substr(abbrevAt + 1);
        const LCID lcid = std::strtoul(line.c_str() + idAt + 1, nullptr, 10);
        char language[128] = {}, windowsAbbrev[16] = {};
        if (!::GetLocaleInfoA(lcid, LOCALE_SENGLANGUAGE, language, sizeof language)) {
            EXPECT_NE(std::find(unknownToWine.begin(), unknownToWine.end(), lcid), unknownToWine.end())
                << "no such locale";
            continue;
        }
        ASSERT_TRUE(::GetLocaleInfoA(lcid, LOCALE_SABBREVLANGNAME, windowsAbbrev, sizeof windowsAbbrev));
        // Kazakh keeps the letters of the product's own documentation, KAZ (Windows says KKZ).
        EXPECT_EQ(abbrev, lcid == 1087 ? std::string("KAZ") : std::string(windowsAbbrev));
        // The line's name begins with the language's first word, as Windows names it now or by an older name.
        const std::string windowsWord = std::string(language).substr(0, std::string(language).find(' '));
        std::string lineWord = name.substr(0, name.find(' '));
        for (const auto& [older, now] : olderNames)
            if (lineWord == older) lineWord = now;
        EXPECT_EQ(lineWord, windowsWord);
    }
}

}  // namespace
}  // namespace quon::lang::test
