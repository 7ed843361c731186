// The folder of an earlier installation, taken from the "UninstallString" of its uninstall entry.
#pragma once
#include <string>

namespace quon::integration {

// The text up to and including the last "\" before the last character ("D:\Apps\Quon\uninstall.exe" gives
// "D:\Apps\Quon\"; "D:\Apps\Quon\" gives "D:\Apps\"). Empty when there is no such "\" or when the folder
// found is not a full path (a relative or quoted value): the caller then keeps its own proposal.
std::string UninstallFolderPart(const std::string& uninstallString);

}  // namespace quon::integration
