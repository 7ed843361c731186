// The process-wide setup state: product identity, locale, registry accessor and installation targets.
// Used on the main thread only.
#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "platform/os/registry.h"

namespace quon::state {

// Product identity: empty (or -1) until the preparation phase sets it.
extern std::string ProgName;
extern std::string ProgCaption;
extern std::string ProgNameLocal;  // replaced by the selected language module's name
extern std::string ProgVersion;
extern int ProgVersionMajor;
extern int ProgVersionMinor;

// Locale, set once at start.
extern LCID UserLcid;
extern bool RussianUi;

// Registry.
extern std::unique_ptr<platform::TRegistry> SettingsRegistry;
inline constexpr const char* WindowsKeyPath = "Software\\Microsoft\\Windows\\CurrentVersion\\";
inline constexpr const char* SettingsKeyPath = "Software\\Orv's\\";
extern bool AdminRights;

// Installation targets; folder paths end with "\" once set.
extern std::string InstallDir;
extern std::string StartupDir;
extern std::string CommonDesktopDir;
extern std::string CommonProgramsDir;
extern std::string UserProgramsDir;
extern std::string CommonMenuDir;
extern std::string UninstallKeyPath;
// The installed product's program (InstallDir + ProgName + ".exe") and its uninstaller.
std::string ProductFile();
std::string UninstallerFile();

// Sets the product identity from the build's constants (the first step of the preparation).
void SetProductIdentity();

void InitSharedState();
void FreeSharedState();

// Opens the product's settings key (default profile with administrator rights, else the current user's),
// creating it when missing. Never raises; on failure no key is open.
void OpenSettingsKey();

// Bilingual boxes: the Russian text when RussianUi is set, else the English one. Callers pass finished texts.
void ShowError(const std::string& englishText, const std::string& russianText);
int ShowWarning(const std::string& englishText, const std::string& russianText);

}  // namespace quon::state
