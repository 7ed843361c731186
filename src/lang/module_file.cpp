#include "lang/module_file.h"

#include <windows.h>

#include "platform/os/file_system.h"

namespace quon::lang {

namespace {

platform::unique_file OpenForReading(const ModulePlace& place) {
    if (place.folder) return place.folder->OpenFile(place.name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    return platform::OpenFile(place.folderPath + place.name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

}  // namespace

void ModuleFile::Bind(ModulePlace place) {
    file_.reset();
    place_ = std::move(place);
}

void ModuleFile::Unbind() {
    file_.reset();
    place_ = ModulePlace();
}

bool ModuleFile::ReadAll(std::string& text) {
    text.clear();
    if (!IsBound()) return false;
    if (!file_) file_ = OpenForReading(place_);
    if (!file_) return false;
    // The file may have grown or shrunk since the last lookup: it is read from its start to its end.
    if (platform::ReadFromStart(file_, text, kModuleSizeLimit)) return true;
    file_.reset();  // the next lookup tries again with a fresh handle
    return false;
}

bool ReadModuleFileOnce(const ModulePlace& place, std::string& text) {
    text.clear();
    platform::unique_file file = OpenForReading(place);
    return file && platform::ReadFromStart(file, text, kModuleSizeLimit);
}

}  // namespace quon::lang
