#include "integration/registration.h"

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "integration/entry_backup.h"
#include "integration/environment.h"
#include "integration/install_date.h"
#include "integration/menu_backup.h"
#include "integration/path_ops.h"
#include "integration/plain_name.h"
#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "payload/install_files.h"
#include "platform/os/file_system.h"
#include "platform/os/errors.h"
#include "platform/os/fault_injection.h"
#include "platform/os/shell_link.h"
#include "platform/os/system_info.h"
#include "state/shared_state.h"

#ifndef QUON_PRODUCT_WEB_ADDRESS
#error "QUON_PRODUCT_WEB_ADDRESS is set by the build (CMake cache variable of the same name)"
#endif

namespace quon::integration {

const char* const ProductWebAddress = QUON_PRODUCT_WEB_ADDRESS;

namespace {

// The values of the uninstall entry, in the order they are written.
const std::vector<std::string> kEntryValueNames = {
    "DisplayName", "UninstallString", "VersionMajor", "VersionMinor", "InstallLocation",
    "InstallDate", "Publisher",       "URLInfoAbout", "HelpLink",     "URLUpdateInfo"};

void WriteUninstallEntry(const std::string& displayName) {
    using namespace state;
    auto& reg = *SettingsRegistry;
    const std::string helpLink = std::string(ProductWebAddress) + "/" + ProgName + ".htm";
    reg.WriteString("DisplayName", displayName);
    reg.WriteString("UninstallString", InstallDir + "uninstall.exe");
    if (ProgVersionMajor != -1) reg.WriteInteger("VersionMajor", ProgVersionMajor);
    if (ProgVersionMinor != -1) reg.WriteInteger("VersionMinor", ProgVersionMinor);
    reg.WriteString("InstallLocation", StripBackslash(InstallDir));
    reg.WriteString("InstallDate", FormatInstallDate());
    reg.WriteString("Publisher", RussianUi ? "Орвантис" : "Orvantis");
    reg.WriteString("URLInfoAbout", ProductWebAddress);
    reg.WriteString("HelpLink", helpLink);
    reg.WriteString("URLUpdateInfo", helpLink);
}

// A link's file name comes from the selected module, which anyone who may write into the language folder can
// have planted or edited: only one plain name is taken, else the fallback module's, else the built-in one.
std::string LinkName(const char* entry, const std::string& builtIn) {
    std::string name = lang::LangString(entry);
    if (IsPlainFileName(name)) return name;
    name = lang::FallbackLangString(entry);
    return IsPlainFileName(name) ? name : builtIn;
}

// The link file for name in folder, or nothing when its resolved path would not lie in that folder itself.
std::string LinkFileIn(const std::string& folder, const std::string& name) {
    if (!IsFullPath(folder)) return {};  // its base was not found: no link lands under the current folder
    std::string resolvedFolder = platform::FullPath(folder);
    AddBackslash(resolvedFolder);
    const std::string link = platform::FullPath(folder + name + ".lnk");
    return LiesDirectlyIn(resolvedFolder, link) ? link : std::string();
}

}  // namespace

bool RegisterProduct(bool desktopShortcut, int missingFiles) {
    using namespace state;
    // Every text comes first: an entry or a link without its name is never made. A module that cannot be
    // read has shown its message; nothing is registered then.
    const int readFailures = lang::LangReadFailures();
    const std::string displayName = lang::LangString(lang::entry::kProgName);
    const std::string name = LinkName(lang::entry::kProgName, ProgCaption);
    const std::string description = lang::LangText(lang::entry::kProgDescr0, false);
    const std::string uninstallName = LinkName(lang::entry::kUninstall, "Uninstall " + ProgCaption);
    if (lang::LangReadFailures() != readFailures) return false;
    const std::string entryKey = UninstallKeyPath + ProgName;
    const std::string shownKey = "HKEY_LOCAL_MACHINE\\" + entryKey;
    auto reportEntryFailure = [&] {
        ShowError("Can't write the uninstall entry " + shownKey + ".",
                  "Не удаётся записать сведения для удаления программы в раздел " + shownKey + ".");
        OpenSettingsKey();
    };
    SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
    // The entry is tried before any file is written, so that one that cannot be written stops the run
    // while nothing is changed yet. A key made only for the trial goes again at once: a run that is
    // stopped during the payload leaves no entry of its own.
    const bool entryExisted = SettingsRegistry->KeyExists(entryKey);
    if (!SettingsRegistry->OpenKey(entryKey, true)) {
        reportEntryFailure();
        return false;
    }
    SettingsRegistry->CloseKey();
    if (!entryExisted) SettingsRegistry->DeleteKey(entryKey);

    // The registration of an earlier installation stays as it is until this one is complete: the entry
    // and the menu links are written only after the payload, and only for an installation whose uninstaller
    // and files are all there.
    bool installed = false;
    try {
        platform::CreateFolder(InstallDir);
        installed = payload::InstallFiles();
    } catch (const platform::Error&) {
        installed = false;  // an installation cut short is no success
    }
    const std::string product = InstallDir + ProgName + ".exe";
    const std::string uninstaller = InstallDir + "uninstall.exe";
    bool complete = installed && payload::FailedFileCount + missingFiles == 0;
    // Without its uninstaller the installation could not be removed, and without the product its links
    // would name nothing: it gets no entry and no links, and no completion box. The payload has named every
    // file it could not write; one that is gone all the same (or cannot be seen) is named here.
    for (const std::string& file : {uninstaller, product}) {
        if (complete && !platform::IsExistingFile(file)) {
            payload::ShowCantInstall(file);
            installed = complete = false;
        }
    }
    if (!complete) {
        SettingsRegistry->CloseKey();
        OpenSettingsKey();
        return installed;
    }
    QUON_FAULT_PHASE("registration");  // the payload is complete: its entry and links follow

    std::optional<EntryBackup> earlierEntry;
    try {
        SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
        const bool existed = SettingsRegistry->KeyExists(entryKey);
        if (!SettingsRegistry->OpenKey(entryKey, true))
            throw platform::RegistryError("Cannot open " + entryKey);
        earlierEntry.emplace(*SettingsRegistry, existed, kEntryValueNames);
        try {
            WriteUninstallEntry(displayName);
        } catch (const platform::RegistryError&) {
            earlierEntry->Restore(*SettingsRegistry, entryKey);
            throw;
        }
    } catch (const platform::RegistryError&) {
        SettingsRegistry->CloseKey();
        reportEntryFailure();
        return false;
    }

    // The earlier installation's links are kept until this run's are all made: a link that cannot be made
    // puts them back, with the earlier entry.
    const std::string desktopLink = desktopShortcut ? LinkFileIn(CommonDesktopDir, name) : std::string();
    const MenuBackup earlierLinks({UserMenuDir, UserMenuDirRu, CommonMenuDir}, {desktopLink});
    // A link that could not be made is reported, and the run does not end as complete: the user would
    // otherwise look for the product in the menu in vain. So is one whose folder was not found, which is
    // not made at all (it would land under the current folder).
    std::string failedLink;
    auto link = [&](const std::string& target, const std::string& folder, const std::string& file) {
        const std::string path = LinkFileIn(folder, file);
        if (!CreateShortcut(target, path, description) && failedLink.empty())
            failedLink = path.empty() ? folder + file + ".lnk" : path;
    };
    try {
        DeleteFolder(UserMenuDir);
        DeleteFolder(UserMenuDirRu);
        DeleteFolder(CommonMenuDir);
        // A menu folder whose base was not found would be relative to wherever the setup was started.
        if (IsFullPath(CommonMenuDir)) platform::CreateFolder(CommonMenuDir);
        // Both targets were seen above.
        link(product, CommonMenuDir, name);
        if (desktopShortcut) link(product, CommonDesktopDir, name);
        link(uninstaller, CommonMenuDir, uninstallName);
    } catch (const platform::Error&) {
        failedLink = CommonMenuDir;  // no text for a link's name
    }
    if (!failedLink.empty()) {
        // The run is not complete: the earlier registration comes back as it was.
        earlierLinks.Restore();
        try {
            earlierEntry->Restore(*SettingsRegistry, entryKey);
        } catch (const platform::RegistryError&) {
            // The box below names the failure; the entry stays as this run wrote it.
        }
        SettingsRegistry->CloseKey();
        OpenSettingsKey();
        ShowError("Can't create the shortcut " + failedLink + ".",
                  "Не удаётся создать ярлык " + failedLink + ".");
        return false;
    }
    SettingsRegistry->CloseKey();
    OpenSettingsKey();  // left open for the next user of the accessor
    return true;
}

void RemoveAutoStart() {
    using namespace state;
    try {
        // Without a known Startup folder there is no link of ours to remove.
        if (!IsFullPath(StartupDir)) return;
        const std::string link = StartupDir + ProgName + ".lnk";
        if (platform::IsExistingFile(link) && !platform::RemoveFile(link))
            throw platform::FileError("Cannot delete " + link);
    } catch (const platform::FileError&) {
        ShowWarning("Can't handle Startup System!", "Нет доступа к системе автозапуска!");
    }
}

bool CreateShortcut(const std::string& target, const std::string& linkFile, const std::string& description) {
    if (!IsFullPath(linkFile)) return false;  // its folder was not found: no link lands in the current folder
    try {
        platform::ShellLinkFields fields;
        fields.path = target;
        fields.workingDirectory = ExtractFolder(target);
        fields.description = description;
        fields.showCommand = SW_SHOW;
        fields.iconPath = target;
        fields.iconIndex = 0;
        platform::SaveShellLink(fields, linkFile);
        return true;
    } catch (const platform::ComError&) {
        return false;
    }
}

bool DeleteFolder(const std::string& path) {
    // A relative path would name a folder under the current one, which is not ours to delete.
    if (!IsFullPath(path) || !platform::IsExistingFolder(path)) return false;
    return platform::DeleteFolderTree(StripBackslash(path));
}

std::string FormatInstallDate() {
    const platform::LocalDate today = platform::TodayLocal();
    return FormatInstallDate(today.year, today.month, today.day);
}

}  // namespace quon::integration
