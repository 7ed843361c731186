// Folder paths end with "\" once set; these convert between the two forms. Only "\" counts.
#pragma once
#include <string>

namespace quon::integration {

// Appends "\" to a non-empty path whose last character is not "\".
void AddBackslash(std::string& path);
// The path without one final "\", if it has one.
std::string StripBackslash(const std::string& path);

}  // namespace quon::integration
