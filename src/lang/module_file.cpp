#include "lang/module_file.h"

#include <windows.h>

#include "platform/os/file_system.h"

namespace quon::lang {

namespace {

platform::unique_file OpenForReading(const std::string& path) {
    return platform::OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

}  // namespace

void ModuleFile::Bind(const std::string& path) {
    file_.reset();
    path_ = path;
}

void ModuleFile::Unbind() {
    file_.reset();
    path_.clear();
}

bool ModuleFile::ReadAll(std::string& text) {
    text.clear();
    if (path_.empty()) return false;
    if (!file_) file_ = OpenForReading(path_);
    if (!file_) return false;
    // The file may have grown or shrunk since the last lookup: it is read from its start to its end.
    if (platform::ReadFromStart(file_, text, kModuleSizeLimit)) return true;
    file_.reset();  // the next lookup tries again with a fresh handle
    return false;
}

bool ReadModuleFileOnce(const std::string& path, std::string& text) {
    text.clear();
    platform::unique_file file = OpenForReading(path);
    return file && platform::ReadFromStart(file, text, kModuleSizeLimit);
}

}  // namespace quon::lang
