// What the shell and version.dll tell about an executable file.
#pragma once
#include <string>

namespace quon::platform {

// Whether the shell takes the file for an executable (SHGetFileInfo with SHGFI_EXETYPE).
bool IsExecutableFile(const std::string& path);
// One string of the file's version resource, from the string table of its first translation; empty when the
// file has no version resource, translation table or such string.
std::string ReadVersionString(const std::string& path, const std::string& valueName);

}  // namespace quon::platform
