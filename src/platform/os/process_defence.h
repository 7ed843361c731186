// What the process sets up about itself before anything else runs.
#pragma once

namespace quon::platform {

// How the DLL search is restricted: through SetDefaultDllDirectories where this Windows has it (Windows 7
// with its 2011 update, and later), else by loading the DLLs that would be searched for from the system
// folder first. The second way is also taken on request, so that a test can run it on any Windows.
enum class DllSearchRestriction { kAsThisWindowsAllows, kWithoutDefaultDllDirectories };

// The setup runs elevated, often from a Downloads folder: DLLs are only ever taken from System32.
void RestrictDllSearch(DllSearchRestriction how = DllSearchRestriction::kAsThisWindowsAllows);
// Where Windows knows the redirection trust policy (Windows 11 22H2 and later), the process follows no
// junction that a user who is no administrator made. Elsewhere the call is refused or missing (XP), and the
// setup's own checks of the names it writes remain.
void TrustOnlyAdministratorsJunctions();

}  // namespace quon::platform
