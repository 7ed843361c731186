#include "integration/uninstall_path.h"

#include "integration/path_ops.h"

namespace quon::integration {

std::string UninstallFolderPart(const std::string& uninstallString) {
    if (uninstallString.size() < 2) return std::string();
    // The last character is never looked at, so a value ending with "\" yields its parent folder.
    const size_t slash = uninstallString.rfind('\\', uninstallString.size() - 2);
    if (slash == std::string::npos) return std::string();
    std::string folder = uninstallString.substr(0, slash + 1);
    if (!IsFullPath(folder)) return std::string();
    return folder;
}

}  // namespace quon::integration
