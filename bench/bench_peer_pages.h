// The NSIS peer's windows, found as a user sees them: its wizard is a dialog whose current page is a child
// dialog; the licence page has one check box, the folder page one single-line edit, and Next (Install on
// the folder page) is the wizard's default button.
#pragma once
#include <windows.h>

namespace quon::bench::peer {

HWND LicenceCheckBox(HWND wizard);  // null until the licence page is up
HWND FolderEdit(HWND wizard);       // null until the folder page is up
HWND NextButton(HWND wizard);
// A visible top-level dialog of the process other than its wizard: the completion box.
HWND OtherDialog(DWORD pid, HWND wizard);

}  // namespace quon::bench::peer
