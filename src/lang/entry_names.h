// The entries that the setup looks up in a language module, named as the modules write them. Lookups fold
// A to Z, so these names serve every caller, the build's module check and the tests alike.
#pragma once

namespace quon::lang::entry {

inline constexpr const char* kLangVer = "LangVer";
inline constexpr const char* kLangCode = "LangCode";
inline constexpr const char* kLangCharSet = "LangCharSet";
inline constexpr const char* kProgName = "ProgName";
inline constexpr const char* kProgDescr0 = "ProgDescr0";
inline constexpr const char* kPreLicence = "PreLicence";
inline constexpr const char* kLicenceText = "LicenceText";
inline constexpr const char* kPostLicence = "PostLicence";
inline constexpr const char* kInstallOptions = "InstallOptions";
inline constexpr const char* kQuonFolder = "QuonFolder";
inline constexpr const char* kPathDemand = "PathDemand";
inline constexpr const char* kBadFolder = "BadFolder";
inline constexpr const char* kDesktopShortcut = "DesktopShortcut";
inline constexpr const char* kRunAfterInstall = "RunAfterInstall";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kFilesInstall = "FilesInstall";
inline constexpr const char* kSoundQuest = "SoundQuest";
inline constexpr const char* kOlderFileVer = "OlderFileVer";
inline constexpr const char* kInstallDone = "InstallDone";
inline constexpr const char* kUninstall = "Uninstall";

// Every entry above, in module order.
inline constexpr const char* kLookedUp[] = {
    kLangVer,         kLangCode,        kLangCharSet,    kProgName,   kProgDescr0,   kPreLicence,
    kLicenceText,     kPostLicence,     kInstallOptions, kQuonFolder, kPathDemand,   kBadFolder,
    kDesktopShortcut, kRunAfterInstall, kCancel,         kNext,       kFilesInstall, kSoundQuest,
    kOlderFileVer,    kInstallDone,     kUninstall};

}  // namespace quon::lang::entry
