// A folder opened once, after every folder on its way from the volume root was checked, and held until it is
// released: the files inside it are created, renamed, queried and removed relative to the open folder, never
// by a full path again, so that a folder swapped for a link after the check leads no write elsewhere. It is
// held without delete sharing, so that Windows refuses to rename or remove it meanwhile. Paths are UTF-8 and
// resolved; names are bare file names.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/file_links.h"
#include "platform/os/handles.h"

namespace quon::platform {

enum class FolderCheck {
    kHeld,            // every folder on the way is itself, and the last one is held
    kMissing,         // a folder on the way is not there; what is there is no link
    kLeadsElsewhere,  // a folder on the way is a link, or is not where its path says
    kFailed,          // a folder could not be opened or asked where it is
};

// The folders on the way that Open makes where they are missing, each with the product's rights inside the
// checked folder before it: none, the last one only (its parent must be there), or every one.
enum class FolderMaking { kNone, kLast, kEvery };

class HeldFolder {
public:
    HeldFolder() = default;
    HeldFolder(HeldFolder&&) noexcept = default;
    HeldFolder& operator=(HeldFolder&&) noexcept = default;

    // Walks folder from its volume root ("C:\" or "\\server\share\"), each folder opened inside the one
    // before as itself, and holds the last one. On kLeadsElsewhere and kMissing, where names the folder
    // (with a final "\") that leads elsewhere or is missing. A walk that fails removes again the folders it
    // made (only while they are empty).
    // With a base (a folder that the system names, such as the user's profile, which folder lies in), the
    // walk starts there: the base is opened by its path and only the names below it are checked.
    static FolderCheck Open(const std::string& folder, HeldFolder& held, std::string& where,
                            FolderMaking making = FolderMaking::kNone, const std::string& base = {});
    // The same for the folder name inside this one, which is made first (with the product's rights) when it
    // is not there and create is set.
    // A folder made for links (productRights false) takes the rights of the one above it.
    FolderCheck OpenChild(const std::string& name, bool create, HeldFolder& held, std::string& where,
                          bool productRights = true) const;

    bool IsHeld() const { return static_cast<bool>(handle_); }
    // Whether the opening that holds the folder made it.
    bool Made() const { return made_; }
    // Whether both are held and are one folder, as the system reports where each is.
    bool IsSameFolderAs(const HeldFolder& other) const;
    // The folder as it was asked for, with a final "\".
    const std::string& Path() const { return path_; }
    void Release();

    // Opens the file name inside the folder as itself (a link is not followed); disposition is CREATE_NEW or
    // OPEN_EXISTING. No handle when that fails, with the last error set.
    unique_file OpenFile(const std::string& name, DWORD access, DWORD share, DWORD disposition) const;
    // The attributes of name, INVALID_FILE_ATTRIBUTES when it cannot be queried.
    DWORD Attributes(const std::string& name) const;
    // The size in bytes of the file name, asked of the file itself; nothing when it cannot be asked or is no
    // file of this folder (a link, or what one leads to).
    std::optional<std::uint64_t> FileSize(const std::string& name) const;
    // An existing file; a folder does not count.
    bool IsExistingFile(const std::string& name) const;
    // Whether name is a link, or opens at another place than this folder (Wine follows links to files).
    bool LeadsElsewhere(const std::string& name) const;
    // Gives the file from the name to in one step, replacing what is there when replace is set, written
    // through to the disk.
    // Shared, the file is opened for the rename alone and shared with every reader (the shell reads a link as
    // it appears), and was flushed before.
    bool Rename(const std::string& from, const std::string& to, bool replace, bool shared = false) const;
    // Removes the file name itself.
    bool Remove(const std::string& name) const;
    // Removes a file left under name as itself: a link goes, never what it leads to.
    StaleRemoval RemoveStale(const std::string& name) const;
    // Removes name with everything in it through handles: each name is opened inside its own folder as
    // itself and removed through that handle, a folder is entered only through its own handle, and a link
    // goes as itself, never entered; a name that opens at another place stays. A file with more than one
    // name is never changed: a read-only one goes only where Windows removes a name without clearing the
    // mark, else it stays. With emptyOnly a folder goes only when it holds nothing. True when nothing of
    // name is left.
    bool RemoveTree(const std::string& name, bool emptyOnly = false) const;
    // The names the folder lists, "." and ".." aside; empty when it cannot be listed.
    std::vector<std::string> Names() const;

private:
    unique_file handle_;
    std::string path_;
    std::wstring place_;  // where the folder is on its volume, as the open folder reports it
    bool made_ = false;
};

// Called with the folder's path (with a final "\") once a folder was checked and is held, and once a folder
// on the way to one was checked, before anything is done in it: a test swaps the folder there to show that
// the work stays where the check was made.
extern std::function<void(const std::string& folder)> AfterFolderCheck;
// Called with the path of each name that RemoveTree removed, once it is gone: a test swaps a folder there.
extern std::function<void(const std::string& removed)> AfterTreeRemoval;

}  // namespace quon::platform
