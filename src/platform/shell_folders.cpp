#include "platform/shell_folders.h"

#include "platform/wide_text.h"

namespace quon::platform {

std::string PathFromIdList(LPCITEMIDLIST list) {
    wchar_t buffer[MAX_PATH] = {};
    if (!::SHGetPathFromIDListW(list, buffer)) return std::string();
    return Utf8(buffer, MAX_PATH);
}

void SelectBrowseFolder(HWND dialog, const char* path) {
    const std::wstring wide = Wide(path ? path : "");
    // The first request opens the tree down to the folder's parent; a folder that the shell has not yet
    // seen there (as the destination folder that the preparation has just made) is found only by a second
    // request on some systems (Wine), and the dialog would otherwise open on the Desktop. Selecting the
    // same folder again changes nothing where the first request found it.
    for (int request = 0; request < 2; ++request)
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

}  // namespace quon::platform
