#include "app/product_probe.h"

#include <windows.h>

#include "platform/handles.h"
#include "state/product_identity.h"

namespace quon::app {

// The top of the program works on the shared state throughout.
using namespace state;

bool ProductNotRunning() {
    platform::unique_handle mapping(::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                         kProductMappingSize, kProductMappingName));
    // The status is read at once, before the handle's close can change it.
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    return !existed;
}

void RequestProductQuit() {
    if (HWND window = ::FindWindowA(kProductWindowClass, nullptr)) ::PostMessageA(window, WM_QUIT, 0, 0);
    ::Sleep(kProductQuitPauseMs);
}

}  // namespace quon::app
