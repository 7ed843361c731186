/*
 * Wraps the ntdll calls, looked up once at first use, so that callers work through an open
 * folder's handle and one bare name. Each wrapper that returns a status passes it through
 * Reported, which leaves a failure as the thread's last error too. On top of these stand the
 * helpers that list a folder, read where a handle really is and compare two such places. A caller
 * typically opens a name with OpenRelative, then checks AttributesOf and PlaceOf on that same
 * handle before changing anything through it.
 */
#include "platform/os/native_files.h"

#include <cstring>

#include "platform/os/fault_injection.h"
#include "platform/os/file_links.h"

namespace quon::platform::native {
namespace {

// All there since NT 4. ntdll is in every process; it is asked, never loaded.
using NtCreateFileFn = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK,
                                        PLARGE_INTEGER, ULONG, ULONG, ULONG, ULONG, PVOID, ULONG);
using NtInformationFn = NTSTATUS(NTAPI*)(HANDLE, PIO_STATUS_BLOCK, PVOID, ULONG, FILE_INFORMATION_CLASS);
using StatusToErrorFn = ULONG(NTAPI*)(NTSTATUS);
using NtQueryDirectoryFn = NTSTATUS(NTAPI*)(HANDLE, HANDLE, PVOID, PVOID, PIO_STATUS_BLOCK, PVOID, ULONG,
                                            FILE_INFORMATION_CLASS, BOOLEAN, PUNICODE_STRING, BOOLEAN);

// A function that ntdll does not export stays null; each wrapper tests its own pointer and answers
// kNotImplemented, so one absent call does not disable the others.
struct Native {
    NtCreateFileFn createFile = nullptr;
    NtInformationFn queryInformation = nullptr;
    NtInformationFn setInformation = nullptr;
    StatusToErrorFn statusToError = nullptr;
    NtQueryDirectoryFn queryDirectory = nullptr;
};

template <typename Fn>
Fn NtdllFunction(HMODULE ntdll, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(ntdll, name)));
}

const Native& Ntdll() {
    static const Native native = [] {
        Native n;
        const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
        if (!ntdll) return n;
        n.createFile = NtdllFunction<NtCreateFileFn>(ntdll, "NtCreateFile");
        n.queryInformation = NtdllFunction<NtInformationFn>(ntdll, "NtQueryInformationFile");
        n.setInformation = NtdllFunction<NtInformationFn>(ntdll, "NtSetInformationFile");
        n.statusToError = NtdllFunction<StatusToErrorFn>(ntdll, "RtlNtStatusToDosError");
        n.queryDirectory = NtdllFunction<NtQueryDirectoryFn>(ntdll, "NtQueryDirectoryFile");
        return n;
    }();
    return native;
}

// The status as the thread's last error, for callers that read it as after a Win32 call.
NTSTATUS Reported(NTSTATUS status) {
    // A success leaves the last error as it was, so it means something only after a failed status.
    // For example, kNameNotFound becomes ERROR_FILE_NOT_FOUND.
    if (!NT_SUCCESS(status) && Ntdll().statusToError) ::SetLastError(Ntdll().statusToError(status));
    return status;
}

// The result points into text and owns nothing, so text must outlive the call that uses it.
// Lengths are in bytes without the final zero: "abc" gives 6.
UNICODE_STRING Counted(const std::wstring& text) {
    UNICODE_STRING counted;
    counted.Buffer = const_cast<PWSTR>(text.c_str());
    counted.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
    counted.MaximumLength = counted.Length;
    return counted;
}

constexpr NTSTATUS kNoMoreFiles = static_cast<NTSTATUS>(0x80000006L);
constexpr auto kNamesInformation = static_cast<FILE_INFORMATION_CLASS>(12);

}  // namespace

// The second status means that a folder leading to the name is absent. RemoveEntry takes either as
// already removed.
bool IsMissing(NTSTATUS status) { return status == kNameNotFound || status == kPathNotFound; }

NTSTATUS OpenNative(const char* site, HANDLE root, const std::wstring& name, ACCESS_MASK access, ULONG share,
                    ULONG disposition, ULONG options, unique_file& opened, PSECURITY_DESCRIPTOR descriptor,
                    bool* made) {
    (void)site;  // named for the fault injection only
    // Emptied first, so that no failing path leaves the caller with an earlier handle.
    opened.reset();
    const Native& nt = Ntdll();
    if (!nt.createFile) return Reported(kNotImplemented);
    // A separator would let the system walk through folders below root that nobody checked, so
    // such a name is refused before any call.
    if (name.find_first_of(L"\\/") != std::wstring::npos) return Reported(kNameInvalid);
    UNICODE_STRING text = Counted(name);
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &text, OBJ_CASE_INSENSITIVE, root, descriptor);
    IO_STATUS_BLOCK io{};
    HANDLE handle = nullptr;
    // FILE_SYNCHRONOUS_IO_NONALERT makes each later call on the handle finish before it returns,
    // which is why the wrappers pass no event and never wait. The system demands SYNCHRONIZE
    // access with it.
    const NTSTATUS status = QUON_FALLIBLE(
        site, kAccessDenied, ERROR_ACCESS_DENIED,
        nt.createFile(&handle, access | SYNCHRONIZE, &attributes, &io, nullptr, FILE_ATTRIBUTE_NORMAL, share,
                      disposition, options | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0));
    if (NT_SUCCESS(status)) opened.reset(handle);
    // Success alone does not tell a new file from one that was there, since some dispositions
    // accept both; the system's Information field does.
    if (made) *made = NT_SUCCESS(status) && io.Information == FILE_CREATED;
    return Reported(status);
}

NTSTATUS OpenRelative(const char* site, HANDLE root, const std::wstring& name, ACCESS_MASK access,
                      ULONG share, ULONG disposition, ULONG options, unique_file& opened,
                      PSECURITY_DESCRIPTOR descriptor, bool* made) {
    return OpenNative(site, root, name, access, share, disposition, options | FILE_OPEN_REPARSE_POINT, opened,
                      descriptor, made);
}

NTSTATUS QueryInformation(const char* site, HANDLE handle, void* buffer, ULONG size,
                          FILE_INFORMATION_CLASS kind) {
    (void)site;
    const Native& nt = Ntdll();
    if (!nt.queryInformation) return Reported(kNotImplemented);
    IO_STATUS_BLOCK io{};
    return Reported(QUON_FALLIBLE(site, kAccessDenied, ERROR_ACCESS_DENIED,
                                  nt.queryInformation(handle, &io, buffer, size, kind)));
}

NTSTATUS SetInformation(const char* site, HANDLE handle, void* buffer, ULONG size,
                        FILE_INFORMATION_CLASS kind) {
    (void)site;
    const Native& nt = Ntdll();
    if (!nt.setInformation) return Reported(kNotImplemented);
    IO_STATUS_BLOCK io{};
    return Reported(QUON_FALLIBLE(site, kAccessDenied, ERROR_ACCESS_DENIED,
                                  nt.setInformation(handle, &io, buffer, size, kind)));
}

NTSTATUS QueryDirectory(const char* site, HANDLE folder, void* buffer, ULONG size,
                        FILE_INFORMATION_CLASS kind, bool single, PUNICODE_STRING mask, bool restart) {
    (void)site;
    const Native& nt = Ntdll();
    if (!nt.queryDirectory) return Reported(kNotImplemented);
    IO_STATUS_BLOCK io{};
    return Reported(
        QUON_FALLIBLE(site, kAccessDenied, ERROR_ACCESS_DENIED,
                      nt.queryDirectory(folder, nullptr, nullptr, nullptr, &io, buffer, size, kind,
                                        single ? TRUE : FALSE, mask, restart ? TRUE : FALSE)));
}

// Collects the full list before the caller acts on it, so RemoveEntry can delete children without
// disturbing the enumeration. On false, names may hold a part of the list.
bool ListNames(HANDLE folder, std::vector<std::wstring>& names) {
    names.clear();
    // FILE_NAMES_INFORMATION: the offset of the next entry, the file index, the name's length, the name.
    constexpr std::size_t kNameAt = 3 * sizeof(ULONG);
    std::vector<unsigned char> buffer(16384);
    // Only the first call restarts the scan; the later ones continue where the handle's listing
    // stopped, each filling the buffer with as many entries as fit.
    for (bool restart = true;; restart = false) {
        const NTSTATUS status =
            QueryDirectory("NtQueryDirectoryFile(list)", folder, buffer.data(),
                           static_cast<ULONG>(buffer.size()), kNamesInformation, false, nullptr, restart);
        if (status == kNoMoreFiles) return true;
        if (!NT_SUCCESS(status)) return false;
        for (std::size_t at = 0;;) {
            ULONG head[3];
            if (at + kNameAt > buffer.size()) return false;
            std::memcpy(head, buffer.data() + at, sizeof head);
            const std::size_t length = head[2] / sizeof(wchar_t);
            // Both bounds are checked before copying. An entry at 0 named "ab" has a length of 4
            // bytes, so its name lies in bytes 12 to 15.
            if (at + kNameAt + length * sizeof(wchar_t) > buffer.size()) return false;
            std::wstring name(length, L'\0');
            std::memcpy(name.data(), buffer.data() + at + kNameAt, length * sizeof(wchar_t));
            if (name != L"." && name != L"..") names.push_back(std::move(name));
            // The offset counts from this entry, not from the buffer's start; zero marks the last
            // entry of this batch, not the end of the folder.
            if (head[0] == 0) break;
            at += head[0];
        }
    }
}

std::wstring PlaceOf(HANDLE handle) {
    // Room for 4096 characters; a longer place makes the query fail, and the result is empty.
    std::vector<unsigned char> buffer(sizeof(FILE_NAME_INFORMATION) + 4096 * sizeof(wchar_t));
    if (!NT_SUCCESS(QueryInformation("NtQueryInformationFile(name)", handle, buffer.data(),
                                     static_cast<ULONG>(buffer.size()), FileNameInformation)))
        return {};
    FILE_NAME_INFORMATION info{};
    std::memcpy(&info, buffer.data(), sizeof info);
    // The reported length is in bytes. After the copy, final separators are dropped, so "\Apps\"
    // becomes "\Apps", while the volume root stays "\".
    const std::size_t length = info.FileNameLength / sizeof(wchar_t);
    if (length > 4096) return {};
    std::wstring place(length, L'\0');
    std::memcpy(place.data(), buffer.data() + offsetof(FILE_NAME_INFORMATION, FileName),
                length * sizeof(wchar_t));
    while (place.size() > 1 && place.back() == L'\\') place.pop_back();
    return place;
}

// The root already ends in a separator and gets no second one: "\" with "Apps" gives "\Apps", and
// "\Apps" with "Quon" gives "\Apps\Quon".
std::wstring PlaceInside(const std::wstring& folder, const std::wstring& name) {
    return folder.empty() || folder.back() != L'\\' ? folder + L'\\' + name : folder + name;
}

bool SamePlace(const std::wstring& a, const std::wstring& b) {
    // An empty place means PlaceOf failed, so two unknown places never count as the same. Case is
    // ignored by invariant rules, whatever the user's locale.
    return !a.empty() &&
           ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()),
                            b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

bool AttributesOf(HANDLE handle, FILE_ATTRIBUTE_TAG_INFORMATION& info) {
    info = {};
    return NT_SUCCESS(QueryInformation("NtQueryInformationFile(attributes)", handle, &info, sizeof info,
                                       FileAttributeTagInformation));
}

bool IsLink(const FILE_ATTRIBUTE_TAG_INFORMATION& info) {
    // The attribute alone is not enough, because reparse points also serve other purposes than
    // links; the tag decides.
    return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkReparseTag(info.ReparseTag);
}

// The handle needs DELETE access. The system refuses a folder that still holds something, and a
// read-only file, hence RemoveEntry empties the one and clears the other's mark first.
bool MarkForDeletion(HANDLE handle) {
    FILE_DISPOSITION_INFORMATION disposition{TRUE};
    return NT_SUCCESS(SetInformation("NtSetInformationFile(delete)", handle, &disposition, sizeof disposition,
                                     FileDispositionInformation));
}

}  // namespace quon::platform::native
