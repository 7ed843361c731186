#include "integration/menu_backup.h"

#include <windows.h>

#include <new>

#include "integration/path_ops.h"
#include "integration/user_places.h"
#include "platform/os/file_system.h"

namespace quon::integration {

namespace {

// The most a file of a menu folder is read for: a link file is a few KB (its icon is not in it). A larger
// file, which no run of the setup made, is not kept, as one that cannot be read.
constexpr std::size_t kMenuFileSizeLimit = 1 << 20;

bool ReadBytes(const std::string& path, std::string& bytes) {
    const platform::unique_file file = platform::OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    return file && platform::ReadFromStart(file, bytes, kMenuFileSizeLimit);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    const platform::unique_file file = platform::OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    return file && platform::WriteAll(file, bytes.data(), bytes.size());
}

}  // namespace

MenuBackup::MenuBackup(const std::vector<std::string>& folders, const std::vector<std::string>& files) {
    // Made once the new entry is written: lack of memory keeps less, and never stops the run before the
    // entry can be put back.
    folders_.reserve(folders.size());
    files_.reserve(files.size());
    for (const std::string& folder : folders) {
        if (!IsFullPath(folder)) continue;
        Folder& saved = folders_.emplace_back();
        saved.path = folder;
        AddBackslash(saved.path);
        saved.existed = platform::IsExistingFolder(saved.path);
        if (!saved.existed) continue;
        try {
            for (const std::string& name : platform::ListMatchingNames(saved.path + "*")) {
                std::string bytes;
                if (platform::IsExistingFile(saved.path + name) && ReadBytes(saved.path + name, bytes))
                    saved.files.emplace_back(name, std::move(bytes));
            }
        } catch (const std::bad_alloc&) {
            // What was kept is written back; the rest of the folder could not be kept.
        }
    }
    for (const std::string& path : files) {
        if (!IsFullPath(path)) continue;
        File& saved = files_.emplace_back();
        saved.path = path;
        saved.existed = platform::IsExistingFile(path);
        saved.kept = saved.existed && ReadBytes(path, saved.bytes);
    }
}

bool MenuBackup::Restore() const {
    bool ok = true;
    for (const Folder& folder : folders_) {
        // Nothing is written back into a place that a link has made another since the folder was read.
        if (!IsInPlaceOfProductNames(folder.path)) {
            ok = false;
            continue;
        }
        if (platform::IsExistingFolder(folder.path)) platform::DeleteFolderTree(StripBackslash(folder.path));
        if (!folder.existed) continue;
        if (!platform::CreateFolder(folder.path)) {
            ok = false;
            continue;
        }
        for (const auto& [name, bytes] : folder.files) ok = WriteBytes(folder.path + name, bytes) && ok;
    }
    for (const File& file : files_) {
        if (file.kept)
            ok = WriteBytes(file.path, file.bytes) && ok;
        else if (file.existed)
            ok = false;  // its bytes could not be kept: what is there now stays
        else if (platform::IsExistingFile(file.path))
            ok = platform::RemoveFile(file.path) && ok;
    }
    return ok;
}

}  // namespace quon::integration
