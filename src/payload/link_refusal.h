// The elevated setup writes and removes nothing through a link that it did not make (a junction, a symbolic
// link): anyone who may write into the folder could have put it there. Such a name is refused, and the user
// is told which one it is.
#pragma once
#include <string>

namespace quon::payload {

// The box that tells of a refused link: an error, or a warning where the user can choose again.
enum class RefusalBox { kError, kWarning };

// Tells the user that path is a link the setup does not write through.
void ShowLinkRefused(const std::string& path, RefusalBox box = RefusalBox::kError);

}  // namespace quon::payload
