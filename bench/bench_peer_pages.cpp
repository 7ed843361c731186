/*
 * Looks up the peer's windows afresh on each call and keeps no handles between calls, so a caller
 * can poll until the page or box it needs is up.
 */
#include "bench_peer_pages.h"

#include "pilot/pilot.h"

namespace quon::bench::peer {

namespace {

struct DialogSearch {
    DWORD pid;
    HWND except;
    HWND found;
};

BOOL CALLBACK FindOtherDialog(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    // TRUE continues the enumeration. The wizard has to be excluded because it is itself a visible
    // #32770 dialog of this process.
    if (pid != search->pid || window == search->except || !::IsWindowVisible(window)) return TRUE;
    char cls[16] = {};
    ::GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") != 0) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND LicenceCheckBox(HWND wizard) {
    for (HWND button : pilot::Children(wizard, "Button")) {
        // The type bits hold one value, not separate flags, so they are masked out and compared
        // whole.
        const LONG type = ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) return button;
    }
    return nullptr;
}

HWND FolderEdit(HWND wizard) {
    const auto edits = pilot::Children(wizard, "Edit");
    return edits.empty() ? nullptr : edits.front();
}

HWND NextButton(HWND wizard) { return ::GetDlgItem(wizard, IDOK); }

HWND OtherDialog(DWORD pid, HWND wizard) {
    DialogSearch search{pid, wizard, nullptr};
    ::EnumWindows(FindOtherDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace quon::bench::peer
