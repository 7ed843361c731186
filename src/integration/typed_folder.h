// The rules for the folder typed in the wizard: what Windows makes of the text, the path rule, and whether
// it names a folder the setup may take. The decisions are portable: what only Windows can tell (how it
// resolves a path, how many UTF-16 units a text has) comes in as a function or a number. The overloads
// without them ask Windows and the payload (typed_folder_system.cpp, Windows only).
#pragma once
#include <cstddef>
#include <string>

namespace quon::integration {

// The path as the system resolves it (platform::FullPath on Windows); empty when it cannot be resolved.
using PathResolver = std::string (*)(const std::string& path);

// The folder as Windows will take it, ending with "\"; what does not resolve to a full path is left as
// typed (with a final "\"), and refused as a folder later.
void ResolveFolder(std::string& folder, PathResolver fullPath);
// True for a path without the rule word, in ASCII letters of either case.
bool BreaksPathRule(const std::string& path);
// A folder that the setup may take: a full path, every name in it a plain one, and its files fit MAX_PATH.
// utf16Length: the folder's length in UTF-16 units; longestSuffix: what the longest path written under it
// adds to the folder.
bool IsFolderName(const std::string& folder, std::size_t utf16Length, std::size_t longestSuffix);

// As above, resolved by Windows.
void ResolveFolder(std::string& folder);
// As above, counted as Windows counts, with the longest path that this setup writes under the folder.
bool IsFolderName(const std::string& folder);

}  // namespace quon::integration
