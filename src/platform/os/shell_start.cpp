#include "platform/os/shell_start.h"

#include <windows.h>
#include <exdisp.h>
#include <oleauto.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

// An owned BSTR.
class Bstr {
public:
    explicit Bstr(const std::string& utf8) {
        const std::wstring wide = Wide(utf8);
        value_ = ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    }
    ~Bstr() { ::SysFreeString(value_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return value_; }

private:
    BSTR value_ = nullptr;
};

// The desktop's folder view, through which its shell's automation object is reached.
bool DesktopShellDispatch(com_ptr<IShellDispatch2>& shell) {
    com_ptr<IShellWindows> windows;
    if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                  windows.put_void())))
        return false;
    VARIANT location{}, root{};
    ::VariantInit(&location);
    ::VariantInit(&root);
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    long window = 0;
    com_ptr<IDispatch> desktop;
    if (windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.put()) !=
            S_OK ||
        !desktop)
        return false;

    com_ptr<IServiceProvider> services;
    if (FAILED(desktop->QueryInterface(IID_IServiceProvider, services.put_void()))) return false;
    com_ptr<IShellBrowser> browser;
    if (FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.put_void())))
        return false;
    com_ptr<IShellView> view;
    if (FAILED(browser->QueryActiveShellView(view.put())) || !view) return false;
    com_ptr<IDispatch> background;
    if (FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.put_void())) || !background)
        return false;
    com_ptr<IShellFolderViewDual> folderView;
    if (FAILED(background->QueryInterface(IID_IShellFolderViewDual, folderView.put_void()))) return false;
    com_ptr<IDispatch> application;
    if (FAILED(folderView->get_Application(application.put())) || !application) return false;
    return SUCCEEDED(application->QueryInterface(IID_IShellDispatch2, shell.put_void())) && shell;
}

}  // namespace

bool StartThroughDesktopShell(const std::string& file, const std::string& directory, int showCommand) {
    com_ptr<IShellDispatch2> shell;
    if (!DesktopShellDispatch(shell)) return false;
    const Bstr wideFile(file);
    const Bstr wideDirectory(directory);
    const Bstr verb("open");
    if (!wideFile.get() || !wideDirectory.get() || !verb.get()) return false;
    VARIANT arguments{}, folder{}, operation{}, show{};
    arguments.vt = VT_BSTR;
    arguments.bstrVal = nullptr;  // no arguments
    folder.vt = VT_BSTR;
    folder.bstrVal = wideDirectory.get();
    operation.vt = VT_BSTR;
    operation.bstrVal = verb.get();
    show.vt = VT_I4;
    show.lVal = showCommand;
    return SUCCEEDED(shell->ShellExecute(wideFile.get(), arguments, folder, operation, show));
}

}  // namespace quon::platform
