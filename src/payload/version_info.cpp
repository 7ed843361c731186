#include "payload/version_info.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "lang/module_file.h"
#include "payload/lang_version_text.h"
#include "payload/payload_files.h"
#include "platform/file_system.h"
#include "platform/handles.h"
#include "text/cp1251.h"
#include "state/shared_state.h"

namespace quon::payload {
namespace {

// The fixed-offset readers: an unsigned little-endian field of width bytes at offset; 0 whenever it cannot
// be read whole.
int ReadFixedField(const std::string& fileName, LONG offset, DWORD width) {
    if (!platform::IsExistingFile(fileName)) return 0;
    platform::unique_file file(::CreateFileA(fileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 0;
    if (::SetFilePointer(file.get(), offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return 0;
    unsigned char bytes[2] = {0, 0};
    DWORD got = 0;
    if (!::ReadFile(file.get(), bytes, width, &got, nullptr) || got < width) return 0;
    return width == 1 ? bytes[0] : bytes[0] | (bytes[1] << 8);
}

void ShowLangFileVersionError(const std::string& fileName) {
    state::ShowError("Can't handle the language support file " + fileName,
                     text::Cp1251(u8"Не удаётся работать с файлом языковой поддержки ") + fileName);
}

// One string of the version resource, from the string table of the file's first translation.
std::string ReadVersionString(const std::string& fileName, const std::string& valueName) {
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(fileName.c_str(), &handle);
    if (size == 0) return {};
    std::vector<char> info;
    try {
        info.resize(size);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (!::GetFileVersionInfoA(fileName.c_str(), handle, size, info.data())) return {};
    void* translations = nullptr;
    UINT length = 0;
    if (!::VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", &translations, &length) ||
        !translations || length < sizeof(DWORD))
        return {};
    DWORD first = 0;
    std::memcpy(&first, translations, sizeof first);
    char block[32];
    wsprintfA(block, "\\StringFileInfo\\%.4x%.4x\\", LOWORD(first), HIWORD(first));
    void* value = nullptr;
    if (!::VerQueryValueA(info.data(), (block + valueName).c_str(), &value, &length) || !value) return {};
    // The text lies inside the buffer; it ends at its zero or at the buffer's end, whichever comes first.
    const char* text = static_cast<const char*>(value);
    const char* end = info.data() + info.size();
    if (text < info.data() || text >= end) return {};
    return std::string(text, strnlen(text, static_cast<std::size_t>(end - text)));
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
    } catch (const std::exception&) {
        read = false;  // no memory for the text
    }
    if (!read) {
        ShowLangFileVersionError(fileName);
        return 0;
    }
    return version;
}

std::string GetExeFileVersion(const std::string& fileName) {
    SHFILEINFOA info{};
    if (::SHGetFileInfoA(fileName.c_str(), 0, &info, sizeof info, SHGFI_EXETYPE) == 0) return {};
    return ReadVersionString(fileName, "FileVersion");
}

}  // namespace quon::payload
