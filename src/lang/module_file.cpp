#include "lang/module_file.h"

#include <windows.h>

#include "platform/os/file_system.h"

namespace quon::lang {

namespace {

platform::unique_file OpenForReading(const platform::HeldFolder& folder, const std::string& name) {
    return folder.OpenFile(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

}  // namespace

void ModuleFile::Bind(const platform::HeldFolder& folder, const std::string& name) {
    file_.reset();
    folder_ = &folder;
    name_ = name;
}

void ModuleFile::Unbind() {
    file_.reset();
    folder_ = nullptr;
    name_.clear();
}

bool ModuleFile::ReadAll(std::string& text) {
    text.clear();
    if (!folder_) return false;
    if (!file_) file_ = OpenForReading(*folder_, name_);
    if (!file_) return false;
    // The file may have grown or shrunk since the last lookup: it is read from its start to its end.
    if (platform::ReadFromStart(file_, text, kModuleSizeLimit)) return true;
    file_.reset();  // the next lookup tries again with a fresh handle
    return false;
}

bool ReadModuleFileOnce(const platform::HeldFolder& folder, const std::string& name, std::string& text) {
    text.clear();
    platform::unique_file file = OpenForReading(folder, name);
    return file && platform::ReadFromStart(file, text, kModuleSizeLimit);
}

}  // namespace quon::lang
