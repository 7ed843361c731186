// Every language with its own letters on every Windows: a user of each locale sees the texts of the module
// chosen for them as its translators wrote them (the UTF-8 sources in product/lang/), read back from the
// real windows as UTF-16, and finds them again in the uninstall entry and the Programs menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "lang/module_entries.h"
#include "lang/placeholders.h"

namespace quon::e2e {
namespace {

constexpr const char* kVersion = "2.6.15f.132";

// A module's source, as authored (UTF-8, LF line ends, which the entry reader takes as well as CR LF).
std::string ModuleSource(const std::string& file) {
    std::string path = std::string("Z:") + QUON_SOURCE_DIR + "/product/lang/" + file;
    std::replace(path.begin(), path.end(), '/', '\\');
    return ReadFile(path);
}

// What the setup's lookups give: the module's own entry, else the fallback module's.
struct Texts {
    std::string module, fallback;
    std::string String(const std::string& key) const {
        if (auto v = lang::FindEntryValue(module, key)) return *v;
        return lang::FindEntryValue(fallback, key).value_or("");
    }
    std::string Text(const std::string& key, bool skipFirst) const {
        if (auto v = lang::FindEntryText(module, key, skipFirst)) return *v;
        return lang::FindEntryText(fallback, key, skipFirst).value_or("");
    }
};

struct LanguageCase {
    const char* name;
    const char* module;  // the module the locale selects
    bool cyrillicUser;   // the menu folder and the fallback follow the Russian interface
    const char* folder;  // typed on the options page; empty: the proposal
    UINT ansiCodePage;   // the system's, as the scenario's locale gives it
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> StaticTexts(HWND form) {
    std::vector<std::string> texts;
    for (HWND w : pilot::Children(form, "Static")) texts.push_back(pilot::WindowText(w));
    return texts;
}

HWND LicenceMemo(HWND form) {
    for (HWND w : pilot::Children(form, "Edit"))
        if (::GetWindowLongW(w, GWL_STYLE) & ES_MULTILINE) return w;
    return nullptr;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class Languages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Languages, TheUserSeesTheModulesOwnLetters) {
    const LanguageCase& c = GetParam();
    ASSERT_EQ(::GetACP(), c.ansiCodePage) << "the scenario runs in another locale";
    const Texts t{ModuleSource(c.module), ModuleSource(c.cyrillicUser ? "russian.lng" : "english.lng")};
    ASSERT_FALSE(t.module.empty()) << c.module;
    const std::string name = t.String("ProgName");
    const std::string description = t.Text("ProgDescr0", false);

    SetupSession s;
    ASSERT_TRUE(s.Start());
    Wizard w = s.WaitForWizard();
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(pilot::WindowText(w.form), name);
    const auto statics = StaticTexts(w.form);
    const std::string title = lang::ReplacePlaceholders(
        t.String("PreLicence"),
        {name + " " + kVersion, lang::ReplacePlaceholders(t.Text("ProgDescr0", false), {kVersion})});
    EXPECT_TRUE(Contains(statics, title)) << title;
    EXPECT_TRUE(Contains(statics, t.Text("PreLicence", true))) << t.Text("PreLicence", true);
    EXPECT_EQ(pilot::WindowText(w.LicenceCheckBox()), t.String("PostLicence"));
    EXPECT_EQ(pilot::WindowText(LicenceMemo(w.form)), t.Text("LicenceText", false));
    EXPECT_EQ(pilot::WindowText(w.NextButton()), t.String("Next"));
    EXPECT_EQ(pilot::WindowText(w.CancelButton()), t.String("Cancel"));

    GoToOptions(w);
    EXPECT_EQ(pilot::WindowText(w.OptionsGroup()), t.String("InstallOptions"));
    EXPECT_EQ(pilot::WindowText(w.DesktopCheckBox()), t.String("DesktopShortcut"));
    EXPECT_EQ(pilot::WindowText(w.RunCheckBox()), t.String("RunAfterInstall"));
    // A folder without the rule word first: the warning in the module's words (the Polish module's from its
    // fallback, which is read where the modules are although the field names another folder).
    const std::string proposed = pilot::WindowText(w.PathEdit());
    pilot::SetText(w.PathEdit(), "C:\\Sounds");
    pilot::Click(w.NextButton());
    MessageBoxInfo warning = s.WaitForBox(30000);
    ASSERT_NE(warning.window, nullptr);
    EXPECT_EQ(warning.text, t.Text("PathDemand", false));
    pilot::AnswerMessageBox(warning.window, IDOK);
    pilot::SetText(w.PathEdit(), proposed);

    const std::string dir = *c.folder ? std::string(c.folder) + "\\" : DefaultInstallDir();
    if (*c.folder) pilot::SetText(w.PathEdit(), c.folder);
    pilot::Click(w.RunCheckBox());
    pilot::Click(w.NextButton());

    MessageBoxInfo box = s.WaitForBox(120000);
    ASSERT_NE(box.window, nullptr);
    EXPECT_EQ(box.caption, "Quon");
    EXPECT_EQ(box.text, lang::ReplacePlaceholders(t.String("InstallDone"),
                                                  {name + " " + kVersion + "\r\n" + t.String("ProgDescr0")}));
    pilot::AnswerMessageBox(box.window, IDOK);
    ASSERT_TRUE(s.WaitForExit());

    // Every file under the folder of that name.
    for (const std::string& file : kPayloadNames)
        EXPECT_TRUE(ReadFile(dir + file) == StagedFile(file)) << dir << file;
    for (const std::string& module : kModuleNames) {
        EXPECT_TRUE(ReadFile(dir + "language\\" + module) == StagedModule(module)) << module;
    }
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), name);
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"), dir + "uninstall.exe");
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher"),
              c.cyrillicUser ? "Орвантис" : "Orvantis");

    const std::string menu = CommonProgramsDir() + (c.cyrillicUser ? "Квон" : "Quon") + "\\";
    const Shortcut product = ReadShortcut(menu + name + ".lnk");
    ASSERT_TRUE(product.loaded) << menu << name << ".lnk";
    // The target as the shell opens it: Wine writes the link's plain path field in the ANSI code page, so
    // that field alone cannot name a folder outside it; the item identifier list does.
    EXPECT_EQ(product.itemPath, dir + "Quon.exe");
    EXPECT_EQ(product.description, description);
    const Shortcut uninstaller = ReadShortcut(menu + t.String("Uninstall") + ".lnk");
    ASSERT_TRUE(uninstaller.loaded) << menu << t.String("Uninstall") << ".lnk";
    EXPECT_EQ(uninstaller.itemPath, dir + "uninstall.exe");
    EXPECT_TRUE(ReadShortcut(CommonDesktopDir() + name + ".lnk").loaded);
}

// Each case runs in the locale that scenarios.cmake gives it (the system's code page, the user's locale).
INSTANTIATE_TEST_SUITE_P(
    Locales, Languages,
    ::testing::Values(LanguageCase{"SpanishOn1252", "spanish.lng", false, "", 1252},
                      LanguageCase{"RussianUserOn1252", "russian.lng", true, "", 1252},
                      LanguageCase{"RussianKazakhOn65001", "russian.lng", true, "", 65001},
                      LanguageCase{"JapaneseUserOn1252", "japanese.lng", false, "", 1252},
                      LanguageCase{"JapaneseOn932", "japanese.lng", false, "", 932},
                      LanguageCase{"PolishUserOn1252", "polish.lng", false, "", 1252},
                      LanguageCase{"CyrillicFolderOn1252", "english.lng", false, "C:\\Программы\\Звуки Quon",
                                   1252}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quon::e2e
