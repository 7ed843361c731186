#include "integration/environment.h"

#include <windows.h>

#include "integration/path_ops.h"
#include "integration/uninstall_path.h"
#include "integration/user_places.h"
#include "platform/os/errors.h"
#include "platform/os/handles.h"
#include "platform/os/system_info.h"
#include "state/shared_state.h"

namespace quon::integration {

constinit std::string UserMenuDir;
constinit std::string UserMenuDirRu;
constinit std::string EarlierInstallDir;

namespace {

using state::SettingsRegistry;

// Reads a string value of the open key into target when it exists; a value of another type, or one that is
// there and cannot be read, raises.
void ReadIfPresent(const char* name, std::string& target) {
    if (SettingsRegistry->HasValue(name)) target = SettingsRegistry->ReadString(name);
    AddBackslash(target);
}

// The folder of an earlier installation, or empty. A damaged entry (a value that is no string, or a text
// that names no folder) counts as no entry: the default proposal stays and the setup goes on.
std::string ExistingInstallFolder() {
    auto& reg = *SettingsRegistry;
    platform::scope_exit closeKey([&reg] { reg.CloseKey(); });
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(state::UninstallKeyPath + state::ProgName, false)) return std::string();
    if (!reg.ValueExists("UninstallString")) return std::string();
    try {
        return UninstallFolderPart(reg.ReadString("UninstallString"));
    } catch (const platform::RegistryError&) {
        return std::string();
    }
}

}  // namespace

namespace {

constinit std::string DefaultFolder;
// The per-user folders as the registry names them, before they are checked.
constinit std::string ReadUserProgramsDir;
constinit std::string ReadStartupDir;

}  // namespace

const std::string& DefaultInstallDir() { return DefaultFolder; }

state::Outcome DiscoverEnvironment(UserFolderCheck check) {
    using namespace state;
    CommonProgramsDir.clear();
    const std::string windowsKey = WindowsKeyPath;
    const std::string shellFolders = windowsKey + "Explorer\\Shell Folders";
    std::string programFiles;
    try {
        SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
        // Opened with full access: a user who may only read the machine's part finds nothing here.
        if (SettingsRegistry->OpenKey(windowsKey, false)) ReadIfPresent("ProgramFilesDir", programFiles);
        SettingsRegistry->CloseKey();
        AdminRights = !programFiles.empty();

        SettingsRegistry->SetRootKey(HKEY_LOCAL_MACHINE);
        CommonDesktopDir.clear();
        if (SettingsRegistry->OpenKey(shellFolders, false)) {
            ReadIfPresent("Common Desktop", CommonDesktopDir);
            if (platform::RunsOnNtPlatform()) ReadIfPresent("Common Programs", CommonProgramsDir);
        }
        SettingsRegistry->CloseKey();

        SettingsRegistry->SetRootKey(HKEY_CURRENT_USER);
        ReadUserProgramsDir = UserProgramsDir;
        ReadStartupDir = StartupDir;
        if (SettingsRegistry->OpenKey(shellFolders, false)) {
            ReadIfPresent("Programs", ReadUserProgramsDir);
            ReadIfPresent("Startup", ReadStartupDir);
        }
        SettingsRegistry->CloseKey();
    } catch (const platform::RegistryError&) {
        SettingsRegistry->CloseKey();
        ShowError("No access to system registry", "Нет доступа к системному реестру");
        return Outcome::kReported;
    }

    // Nothing per-user is used before it is checked.
    UserProgramsDir.clear();
    StartupDir.clear();
    CommonMenuDir.clear();
    UserMenuDir.clear();
    UserMenuDirRu.clear();
    if (check == UserFolderCheck::kNow) SettleUserFolders();

    UninstallKeyPath = windowsKey + "Uninstall\\";

    InstallDir = programFiles + ProgName;
    DefaultFolder = InstallDir;
    AddBackslash(DefaultFolder);
    EarlierInstallDir = ExistingInstallFolder();
    if (!EarlierInstallDir.empty()) {
        InstallDir = EarlierInstallDir;
        AddBackslash(EarlierInstallDir);
    }
    AddBackslash(InstallDir);
    return Outcome::kDone;
}

void SettleUserFolders() {
    using namespace state;
    // Any process of the user may have changed these values: a folder outside the user's own profile, or
    // one reached through a link, is not used (nothing is deleted there). Both are checked before either is
    // kept, so that a check that fails leaves nothing half settled.
    const bool ownPrograms = IsOwnUserFolder(ReadUserProgramsDir);
    const bool ownStartup = IsOwnUserFolder(ReadStartupDir);
    UserProgramsDir = ownPrograms ? ReadUserProgramsDir : std::string();
    StartupDir = ownStartup ? ReadStartupDir : std::string();
    // The machine's menu folder, or where there is none, the user's own.
    if (CommonProgramsDir.size() < 2) CommonProgramsDir = UserProgramsDir;
    CommonMenuDir = CommonProgramsDir + (RussianUi ? ProgNameLocal : ProgCaption) + "\\";
    UserMenuDir = UserProgramsDir + ProgCaption + "\\";
    UserMenuDirRu = UserProgramsDir + ProgNameLocal + "\\";
}

}  // namespace quon::integration
