// Environment discovery: special folders, administrator rights, menu folders and the proposed InstallDir.
#pragma once
#include <string>

namespace quon::integration {

extern std::string UserMenuDir;
extern std::string UserMenuDirRu;

// False only after its own error box.
bool DiscoverEnvironment();

}  // namespace quon::integration
