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

// An empty stream in memory; nothing when none can be made.
com_ptr<IStream> MemoryStream() {
    com_ptr<IStream> stream;
    QUON_FALLIBLE("CreateStreamOnHGlobal", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                  ::CreateStreamOnHGlobal(nullptr, TRUE, stream.put()));
    return stream;
}

// The persistence of a new link object with a stream in memory to go with it; raises when either is missing.
struct LinkInMemory {
    com_ptr<IShellLinkW> link = NewShellLink();
    com_ptr<IPersistStream> persist;
    com_ptr<IStream> stream = MemoryStream();
    LinkInMemory() {
        const HRESULT hr = link->QueryInterface(IID_IPersistStream, persist.put_void());
        if (FAILED(hr) || !persist || !stream) Raise("Cannot keep a shell link in memory", hr);
    }
};

}  // namespace

std::string ShellLinkBytes(const ShellLinkFields& fields) {
    LinkInMemory memory;
    SetFields(*memory.link.get(), fields);
    HRESULT hr = QUON_FALLIBLE("IPersistStream::Save", E_OUTOFMEMORY, ERROR_NOT_ENOUGH_MEMORY,
                               memory.persist->Save(memory.stream.get(), TRUE));
    ULARGE_INTEGER size{};
    ULONG read = 0;
    std::string bytes;
    if (SUCCEEDED(hr)) hr = memory.stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &size);
    if (SUCCEEDED(hr) && size.QuadPart < (1u << 20)) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        memory.stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
        hr = memory.stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    }
    if (FAILED(hr) || bytes.empty() || read != bytes.size()) Raise("Cannot save the shell link", hr);
    return bytes;
}

std::string ShellLinkTarget(const std::string& bytes) {
    try {
        LinkInMemory memory;
        wchar_t path[MAX_PATH + 1] = {};
        ULONG written = 0;
        if (SUCCEEDED(memory.stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
            written == bytes.size() &&
            SUCCEEDED(memory.stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr)) &&
            SUCCEEDED(QUON_FALLIBLE("IPersistStream::Load", E_FAIL, ERROR_INVALID_DATA,
                                    memory.persist->Load(memory.stream.get()))) &&
            memory.link->GetPath(path, MAX_PATH, nullptr, SLGP_RAWPATH) == S_OK)
            return Utf8(path, MAX_PATH);
    } catch (const ComError&) {
    }
    return {};
}

}  // namespace quon::platform
