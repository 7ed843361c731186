#include "payload/held_places.h"

#include "lang/module_names.h"
#include "platform/os/file_system.h"
#include "state/shared_state.h"

namespace quon::payload {
namespace {

platform::HeldFolder HeldInstall;
platform::HeldFolder HeldLanguage;
bool Keep = false;

}  // namespace

platform::FolderCheck HoldInstallFolder(std::string& where, platform::FolderMaking making) {
    where.clear();
    if (HeldInstall.IsHeld() && HeldInstall.Path() == state::InstallDir) return platform::FolderCheck::kHeld;
    HeldLanguage.Release();
    return platform::HeldFolder::Open(state::InstallDir, HeldInstall, where, making);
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
    return HeldInstall.OpenChild("language", true, HeldLanguage, where);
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
