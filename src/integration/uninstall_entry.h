// The uninstall entry: the key under HKEY_LOCAL_MACHINE through which Programs and Features lists the
// installation, shows its version, icon and size, and removes it.
#pragma once
#include <string>

#include "state/outcome.h"

namespace quon::integration {

// The product's web address, fixed when the setup is built (no final "/").
extern const char* const ProductWebAddress;

// The entry is tried before any file is written, so that one that cannot be written stops the run while
// nothing is changed yet. A key made only for the trial goes again at once: a run that is stopped during
// the payload leaves no entry of its own. firstEntry says whether no entry was there.
state::Outcome TryUninstallEntry(const std::string& entryKey, bool& firstEntry);
// Writes the entry of this installation over an earlier one; after a write that fails, the earlier entry is
// put back as it was (a key that this call made goes again). The settings key is open again after a
// failure, and no key after a success.
state::Outcome WriteUninstallEntry(const std::string& entryKey, const std::string& displayName);
// Today's local date as YYYYMMDD.
std::string FormatInstallDate();

}  // namespace quon::integration
