// The shell's link object (CLSID_ShellLink through IShellLinkW and IPersistStream): the bytes of one ".lnk"
// file, and what a link's bytes lead to.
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

// The bytes of the link file with the fields set in this order, so that the caller writes them where it
// holds the folder. COM must be initialised on the calling thread. Raises ComError when the object cannot be
// made or saved.
std::string ShellLinkBytes(const ShellLinkFields& fields);
// The target path that the bytes of a link file name; empty when they are no link that loads.
std::string ShellLinkTarget(const std::string& bytes);

}  // namespace quon::platform
