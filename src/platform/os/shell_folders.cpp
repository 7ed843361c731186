#include "platform/os/shell_folders.h"

#include <ole2.h>

#include <algorithm>

#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

ShellMemory::ShellMemory() {
    if (FAILED(::SHGetMalloc(allocator_.put()))) allocator_.reset();
}

wchar_t* ShellMemory::AllocateNameBuffer() {
    if (!allocator_) return nullptr;
    auto* buffer = static_cast<wchar_t*>(allocator_->Alloc(MAX_PATH * sizeof(wchar_t)));
    if (buffer) buffer[0] = L'\0';
    return buffer;
}

void ShellMemory::Free(void* block) {
    if (allocator_ && block) allocator_->Free(block);
}

void InitializeOleForThisThread() { ::OleInitialize(nullptr); }

std::string PathFromIdList(LPCITEMIDLIST list) {
    wchar_t buffer[MAX_PATH] = {};
    if (!::SHGetPathFromIDListW(list, buffer)) return std::string();
    return Utf8(buffer, MAX_PATH);
}

void SelectBrowseFolder(HWND dialog, const char* path) {
    const std::wstring wide = Wide(path ? path : "");
    // The first request opens the tree down to the folder. Where a folder on the way has just changed (the
    // preparation has just made the destination folder in its parent), some shells (Wine's) stop short
    // of it and the dialog opens on the Desktop; a second request, on the opened tree, reaches the
    // folder. Where the first request found it, selecting it again changes nothing.
    for (int request = 0; request < 2; ++request)
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}

namespace {

// The left or top edge of a span of size centred on the owner's span, moved inside [low, high) as far as it
// fits; a span larger than the work area starts where the area does.
LONG CentredEdge(LONG ownerLow, LONG ownerHigh, LONG size, LONG low, LONG high) {
    return std::max(low, std::min((ownerLow + ownerHigh - size) / 2, high - size));
}

}  // namespace

void CentreOverOwner(HWND dialog) {
    const HWND owner = ::GetWindow(dialog, GW_OWNER);
    RECT over{}, own{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!owner ||
        !QUON_FALLIBLE("GetWindowRect", FALSE, ERROR_INVALID_WINDOW_HANDLE, ::GetWindowRect(owner, &over)) ||
        !::GetWindowRect(dialog, &own) ||
        !QUON_FALLIBLE("GetMonitorInfoW", FALSE, ERROR_INVALID_MONITOR_HANDLE,
                       ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor)))
        return;
    const RECT& work = monitor.rcWork;
    const LONG left = CentredEdge(over.left, over.right, own.right - own.left, work.left, work.right);
    const LONG top = CentredEdge(over.top, over.bottom, own.bottom - own.top, work.top, work.bottom);
    ::SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quon::platform
