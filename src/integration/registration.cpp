#include "integration/registration.h"

#include <windows.h>

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "integration/entry_backup.h"
#include "integration/environment.h"
#include "integration/folder_identity.h"
#include "integration/install_date.h"
#include "integration/path_ops.h"
#include "integration/plain_name.h"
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
#include "platform/os/shell_link.h"
#include "platform/os/system_info.h"
#include "state/product_identity.h"
#include "state/shared_state.h"
#include "text/ascii_case.h"

#ifndef QUON_PRODUCT_WEB_ADDRESS
#error "QUON_PRODUCT_WEB_ADDRESS is set by the build (CMake cache variable of the same name)"
#endif

namespace quon::integration {

const char* const ProductWebAddress = QUON_PRODUCT_WEB_ADDRESS;

namespace {

// The values of the uninstall entry, in the order they are written: where the installation is and how it is
// removed first, its name last, since Windows lists an entry only once it has a DisplayName. A run ended
// between two writes of a new entry leaves one that is not listed.
constexpr std::string_view kEntryValueNames[] = {
    "InstallLocation", "UninstallString", "VersionMajor", "VersionMinor",  "InstallDate",
    "Publisher",       "URLInfoAbout",    "HelpLink",     "URLUpdateInfo", "DisplayVersion",
    "DisplayIcon",     "EstimatedSize",   "NoModify",     "NoRepair",      "DisplayName"};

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

// The link file for name in folder, or nothing when its resolved path would not lie in that folder itself.
std::string LinkFileIn(const std::string& folder, const std::string& name) {
    if (!IsFullPath(folder)) return {};  // its base was not found: no link lands under the current folder
    std::string resolvedFolder = platform::FullPath(folder);
    AddBackslash(resolvedFolder);
    const std::string link = platform::FullPath(folder + name + ".lnk");
    return LiesDirectlyIn(resolvedFolder, link) ? link : std::string();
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
    if (reads.Failed()) return std::nullopt;
    return texts;
}

void ReportEntryFailure(const std::string& entryKey) {
    const std::string shownKey = "HKEY_LOCAL_MACHINE\\" + entryKey;
    state::ShowError("Can't write the uninstall entry " + shownKey + ".",
                     "Не удаётся записать сведения для удаления программы в раздел " + shownKey + ".");
}

// The entry is tried before any file is written, so that one that cannot be written stops the run while
// nothing is changed yet. A key made only for the trial goes again at once: a run that is stopped during
// the payload leaves no entry of its own. False after the box.
bool TryUninstallEntry(const std::string& entryKey) {
    auto& reg = *state::SettingsRegistry;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(entryKey, true)) {
        ReportEntryFailure(entryKey);
        return false;
    }
    // Only a key that this trial made goes again: whether an earlier one was there is what the opening
    // itself says, never a query that may fail and take an earlier installation's entry for none.
    const bool madeForTheTrial = reg.CreatedKey();
    reg.CloseKey();
    if (madeForTheTrial) reg.DeleteKey(entryKey);
    return true;
}

// Without its uninstaller the installation could not be removed, and without the product its links would
// name nothing. The payload has named every file it could not write; one that is gone all the same (or
// cannot be seen) is named here.
bool TargetsAreThere() {
    for (const std::string& file : {state::UninstallerFile(), state::ProductFile()}) {
        if (!payload::IsInstalledFile(file)) {
            payload::ShowCantInstall(file);
            return false;
        }
    }
    return true;
}

// missingFiles counts this installation's files already known to be missing.
PayloadOutcome InstallPayload(int missingFiles) {
    bool installed = false;
    try {
        // Made inside its parent as that was checked (the result is not tested: InstallFiles reports what
        // is not there or leads elsewhere).
        std::string where;
        payload::MakeInstallFolder(platform::FolderMaking::kLast, where);
        installed = payload::InstallFiles();
    } catch (const platform::Error&) {
        installed = false;  // an installation cut short is no success
    }
    if (!installed) return PayloadOutcome::kStopped;
    if (payload::FailedFileCount + missingFiles != 0) return PayloadOutcome::kIncomplete;
    return TargetsAreThere() ? PayloadOutcome::kComplete : PayloadOutcome::kStopped;
}

// The product's files as the build lists them, where the setup writes them, in KB rounded up: what Programs
// and Features shows as the size. A file that is not there (the server's program elsewhere) counts nothing,
// nor does one that a link leads to: each is asked of the held folder it lies in.
int InstalledKilobytes() {
    unsigned long long bytes = 0;
    for (const std::string_view list :
         {state::kLangModuleList, state::kPayloadList, state::kServerOnlyFile}) {
        for (std::string_view rest = list; !rest.empty(); rest = payload::RestOfList(rest)) {
            const std::string_view entry = payload::FirstListEntry(rest);
            const std::string dest =
                payload::DestinationFor(state::InstallDir, entry, payload::EntryType(entry));
            if (const auto size = payload::InstalledFileSize(dest)) bytes += *size;
        }
    }
    return static_cast<int>((bytes + 1023) / 1024);
}

void WriteEntryValues(const std::string& displayName) {
    using namespace state;
    auto& reg = *SettingsRegistry;
    const std::string helpLink = std::string(ProductWebAddress) + "/" + ProgName + ".htm";
    reg.WriteString("InstallLocation", StripBackslash(InstallDir));
    reg.WriteString("UninstallString", state::UninstallerFile());
    if (ProgVersionMajor != -1) reg.WriteInteger("VersionMajor", ProgVersionMajor);
    if (ProgVersionMinor != -1) reg.WriteInteger("VersionMinor", ProgVersionMinor);
    reg.WriteString("InstallDate", FormatInstallDate());
    reg.WriteString("Publisher", RussianUi ? "Орвантис" : "Orvantis");
    reg.WriteString("URLInfoAbout", ProductWebAddress);
    reg.WriteString("HelpLink", helpLink);
    reg.WriteString("URLUpdateInfo", helpLink);
    // What Programs and Features shows beside the name; the setup has no change or repair to offer.
    reg.WriteString("DisplayVersion", ProgVersion);
    reg.WriteString("DisplayIcon", state::ProductFile() + ",0");
    reg.WriteInteger("EstimatedSize", InstalledKilobytes());
    reg.WriteInteger("NoModify", 1);
    reg.WriteInteger("NoRepair", 1);
    reg.WriteString("DisplayName", displayName);
}

// Writes the entry of this complete installation over an earlier one; an entry that cannot be written is
// put back as it was and reported (false).
bool WriteUninstallEntry(const std::string& entryKey, const std::string& displayName) {
    auto& reg = *state::SettingsRegistry;
    try {
        reg.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!reg.OpenKey(entryKey, true)) throw platform::RegistryError("Cannot open " + entryKey);
        const EntryBackup earlierEntry(reg, !reg.CreatedKey(), kEntryValueNames);
        try {
            WriteEntryValues(displayName);
        } catch (const platform::RegistryError&) {
            earlierEntry.Restore(reg, entryKey);
            throw;
        } catch (const std::bad_alloc&) {
            earlierEntry.Restore(reg, entryKey);
            throw;
        }
    } catch (const platform::RegistryError&) {
        reg.CloseKey();
        ReportEntryFailure(entryKey);
        state::OpenSettingsKey();
        return false;
    } catch (const std::bad_alloc&) {  // no memory: a failure of this step, whose entry is put back
        reg.CloseKey();
        ReportEntryFailure(entryKey);
        state::OpenSettingsKey();
        return false;
    }
    reg.CloseKey();
    return true;
}

std::vector<PlannedLink> PlannedLinks(const RegistrationTexts& texts, bool desktopShortcut) {
    using state::CommonMenuDir;
    std::vector<PlannedLink> links = {{state::ProductFile(), CommonMenuDir, texts.productLink}};
    if (desktopShortcut) links.push_back({state::ProductFile(), state::CommonDesktopDir, texts.productLink});
    links.push_back({state::UninstallerFile(), CommonMenuDir, texts.uninstallLink});
    return links;
}

// Each link takes the place of the earlier one of its name in one step (CreateShortcut); one that cannot be
// made does not keep the others from being made. The first that could not be made, or nothing.
std::string MakeLinks(const std::vector<PlannedLink>& links, const std::string& description) {
    // A menu folder whose base was not found would be relative to wherever the setup was started.
    if (IsFullPath(state::CommonMenuDir)) platform::CreateFolder(state::CommonMenuDir);
    std::string failedLink;
    for (const PlannedLink& link : links) {
        const std::string path = LinkFileIn(link.folder, link.name);
        if (!CreateShortcut(link.target, path, description) && failedLink.empty())
            failedLink = path.empty() ? link.folder + link.name + ".lnk" : path;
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
void RemoveEarlierLinks(const std::vector<PlannedLink>& links) {
    using state::CommonMenuDir;
    try {
        if (IsFullPath(CommonMenuDir)) {
            const MenuLinks own(links);
            for (const std::string& name : platform::ListMatchingNames(CommonMenuDir + "*")) {
                if (name == "." || name == ".." || own.Holds(CommonMenuDir, name)) continue;
                const std::string path = CommonMenuDir + name;
                if (platform::IsExistingFolder(path))
                    DeleteFolder(path);
                else
                    platform::RemoveStaleFile(path);
            }
        }
        // Without an all-users Programs menu the product's menu folder is the user's own: it stays.
        for (const std::string& folder : {UserMenuDir, UserMenuDirRu})
            if (!IsSameFolder(folder, CommonMenuDir)) DeleteFolder(folder);
    } catch (const platform::Error&) {
        // What is left names the earlier installation's files, which are there; the next run removes it.
    }
}

void ReportFailedLink(const std::string& link) {
    state::ShowError("Can't create the shortcut " + link + ".", "Не удаётся создать ярлык " + link + ".");
}

}  // namespace

bool RegisterProduct(bool desktopShortcut, int missingFiles) {
    using namespace state;
    const std::optional<RegistrationTexts> texts = LookUpTexts();
    if (!texts) return false;
    const std::string entryKey = UninstallKeyPath + ProgName;
    if (!TryUninstallEntry(entryKey)) {
        OpenSettingsKey();
        return false;
    }

    // The registration of an earlier installation stays as it is until this one is complete: the entry and
    // the links are written only after the payload, and only for an installation whose files are all there.
    const PayloadOutcome payload = InstallPayload(missingFiles);
    if (payload != PayloadOutcome::kComplete) {
        SettingsRegistry->CloseKey();
        OpenSettingsKey();
        return payload == PayloadOutcome::kIncomplete;
    }
    QUON_FAULT_PHASE("registration");  // the payload is complete: its entry and links follow

    // From here the entry names this installation and stays: a link that cannot be made is reported, and
    // the installation can still be found and removed.
    if (!WriteUninstallEntry(entryKey, texts->displayName)) return false;
    const std::vector<PlannedLink> links = PlannedLinks(*texts, desktopShortcut);
    std::string failedLink;
    try {
        failedLink = MakeLinks(links, texts->description);
    } catch (const platform::Error&) {
        failedLink = CommonMenuDir;  // no text for a link's name
    } catch (const std::bad_alloc&) {
        failedLink = CommonMenuDir;  // no memory: a failure of this step, reported as the others
    }
    if (failedLink.empty()) RemoveEarlierLinks(links);
    OpenSettingsKey();  // left open for the next user of the accessor
    if (!failedLink.empty()) {
        ReportFailedLink(failedLink);
        return false;
    }
    return true;
}

void RemoveAutoStart() {
    using namespace state;
    try {
        // Without a known Startup folder there is no link of ours to remove; nor is there in a folder that is
        // no longer the user's own (a link put on the way since it was found).
        if (!IsFullPath(StartupDir)) return;
        const std::string link = StartupDir + ProgName + ".lnk";
        if (!IsInPlaceOfProductNames(link) || !platform::IsExistingFile(link)) return;
        // Removed as itself: a link named so goes, never what it leads to.
        if (platform::RemoveStaleFile(link) != platform::StaleRemoval::kGone)
            throw platform::FileError("Cannot delete " + link);
    } catch (const platform::FileError&) {
        ShowWarning("Can't handle Startup System!", "Нет доступа к системе автозапуска!");
    }
}

bool CreateShortcut(const std::string& target, const std::string& linkFile, const std::string& description) {
    if (!IsFullPath(linkFile)) return false;  // its folder was not found: no link lands in the current folder
    // The link is written whole under a name of its own beside its place, on disk, and then takes the place
    // in one step: an earlier link of that name stays until then, and no link file is ever a part of one.
    const std::string temp = payload::TemporaryName(linkFile);
    if (platform::RemoveStaleFile(temp) != platform::StaleRemoval::kGone) return false;
    platform::ShellLinkFields fields;
    fields.path = target;
    fields.workingDirectory = ExtractFolder(target);
    fields.description = description;
    fields.showCommand = SW_SHOW;
    fields.iconPath = target;
    fields.iconIndex = 0;
    try {
        platform::SaveShellLink(fields, temp);
    } catch (const platform::ComError&) {
        platform::RemoveStaleFile(temp);
        return false;
    }
    platform::BackgroundFlush flush(platform::OpenFile(temp, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING));
    if (!flush.Finish() || !platform::MoveFileReplacing(temp, linkFile)) {
        platform::RemoveStaleFile(temp);
        return false;
    }
    return true;
}

bool DeleteFolder(const std::string& path) {
    // A relative path would name a folder under the current one, which is not ours to delete; nor is one
    // outside the places of the product's names, or reached through a link. A link at path itself goes as
    // itself, and a link inside it too: nothing is deleted where a link leads.
    if (!IsFullPath(path) || !platform::IsExistingFolder(path) || !IsInPlaceOfProductNames(path))
        return false;
    return platform::DeleteFolderTree(StripBackslash(path));
}

std::string FormatInstallDate() {
    const platform::LocalDate today = platform::TodayLocal();
    return FormatInstallDate(today.year, today.month, today.day);
}

}  // namespace quon::integration
