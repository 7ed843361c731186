#include "lang/module_file.h"

#include <windows.h>

#include "platform/file_system.h"

namespace quon::lang {

namespace {

platform::unique_file OpenForReading(const std::string& path) {
    return platform::OpenFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

// Reads from the start to the end; the file may have grown or shrunk since the last lookup.
bool ReadFromStart(HANDLE file, std::string& text) {
    text.clear();
    if (::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            text.clear();
            return false;
        }
        if (got == 0) return true;
        text.append(buffer, got);
    }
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
    if (ReadFromStart(file_.get(), text)) return true;
    file_.reset();  // the next lookup tries again with a fresh handle
    return false;
}

bool ReadModuleFileOnce(const std::string& path, std::string& text) {
    text.clear();
    platform::unique_file file = OpenForReading(path);
    return file && ReadFromStart(file.get(), text);
}

}  // namespace quon::lang
