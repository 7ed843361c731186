// The elevated setup writes and removes nothing through a link that it did not make (a junction, a symbolic
// link): anyone who may write into the folder could have put it there. Such a name is refused, and the user
// is told which one it is.
#pragma once
#include <string>

namespace quon::payload {

// Tells the user that path is a link the setup does not write through: an error box, or a warning box where
// the user can choose again.
void ShowLinkRefused(const std::string& path, bool warning = false);
// True, after ShowLinkRefused of the folder that leads elsewhere, when folder or a folder on its way from the
// volume root is a link. A part of the way that is not there yet is no link.
bool RefusedFolderWay(const std::string& folder, bool warning = false);

}  // namespace quon::payload
