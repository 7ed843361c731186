#include "platform/os/shell_link.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "platform/os/errors.h"
#include "platform/os/fault_injection.h"
#include "platform/os/handles.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

[[noreturn]] void Raise(const char* what, HRESULT hr) {
    throw ComError(std::string(what) + " (HRESULT " + std::to_string(static_cast<unsigned long>(hr)) + ")");
}

}  // namespace

void SaveShellLink(const ShellLinkFields& fields, const std::string& linkFile) {
    com_ptr<IShellLinkW> link;
    HRESULT hr =
        QUON_FALLIBLE("CoCreateInstance", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                      ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                         IID_IShellLinkW, link.put_void()));
    if (FAILED(hr) || !link) Raise("Cannot create the shell link object", hr);
    com_ptr<IPersistFile> file;
    hr = link->QueryInterface(IID_IPersistFile, file.put_void());
    if (FAILED(hr) || !file) Raise("The shell link object has no IPersistFile", hr);

    link->SetPath(Wide(fields.path).c_str());
    link->SetWorkingDirectory(Wide(fields.workingDirectory).c_str());
    link->SetDescription(Wide(fields.description).c_str());
    link->SetArguments(Wide(fields.arguments).c_str());
    link->SetShowCmd(fields.showCommand);
    link->SetIconLocation(Wide(fields.iconPath).c_str(), fields.iconIndex);

    hr = QUON_FALLIBLE("IPersistFile::Save", HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                       file->Save(Wide(linkFile).c_str(), TRUE));
    if (FAILED(hr)) Raise("Cannot save the shell link", hr);
}

}  // namespace quon::platform
