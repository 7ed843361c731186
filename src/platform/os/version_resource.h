// What the shell and version.dll tell about an executable file.
#pragma once
#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

// Whether the shell takes the file for an executable (SHGetFileInfo with SHGFI_EXETYPE).
bool IsExecutableFile(const std::string& path);
// One string of the file's version resource, from the string table of its first translation; empty when the
// file has no version resource, translation table or such string.
std::string ReadVersionString(const std::string& path, const std::string& valueName);
// The same for a file open for reading: its version resource is found in its image's resource table, so the
// file is read where it was opened, never looked up by its path again.
std::string ReadVersionString(const unique_file& file, const std::string& valueName);

}  // namespace quon::platform
