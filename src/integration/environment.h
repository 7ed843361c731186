// Environment discovery: special folders, administrator rights, menu folders and the proposed InstallDir.
#pragma once
#include <string>

namespace quon::integration {

extern std::string UserMenuDir;
extern std::string UserMenuDirRu;

// False only after its own error box.
bool DiscoverEnvironment();
// The folder proposed when no earlier installation names one (Program Files and the product's name, with a
// final "\"); known once DiscoverEnvironment has run.
const std::string& DefaultInstallDir();

}  // namespace quon::integration
