// The shell's link object (CLSID_ShellLink through IShellLinkW and IPersistFile): writing one ".lnk" file.
#pragma once
#include <string>

namespace quon::platform {

struct ShellLinkFields {
    std::string path;
    std::string workingDirectory;
    std::string description;
    std::string arguments;
    int showCommand = 0;
    std::string iconPath;
    int iconIndex = 0;
};

// Sets the fields in this order and saves the link as linkFile, replacing an existing file.
// COM must be initialised on the calling thread. Raises ComError when the object cannot be made or saved.
void SaveShellLink(const ShellLinkFields& fields, const std::string& linkFile);

}  // namespace quon::platform
