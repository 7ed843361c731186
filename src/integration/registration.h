// Product registration: the uninstall entry, the menu folder, the payload and the shortcuts.
#pragma once
#include <string>

namespace quon::integration {

bool RegisterProduct(bool desktopShortcut);
void RemoveAutoStart();
bool CreateShortcut(const std::string& target, const std::string& linkFile, const std::string& description);
bool DeleteFolder(const std::string& path);
std::string FormatInstallDate();

}  // namespace quon::integration
