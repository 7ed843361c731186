#include "platform/os/shell_link.h"

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstring>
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

com_ptr<IShellLinkW> NewShellLink() {
    com_ptr<IShellLinkW> link;
    const HRESULT hr =
        QUON_FALLIBLE("CoCreateInstance", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                      ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                         IID_IShellLinkW, link.put_void()));
    if (FAILED(hr) || !link) Raise("Cannot create the shell link object", hr);
    return link;
}

void SetFields(IShellLinkW& link, const ShellLinkFields& fields) {
    link.SetPath(Wide(fields.path).c_str());
    link.SetWorkingDirectory(Wide(fields.workingDirectory).c_str());
    link.SetDescription(Wide(fields.description).c_str());
    link.SetArguments(Wide(fields.arguments).c_str());
    link.SetShowCmd(fields.showCommand);
    link.SetIconLocation(Wide(fields.iconPath).c_str(), fields.iconIndex);
}

// A stream in memory, over a copy of bytes when there are any.
com_ptr<IStream> MemoryStream(const std::string& bytes) {
    HGLOBAL memory = nullptr;
    if (!bytes.empty()) {
        memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        if (!memory) return {};
        std::memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
        ::GlobalUnlock(memory);
    }
    com_ptr<IStream> stream;
    if (FAILED(QUON_FALLIBLE("CreateStreamOnHGlobal", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                             ::CreateStreamOnHGlobal(memory, TRUE, stream.put()))) &&
        memory)
        ::GlobalFree(memory);
    return stream;
}

}  // namespace

std::string ShellLinkBytes(const ShellLinkFields& fields) {
    const com_ptr<IShellLinkW> link = NewShellLink();
    com_ptr<IPersistStream> persist;
    HRESULT hr = link->QueryInterface(IID_IPersistStream, persist.put_void());
    if (FAILED(hr) || !persist) Raise("The shell link object has no IPersistStream", hr);
    SetFields(*link.get(), fields);
    const com_ptr<IStream> stream = MemoryStream({});
    if (!stream) Raise("Cannot make a stream for the shell link", E_OUTOFMEMORY);
    hr = QUON_FALLIBLE("IPersistStream::Save", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                       persist->Save(stream.get(), TRUE));
    HGLOBAL memory = nullptr;
    ULARGE_INTEGER size{};
    if (FAILED(hr) || FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &size)) ||
        FAILED(::GetHGlobalFromStream(stream.get(), &memory)))
        Raise("Cannot save the shell link", hr);
    std::string bytes(static_cast<const char*>(::GlobalLock(memory)),
                      static_cast<std::size_t>(size.QuadPart));
    ::GlobalUnlock(memory);
    return bytes;
}

std::string ShellLinkTarget(const std::string& bytes) {
    try {
        const com_ptr<IShellLinkW> link = NewShellLink();
        com_ptr<IPersistStream> persist;
        const com_ptr<IStream> stream = MemoryStream(bytes);
        wchar_t path[MAX_PATH + 1] = {};
        if (stream && SUCCEEDED(link->QueryInterface(IID_IPersistStream, persist.put_void())) &&
            SUCCEEDED(QUON_FALLIBLE("IPersistStream::Load", E_FAIL, ERROR_INVALID_DATA,
                                    persist->Load(stream.get()))) &&
            link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH) == S_OK)
            return Utf8(path, MAX_PATH);
    } catch (const ComError&) {
    }
    return {};
}

}  // namespace quon::platform
