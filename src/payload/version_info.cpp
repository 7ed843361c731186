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
int ReadFixedField(const platform::unique_file& file, LONG offset, DWORD width) {
    if (!file) return 0;
    unsigned char bytes[2] = {0, 0};
    if (!platform::ReadAt(file, offset, bytes, width)) return 0;
    return width == 1 ? bytes[0] : bytes[0] | (bytes[1] << 8);
}

void ShowLangFileVersionError(const std::string& fileName) {
    state::ShowError("Can't handle the language support file " + fileName,
                     "Не удаётся работать с файлом языковой поддержки " + fileName);
}

int ReadLangVersion(const platform::unique_file& file, const std::string& fileName) {
    std::int32_t version = 0;
    bool read = false;
    try {
        std::string text;
        read = file && platform::ReadFromStart(file, text, lang::kModuleSizeLimit) &&
               TryReadLangVersion(text, version);
    } catch (const std::bad_alloc&) {
        read = false;  // no memory for the text
    }
    if (!read) {
        ShowLangFileVersionError(fileName);
        return 0;
    }
    return version;
}

// The file at fileName, opened for reading only with no sharing; nothing when there is no file.
platform::unique_file OpenExistingFile(const std::string& fileName) {
    if (!platform::IsExistingFile(fileName)) return {};
    return platform::OpenFile(fileName, GENERIC_READ, 0, OPEN_EXISTING);
}

}  // namespace

int ReadIntegerVersion(VersionCarrier carrier, const platform::unique_file& file,
                       const std::string& fileName) {
    switch (carrier) {
        case VersionCarrier::kPak:
            return ReadFixedField(file, 6, 2);
        case VersionCarrier::kCok:
            return ReadFixedField(file, 5, 2);
        case VersionCarrier::kSoundBank:
            return ReadFixedField(file, 6, 1);
        case VersionCarrier::kLang:
            return ReadLangVersion(file, fileName);
        case VersionCarrier::kExe:
        case VersionCarrier::kNone:
            break;
    }
    return 0;
}

std::string ReadExeFileVersion(const platform::unique_file& file) {
    return platform::ReadVersionString(file, "FileVersion");
}

int GetPakVersion(const std::string& fileName) {
    return ReadIntegerVersion(VersionCarrier::kPak, OpenExistingFile(fileName), fileName);
}

int GetCokVersion(const std::string& fileName) {
    return ReadIntegerVersion(VersionCarrier::kCok, OpenExistingFile(fileName), fileName);
}

int GetSoundBankVersion(const std::string& fileName) {
    return ReadIntegerVersion(VersionCarrier::kSoundBank, OpenExistingFile(fileName), fileName);
}

int GetLangFileVersion(const std::string& fileName) {
    if (!platform::IsExistingFile(fileName)) return 0;
    return ReadIntegerVersion(VersionCarrier::kLang,
                              platform::OpenFile(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING),
                              fileName);
}

std::string GetExeFileVersion(const std::string& fileName) {
    if (!platform::IsExecutableFile(fileName)) return {};
    return platform::ReadVersionString(fileName, "FileVersion");
}

}  // namespace quon::payload
