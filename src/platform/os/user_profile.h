// The user's own profile folder as the system names it for the user of this process: not as the user's
// registry (Shell Folders) or environment says, which any process of that user may change.
#pragma once
#include <string>

namespace quon::platform {

// The profile folder of the process's user, ending with "\"; empty when it cannot be found.
std::string UserProfileFolder();

}  // namespace quon::platform
