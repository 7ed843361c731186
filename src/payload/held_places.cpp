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

platform::FolderCheck HoldInstallFolder(std::string& where) {
    where.clear();
    if (HeldInstall.IsHeld() && HeldInstall.Path() == state::InstallDir) return platform::FolderCheck::kHeld;
    HeldLanguage.Release();
    return platform::HeldFolder::Open(state::InstallDir, HeldInstall, where);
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

void KeepHeldFolders(bool keep) { Keep = keep; }

bool KeepsHeldFolders() { return Keep; }

void ReleaseHeldFolders() {
    HeldLanguage.Release();
    HeldInstall.Release();
}

}  // namespace quon::payload
