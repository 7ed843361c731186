// Asks the running Windows for the facts that name its version and edition.
#pragma once
#include "osinfo/os_facts.h"

namespace quon::osinfo {

// Reads only what the rules need (see the Needs... functions); nothing is shown on failure.
OsFacts QueryOsFacts();

}  // namespace quon::osinfo
