// The host system seen from a test under Wine: its commands, its paths, and the symbolic links that Wine
// follows as Windows follows junctions and symbolic links (a Windows program under Wine cannot make one:
// CreateSymbolicLinkW reports success and makes nothing).
#pragma once
#include <string>

namespace quon::test {

// Runs a command of the host system through /bin/sh. Wine starts a host program without a process to wait
// on, so the command leaves its outcome in statusFile (a host path), which is polled for a while.
bool RunHostCommand(const std::string& command, const std::string& statusFile);
// The host path of a Windows path whose folder exists; empty outside Wine.
std::string HostPath(const std::string& windowsPath);
// Makes link (a Windows path, not yet there) a symbolic link to target (a Windows path).
bool MakeHostLink(const std::string& link, const std::string& target);
// Removes the link itself, never what it leads to.
bool RemoveHostLink(const std::string& link);

// The setup's message for a name that it refuses because it leads elsewhere (English).
inline std::string LinkRefusedText(const std::string& path) {
    return path +
           " leads to another place: it is a link. The setup writes nothing through links; remove the link "
           "or "
           "choose another folder.";
}

}  // namespace quon::test
