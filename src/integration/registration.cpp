#include "integration/registration.h"

#include <windows.h>

#include <exception>

#include "integration/environment.h"
#include "integration/install_date.h"
#include "integration/path_ops.h"
#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "payload/install_files.h"
#include "platform/file_system.h"
#include "platform/errors.h"
#include "platform/shell_link.h"
#include "platform/system_info.h"
#include "state/shared_state.h"

#ifndef QUON_PRODUCT_WEB_ADDRESS
#error "QUON_PRODUCT_WEB_ADDRESS is set by the build (CMake cache variable of the same name)"
#endif

namespace quon::integration {

const char* const ProductWebAddress = QUON_PRODUCT_WEB_ADDRESS;

namespace {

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

}  // namespace

bool RegisterProduct(bool desktopShortcut) {
    using namespace state;
    // Every text comes first: an entry or a link without its name is never made. A module that cannot be
    // read has shown its message; nothing is registered then.
    const int readFailures = lang::LangReadFailures();
    const std::string name = lang::LangString(lang::entry::kProgName);
    const std::string description = lang::LangText(lang::entry::kProgDescr0, false);
    const std::string uninstallName = lang::LangString(lang::entry::kUninstall);
    if (lang::LangReadFailures() != readFailures) return false;
    const std::string entryKey = UninstallKeyPath + ProgName;
    SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
    // An entry that this run creates and then cannot back with an installation is taken away again; one
    // that was there before belongs to the earlier installation and stays.
    const bool entryExisted = SettingsRegistry->KeyExists(entryKey);
    auto forgetNewEntry = [&] {
        SettingsRegistry->CloseKey();
        SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
        if (!entryExisted) SettingsRegistry->DeleteKey(entryKey);
    };
    try {
        if (!SettingsRegistry->OpenKey(entryKey, true))
            throw platform::RegistryError("Cannot open " + entryKey);
        WriteUninstallEntry(name);
    } catch (const std::exception&) {
        // Without its entry the product could not be removed: nothing is installed.
        forgetNewEntry();
        const std::string key = "HKEY_LOCAL_MACHINE\\" + entryKey;
        ShowError(
            "Can't write the uninstall entry " + key + ".",
            "Не удаётся записать сведения для удаления программы в раздел " + key + ".");
        OpenSettingsKey();
        return false;
    }

    bool installed = false;
    try {
        DeleteFolder(UserMenuDir);
        DeleteFolder(UserMenuDirRu);
        DeleteFolder(CommonMenuDir);
        // A menu folder whose base was not found would be relative to wherever the setup was started.
        if (IsFullPath(CommonMenuDir)) platform::CreateFolder(CommonMenuDir);
        platform::CreateFolder(InstallDir);
        installed = payload::InstallFiles();
    } catch (const std::exception&) {
        installed = false;  // an installation cut short is no success
    }
    if (!installed) {
        forgetNewEntry();
        return false;
    }

    // A link that could not be made is reported, and the run does not end as complete: the user would
    // otherwise look for the product in the menu in vain. So is one whose folder was not found, which is
    // not made at all (it would land under the current folder).
    std::string failedLink;
    auto link = [&](const std::string& target, const std::string& file) {
        if (!CreateShortcut(target, file, description) && failedLink.empty()) failedLink = file;
    };
    try {
        const std::string product = InstallDir + ProgName + ".exe";
        link(product, CommonMenuDir + name + ".lnk");
        if (desktopShortcut) link(product, CommonDesktopDir + name + ".lnk");
        link(InstallDir + "uninstall.exe", CommonMenuDir + uninstallName + ".lnk");
    } catch (const std::exception&) {
        failedLink = CommonMenuDir;  // no text for a link's name
    }
    SettingsRegistry->CloseKey();
    OpenSettingsKey();  // left open for the next user of the accessor
    if (!failedLink.empty()) {
        ShowError("Can't create the shortcut " + failedLink + ".", "Не удаётся создать ярлык " + failedLink + ".");
        return false;
    }
    return true;
}

void RemoveAutoStart() {
    using namespace state;
    try {
        // Without a known Startup folder there is no link of ours to remove.
        if (!IsFullPath(StartupDir)) return;
        const std::string link = StartupDir + ProgName + ".lnk";
        if (platform::IsExistingFile(link) && !platform::RemoveFile(link)) throw platform::FileError("Cannot delete " + link);
    } catch (const std::exception&) {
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
    } catch (const std::exception&) {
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
