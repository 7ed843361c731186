// Where the elevated setup deletes the product's own names (the "Quon" menu folders, Quon.lnk in Startup).
// The user's folders are named by the user's registry (HKCU Shell Folders), which any process of the user
// may change at any time: they count only inside the user's profile folder as the system names it, and only
// reached from there through no link.
#pragma once
#include <string>

namespace quon::integration {

// True when folder lies inside the user's profile folder and no name from there down to it, its own
// included, is a link.
bool IsOwnUserFolder(const std::string& folder);
// True when the name at path (a full path) is in a place of the product's names: its folder is one of the
// user's own (above), or the all-users Programs folder that the machine's registry named (CommonProgramsDir)
// or a folder inside it reached through no link. The name itself may be a link, to be removed as itself.
bool IsInPlaceOfProductNames(const std::string& path);

}  // namespace quon::integration
