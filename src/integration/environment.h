// Environment discovery: special folders, administrator rights, menu folders and the proposed InstallDir.
#pragma once
#include <string>

#include "state/outcome.h"

namespace quon::integration {

extern std::string UserMenuDir;
extern std::string UserMenuDirRu;
// The folder of the installation that the uninstall entry names, with a final "\"; empty when there is none.
extern std::string EarlierInstallDir;

// When the per-user folders read from the registry are checked: at once, or by SettleUserFolders, which a
// caller runs where it costs no time (a pause); until then no per-user folder and no menu folder is known.
enum class UserFolderCheck { kNow, kLater };

// kReported where the registry could not be read.
state::Outcome DiscoverEnvironment(UserFolderCheck check = UserFolderCheck::kNow);
// Checks the per-user Programs and Startup folders that DiscoverEnvironment read (each is used only inside
// the user's own profile folder and through no link) and derives the menu folders from what is kept.
void SettleUserFolders();
// The folder proposed when no earlier installation names one (Program Files and the product's name, with a
// final "\"); known once DiscoverEnvironment has run.
const std::string& DefaultInstallDir();

}  // namespace quon::integration
