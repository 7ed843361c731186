// The shell's folder dialog seen from its caller: the chosen item's path and the initial selection.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <string>

namespace quon::platform {

// The file-system path of an item identifier list; empty when it names none.
std::string PathFromIdList(LPCITEMIDLIST list);
// Selects the folder path (UTF-8, zero-terminated) in the folder dialog.
void SelectBrowseFolder(HWND dialog, const char* path);

}  // namespace quon::platform
