// Payload installation: the program's own resources written as files into InstallDir.
#pragma once
#include <string>

namespace quon::payload {

// File names, each followed by ";"; InstallFiles empties it.
extern std::string FileList;

// Installs every name of FileList; false when the list is empty or the language folder cannot be made.
bool InstallFiles();
// Writes one resource to Dest, comparing versions with an installed file when Compare is set.
void InstallFile(const std::string& resName, const std::string& fileType, const std::string& dest, bool compare);

}  // namespace quon::payload
