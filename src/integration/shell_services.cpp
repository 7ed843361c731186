#include "integration/shell_services.h"

#include <objbase.h>
#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/file_system.h"
#include "platform/handles.h"
#include "platform/ui_seam.h"
#include "state/shared_state.h"

namespace quon::integration {
namespace {

constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;  // 0x0041

}  // namespace

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED) ::SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
    return 0;
}

bool BrowseForFolder(const std::string& title, std::string& path) {
    if (path.empty() || !platform::IsExistingFolder(path)) path.clear();

    platform::com_ptr<IMalloc> allocator;
    if (FAILED(::SHGetMalloc(allocator.put())) || !allocator) return false;
    char* buffer = static_cast<char*>(allocator->Alloc(MAX_PATH));
    if (!buffer) return false;
    platform::scope_exit freeBuffer([&] { allocator->Free(buffer); });
    buffer[0] = '\0';

    ::OleInitialize(nullptr);  // the new dialog style needs OLE on this thread; left initialised

    BROWSEINFOA info = {};
    info.hwndOwner = nullptr;
    info.pidlRoot = nullptr;
    info.pszDisplayName = buffer;
    info.lpszTitle = title.c_str();
    info.ulFlags = kBrowseFlags;
    info.lpfn = BrowseCallback;
    info.lParam = path.empty() ? 0 : reinterpret_cast<LPARAM>(path.c_str());

    LPITEMIDLIST chosen = platform::Ui().shBrowseForFolderA(&info);
    if (!chosen) return false;
    buffer[0] = '\0';
    ::SHGetPathFromIDListA(chosen, buffer);
    allocator->Free(chosen);
    buffer[MAX_PATH - 1] = '\0';
    path = buffer;
    return true;
}

void RunProgram() {
    using namespace state;
    // The full path, so that the shell starts this copy and never one that App Paths or PATH would find.
    const std::string program = InstallDir + ProgName + ".exe";
    ::SetCurrentDirectoryA(InstallDir.c_str());
    // The desktop shell runs as the user without the setup's elevation: the product started through it
    // does too. Only where no desktop shell answers is it started from the setup itself.
    if (platform::Ui().desktopShellExecute(program.c_str(), InstallDir.c_str(), SW_SHOWNORMAL)) return;
    platform::Ui().shellExecuteA(nullptr, "open", program.c_str(), nullptr, InstallDir.c_str(),
                                 SW_SHOWNORMAL);
}

}  // namespace quon::integration
