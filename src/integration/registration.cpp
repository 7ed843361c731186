#include "integration/registration.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "integration/environment.h"
#include "integration/folder_identity.h"
#include "integration/path_ops.h"
#include "integration/plain_name.h"
#include "integration/uninstall_entry.h"
#include "integration/user_places.h"
#include "lang/entry_names.h"
#include "lang/lang_unit.h"
#include "payload/file_list_rules.h"
#include "payload/held_places.h"
#include "payload/install_files.h"
#include "platform/os/errors.h"
#include "platform/os/fault_injection.h"
#include "platform/os/file_flush.h"
#include "platform/os/file_identity.h"
#include "platform/os/file_links.h"
#include "platform/os/file_system.h"
#include "platform/os/held_folder.h"
#include "platform/os/shell_link.h"
#include "state/product_identity.h"
#include "state/shared_state.h"
#include "text/ascii_case.h"

namespace quon::integration {

namespace {

// Every text that the entry and the links need, looked up before anything is changed.
struct RegistrationTexts {
    std::string displayName;
    std::string productLink;    // the product's link name, without ".lnk"
    std::string uninstallLink;  // the uninstaller's
    std::string description;
};

// One link of this installation: its target, the folder it goes into and its name without ".lnk".
struct PlannedLink {
    std::string target;
    std::string folder;
    std::string name;
};

enum class PayloadOutcome {
    kStopped,     // stopped early or without its product or uninstaller, reported: no completion
    kIncomplete,  // ran to its end with files that could not be written: the caller names them
    kComplete,
};

// A link's file name comes from the selected module, which anyone who may write into the language folder can
// have planted or edited: only one plain name is taken, else the fallback module's, else the built-in one.
std::string LinkName(const char* entry, const std::string& builtIn) {
    std::string name = lang::LangString(entry);
    if (IsPlainFileName(name)) return name;
    name = lang::FallbackLangString(entry);
    return IsPlainFileName(name) ? name : builtIn;
}

// Nothing when the module could not be read for them (it has shown its message): an entry or a link is
// never made without its name.
std::optional<RegistrationTexts> LookUpTexts() {
    const lang::LangReadWatch reads;
    RegistrationTexts texts;
    texts.displayName = lang::LangString(lang::entry::kProgName);
    texts.productLink = LinkName(lang::entry::kProgName, state::ProgCaption);
    texts.description = lang::LangText(lang::entry::kProgDescr0, false);
    texts.uninstallLink = LinkName(lang::entry::kUninstall, "Uninstall " + state::ProgCaption);
    // Two links never take one name: the product's keeps it, and the uninstaller's gives way to the built-in
    // name (or, where the product's link has that name, to "Uninstall").
    if (text::EqualsIgnoringAsciiCase(texts.uninstallLink, texts.productLink))
        texts.uninstallLink = "Uninstall " + state::ProgCaption;
    if (text::EqualsIgnoringAsciiCase(texts.uninstallLink, texts.productLink))
        texts.uninstallLink = "Uninstall";
    if (reads.Failed()) return std::nullopt;
    return texts;
}

// Without its uninstaller the installation could not be removed, and without the product its links would
// name nothing. The payload has named every file it could not write; one that is gone all the same (or
// cannot be seen) is named here.
state::Outcome TargetsAreThere() {
    for (const std::string& file : {state::UninstallerFile(), state::ProductFile()}) {
        if (!payload::IsInstalledFile(file)) {
            payload::ShowCantInstall(file);
            return state::Outcome::kReported;
        }
    }
    return state::Outcome::kDone;
}

// missingFiles counts this installation's files already known to be missing.
PayloadOutcome InstallPayload(int missingFiles) {
    bool installed = false;
    try {
        // Made inside its parent as that was checked (the result is not tested: InstallFiles reports what
        // is not there or leads elsewhere).
        std::string where;
        payload::MakeInstallFolder(platform::FolderMaking::kLast, where);
        installed = payload::InstallFiles() == state::Outcome::kDone;
    } catch (const platform::Error&) {
        installed = false;  // an installation cut short is no success
    }
    if (!installed) return PayloadOutcome::kStopped;
    if (payload::FailedFileCount + missingFiles != 0) return PayloadOutcome::kIncomplete;
    return TargetsAreThere() == state::Outcome::kDone ? PayloadOutcome::kComplete : PayloadOutcome::kStopped;
}

std::vector<PlannedLink> PlannedLinks(const RegistrationTexts& texts, bool desktopShortcut) {
    using state::CommonMenuDir;
    std::vector<PlannedLink> links = {{state::ProductFile(), CommonMenuDir, texts.productLink}};
    if (desktopShortcut) links.push_back({state::ProductFile(), state::CommonDesktopDir, texts.productLink});
    links.push_back({state::UninstallerFile(), CommonMenuDir, texts.uninstallLink});
    return links;
}

// Whether the file name in folder is one of the product's links: one that leads to the product or its
// uninstaller in this installation's folder, the earlier installation's, or another folder that holds both
// (an installation whose links a run that was ended did not move yet).
bool IsProductsLink(const platform::HeldFolder& folder, const std::string& name) {
    std::string bytes;
    // A link file is a few KB: a larger file is no link of the product's.
    if (!platform::ReadFromStart(
            folder.OpenFile(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING), bytes,
            64 * 1024))
        return false;
    const std::string target = platform::ShellLinkTarget(bytes);
    const std::string targetFolder = ExtractFolder(target);
    const std::string file = target.substr(targetFolder.size());
    const std::string program = state::ProgName + ".exe";
    if (targetFolder.empty() || (!text::EqualsIgnoringAsciiCase(file, program) &&
                                 !text::EqualsIgnoringAsciiCase(file, "uninstall.exe")))
        return false;
    return IsSameFolder(state::InstallDir, targetFolder) ||
           (!EarlierInstallDir.empty() && IsSameFolder(EarlierInstallDir, targetFolder)) ||
           (platform::IsExistingFile(targetFolder + program) &&
            platform::IsExistingFile(targetFolder + "uninstall.exe"));
}

// CreateShortcut in a held folder. A file already at name is replaced only when it is the product's, or when
// anyEarlier is set (the product's own menu folder, where every file is the product's).
bool CreateShortcutIn(const platform::HeldFolder& folder, const std::string& name, const std::string& target,
                      const std::string& description, bool anyEarlier) {
    if (!folder.IsHeld()) return false;  // its folder was not found: no link lands in the current folder
    // The link is written whole under a name of its own beside its place, on disk, and then takes the place
    // in one step: an earlier link of that name stays until then, and no link file is ever a part of one.
    const std::string temp = payload::TemporaryName(name);
    if (folder.RemoveStale(temp) != platform::StaleRemoval::kGone) return false;
    platform::ShellLinkFields fields;
    fields.path = target;
    fields.workingDirectory = ExtractFolder(target);
    fields.description = description;
    fields.showCommand = SW_SHOW;
    fields.iconPath = target;
    fields.iconIndex = 0;
    std::string bytes;
    try {
        bytes = platform::ShellLinkBytes(fields);
    } catch (const platform::ComError&) {
        return false;
    }
    bool written;
    {
        platform::unique_file file = folder.OpenFile(temp, GENERIC_WRITE, 0, CREATE_NEW);
        written = platform::WriteAll(file, bytes.data(), bytes.size());
        platform::BackgroundFlush flush(std::move(file));
        written = flush.Finish() && written;
    }
    // What is there already gives way only when it is the product's: anything in the product's own menu
    // folder, elsewhere a link to the product's files. Another product's link stays as it is.
    const bool earlier = folder.Attributes(name) != INVALID_FILE_ATTRIBUTES;
    if (written && (!earlier || anyEarlier || IsProductsLink(folder, name)) &&
        folder.Rename(temp, name, earlier, true))
        return true;
    folder.RemoveStale(temp);
    return false;
}

// The product's menu folder, made inside the held Programs folder when it is not there, and held.
bool HoldMenuFolder(platform::HeldFolder& menu) {
    const std::string menuFolder = StripBackslash(state::CommonMenuDir);
    const std::string programs = ExtractFolder(menuFolder);
    platform::HeldFolder parent;
    std::string where;
    return IsFullPath(programs) && HoldProductPlace(programs, parent) &&
           parent.OpenChild(menuFolder.substr(programs.size()), true, menu, where, false) ==
               platform::FolderCheck::kHeld;
}

// Each link takes the place of the earlier one of its name in one step (CreateShortcutIn); one that cannot be
// made does not keep the others from being made. The first that could not be made, or nothing. The menu
// folder stays held for the removal of what earlier links left.
std::string MakeLinks(const std::vector<PlannedLink>& links, const std::string& description,
                      platform::HeldFolder& menu) {
    // A menu folder whose base was not found would be relative to wherever the setup was started.
    HoldMenuFolder(menu);
    platform::HeldFolder desktop;
    std::string failedLink;
    for (const PlannedLink& link : links) {
        const bool inMenu = link.folder == state::CommonMenuDir;
        if (!inMenu && !desktop.IsHeld()) HoldProductPlace(link.folder, desktop, true);
        const platform::HeldFolder& folder = inMenu ? menu : desktop;
        if (!CreateShortcutIn(folder, link.name + ".lnk", link.target, description, inMenu) &&
            failedLink.empty())
            failedLink = link.folder + link.name + ".lnk";
    }
    return failedLink;
}

// The links of this installation in the product's menu folder, by name and by what the file system knows
// them as: a name spelt in another case (which the rename over an earlier link may have kept) is one of them
// too.
class MenuLinks {
public:
    explicit MenuLinks(const std::vector<PlannedLink>& links) {
        for (const PlannedLink& link : links) {
            if (link.folder != state::CommonMenuDir) continue;
            names_.push_back(link.name + ".lnk");
            if (auto identity = platform::QueryFileIdentity(link.folder + names_.back()))
                identities_.push_back(*identity);
        }
    }
    bool Holds(const std::string& folder, const std::string& name) const {
        for (const std::string& own : names_)
            if (text::EqualsIgnoringAsciiCase(own, name)) return true;
        const auto identity = platform::QueryFileIdentity(folder + name);
        for (const platform::FileIdentity& own : identities_)
            if (identity && *identity == own) return true;
        return false;
    }

private:
    std::vector<std::string> names_;
    std::vector<platform::FileIdentity> identities_;
};

// Once every link of this installation is in place, what the earlier ones left goes: whatever else the
// product's menu folder holds (links under other names, a temporary link of a run that was ended) and the
// per-user menu folders of older installations. Until then the product stays in the Start menu through the
// earlier links. Results are not tested.
// The product's links that an earlier run made under the product's name in the other script (its menu
// folder "Квон" beside "Quon", its Desktop link): each goes where it leads to the product's files, and the
// other menu folder once nothing else is left in it. Nothing else there is touched.
void RemoveOtherLanguageLinks(const std::string& productLink, bool desktopShortcut) {
    using namespace state;
    platform::HeldFolder programs, desktop;
    HoldProductPlace(CommonProgramsDir, programs);
    if (desktopShortcut) HoldProductPlace(CommonDesktopDir, desktop, true);  // this run made its Desktop link
    for (const std::string name : {kProgName, kProgNameLocal}) {
        platform::HeldFolder other;
        std::string where;
        if (!IsSameFolder(CommonProgramsDir + name + "\\", CommonMenuDir) &&
            programs.OpenChild(name, false, other, where) == platform::FolderCheck::kHeld) {
            for (const std::string& file : other.Names())
                if (IsProductsLink(other, file)) other.RemoveStale(file);
            other.Release();
            programs.RemoveTree(name, true);
        }
        if (!text::EqualsIgnoringAsciiCase(name, productLink) && IsProductsLink(desktop, name + ".lnk"))
            desktop.RemoveStale(name + ".lnk");
    }
}

void RemoveEarlierLinks(const std::vector<PlannedLink>& links, const platform::HeldFolder& menu,
                        bool desktopShortcut) {
    try {
        const MenuLinks own(links);
        for (const std::string& name : menu.Names())
            if (!own.Holds(state::CommonMenuDir, name)) menu.RemoveTree(name);
        RemoveOtherLanguageLinks(links.front().name, desktopShortcut);
        // Without an all-users Programs menu the product's menu folder is the user's own: it stays.
        for (const std::string& folder : {UserMenuDir, UserMenuDirRu})
            if (!IsSameFolder(folder, state::CommonMenuDir)) DeleteFolder(folder);
    } catch (const platform::Error&) {
        // What is left names the earlier installation's files, which are there; the next run removes it.
    }
}

void ReportFailedLink(const std::string& link) {
    state::ShowError("Can't create the shortcut " + link + ".", "Не удаётся создать ярлык " + link + ".");
}

}  // namespace

state::Outcome RegisterProduct(bool desktopShortcut, int missingFiles) {
    using namespace state;
    const std::optional<RegistrationTexts> texts = LookUpTexts();
    if (!texts) return Outcome::kReported;
    const std::string entryKey = UninstallKeyPath + ProgName;
    bool firstEntry = false;
    if (TryUninstallEntry(entryKey, firstEntry) == Outcome::kReported) {
        OpenSettingsKey();
        return Outcome::kReported;
    }

    // The registration of an earlier installation stays as it is until this one is complete: the entry and
    // the links are written only after the payload, and only for an installation whose files are all there.
    const PayloadOutcome payload = InstallPayload(missingFiles);
    if (payload != PayloadOutcome::kComplete) {
        SettingsRegistry->CloseKey();
        // Where no installation was registered, one that ran to its end without some of its files can still
        // be removed: its entry is written once its uninstaller and product are there (no links: the caller
        // names the files that are missing).
        bool removable = payload == PayloadOutcome::kIncomplete && firstEntry;
        for (const std::string& file : {state::UninstallerFile(), state::ProductFile()})
            removable = removable && payload::IsInstalledFile(file);
        // An entry that cannot be written has its own box, beside the caller's for the files.
        if (removable) static_cast<void>(WriteUninstallEntry(entryKey, texts->displayName));
        OpenSettingsKey();
        return payload == PayloadOutcome::kIncomplete ? Outcome::kDone : Outcome::kReported;
    }
    QUON_FAULT_PHASE("registration");  // the payload is complete: its entry and links follow

    // From here the entry names this installation and stays: a link that cannot be made is reported, and
    // the installation can still be found and removed.
    if (WriteUninstallEntry(entryKey, texts->displayName) == Outcome::kReported) return Outcome::kReported;
    const std::vector<PlannedLink> links = PlannedLinks(*texts, desktopShortcut);
    platform::HeldFolder menu;
    // A refusal or lack of memory while the links are made is reported as a link that could not be made,
    // named by the menu folder (there is no text for a link's name).
    const std::string failedLink = platform::Guarded(
        [&] { return MakeLinks(links, texts->description, menu); }, [] { return CommonMenuDir; });
    if (failedLink.empty()) RemoveEarlierLinks(links, menu, desktopShortcut);
    OpenSettingsKey();  // left open for the next user of the accessor
    if (!failedLink.empty()) {
        ReportFailedLink(failedLink);
        return Outcome::kReported;
    }
    return Outcome::kDone;
}

void RemoveAutoStart() {
    using namespace state;
    try {
        // Without a known Startup folder there is no link of ours to remove; nor is there in a folder that is
        // no longer the user's own (a link put on the way since it was found).
        platform::HeldFolder startup;
        if (!IsFullPath(StartupDir) || !HoldProductPlace(StartupDir, startup)) return;
        const std::string link = ProgName + ".lnk";
        if (!startup.IsExistingFile(link)) return;
        // Removed as itself: a link named so goes, never what it leads to.
        if (startup.RemoveStale(link) != platform::StaleRemoval::kGone)
            throw platform::FileError("Cannot delete " + StartupDir + link);
    } catch (const platform::FileError&) {
        ShowWarning("Can't handle Startup System!", "Нет доступа к системе автозапуска!");
    }
}

bool CreateShortcut(const std::string& target, const std::string& linkFile, const std::string& description) {
    if (!IsFullPath(linkFile)) return false;
    const std::string folderPath = ExtractFolder(linkFile);
    platform::HeldFolder folder;
    HoldProductPlace(folderPath, folder, true);
    return CreateShortcutIn(folder, linkFile.substr(folderPath.size()), target, description,
                            IsSameFolder(folderPath, state::CommonMenuDir));
}

bool DeleteFolder(const std::string& path) {
    // A relative path would name a folder under the current one, which is not ours to delete; nor is one
    // outside the places of the product's names, or reached through a link. A link at path itself goes as
    // itself, and a link inside it too: nothing is deleted where a link leads.
    if (!IsFullPath(path)) return false;
    const std::string folder = StripBackslash(platform::FullPath(path));
    const std::string parentPath = ExtractFolder(folder);
    const std::string name = folder.substr(parentPath.size());
    platform::HeldFolder parent;
    if (name.empty() || !HoldProductPlace(parentPath, parent)) return false;
    const DWORD attributes = parent.Attributes(name);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           parent.RemoveTree(name);
}

}  // namespace quon::integration
