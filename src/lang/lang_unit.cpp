#include "lang/lang_unit.h"

#include <windows.h>

#include <cstdint>
#include <optional>

#include "lang/entry_names.h"
#include "lang/module_decoding.h"
#include "lang/module_entries.h"
#include "lang/module_file.h"
#include "lang/module_names.h"
#include "lang/number_text.h"
#include "lang/placeholders.h"
#include "platform/os/errors.h"
#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/held_folder.h"
#include "platform/os/launch_trace.h"
#include "platform/os/ui_seam.h"
#include "state/shared_state.h"
#include "text/ascii_case.h"

namespace quon::lang {

constinit std::vector<std::string> LangModuleFiles;
int RussianModuleIndex = -1;
int EnglishModuleIndex = -1;
int LocaleModuleIndex = -1;
int CurrentModuleIndex = -1;
int LangCharset = 255;
int MessageLangId = -1;

namespace {

// The selected module's reader: bound when a module is selected, to the folder of that moment.
ModuleFile SelectedModule;

// The language folder where the modules were listed. Every lookup reads from it, the fallback module's too:
// a destination typed in the wizard holds no modules until the payload is written there.
constinit std::string ModuleFolder;
// That folder, checked from the volume root and held from the listing on, so that every module is read inside
// the folder that was checked, never by its path: also once the run lets its own hold go for a folder typed
// in the wizard.
platform::HeldFolder ModuleHolding;

bool IsListed(int index) { return index >= 0 && index < static_cast<int>(LangModuleFiles.size()); }

int FallbackModuleIndex() { return state::RussianUi ? RussianModuleIndex : EnglishModuleIndex; }

// A module's bytes as read for one lookup, and the code page its texts are decoded from. A text found is cut
// at the bound of a module's texts.
struct ModuleText {
    std::string bytes;
    unsigned codePage = 0;
    std::string Decode(const std::string& found) const {
        std::string text = DecodeModuleText(found, codePage);
        CutToModuleTextLimit(text);
        return text;
    }
};

ModuleText WithCodePage(const std::string& name, std::string bytes) {
    const unsigned codePage = ModuleCodePageHere(name, bytes);
    return ModuleText{std::move(bytes), codePage};
}

int ReadFailures = 0;

// The selected module's text, read again from its start; nothing after the read-failure message.
std::optional<ModuleText> ReadSelected() {
    if (!IsListed(CurrentModuleIndex) || !SelectedModule.IsBound()) return std::nullopt;
    std::string text;
    if (!SelectedModule.ReadAll(text)) {
        ++ReadFailures;
        ShowLangFileError(LangModuleFiles[CurrentModuleIndex]);
        return std::nullopt;
    }
    return WithCodePage(LangModuleFiles[CurrentModuleIndex], std::move(text));
}

// The fallback module's text, from the folder where the modules were listed; the file is closed again at
// once.
std::optional<ModuleText> ReadFallback() {
    const int index = FallbackModuleIndex();
    if (!IsListed(index)) return std::nullopt;
    std::string text;
    if (!ReadModuleFileOnce(ModuleHolding, LangModuleFiles[index], text)) {
        ++ReadFailures;
        ShowLangFileError(LangModuleFiles[index]);
        return std::nullopt;
    }
    return WithCodePage(LangModuleFiles[index], std::move(text));
}

std::string FallbackLangText(std::string_view key, bool skipFirst) {
    const auto text = ReadFallback();
    if (!text) return {};
    const auto value = FindEntryText(text->bytes, key, skipFirst);
    return value ? text->Decode(*value) : std::string();
}

// A text that may have been cut is no number: its end, which decides, is not known.
bool ToNumber(std::string_view text, int& value) {
    std::int32_t number = 0;
    if (MayHaveBeenCut(text) || !TryParseNumber(text, number)) return false;
    value = number;
    return true;
}

// Selects the module and reads its header entries; false at the first one that is not a number, with no
// lookup after it.
bool SelectModule(int index) {
    SelectedModule.Close();
    if (!IsListed(index)) return false;
    CurrentModuleIndex = index;
    SelectedModule.Bind(ModuleHolding, LangModuleFiles[index]);
    state::ProgNameLocal = LangString(lang::entry::kProgName);
    int number = 0;
    if (!ToNumber(LangString(lang::entry::kLangCharSet), number)) return false;
    LangCharset = number;
    if (!ToNumber(LangString(lang::entry::kLangCode), number)) return false;
    MessageLangId = number;
    return true;
}

// Checks one module while it is selected: its version and every locale it lists.
bool CheckModule(int index) {
    if (!SelectModule(index)) return false;
    int number = 0;
    if (!ToNumber(LangString(lang::entry::kLangVer), number)) return false;
    // The locales are the module's own: a module without a list serves none (the fallback module's list
    // would make it the choice for the fallback's locales).
    const auto text = ReadSelected();
    if (!text) return false;
    const auto own = FindEntryText(text->bytes, lang::entry::kLangCode, false);
    if (!own) return true;
    const std::string& codes = *own;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = codes.find("\r\n", from);
        if (!ToNumber(codes.substr(from, end == std::string::npos ? std::string::npos : end - from), number))
            return false;
        if (static_cast<LCID>(number) == state::UserLcid) LocaleModuleIndex = index;
        if (end == std::string::npos) return true;
        from = end + 2;
    }
}

void ListModules() {
    ModuleFolder = state::InstallDir + kLanguageFolder;
    // A folder that is missing, or leads elsewhere, holds no module.
    std::string where;
    if (platform::HeldFolder::Open(ModuleFolder, ModuleHolding, where) != platform::FolderCheck::kHeld)
        return;
    for (const std::string& name : platform::ListMatchingNames(ModuleFolder + "*.lng")) {
        if (!HasModuleExtension(name)) continue;  // matched through its short name only
        if (IsCodeListName(name)) continue;
        // A file larger than a module can be is no module (anyone who may write into the folder can put one
        // there): it is named once and passed over, and the other modules serve.
        if (const auto size = ModuleHolding.FileSize(name); size && *size > kModuleSizeLimit) {
            ShowLangFileError(name);
            continue;
        }
        const int index = static_cast<int>(LangModuleFiles.size());
        LangModuleFiles.push_back(name);
        if (text::EqualsIgnoringAsciiCase(name, kRussianModule))
            RussianModuleIndex = index;
        else if (text::EqualsIgnoringAsciiCase(name, kEnglishModule))
            EnglishModuleIndex = index;
    }
}

// The module file named by the product's stored "LangFile" choice, if there is one and it is a string.
std::optional<std::string> StoredLangFile() {
    if (!state::SettingsRegistry) return std::nullopt;
    state::OpenSettingsKey();
    platform::scope_exit close([] { state::SettingsRegistry->CloseKey(); });
    try {
        if (!state::SettingsRegistry->ValueExists("LangFile")) return std::nullopt;
        return state::SettingsRegistry->ReadString("LangFile");
    } catch (const platform::RegistryError&) {
        return std::nullopt;  // a value of another type counts as no stored choice
    }
}

}  // namespace

state::Outcome LoadLanguage() {
    ResetLanguageState();
    ListModules();
    platform::TraceLaunchStep("modules_listed");

    std::string missing;
    if (state::RussianUi && RussianModuleIndex < 0)
        missing = kRussianModule;
    else if (EnglishModuleIndex < 0)
        missing = kEnglishModule;
    if (!missing.empty()) {
        state::ShowError(
            "Can't work with no " + missing + " file!\r\nPlease reinstall the program.",
            "Работа без файла " + missing + " невозможна!\r\nПожалуйста, переустановите программу.");
        return state::Outcome::kReported;
    }

    for (int i = 0; i < static_cast<int>(LangModuleFiles.size()); ++i) {
        if (!CheckModule(i)) {
            SelectedModule.Close();
            const std::string& name = LangModuleFiles[i];
            state::ShowError(name + " file contains errors.\r\nPlease reinstall the program.",
                             "Файл " + name + " содержит ошибки!\r\nПожалуйста, переустановите программу.");
            return state::Outcome::kReported;
        }
        SelectedModule.Close();
    }

    platform::TraceLaunchStep("modules_checked");
    if (LocaleModuleIndex >= 0)
        SelectLanguage(LocaleModuleIndex);
    else if (state::RussianUi)
        SelectLanguage(RussianModuleIndex);
    else
        SelectLanguage(EnglishModuleIndex);

    if (const auto stored = StoredLangFile(); stored && *stored != LangModuleFiles[CurrentModuleIndex]) {
        for (int i = 0; i < static_cast<int>(LangModuleFiles.size()); ++i) {
            if (LangModuleFiles[i] == *stored) {
                SelectLanguage(i);
                break;
            }
        }
    }
    return state::Outcome::kDone;
}

void SelectLanguage(int index) { SelectModule(index); }

std::string FallbackLangString(std::string_view key) {
    const auto text = ReadFallback();
    if (!text) return {};
    const auto value = FindEntryValue(text->bytes, key);
    return value ? text->Decode(*value) : std::string();
}

std::string LangString(std::string_view key) {
    const auto text = ReadSelected();
    if (!text) return {};
    if (auto value = FindEntryValue(text->bytes, key)) return text->Decode(*value);
    return FallbackLangString(key);
}

std::string LangText(std::string_view key, bool skipFirst) {
    const auto text = ReadSelected();
    if (!text) return {};
    if (auto value = FindEntryText(text->bytes, key, skipFirst)) return text->Decode(*value);
    return FallbackLangText(key, skipFirst);
}

std::string LangFormat(std::string_view key, const std::vector<std::string>& args) {
    return ReplacePlaceholders(LangString(key), args);
}

std::string LangTextFormat(std::string_view key, const std::vector<std::string>& args, bool skipFirst) {
    return ReplacePlaceholders(LangText(key, skipFirst), args);
}

void ShowLangWarning(const std::string& text) {
    platform::Ui().messageBoxEx(nullptr, text, state::ProgNameLocal,
                                MB_OK | MB_ICONWARNING | MB_TASKMODAL | MB_TOPMOST, MessageBoxLanguage());
}

unsigned short MessageBoxLanguage() { return static_cast<unsigned short>(MessageLangId & 0xFFFF); }

void ShowLangFileError(const std::string& name) {
    state::ShowError("Can't handle the language support file " + name,
                     "Не удаётся работать с файлом языковой поддержки " + name);
}

LangReadWatch::LangReadWatch() : failuresBefore_(ReadFailures) {}

bool LangReadWatch::Failed() const { return ReadFailures != failuresBefore_; }

void CloseLanguageFile() { SelectedModule.Close(); }

void ResetLanguageState() {
    SelectedModule.Unbind();
    ModuleHolding.Release();
    LangModuleFiles.clear();
    RussianModuleIndex = -1;
    EnglishModuleIndex = -1;
    LocaleModuleIndex = -1;
    CurrentModuleIndex = -1;
    LangCharset = 255;
    MessageLangId = -1;
}

}  // namespace quon::lang
