/*
 * Writes a shortcut file through the shell's own COM object: the fields are set through
 * IShellLinkA, then the same object is saved through its IPersistFile. COM must already be
 * initialised on the calling thread. A failure to create, query or save the object ends in a
 * ComError.
 */
#include "platform/shell_link.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <string>

#include "platform/errors.h"
#include "platform/handles.h"

namespace quon::platform {
namespace {

[[noreturn]] void Raise(const char* what, HRESULT hr) {
    // The code is printed as an unsigned decimal: 0x80070005 appears as 2147942405.
    throw ComError(std::string(what) + " (HRESULT " + std::to_string(static_cast<unsigned long>(hr)) + ")");
}

std::wstring Widen(const std::string& text) {
    // Windows reports a length of 0 as a failure, which would raise the error below for an empty
    // name.
    if (text.empty()) return std::wstring();
    const int count =
        ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (count <= 0) throw ComError("Cannot convert the link file name");
    std::wstring wide(static_cast<size_t>(count), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), count);
    return wide;
}

}  // namespace

void SaveShellLink(const ShellLinkFields& fields, const std::string& linkFile) {
    com_ptr<IShellLinkA> link;
    HRESULT hr = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                    IID_IShellLinkA, link.put_void());
    if (FAILED(hr) || !link) Raise("Cannot create the shell link object", hr);
    com_ptr<IPersistFile> file;
    hr = link->QueryInterface(IID_IPersistFile, file.put_void());
    if (FAILED(hr) || !file) Raise("The shell link object has no IPersistFile", hr);

    link->SetPath(fields.path.c_str());
    link->SetWorkingDirectory(fields.workingDirectory.c_str());
    link->SetDescription(fields.description.c_str());
    link->SetArguments(fields.arguments.c_str());
    link->SetShowCmd(fields.showCommand);
    link->SetIconLocation(fields.iconPath.c_str(), fields.iconIndex);

    // IPersistFile takes only UTF-16, even beside the 8-bit IShellLinkA, so the name is converted
    // from the ANSI code page.
    const std::wstring wideName = Widen(linkFile);
    // TRUE makes the saved file the object's current one.
    hr = file->Save(wideName.c_str(), TRUE);
    if (FAILED(hr)) Raise("Cannot save the shell link", hr);
}

}  // namespace quon::platform
