#include "app/setup_driver.h"

#include <windows.h>

#include <optional>
#include <string>

#include "app/product_probe.h"
#include "app/setup_form.h"
#include "integration/environment.h"
#include "integration/folder_identity.h"
#include "integration/registration.h"
#include "integration/settings_copy.h"
#include "integration/shell_services.h"
#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "osinfo/os_description.h"
#include "payload/held_places.h"
#include "payload/install_files.h"
#include "payload/link_refusal.h"
#include "platform/os/errors.h"
#include "platform/os/handles.h"
#include "platform/os/held_folder.h"
#include "platform/os/launch_trace.h"
#include "platform/os/named_mutex.h"
#include "platform/os/ui_seam.h"
#include "state/plural_forms.h"
#include "state/product_identity.h"
#include "state/shared_state.h"

namespace quon::app {

// The top of the program works on the shared state throughout.
using namespace state;

constinit std::string PreviousInstallDir;

namespace {
// Whether the finishing phase installs, and whether into the folder that the preparation used.
constinit bool Installing = false;
constinit bool InstalledIntoPrepared = false;
}  // namespace
constinit std::string LangFileList;
// The Windows description that the finishing phase reads (kept as the record of what it saw). The server
// decision itself goes through osinfo::RunsOnServer, which also takes a server or domain controller whose
// description lacks the word; no other code reads this text.
constinit std::string OsDescription;

namespace {

// The language modules that the preparation could not write into the proposed folder.
int PreparationFailedFiles = 0;
int PreparationDamagedFiles = 0;

// The default profile's settings are seeded from the user's only when they hold no language choice yet;
// any error here is ignored and the preparation goes on.
void SeedDefaultProfileSettings() {
    try {
        OpenSettingsKey();
        const bool hasLangFile = SettingsRegistry->ValueExists("LangFile");
        SettingsRegistry->CloseKey();
        if (!hasLangFile) integration::CopyUserSettings();
    } catch (const platform::Error&) {
        SettingsRegistry->CloseKey();
    }
}

void RemoveProfileOnlySettings() {
    OpenSettingsKey();
    platform::scope_exit close([] { SettingsRegistry->CloseKey(); });
    for (const char* name : kRemovedSettings)
        if (SettingsRegistry->ValueExists(name)) SettingsRegistry->DeleteValue(name);
}

}  // namespace

std::optional<std::string> CompletionText() {
    const lang::LangReadWatch reads;
    const std::string product = lang::LangString(lang::entry::kProgName) + " " + ProgVersion + "\r\n" +
                                lang::LangString(lang::entry::kProgDescr0);
    const std::string text = lang::LangFormat(lang::entry::kInstallDone, {product});
    // A module that could not be read has shown its message: no box of empty or partial texts follows it.
    if (reads.Failed()) return std::nullopt;
    return text;
}

void ShowCompletionBox(const std::string& text) {
    platform::Ui().messageBoxEx(nullptr, text, ProgCaption,
                                MB_OK | MB_ICONINFORMATION | MB_TASKMODAL | MB_TOPMOST,
                                lang::MessageBoxLanguage());
}

// Files that were reported one by one: the installation is not complete, and the user learns what to do.
// Each language says it in the form its count takes.
void ShowFailedFilesBox(int count) {
    const std::string n = std::to_string(count);
    const bool one = count == 1;
    const std::string english =
        n + (one ? " file of " : " files of ") + ProgCaption + " could not be installed. " +
        (one ? "Close the program that uses it" : "Close the programs that use them") +
        " and run the setup again.";
    const char* russianNoun = " файлов";
    switch (RussianPluralOf(count)) {
        case RussianPlural::kOne:
            russianNoun = " файл";
            break;
        case RussianPlural::kFew:
            russianNoun = " файла";
            break;
        case RussianPlural::kMany:
            break;
    }
    const std::string russian =
        "Не удалось установить " + n + russianNoun + " программы " + ProgNameLocal + ". " +
        (one ? "Закройте программу, которая его использует," : "Закройте программы, которые их используют,") +
        " и запустите установку снова.";
    ShowError(english, russian);
}

Outcome PrepareSetup() {
    SetProductIdentity();
    platform::TraceLaunchStep("product_identity");
    // The per-user folders are checked later, in a pause of the preparation.
    if (integration::DiscoverEnvironment(integration::UserFolderCheck::kLater) == Outcome::kReported)
        return Outcome::kReported;
    platform::TraceLaunchStep("environment");
    if (!AdminRights) {
        ShowError("You have no right to install applications!", "У Вас нет права устанавливать программы!");
        return Outcome::kReported;
    }
    // One setup at a time: a second one (a double click too many) ends before it changes anything, the
    // running product included. Only a copy that may install claims the name: a user without the rights
    // learns that first, and is never told of another user's setup instead.
    if (!platform::ClaimNamedMutex(kSetupRunningMutexName)) {
        ShowWarning("The setup is already running.", "Программа установки уже запущена.");
        return Outcome::kReported;
    }
    if (!ProductNotRunning()) RequestProductQuit();
    platform::TraceLaunchStep("product_probe");
    // From here the installation and language folders stay held until the run ends. The proposed folder is
    // made, when it is missing, inside its parent as that was checked, and held at once.
    payload::KeepHeldFolders(true);
    std::string where;
    platform::FolderCheck check = payload::HoldInstallFolder(where, platform::FolderMaking::kLast);
    // A proposed folder that leads elsewhere is not written to: the user is warned, and the wizard opens on
    // the default folder, where the user may choose another one. The modules would be written through it.
    if (check == platform::FolderCheck::kLeadsElsewhere) {
        payload::ShowLinkRefused(where, payload::RefusalBox::kWarning);
        InstallDir = integration::DefaultInstallDir();
        check = payload::HoldInstallFolder(where, platform::FolderMaking::kLast);
        if (check == platform::FolderCheck::kLeadsElsewhere) {
            payload::ShowLinkRefused(where);
            return Outcome::kReported;
        }
    }
    PreviousInstallDir = InstallDir;
    if (check != platform::FolderCheck::kHeld) {
        ShowError("Can't create " + InstallDir + ".", "Не удаётся создать папку " + InstallDir + ".");
        return Outcome::kReported;
    }
    platform::TraceLaunchStep("install_folder");
    LangFileList = kLangModuleList;
    payload::FileList = LangFileList;
    // The common controls and COM are started, the wizard's windows made, hidden, and the per-user folders
    // checked, each in a pause of its own, while the modules' pauses leave the main thread idle; those
    // folders are checked in any case before the preparation ends.
    bool settled = false;
    const auto settle = [&settled] {
        // What fails here is tried again once the progress window is hidden, where its failure is reported.
        settled = platform::Guarded(
            [] {
                integration::SettleUserFolders();
                return true;
            },
            [] { return false; });
    };
    // A failure has shown its message; the language check stops.
    static_cast<void>(payload::InstallFiles({StartWizardServices, PrepareSetupWizard, settle}));
    if (!settled) integration::SettleUserFolders();
    PreparationFailedFiles = payload::FailedFileCount;
    PreparationDamagedFiles = payload::DamagedFileCount;
    platform::TraceLaunchStep("modules_written");
    SeedDefaultProfileSettings();
    RemoveProfileOnlySettings();
    platform::TraceLaunchStep("profile_settings");
    const Outcome loaded = lang::LoadLanguage();
    platform::TraceLaunchStep("language_loaded");
    if (loaded == Outcome::kReported) DiscardSetupWizard();
    return loaded;
}

void FinishSetup() {
    // The run ends here: the folders it held are let go, whichever way it ends, and what it made for the
    // prepared folder goes where it did not install there (cancelled, another folder chosen).
    platform::scope_exit release([] {
        const bool discard = !InstalledIntoPrepared && payload::RunMadeFolderFor(PreviousInstallDir);
        if (discard) {
            lang::CloseLanguageFile();
            lang::ResetLanguageState();
        }
        // After an installation its folder is still held, so that it is never taken for the prepared one
        // (the same folder under another spelling); without one, the holds are the preparation's own.
        if (discard && Installing) payload::RemoveWhatTheRunMade(PreviousInstallDir);
        payload::ReleaseHeldFolders();
        payload::KeepHeldFolders(false);
        if (discard && !Installing) payload::RemoveWhatTheRunMade(PreviousInstallDir);
    });
    if (!InstallConfirmed) {
        lang::CloseLanguageFile();
        return;
    }
    // The completion box's texts are read before anything is changed: a module that cannot be read for them
    // then stops the run while an earlier installation is as it was, instead of after its registration.
    const std::optional<std::string> completion = CompletionText();
    if (!completion) return;
    SettingsRegistry->CloseKey();
    integration::RemoveAutoStart();
    payload::FileList = kPayloadList;
    OsDescription = osinfo::GetOsDescription();
    if (osinfo::RunsOnServer()) payload::FileList += kServerOnlyFile;
    const bool sameFolder = integration::IsSameFolder(PreviousInstallDir, InstallDir);
    Installing = true;
    InstalledIntoPrepared = sameFolder;
    if (!sameFolder) payload::FileList = LangFileList + payload::FileList;
    // The modules that the preparation could not write are not installed unless they were written again.
    const int missingModules = sameFolder ? PreparationFailedFiles : 0;
    // An installation that stopped early has shown its own message: no success box, no product start.
    if (integration::RegisterProduct(MakeDesktopShortcut, missingModules) == Outcome::kReported) return;
    const int failed = payload::FailedFileCount + missingModules;
    const int damaged = payload::DamagedFileCount + (sameFolder ? PreparationDamagedFiles : 0);
    if (failed > 0) {
        // A damaged file's own box has said what to do; the closing box is for the files that other
        // programs kept from being installed.
        if (failed > damaged) ShowFailedFilesBox(failed - damaged);
        return;
    }
    ShowCompletionBox(*completion);
    if (RunAfterInstall) integration::RunProgram();
}

}  // namespace quon::app
