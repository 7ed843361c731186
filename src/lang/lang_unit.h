// Language selection and localized lookups with a fallback module (main thread only).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "state/outcome.h"

namespace quon::lang {

extern std::vector<std::string> LangModuleFiles;
extern int RussianModuleIndex;
extern int EnglishModuleIndex;
extern int LocaleModuleIndex;
extern int CurrentModuleIndex;  // -1 until LoadLanguage selects a module
extern int LangCharset;         // 255 until a module is selected
extern int MessageLangId;       // -1 until a module is selected; low 16 bits are the box language

// Lists, checks and selects the modules in InstallDir + "language\". The folder is checked from the volume
// root and held until ResetLanguageState: every module is read inside it.
state::Outcome LoadLanguage();
void SelectLanguage(int index);

// A lookup whose module cannot be read shows its message and gives an empty text.
std::string LangString(std::string_view key);
std::string LangText(std::string_view key, bool skipFirst);
// The first value line of the entry in the fallback module alone (Russian or English, as RussianUi says).
std::string FallbackLangString(std::string_view key);
std::string LangFormat(std::string_view key, const std::vector<std::string>& args);
std::string LangTextFormat(std::string_view key, const std::vector<std::string>& args, bool skipFirst);
void ShowLangWarning(const std::string& text);
// The language identifier that a box with module texts passes: the low 16 bits of MessageLangId.
unsigned short MessageBoxLanguage();
void ShowLangFileError(const std::string& name);
// Watches the lookups made while it lives: Failed() says whether one of them found its module unreadable
// (that lookup has shown its message). A caller that needs every one of its texts makes them under one.
class LangReadWatch {
public:
    LangReadWatch();
    LangReadWatch(const LangReadWatch&) = delete;
    LangReadWatch& operator=(const LangReadWatch&) = delete;
    bool Failed() const;

private:
    int failuresBefore_;
};

// Closes the selected module's file (the driver does so when the wizard was cancelled).
void CloseLanguageFile();
// Back to the state before LoadLanguage: for tests that load more than once in one process.
void ResetLanguageState();

}  // namespace quon::lang
