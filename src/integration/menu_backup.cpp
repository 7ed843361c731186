#include "integration/menu_backup.h"

#include <windows.h>

#include "integration/path_ops.h"
#include "platform/os/file_system.h"

namespace quon::integration {

namespace {

bool ReadBytes(const std::string& path, std::string& bytes) {
    const platform::unique_file file = platform::OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    return file && platform::ReadFromStart(file, bytes);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    const platform::unique_file file = platform::OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    return file && platform::WriteAll(file, bytes.data(), bytes.size());
}

}  // namespace

MenuBackup::MenuBackup(const std::vector<std::string>& folders, const std::vector<std::string>& files) {
    for (const std::string& folder : folders) {
        if (!IsFullPath(folder)) continue;
        Folder saved;
        saved.path = folder;
        AddBackslash(saved.path);
        saved.existed = platform::IsExistingFolder(saved.path);
        if (saved.existed) {
            for (const std::string& name : platform::ListMatchingNames(saved.path + "*")) {
                std::string bytes;
                if (platform::IsExistingFile(saved.path + name) && ReadBytes(saved.path + name, bytes))
                    saved.files.emplace_back(name, std::move(bytes));
            }
        }
        folders_.push_back(std::move(saved));
    }
    for (const std::string& path : files) {
        if (!IsFullPath(path)) continue;
        File saved;
        saved.path = path;
        saved.existed = platform::IsExistingFile(path) && ReadBytes(path, saved.bytes);
        files_.push_back(std::move(saved));
    }
}

bool MenuBackup::Restore() const {
    bool ok = true;
    for (const Folder& folder : folders_) {
        if (platform::IsExistingFolder(folder.path)) platform::DeleteFolderTree(StripBackslash(folder.path));
        if (!folder.existed) continue;
        if (!platform::CreateFolder(folder.path)) {
            ok = false;
            continue;
        }
        for (const auto& [name, bytes] : folder.files) ok = WriteBytes(folder.path + name, bytes) && ok;
    }
    for (const File& file : files_) {
        if (file.existed)
            ok = WriteBytes(file.path, file.bytes) && ok;
        else if (platform::IsExistingFile(file.path))
            ok = platform::RemoveFile(file.path) && ok;
    }
    return ok;
}

}  // namespace quon::integration
