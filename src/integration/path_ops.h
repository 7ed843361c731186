// Folder paths end with "\" once set; these convert between the two forms. Only "\" counts.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quon::integration {

// Paths are in the ANSI code page: a "\" counts only where it is a character of its own (text/lead_bytes.h).

// Where the last character of path begins (npos for an empty path).
std::size_t LastCharStart(std::string_view path);
// The last of separators standing as a character of its own and beginning before end; npos when none.
std::size_t FindLastSeparator(std::string_view path, std::string_view separators,
                              std::size_t end = std::string_view::npos);

// Appends "\" to a non-empty path whose last character is not "\".
void AddBackslash(std::string& path);
// The path without one final "\", if it has one.
std::string StripBackslash(const std::string& path);
// The folder part of a file path: up to and including its last "\" or ":" (empty when it has neither).
std::string ExtractFolder(const std::string& path);
// True for a path that does not depend on the current drive or folder: "X:\..." or "\\server\...".
// Folders are only deleted, created or written into when they are named this way.
bool IsFullPath(const std::string& path);

}  // namespace quon::integration
