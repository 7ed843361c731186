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
    ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

}  // namespace quon::platform
