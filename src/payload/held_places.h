// The installation folder and its language folder as the run holds them: each is checked once, from the
// volume root, and held, so that every file of the run is written relative to the folder that was checked.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/held_folder.h"

namespace quon::payload {

// Holds InstallDir, unless it is held already (a changed InstallDir is held anew). The folders that making
// names are made first where they are missing, each inside the folder before it as that was checked, never
// by a path. On kLeadsElsewhere and kMissing, where names the folder that leads elsewhere or is missing.
platform::FolderCheck HoldInstallFolder(std::string& where,
                                        platform::FolderMaking making = platform::FolderMaking::kNone);
// HoldInstallFolder for the callers of InstallFiles: unless the folders are kept, it lets go again at once.
platform::FolderCheck MakeInstallFolder(platform::FolderMaking making, std::string& where);
// Holds InstallDir's "language" folder, made with the product's rights when it is not there; InstallDir must
// be held.
platform::FolderCheck HoldLanguageFolder(std::string& where);
// The held folder whose path is folder (with its final "\"); nullptr when none is.
const platform::HeldFolder* HeldFolderAt(const std::string& folder);

// Whether path names an existing file, asked of the held folder that path lies in; of the path itself where
// no folder that holds it is held.
bool IsInstalledFile(const std::string& path);
// The size of the file at path, asked of the held folder that path lies in; where none that holds it is held,
// of that folder checked and held for this one question. Nothing for no file of the folder's own.
std::optional<std::uint64_t> InstalledFileSize(const std::string& path);

// Whether this run made folder (an installation folder, with a final "\") or its language folder.
bool RunMadeFolderFor(const std::string& folder);
// Removes what this run made for folder, which it then does not install into: its language modules and the
// language folder where the run made that, and the folder itself where the run made it, each through the
// folder opened before it and only while empty once the modules are gone. A folder that was there before
// keeps everything that was in it, and so does the folder held as the installation's. Nothing else of folder
// may be held (the language unit's hold included).
void RemoveWhatTheRunMade(const std::string& folder);

// While set, the folders stay held after InstallFiles, until ReleaseHeldFolders: the run holds them from the
// preparation to its end. Otherwise InstallFiles releases what it held.
void KeepHeldFolders(bool keep);
bool KeepsHeldFolders();
void ReleaseHeldFolders();

}  // namespace quon::payload
