// The shell's folder dialog seen from its caller: the chosen item's path and the initial selection.
#pragma once
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

// Memory of the shell's allocator, which the folder dialog's buffers and results come from.
class ShellMemory {
public:
    ShellMemory();  // without the allocator every allocation fails
    ShellMemory(const ShellMemory&) = delete;
    ShellMemory& operator=(const ShellMemory&) = delete;
    explicit operator bool() const { return static_cast<bool>(allocator_); }
    // MAX_PATH characters of UTF-16, the first one zero; null when there is no memory.
    wchar_t* AllocateNameBuffer();
    void Free(void* block);

private:
    com_ptr<IMalloc> allocator_;
};

// The new style of the folder dialog needs OLE on the calling thread; it is left initialised.
void InitializeOleForThisThread();

// The file-system path of an item identifier list; empty when it names none.
std::string PathFromIdList(LPCITEMIDLIST list);
// Selects the folder path (UTF-8, zero-terminated) in the folder dialog.
void SelectBrowseFolder(HWND dialog, const char* path);
// Moves the folder dialog to be centred over its owner window (hidden or not), kept inside the work area of
// the owner's monitor. Without an owner, or where the system cannot tell the places, it stays where it is.
void CentreOverOwner(HWND dialog);

}  // namespace quon::platform
