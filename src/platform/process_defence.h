// What the process sets up about itself before anything else runs.
#pragma once

namespace quon::platform {

// The setup runs elevated, often from a Downloads folder: DLLs are only ever taken from System32.
void RestrictDllSearch();

}  // namespace quon::platform
