// Queries and small changes of the file system that several subsystems share.
#pragma once
#include <string>

namespace quon::platform {

// An existing file; a folder does not count.
bool IsExistingFile(const std::string& path);
// An existing folder; a file does not count.
bool IsExistingFolder(const std::string& path);
// Creates one folder (its parent must exist); false when it could not be made, also when it already exists.
bool CreateFolder(const std::string& path);
// Creates a folder together with every missing folder above it; true when the folder is there afterwards.
bool CreateFolderTree(const std::string& path);

}  // namespace quon::platform
