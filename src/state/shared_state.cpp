/*
 * Holds the state that the setup's steps share, with the few operations built on it.
 * InitSharedState has to run before OpenSettingsKey, which works through the registry accessor
 * made there. The settings key, the product's path and the box titles are put together from the
 * identity strings at each call, so they are incomplete while those strings are empty.
 */
#include "state/shared_state.h"

#include "platform/os/errors.h"
#include "platform/os/system_info.h"
#include "platform/os/ui_seam.h"
#include "state/locale_rules.h"

namespace quon::state {

// The setup's global objects are constinit wherever their type allows: the compiler lays them out in the
// image instead of code that builds them at start-up (only their destruction at exit is registered).
constinit std::string ProgName;
constinit std::string ProgCaption;
constinit std::string ProgNameLocal;
constinit std::string ProgVersion;
int ProgVersionMajor = -1;
int ProgVersionMinor = -1;

LCID UserLcid = 0;
bool RussianUi = false;

constinit std::unique_ptr<platform::TRegistry> SettingsRegistry;
bool AdminRights = true;

constinit std::string InstallDir;
constinit std::string StartupDir;
constinit std::string CommonDesktopDir;
constinit std::string CommonProgramsDir;
constinit std::string UserProgramsDir;
constinit std::string CommonMenuDir;
constinit std::string UninstallKeyPath;

void InitSharedState() {
    UserLcid = platform::UserDefaultLcid();
    ProgVersionMajor = -1;
    ProgVersionMinor = -1;
    // Needs UserLcid from above: 0x0419 turns the Russian texts on, 0x0409 leaves them off.
    RussianUi = IsCyrillicUiLocale(UserLcid);
    SettingsRegistry = std::make_unique<platform::TRegistry>(KEY_ALL_ACCESS);
}

// RussianUi, AdminRights and the version numbers keep their values. The accessor is null
// afterwards, so OpenSettingsKey must not be called again without a new InitSharedState.
void FreeSharedState() {
    SettingsRegistry.reset();  // closes a key still open
    ProgName.clear();
    ProgCaption.clear();
    ProgNameLocal.clear();
    ProgVersion.clear();
    InstallDir.clear();
    StartupDir.clear();
    CommonDesktopDir.clear();
    CommonProgramsDir.clear();
    UserProgramsDir.clear();
    CommonMenuDir.clear();
    UninstallKeyPath.clear();
}

void OpenSettingsKey() {
    try {
        if (AdminRights) {
            SettingsRegistry->SetRootKey(HKEY_USERS);
            SettingsRegistry->OpenKey(std::string(".DEFAULT\\") + SettingsKeyPath + ProgName, true);
        } else {
            SettingsRegistry->SetRootKey(HKEY_CURRENT_USER);
            SettingsRegistry->OpenKey(SettingsKeyPath + ProgName, true);
        }
    } catch (const platform::RegistryError&) {
        // The error ends here and nothing is returned, so a caller learns only from the accessor
        // whether a key is open.
        SettingsRegistry->CloseKey();
    }
}

namespace {

constexpr UINT kErrorBoxType = MB_OK | MB_ICONERROR | MB_SERVICE_NOTIFICATION;        // 0x00200010
constexpr UINT kWarningBoxType = MB_OK | MB_ICONWARNING | MB_TASKMODAL | MB_TOPMOST;  // 0x00042030
constexpr WORD kRussianNeutral = MAKELANGID(LANG_RUSSIAN, SUBLANG_NEUTRAL);           // 0x0019

// The title changes with the language too: ProgNameLocal over the Russian text, ProgCaption over
// the English one.
int ShowBilingual(const std::string& englishText, const std::string& russianText, UINT type) {
    auto& ui = platform::Ui();
    if (RussianUi) return ui.messageBoxEx(nullptr, russianText, ProgNameLocal, type, kRussianNeutral);
    return ui.messageBox(nullptr, englishText, ProgCaption, type);
}

}  // namespace

void ShowError(const std::string& englishText, const std::string& russianText) {
    ShowBilingual(englishText, russianText, kErrorBoxType);
}

int ShowWarning(const std::string& englishText, const std::string& russianText) {
    return ShowBilingual(englishText, russianText, kWarningBoxType);
}

// Nothing is put between folder and name, so InstallDir must already end with a backslash:
// "C:\Quon\" gives "C:\Quon\Quon.exe".
std::string ProductFile() { return InstallDir + ProgName + ".exe"; }
std::string UninstallerFile() { return InstallDir + "uninstall.exe"; }

}  // namespace quon::state
