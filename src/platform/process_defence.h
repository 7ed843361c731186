// What the process sets up about itself before anything else runs.
#pragma once

namespace quon::platform {

// The setup runs elevated, often from a Downloads folder: DLLs are only ever taken from System32.
void RestrictDllSearch();
// Where Windows knows the redirection trust policy (Windows 11 22H2 and later), the process follows no
// junction that a user who is no administrator made. Elsewhere the call is refused or missing (XP), and the
// setup's own checks of the names it writes remain.
void TrustOnlyAdministratorsJunctions();

}  // namespace quon::platform
