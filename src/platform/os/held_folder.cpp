#include "platform/os/held_folder.h"

#include <cstring>
#include <vector>

#include "platform/os/fault_injection.h"
#include "platform/os/folder_rights.h"
#include "platform/os/native_files.h"
#include "platform/os/wide_text.h"

namespace quon::platform {

std::function<void(const std::string& folder)> AfterFolderCheck;

using namespace native;

namespace {

// The head of FILE_BOTH_DIR_INFORMATION, up to its names.
struct BothDirectoryEntry {
    ULONG nextEntryOffset;
    ULONG fileIndex;
    LARGE_INTEGER times[4];
    LARGE_INTEGER endOfFile;
    LARGE_INTEGER allocationSize;
    ULONG fileAttributes;
    ULONG fileNameLength;
    ULONG eaSize;
    CCHAR shortNameLength;
    WCHAR shortName[12];
};
constexpr auto kBothDirectoryInformation = static_cast<FILE_INFORMATION_CLASS>(3);

// Whether name is the short (8.3) name of the entry that parent lists as longName: the system reports a
// folder by its long name, whichever name it was opened by. The parent is listed through a handle of its
// own, opened inside the open one.
bool IsShortNameOf(HANDLE parent, const std::wstring& name, const std::wstring& longName) {
    if (name.size() > 12) return false;
    unique_file listing;
    if (!NT_SUCCESS(OpenRelative("NtCreateFile(listing)", parent, L"", FILE_LIST_DIRECTORY, kShareAll,
                                 FILE_OPEN, FILE_DIRECTORY_FILE, listing)))
        return false;
    std::vector<unsigned char> buffer(sizeof(BothDirectoryEntry) + 1024 * sizeof(wchar_t));
    UNICODE_STRING mask;
    mask.Buffer = const_cast<PWSTR>(name.c_str());
    mask.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    mask.MaximumLength = mask.Length;
    if (!NT_SUCCESS(QueryDirectory("NtQueryDirectoryFile", listing.get(), buffer.data(),
                                   static_cast<ULONG>(buffer.size()), kBothDirectoryInformation, true, &mask,
                                   true)))
        return false;
    BothDirectoryEntry entry{};
    std::memcpy(&entry, buffer.data(), sizeof entry);
    const std::size_t longLength = entry.fileNameLength / sizeof(wchar_t);
    const std::size_t shortLength = static_cast<std::size_t>(entry.shortNameLength) / sizeof(wchar_t);
    if (longLength > 1024 || shortLength > 12) return false;
    std::wstring listedLong(longLength, L'\0');
    // The long name follows the short one at once (the structure's own size has padding).
    constexpr std::size_t kLongNameAt = offsetof(BothDirectoryEntry, shortName) + sizeof entry.shortName;
    std::memcpy(listedLong.data(), buffer.data() + kLongNameAt, longLength * sizeof(wchar_t));
    const std::wstring listedShort(entry.shortName, shortLength);
    return SamePlace(listedLong, longName) && SamePlace(listedShort, name);
}

// One folder inside an open one, checked: not a link, and at the place its parent's place and its name say.
// Made where it is missing when create is set; made, when asked, says whether it was, and a folder on the way
// is then opened so that it can be removed again. A held folder is not: others open it without delete sharing
// (the product's start in it).
FolderCheck OpenInside(HANDLE parent, const std::wstring& parentPlace, const std::wstring& name, bool hold,
                       bool create, unique_file& opened, std::wstring& place, bool* made = nullptr,
                       bool productRights = true) {
    NTSTATUS status;
    if (create) {
        const unique_hlocal descriptor = productRights ? ProductFolderDescriptor() : unique_hlocal();
        // Without the descriptor the folder would take the rights of the one above: it is not made at all.
        if (productRights && !descriptor) return FolderCheck::kFailed;
        status = OpenRelative(
            "NtCreateFile(folder)", parent, name, hold ? kHeldAccess : (kWayAccess | (made ? DELETE : 0)),
            hold ? kHeldShare : kShareAll, FILE_OPEN_IF, kFolderOptions, opened, descriptor.get(), made);
    } else {
        status = OpenRelative("NtCreateFile(folder)", parent, name, hold ? kHeldAccess : kWayAccess,
                              hold ? kHeldShare : kShareAll, FILE_OPEN, kFolderOptions, opened);
    }
    if (IsMissing(status)) return FolderCheck::kMissing;
    if (status == kNotADirectory) return FolderCheck::kFailed;
    if (!NT_SUCCESS(status)) return FolderCheck::kFailed;
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    if (!AttributesOf(opened.get(), info)) return FolderCheck::kFailed;
    if (IsLink(info)) return FolderCheck::kLeadsElsewhere;
    place = PlaceOf(opened.get());
    if (place.empty()) return FolderCheck::kFailed;
    if (SamePlace(place, PlaceInside(parentPlace, name))) return FolderCheck::kHeld;
    // Reached by its short name, a folder is reported by its long one: still the entry of its own parent.
    const std::size_t sep = place.find_last_of(L'\\');
    const std::wstring reachedName = sep == std::wstring::npos ? std::wstring() : place.substr(sep + 1);
    return !reachedName.empty() && SamePlace(place, PlaceInside(parentPlace, reachedName)) &&
                   IsShortNameOf(parent, name, reachedName)
               ? FolderCheck::kHeld
               : FolderCheck::kLeadsElsewhere;
}

// The volume root of a full path and the folder names below it; false for a path of another form.
bool SplitFromRoot(const std::wstring& path, std::wstring& root, std::vector<std::wstring>& names) {
    std::size_t start = 0;
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') {
        root = path.substr(0, 3);
        start = 3;
    } else if (path.compare(0, 2, L"\\\\") == 0 && path.compare(0, 4, L"\\\\?\\") != 0 &&
               path.compare(0, 4, L"\\\\.\\") != 0) {
        const std::size_t server = path.find(L'\\', 2);
        if (server == std::wstring::npos || server == 2) return false;
        const std::size_t share = path.find(L'\\', server + 1);
        if (share == server + 1) return false;
        root = share == std::wstring::npos ? path + L'\\' : path.substr(0, share + 1);
        start = share == std::wstring::npos ? path.size() : share + 1;
    } else {
        return false;
    }
    names.clear();
    while (start < path.size()) {
        const std::size_t end = path.find(L'\\', start);
        const std::wstring name =
            path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (name.empty() || name == L"." || name == L"..") return false;  // the path is resolved first
        names.push_back(name);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return true;
}

std::string WithFinalBackslash(std::string path) {
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

// Removes a folder that a walk made, through a handle with the right to; one that is no longer empty stays.
void Unmake(unique_file& folder) {
    FILE_DISPOSITION_INFORMATION disposition{TRUE};
    SetInformation("NtSetInformationFile(unmake)", folder.get(), &disposition, sizeof disposition,
                   FileDispositionInformation);
    folder.reset();
}

}  // namespace

FolderCheck HeldFolder::Open(const std::string& folder, HeldFolder& held, std::string& where,
                             FolderMaking making, const std::string& base) {
    held.Release();
    where.clear();
    std::wstring root, baseRoot;
    std::vector<std::wstring> names, baseNames;
    if (!SplitFromRoot(Wide(folder), root, names)) return FolderCheck::kFailed;
    // The base's names are the first of the folder's; the walk checks only those after them.
    std::size_t first = 0;
    if (!base.empty()) {
        if (!SplitFromRoot(Wide(base), baseRoot, baseNames) || !SamePlace(root, baseRoot) ||
            baseNames.size() > names.size())
            return FolderCheck::kFailed;
        for (; first < baseNames.size(); ++first)
            if (!SamePlace(names[first], baseNames[first])) return FolderCheck::kFailed;
    }
    std::wstring walked = root;
    for (std::size_t i = 0; i < first; ++i) walked += names[i] + L'\\';
    const bool baseIsHeld = first > 0 && first == names.size();
    // A base held as it is (a folder the system names, which only administrators may rename) shares
    // everything, so that the shell's own handles on it do not keep it from being held.
    unique_file current(
        QUON_FALLIBLE("CreateFileW(volume root)", INVALID_HANDLE_VALUE, ERROR_PATH_NOT_FOUND,
                      ::CreateFileW(walked.c_str(), (baseIsHeld ? kHeldAccess : kWayAccess) | SYNCHRONIZE,
                                    kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
    if (!current) return FolderCheck::kFailed;
    std::wstring place = PlaceOf(current.get());
    if (place.empty()) return FolderCheck::kFailed;
    // The folders made on the way above the last one, each open through the handle that can remove it (the
    // last one, held, is opened again for that): a walk that fails leaves nothing of its making.
    std::vector<unique_file> made;
    bool wasMadeLast = false;
    HANDLE at = current.get();
    for (std::size_t i = first; i < names.size(); ++i) {
        walked += names[i] + L'\\';
        const bool last = i + 1 == names.size();
        unique_file next;
        std::wstring nextPlace;
        FolderCheck check = OpenInside(at, place, names[i], last, false, next, nextPlace);
        bool wasMade = false;
        if (check == FolderCheck::kMissing &&
            (making == FolderMaking::kEvery || (making == FolderMaking::kLast && last)))
            check = OpenInside(at, place, names[i], last, true, next, nextPlace, &wasMade);
        if (wasMade && !last) made.push_back(std::move(next));
        wasMadeLast = wasMade && last;
        if (check != FolderCheck::kHeld) {
            if (check == FolderCheck::kLeadsElsewhere || check == FolderCheck::kMissing) where = Utf8(walked);
            // Deepest first, so that each is empty again when it goes.
            if (wasMade && last) {
                next.reset();
                if (NT_SUCCESS(OpenRelative("NtCreateFile(unmake)", at, names[i], DELETE, kShareAll,
                                            FILE_OPEN, FILE_DIRECTORY_FILE, next)))
                    Unmake(next);
            }
            for (auto folder = made.rbegin(); folder != made.rend(); ++folder) Unmake(*folder);
            return check;
        }
        if (wasMade && !last) {
            at = made.back().get();
        } else {
            current = std::move(next);
            at = current.get();
        }
        place = std::move(nextPlace);
        if (!last && AfterFolderCheck) AfterFolderCheck(Utf8(walked));
    }
    // A volume root is held the way the system gave it; the setup never installs into one.
    held.made_ = wasMadeLast;
    held.handle_ = std::move(current);
    held.path_ = WithFinalBackslash(folder);
    held.place_ = std::move(place);
    if (AfterFolderCheck) AfterFolderCheck(held.path_);
    return FolderCheck::kHeld;
}

FolderCheck HeldFolder::OpenChild(const std::string& name, bool create, HeldFolder& held, std::string& where,
                                  bool productRights) const {
    held.Release();
    where = path_ + name + "\\";
    if (!handle_) return FolderCheck::kFailed;
    unique_file opened;
    std::wstring place;
    bool made = false;
    const FolderCheck check =
        OpenInside(handle_.get(), place_, Wide(name), true, create, opened, place, &made, productRights);
    if (check != FolderCheck::kHeld) return check;
    where.clear();
    held.made_ = made;
    held.handle_ = std::move(opened);
    held.path_ = path_ + name + "\\";
    held.place_ = std::move(place);
    if (AfterFolderCheck) AfterFolderCheck(held.path_);
    return FolderCheck::kHeld;
}

bool HeldFolder::IsSameFolderAs(const HeldFolder& other) const {
    return handle_ && other.handle_ && SamePlace(place_, other.place_);
}

void HeldFolder::Release() {
    made_ = false;
    handle_.reset();
    path_.clear();
    place_.clear();
}

unique_file HeldFolder::OpenFile(const std::string& name, DWORD access, DWORD share,
                                 DWORD disposition) const {
    unique_file file;
    if (!handle_) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return file;
    }
    const std::wstring wide = Wide(name);
    if (disposition == CREATE_NEW) {
        OpenRelative("NtCreateFile(held)", handle_.get(), wide, access, share, FILE_CREATE,
                     FILE_NON_DIRECTORY_FILE, file);
        return file;
    }
    // An existing file is opened as the system serves it, so that a deduplicated or cloud file gives its
    // bytes; what was reached must then be the file of this folder, not one that a link led to.
    if (!NT_SUCCESS(OpenNative("NtCreateFile(held)", handle_.get(), wide, access, share, FILE_OPEN,
                               FILE_NON_DIRECTORY_FILE, file, nullptr)))
        return file;
    if (!SamePlace(PlaceOf(file.get()), PlaceInside(place_, wide))) {
        file.reset();
        ::SetLastError(ERROR_ACCESS_DENIED);
    }
    return file;
}

std::optional<std::uint64_t> HeldFolder::FileSize(const std::string& name) const {
    if (!handle_) return std::nullopt;
    unique_file file;
    const std::wstring wide = Wide(name);
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    FILE_STANDARD_INFORMATION standard{};
    // Opened as itself, a link is no file of the folder; where the system opened its target instead (Wine
    // does), that is at another place.
    if (!NT_SUCCESS(OpenRelative("NtCreateFile(size)", handle_.get(), wide, FILE_READ_ATTRIBUTES, kShareAll,
                                 FILE_OPEN, FILE_NON_DIRECTORY_FILE, file)) ||
        !AttributesOf(file.get(), info) || IsLink(info) ||
        !SamePlace(PlaceOf(file.get()), PlaceInside(place_, wide)) ||
        !NT_SUCCESS(QueryInformation("NtQueryInformationFile(size)", file.get(), &standard, sizeof standard,
                                     FileStandardInformation)))
        return std::nullopt;
    return static_cast<std::uint64_t>(standard.EndOfFile.QuadPart);
}

DWORD HeldFolder::Attributes(const std::string& name) const {
    if (!handle_) return INVALID_FILE_ATTRIBUTES;
    unique_file file;
    if (!NT_SUCCESS(OpenRelative("NtCreateFile(query)", handle_.get(), Wide(name), FILE_READ_ATTRIBUTES,
                                 kShareAll, FILE_OPEN, 0, file)))
        return INVALID_FILE_ATTRIBUTES;
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    return AttributesOf(file.get(), info) ? info.FileAttributes : INVALID_FILE_ATTRIBUTES;
}

bool HeldFolder::IsExistingFile(const std::string& name) const {
    const DWORD attributes = Attributes(name);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool HeldFolder::LeadsElsewhere(const std::string& name) const {
    if (!handle_) return false;
    unique_file file;
    const std::wstring wide = Wide(name);
    const NTSTATUS status = OpenRelative("NtCreateFile(query)", handle_.get(), wide, FILE_READ_ATTRIBUTES,
                                         kShareAll, FILE_OPEN, 0, file);
    // What cannot even be opened for its attributes cannot be written through either.
    if (!NT_SUCCESS(status)) return false;
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    if (AttributesOf(file.get(), info) && IsLink(info)) return true;
    const std::wstring place = PlaceOf(file.get());
    return !place.empty() && !SamePlace(place, PlaceInside(place_, wide));
}

bool HeldFolder::Rename(const std::string& from, const std::string& to, bool replace, bool shared) const {
    if (!handle_) return false;
    unique_file file;
    NTSTATUS status;
    // A reader that opened a shared file without delete sharing (the shell showing a new link, a virus
    // scanner looking at a new file) has it for a moment only: it is waited for, a little.
    for (int tries = shared ? 20 : 1;
         (status = OpenRelative("NtCreateFile(rename)", handle_.get(), Wide(from),
                                shared ? DELETE : DELETE | GENERIC_WRITE, shared ? kShareAll : 0, FILE_OPEN,
                                FILE_NON_DIRECTORY_FILE, file)) == kSharingViolation &&
         --tries > 0;)
        ::Sleep(25);
    if (!NT_SUCCESS(status)) return false;
    const std::wstring target = Wide(to);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + target.size() * sizeof(wchar_t));
    FILE_RENAME_INFORMATION info{};
    info.ReplaceIfExists = replace ? TRUE : FALSE;
    // The new name is inside the held folder, not where the file's path now leads.
    info.RootDirectory = handle_.get();
    info.FileNameLength = static_cast<ULONG>(target.size() * sizeof(wchar_t));
    std::memcpy(buffer.data(), &info, offsetof(FILE_RENAME_INFORMATION, FileName));
    std::memcpy(buffer.data() + offsetof(FILE_RENAME_INFORMATION, FileName), target.data(),
                info.FileNameLength);
    if (!NT_SUCCESS(SetInformation("NtSetInformationFile(rename)", file.get(), buffer.data(),
                                   static_cast<ULONG>(buffer.size()), FileRenameInformation)))
        return false;
    // As a write-through move: the new name is on disk before the call returns.
    return shared || QUON_FALLIBLE("FlushFileBuffers(rename)", FALSE, ERROR_ACCESS_DENIED,
                                   ::FlushFileBuffers(file.get())) != FALSE;
}

bool HeldFolder::Remove(const std::string& name) const {
    if (!handle_) return false;
    unique_file file;
    if (!NT_SUCCESS(OpenRelative("NtCreateFile(remove)", handle_.get(), Wide(name), DELETE, kShareAll,
                                 FILE_OPEN, FILE_NON_DIRECTORY_FILE, file)))
        return false;
    // The name goes when the handle closes, here.
    return MarkForDeletion(file.get());
}

StaleRemoval HeldFolder::RemoveStale(const std::string& name) const {
    if (!handle_) return StaleRemoval::kFailed;
    unique_file file;
    const std::wstring wide = Wide(name);
    const NTSTATUS status = OpenRelative("NtCreateFile(stale)", handle_.get(), wide,
                                         DELETE | FILE_READ_ATTRIBUTES, kShareAll, FILE_OPEN, 0, file);
    if (IsMissing(status)) return StaleRemoval::kGone;
    if (!NT_SUCCESS(status)) return StaleRemoval::kFailed;
    FILE_ATTRIBUTE_TAG_INFORMATION info;
    if (!AttributesOf(file.get(), info)) return StaleRemoval::kFailed;
    if (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) return StaleRemoval::kLeadsElsewhere;
    // Opened as itself, a link is at its own place; where the system opened the target instead (Wine does),
    // removing it would remove the target.
    if (!IsLink(info) && !SamePlace(PlaceOf(file.get()), PlaceInside(place_, wide)))
        return StaleRemoval::kLeadsElsewhere;
    return MarkForDeletion(file.get()) ? StaleRemoval::kGone : StaleRemoval::kFailed;
}

}  // namespace quon::platform
