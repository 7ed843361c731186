// Folder paths end with "\" once set; these convert between the two forms. Only "\" counts. Paths are
// UTF-8, so a "\" byte is always a "\" character.
#pragma once
#include <string>

namespace quon::integration {

// Appends "\" to a non-empty path whose last character is not "\".
void AddBackslash(std::string& path);
// The path without one final "\", if it has one.
std::string StripBackslash(const std::string& path);
// The folder part of a file path: up to and including its last "\" or ":" (empty when it has neither).
std::string ExtractFolder(const std::string& path);
// True for a path that does not depend on the current drive or folder: "X:\..." or "\\server\...".
// Folders are only deleted, created or written into when they are named this way. "\\?\" and "\\.\" paths
// do not count: Windows passes them on without resolving "." and "..", or takes them for devices.
bool IsFullPath(const std::string& path);
// True when path names an entry directly inside folder (which ends with "\"): folder is its beginning, with
// the same letters, and the rest is one name. Both are resolved paths, as the system spells them out.
bool LiesDirectlyIn(const std::string& folder, const std::string& path);
// True when path names an entry at any depth below folder (which ends with "\"): folder is its beginning,
// the ASCII letters of either case, and something follows. Both are resolved paths.
bool LiesWithin(const std::string& folder, const std::string& path);

}  // namespace quon::integration
