// The native calls of ntdll that open, query, list and change a file relative to an open folder, which no
// Win32 call does on XP, and what their answers mean. The held folder stands on them; nothing else does.
#pragma once
#include <windows.h>
#include <winternl.h>

#include <string>
#include <vector>

#include "platform/os/handles.h"

namespace quon::platform::native {

inline constexpr NTSTATUS kAccessDenied = static_cast<NTSTATUS>(0xC0000022L);
inline constexpr NTSTATUS kNameInvalid = static_cast<NTSTATUS>(0xC0000033L);
inline constexpr NTSTATUS kNameNotFound = static_cast<NTSTATUS>(0xC0000034L);
inline constexpr NTSTATUS kPathNotFound = static_cast<NTSTATUS>(0xC000003AL);
inline constexpr NTSTATUS kNotADirectory = static_cast<NTSTATUS>(0xC0000103L);
inline constexpr NTSTATUS kNotImplemented = static_cast<NTSTATUS>(0xC0000002L);
inline constexpr NTSTATUS kSharingViolation = static_cast<NTSTATUS>(0xC0000043L);

// Opened inside a folder, checked and not held: the folders on the way share everything with everybody.
inline constexpr ACCESS_MASK kWayAccess = FILE_TRAVERSE | FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES;
inline constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A held folder: files are made in it and it is listed, and nobody renames or removes it meanwhile.
inline constexpr ACCESS_MASK kHeldAccess = kWayAccess | FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;
inline constexpr ULONG kHeldShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
inline constexpr ULONG kFolderOptions = FILE_DIRECTORY_FILE | FILE_OPEN_FOR_BACKUP_INTENT;

bool IsMissing(NTSTATUS status);

// Opens name inside the folder root with exactly these options (site names the call for the fault
// injection). A name is one name, never a path below root. The status is also the thread's last error.
// made, when asked, says whether the file was created by this call.
NTSTATUS OpenNative(const char* site, HANDLE root, const std::wstring& name, ACCESS_MASK access, ULONG share,
                    ULONG disposition, ULONG options, unique_file& opened, PSECURITY_DESCRIPTOR descriptor,
                    bool* made = nullptr);
// The same, opening name as itself: a link is opened, not what it leads to.
NTSTATUS OpenRelative(const char* site, HANDLE root, const std::wstring& name, ACCESS_MASK access,
                      ULONG share, ULONG disposition, ULONG options, unique_file& opened,
                      PSECURITY_DESCRIPTOR descriptor = nullptr, bool* made = nullptr);
NTSTATUS QueryInformation(const char* site, HANDLE handle, void* buffer, ULONG size,
                          FILE_INFORMATION_CLASS kind);
NTSTATUS SetInformation(const char* site, HANDLE handle, void* buffer, ULONG size,
                        FILE_INFORMATION_CLASS kind);
// One call of NtQueryDirectoryFile on an open folder; mask may be nullptr.
NTSTATUS QueryDirectory(const char* site, HANDLE folder, void* buffer, ULONG size,
                        FILE_INFORMATION_CLASS kind, bool single, PUNICODE_STRING mask, bool restart);
// The names an open folder lists, "." and ".." aside; false when it cannot be listed to its end.
bool ListNames(HANDLE folder, std::vector<std::wstring>& names);

// Where the open file or folder is on its volume ("\Apps\Quon"), as the system reports it: the place it
// really reached, whatever the path that led there. Empty when that is not known.
std::wstring PlaceOf(HANDLE handle);
std::wstring PlaceInside(const std::wstring& folder, const std::wstring& name);
bool SamePlace(const std::wstring& a, const std::wstring& b);

// The attributes and reparse tag of an open file; false when they cannot be queried.
bool AttributesOf(HANDLE handle, FILE_ATTRIBUTE_TAG_INFORMATION& info);
bool IsLink(const FILE_ATTRIBUTE_TAG_INFORMATION& info);
// Marks the open file to go when its handle closes.
bool MarkForDeletion(HANDLE handle);

}  // namespace quon::platform::native
