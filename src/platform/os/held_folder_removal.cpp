// Removing a tree inside a held folder through handles only: every name is opened inside the folder that
// was opened before it, so that a folder swapped for a link while the removal goes on leads it nowhere.
#include <cstring>

#include "platform/os/held_folder.h"
#include "platform/os/native_files.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

std::function<void(const std::string& removed)> AfterTreeRemoval;

using namespace native;

namespace {

// Deeper folders than any menu holds are left, so that a planted nest cannot exhaust the stack.
constexpr int kDeepest = 32;

constexpr auto kBasicInformation = static_cast<FILE_INFORMATION_CLASS>(4);
constexpr auto kStandardInformation = static_cast<FILE_INFORMATION_CLASS>(5);
constexpr auto kDispositionInformationEx = static_cast<FILE_INFORMATION_CLASS>(64);
constexpr ULONG kDispositionDelete = 0x1;
constexpr ULONG kDispositionIgnoreReadOnly = 0x10;

struct BasicInformation {
    LARGE_INTEGER times[4];  // zero: left as they are
    ULONG fileAttributes;
};

struct StandardInformation {
    LARGE_INTEGER allocationSize;
    LARGE_INTEGER endOfFile;
    ULONG numberOfLinks;
    BOOLEAN deletePending;
    BOOLEAN directory;
};

// The read-only mark taken off a file or folder of one name, through its own handle.
bool ClearReadOnly(HANDLE handle, ULONG attributes) {
    BasicInformation basic{};
    basic.fileAttributes = attributes & ~static_cast<ULONG>(FILE_ATTRIBUTE_READONLY);
    if (basic.fileAttributes == 0) basic.fileAttributes = FILE_ATTRIBUTE_NORMAL;  // zero would change nothing
    return NT_SUCCESS(
        SetInformation("NtSetInformationFile(attributes)", handle, &basic, sizeof basic, kBasicInformation));
}

// Removes the name in parent (at parentPlace) with what it holds; path names it for the seam only.
bool RemoveEntry(HANDLE parent, const std::wstring& parentPlace, const std::wstring& name,
                 const std::string& path, int depth) {
    unique_file entry;
    const NTSTATUS status =
        OpenRelative("NtCreateFile(tree)", parent, name,
                     DELETE | FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, kShareAll,
                     FILE_OPEN, FILE_OPEN_FOR_BACKUP_INTENT, entry);
    if (IsMissing(status)) return true;
    if (!NT_SUCCESS(status)) return false;
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    if (!AttributesOf(entry.get(), info)) return false;
    const bool link = IsLink(info);
    const bool readOnly = info.FileAttributes & FILE_ATTRIBUTE_READONLY;
    bool removed = true;
    if (!link) {
        // Opened as itself, a link is at its own place; where the system opened what it leads to instead
        // (Wine does), nothing there is touched.
        const std::wstring place = PlaceOf(entry.get());
        if (!SamePlace(place, PlaceInside(parentPlace, name))) return false;
        if (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            std::vector<std::wstring> names;
            if (!ListNames(entry.get(), names) || (depth >= kDeepest && !names.empty())) return false;
            for (const std::wstring& child : names)
                removed =
                    RemoveEntry(entry.get(), place, child, path + '\\' + Utf8(child), depth + 1) && removed;
        } else if (readOnly) {
            StandardInformation standard{};
            if (!NT_SUCCESS(QueryInformation("NtQueryInformationFile(links)", entry.get(), &standard,
                                             sizeof standard, kStandardInformation)))
                return false;
            if (standard.numberOfLinks > 1) {
                // Its mark is the file's, shared with its other names: only its name goes, where Windows
                // can remove one without clearing the mark (Windows 10 1809 on); else it stays.
                ULONG flags = kDispositionDelete | kDispositionIgnoreReadOnly;
                if (!NT_SUCCESS(SetInformation("NtSetInformationFile(delete name)", entry.get(), &flags,
                                               sizeof flags, kDispositionInformationEx)))
                    return false;
                entry.reset();
                if (AfterTreeRemoval) AfterTreeRemoval(path);
                return true;
            }
        }
        // A read-only file goes all the same, as the shell's delete removes it; a folder only when it is
        // empty.
        if (!removed || (readOnly && !ClearReadOnly(entry.get(), info.FileAttributes))) return false;
    }
    if (!MarkForDeletion(entry.get())) return false;
    entry.reset();  // the name goes here
    if (AfterTreeRemoval) AfterTreeRemoval(path);
    return true;
}

}  // namespace

bool HeldFolder::RemoveTree(const std::string& name, bool emptyOnly) const {
    return handle_ && RemoveEntry(handle_.get(), place_, Wide(name), path_ + name, emptyOnly ? kDeepest : 0);
}

std::vector<std::string> HeldFolder::Names() const {
    std::vector<std::wstring> wide;
    std::vector<std::string> names;
    if (handle_ && ListNames(handle_.get(), wide))
        for (const std::wstring& name : wide) names.push_back(Utf8(name));
    return names;
}

}  // namespace quon::platform
