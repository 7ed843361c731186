// Where the elevated setup deletes the product's own names (the "Quon" menu folders, Quon.lnk in Startup).
// The user's folders are named by the user's registry (HKCU Shell Folders), which any process of the user
// may change at any time: they count only inside the user's profile folder as the system names it, and only
// reached from there through no link.
#pragma once
#include <string>

#include "platform/os/held_folder.h"

namespace quon::integration {

// True when folder lies inside the user's profile folder and no name from there down to it, its own
// included, is a link.
bool IsOwnUserFolder(const std::string& folder);
// Holds folder, walked from the folder that the system names above it: the user's profile folder where it
// lies inside it (only the way from the profile counts, whatever else names the folder), else the all-users
// Programs folder, or the all-users Desktop where desktopToo is set. False when it lies in none of them or
// the way from there leads elsewhere.
bool HoldProductPlace(const std::string& folder, platform::HeldFolder& held, bool desktopToo = false);

}  // namespace quon::integration
