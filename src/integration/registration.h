// Product registration: the payload, then its uninstall entry (integration/uninstall_entry.h), the menu
// folder and the shortcuts.
#pragma once
#include <string>

#include "integration/uninstall_entry.h"
#include "state/outcome.h"

namespace quon::integration {

// Installs the payload and then registers it. missingFiles counts files of this installation that are
// already known to be missing (reported earlier): an installation that is not complete leaves the
// registration as it was, except that a first one (no entry was there) that ran to its end with its
// uninstaller and product gets its entry, so that it can be removed. A complete one gets its entry, which
// stays; its links replace the earlier ones.
// kReported when the installation stopped early, its entry could not be written or a link could not be made
// (the other links are made all the same). kDone also for one that ran to its end without some of its files
// (missingFiles and payload::FailedFileCount), which the caller names.
state::Outcome RegisterProduct(bool desktopShortcut, int missingFiles = 0);
void RemoveAutoStart();
// A link with the target's folder as working directory, no arguments, show command SW_SHOW and the target as
// its icon, written under a temporary name beside linkFile and then renamed over it, all inside its folder
// held from the place the system names above it (the user's profile, the all-users Programs or Desktop
// folder): an earlier file of that name is replaced in one step when it is the product's (any file in the
// product's menu folder, elsewhere a link to the product's files), and otherwise stays as it was. False when
// it could not be made, or when linkFile is not a full path in one of those places.
bool CreateShortcut(const std::string& target, const std::string& linkFile, const std::string& description);
// Deletes a folder with its content through handles, in the places of the product's names only; false when
// path is not a full path naming an existing folder there, or when something of it stays.
bool DeleteFolder(const std::string& path);

}  // namespace quon::integration
