#include "integration/shell_services.h"

#include <shlobj.h>

#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/shell_folders.h"
#include "platform/os/ui_seam.h"
#include "platform/os/wide_text.h"
#include "state/shared_state.h"

namespace quon::integration {
namespace {

constexpr UINT kBrowseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;  // 0x0041

}  // namespace

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        // Left to itself the dialog opens where the shell puts it (Wine: the screen's top left corner), far
        // from the wizard it serves.
        platform::CentreOverOwner(window);
        platform::SelectBrowseFolder(window, reinterpret_cast<const char*>(data));
    }
    return 0;
}

bool BrowseForFolder(HWND owner, const std::string& title, std::string& path) {
    if (path.empty() || !platform::IsExistingFolder(path)) path.clear();

    platform::ShellMemory memory;
    // The display name of the chosen item.
    wchar_t* buffer = memory.AllocateNameBuffer();
    if (!buffer) return false;
    platform::scope_exit freeBuffer([&] { memory.Free(buffer); });

    platform::InitializeOleForThisThread();

    const std::wstring wideTitle = platform::Wide(title);
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.pidlRoot = nullptr;
    info.pszDisplayName = buffer;
    info.lpszTitle = wideTitle.c_str();
    info.ulFlags = kBrowseFlags;
    info.lpfn = BrowseCallback;
    info.lParam = path.empty() ? 0 : reinterpret_cast<LPARAM>(path.c_str());

    LPITEMIDLIST chosen = platform::Ui().shBrowseForFolder(&info);
    if (!chosen) return false;
    path = platform::PathFromIdList(chosen);
    memory.Free(chosen);
    return true;
}

void RunProgram() {
    using namespace state;
    // The full path, so that the shell starts this copy and never one that App Paths or PATH would find.
    const std::string program = ProductFile();
    platform::SetCurrentFolder(InstallDir);
    // The desktop shell runs as the user without the setup's elevation: the product started through it
    // does too. Where no desktop shell answers, the product is not started: started by the setup itself it
    // would run elevated, and a file swapped in meanwhile with it. The user starts it from the menu.
    platform::Ui().desktopShellExecute(program, InstallDir, SW_SHOWNORMAL);
}

}  // namespace quon::integration
