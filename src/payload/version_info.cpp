#include "payload/version_info.h"

#include <windows.h>

#include <cstdint>
#include <new>

#include "lang/module_file.h"
#include "payload/lang_version_text.h"
#include "payload/payload_files.h"
#include "platform/os/file_system.h"
#include "platform/os/handles.h"
#include "platform/os/version_resource.h"
#include "state/shared_state.h"

namespace quon::payload {
namespace {

// The fixed-offset readers: an unsigned little-endian field of width bytes at offset; 0 whenever it cannot
// be read whole.
int ReadFixedField(const std::string& fileName, LONG offset, DWORD width) {
    if (!platform::IsExistingFile(fileName)) return 0;
    const platform::unique_file file = platform::OpenFile(fileName, GENERIC_READ, 0, OPEN_EXISTING);
    if (!file) return 0;
    unsigned char bytes[2] = {0, 0};
    if (!platform::ReadAt(file, offset, bytes, width)) return 0;
    return width == 1 ? bytes[0] : bytes[0] | (bytes[1] << 8);
}

void ShowLangFileVersionError(const std::string& fileName) {
    state::ShowError("Can't handle the language support file " + fileName,
                     "Не удаётся работать с файлом языковой поддержки " + fileName);
}

}  // namespace

int GetPakVersion(const std::string& fileName) { return ReadFixedField(fileName, 6, 2); }

int GetCokVersion(const std::string& fileName) { return ReadFixedField(fileName, 5, 2); }

int GetSoundBankVersion(const std::string& fileName) { return ReadFixedField(fileName, 6, 1); }

int GetLangFileVersion(const std::string& fileName) {
    if (!platform::IsExistingFile(fileName)) return 0;
    std::int32_t version = 0;
    bool read = false;
    try {
        std::string text;
        read = lang::ReadModuleFileOnce(fileName, text) && TryReadLangVersion(text, version);
    } catch (const std::bad_alloc&) {
        read = false;  // no memory for the text
    }
    if (!read) {
        ShowLangFileVersionError(fileName);
        return 0;
    }
    return version;
}

std::string GetExeFileVersion(const std::string& fileName) {
    if (!platform::IsExecutableFile(fileName)) return {};
    return platform::ReadVersionString(fileName, "FileVersion");
}

}  // namespace quon::payload
