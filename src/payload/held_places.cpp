#include "payload/held_places.h"

#include "lang/module_names.h"
#include "payload/file_list_rules.h"
#include "platform/os/file_system.h"
#include "state/product_identity.h"
#include "state/shared_state.h"
#include "text/file_name.h"

namespace quon::payload {
namespace {

platform::HeldFolder HeldInstall;
platform::HeldFolder HeldLanguage;
bool Keep = false;
// The first installation folder this run made (the preparation's), and the first in which it made the
// language folder.
constinit std::string MadeInstall;
constinit std::string MadeLanguageIn;

}  // namespace

platform::FolderCheck HoldInstallFolder(std::string& where, platform::FolderMaking making) {
    where.clear();
    if (HeldInstall.IsHeld() && HeldInstall.Path() == state::InstallDir) return platform::FolderCheck::kHeld;
    HeldLanguage.Release();
    const platform::FolderCheck check =
        platform::HeldFolder::Open(state::InstallDir, HeldInstall, where, making);
    if (HeldInstall.Made() && MadeInstall.empty()) MadeInstall = HeldInstall.Path();
    return check;
}

platform::FolderCheck MakeInstallFolder(platform::FolderMaking making, std::string& where) {
    const platform::FolderCheck check = HoldInstallFolder(where, making);
    if (!Keep) ReleaseHeldFolders();
    return check;
}

platform::FolderCheck HoldLanguageFolder(std::string& where) {
    where.clear();
    if (HeldLanguage.IsHeld() && HeldInstall.IsHeld() &&
        HeldLanguage.Path() == HeldInstall.Path() + lang::kLanguageFolder)
        return platform::FolderCheck::kHeld;
    const platform::FolderCheck check = HeldInstall.OpenChild("language", true, HeldLanguage, where);
    if (HeldLanguage.Made() && MadeLanguageIn.empty()) MadeLanguageIn = HeldInstall.Path();
    return check;
}

bool RunMadeFolderFor(const std::string& folder) {
    return !folder.empty() && (folder == MadeInstall || folder == MadeLanguageIn);
}

void RemoveWhatTheRunMade(const std::string& folder) {
    if (!RunMadeFolderFor(folder)) return;
    const std::size_t sep = folder.find_last_of('\\', folder.size() - 2);
    if (sep == std::string::npos) return;
    const std::string name = folder.substr(sep + 1, folder.size() - sep - 2);
    platform::HeldFolder parent, install, language;
    std::string where;
    if (platform::HeldFolder::Open(folder.substr(0, sep + 1), parent, where) !=
            platform::FolderCheck::kHeld ||
        parent.OpenChild(name, false, install, where) != platform::FolderCheck::kHeld ||
        install.IsSameFolderAs(HeldInstall))  // the installation's own folder, held, keeps everything
        return;
    if (install.OpenChild("language", false, language, where) == platform::FolderCheck::kHeld) {
        for (std::string_view rest = state::kLangModuleList; !rest.empty(); rest = RestOfList(rest)) {
            const std::string module(text::FileNamePart(DestinationFor("", FirstListEntry(rest), "lng")));
            for (const std::string& file : {module, TemporaryName(module)}) language.RemoveStale(file);
        }
        language.Release();
        install.RemoveTree("language", true);
    }
    install.Release();
    if (folder == MadeInstall) parent.RemoveTree(name, true);
}

const platform::HeldFolder* HeldFolderAt(const std::string& folder) {
    for (const platform::HeldFolder* held : {&HeldLanguage, &HeldInstall})
        if (held->IsHeld() && held->Path() == folder) return held;
    return nullptr;
}

bool IsInstalledFile(const std::string& path) {
    const std::size_t sep = path.find_last_of('\\');
    if (sep != std::string::npos)
        if (const platform::HeldFolder* held = HeldFolderAt(path.substr(0, sep + 1)))
            return held->IsExistingFile(path.substr(sep + 1));
    return platform::IsExistingFile(path);
}

std::optional<std::uint64_t> InstalledFileSize(const std::string& path) {
    const std::size_t sep = path.find_last_of('\\');
    if (sep == std::string::npos) return std::nullopt;
    const std::string folder = path.substr(0, sep + 1);
    if (const platform::HeldFolder* held = HeldFolderAt(folder)) return held->FileSize(path.substr(sep + 1));
    platform::HeldFolder local;
    std::string where;
    if (platform::HeldFolder::Open(folder, local, where) != platform::FolderCheck::kHeld) return std::nullopt;
    return local.FileSize(path.substr(sep + 1));
}

void KeepHeldFolders(bool keep) { Keep = keep; }

bool KeepsHeldFolders() { return Keep; }

void ReleaseHeldFolders() {
    HeldLanguage.Release();
    HeldInstall.Release();
}

}  // namespace quon::payload
