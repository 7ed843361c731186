#include "platform/os/registry.h"

#include "platform/os/errors.h"
#include "platform/os/fault_injection.h"
#include "platform/os/wide_text.h"

namespace quon::platform {
namespace {

std::wstring WithoutTrailingBackslash(std::string_view key) {
    if (!key.empty() && key.back() == '\\') key.remove_suffix(1);
    return Wide(key);
}

[[noreturn]] void Raise(const char* what, std::string_view name, LONG status) {
    std::string message(what);
    message.append(" \"").append(name).append("\" (error ").append(std::to_string(status)).append(")");
    throw RegistryError(message);
}

}  // namespace

RegDataType RegDataTypeOf(DWORD registryType) {
    switch (registryType) {
        case REG_SZ:
            return RegDataType::kString;
        case REG_EXPAND_SZ:
            return RegDataType::kExpandString;
        case REG_DWORD:
            return RegDataType::kInteger;
        case REG_BINARY:
            return RegDataType::kBinary;
        default:
            return RegDataType::kUnknown;
    }
}

TRegistry::TRegistry(REGSAM access) : access_(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
    CloseKey();
    root_ = root;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
    CloseKey();
    const std::wstring path = WithoutTrailingBackslash(key);
    HKEY opened = nullptr;
    DWORD disposition = REG_OPENED_EXISTING_KEY;
    LONG status;
    if (canCreate) {
        status = QUON_FALLIBLE("RegCreateKeyExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                               ::RegCreateKeyExW(root_, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 access_, nullptr, &opened, &disposition));
    } else {
        status = QUON_FALLIBLE("RegOpenKeyExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                               ::RegOpenKeyExW(root_, path.c_str(), 0, access_, &opened));
    }
    if (status != ERROR_SUCCESS) return false;
    created_ = disposition == REG_CREATED_NEW_KEY;
    current_.reset(opened);
    currentPath_ = key;
    if (!currentPath_.empty() && currentPath_.back() == '\\') currentPath_.pop_back();
    return true;
}

// Lazy writing: the key is closed without an explicit flush; the system writes the changes out.
void TRegistry::CloseKey() {
    current_.reset();
    currentPath_.clear();
}

bool TRegistry::KeyExists(std::string_view key) const {
    HKEY probe = nullptr;
    if (QUON_FALLIBLE("RegOpenKeyExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegOpenKeyExW(root_, WithoutTrailingBackslash(key).c_str(), 0, KEY_QUERY_VALUE,
                                      &probe)) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(probe);
    return true;
}

bool TRegistry::DeleteKey(std::string_view key) {
    return QUON_FALLIBLE("RegDeleteKeyW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                         ::RegDeleteKeyW(root_, WithoutTrailingBackslash(key).c_str())) == ERROR_SUCCESS;
}

LONG TRegistry::QueryDataInfo(std::string_view name, RegDataInfo& info) const {
    info = {};
    if (!current_) return ERROR_FILE_NOT_FOUND;
    DWORD type = 0, size = 0;
    const LONG status =
        QUON_FALLIBLE("RegQueryValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryValueExW(current_.get(), Wide(name).c_str(), nullptr, &type, nullptr, &size));
    if (status != ERROR_SUCCESS) return status;
    info.type = RegDataTypeOf(type);
    info.dataSize = static_cast<int>(size);
    return ERROR_SUCCESS;
}

bool TRegistry::GetDataInfo(std::string_view name, RegDataInfo& info) const {
    return QueryDataInfo(name, info) == ERROR_SUCCESS;
}

bool TRegistry::HasValue(std::string_view name) const {
    RegDataInfo info;
    const LONG status = QueryDataInfo(name, info);
    if (status == ERROR_SUCCESS) return true;
    if (status == ERROR_FILE_NOT_FOUND) return false;
    Raise("Failed to query", name, status);
}

bool TRegistry::ValueExists(std::string_view name) const {
    RegDataInfo info;
    return GetDataInfo(name, info);
}

RegDataType TRegistry::GetDataType(std::string_view name) const {
    RegDataInfo info;
    GetDataInfo(name, info);
    return info.type;
}

int TRegistry::GetDataSize(std::string_view name) const {
    RegDataInfo info;
    return GetDataInfo(name, info) ? info.dataSize : -1;
}

std::vector<std::string> TRegistry::GetValueNames() const {
    std::vector<std::string> names;
    if (!current_) return names;
    DWORD count = 0, maxNameLen = 0;
    LONG status =
        QUON_FALLIBLE("RegQueryInfoKeyW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryInfoKeyW(current_.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &count, &maxNameLen, nullptr, nullptr, nullptr));
    if (status != ERROR_SUCCESS) Raise("Failed to list the values of", currentPath_, status);
    std::wstring buffer(maxNameLen + 1, L'\0');
    for (DWORD i = 0;; ++i) {
        DWORD len = static_cast<DWORD>(buffer.size());
        status = QUON_FALLIBLE(
            "RegEnumValueW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
            ::RegEnumValueW(current_.get(), i, buffer.data(), &len, nullptr, nullptr, nullptr, nullptr));
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status == ERROR_MORE_DATA) {  // a longer name arrived since the query
            buffer.resize(buffer.size() * 2 + 256);
            --i;
            continue;
        }
        if (status != ERROR_SUCCESS) Raise("Failed to list the values of", currentPath_, status);
        names.push_back(Utf8(std::wstring_view(buffer.data(), len)));
    }
    return names;
}

std::string TRegistry::ReadString(std::string_view name) const {
    RegDataInfo info;
    const LONG queried = QueryDataInfo(name, info);
    if (queried == ERROR_FILE_NOT_FOUND) return std::string();
    if (queried != ERROR_SUCCESS) Raise("Failed to get data for", name, queried);
    if (info.type != RegDataType::kString && info.type != RegDataType::kExpandString)
        Raise("Invalid data type for", name, ERROR_INVALID_DATATYPE);
    // Room for the stored bytes, an odd last byte and a terminator the value may lack.
    std::wstring data(static_cast<size_t>(info.dataSize) / sizeof(wchar_t) + 2, L'\0');
    DWORD type = 0, size = static_cast<DWORD>((data.size() - 1) * sizeof(wchar_t));
    LONG status =
        QUON_FALLIBLE("RegQueryValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryValueExW(current_.get(), Wide(name).c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(data.data()), &size));
    if (status != ERROR_SUCCESS) Raise("Failed to get data for", name, status);
    if (type != REG_SZ && type != REG_EXPAND_SZ) Raise("Invalid data type for", name, ERROR_INVALID_DATATYPE);
    data.resize(size / sizeof(wchar_t));
    const size_t end = data.find(L'\0');  // the stored text ends at its terminator
    if (end != std::wstring::npos) data.resize(end);
    return Utf8(data);
}

int TRegistry::ReadInteger(std::string_view name) const {
    if (!current_) Raise("Failed to get data for", name, ERROR_INVALID_HANDLE);
    DWORD type = 0, value = 0, size = sizeof(value);
    LONG status =
        QUON_FALLIBLE("RegQueryValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryValueExW(current_.get(), Wide(name).c_str(), nullptr, &type,
                                         reinterpret_cast<BYTE*>(&value), &size));
    if (status != ERROR_SUCCESS) Raise("Failed to get data for", name, status);
    if (type != REG_DWORD) Raise("Invalid data type for", name, ERROR_INVALID_DATATYPE);
    return static_cast<int>(value);
}

int TRegistry::ReadBinaryData(std::string_view name, void* buffer, int bufSize) const {
    RegDataInfo info;
    if (!GetDataInfo(name, info)) Raise("Failed to get data for", name, ERROR_FILE_NOT_FOUND);
    if ((info.type != RegDataType::kBinary && info.type != RegDataType::kUnknown) || info.dataSize > bufSize)
        Raise("Invalid data type for", name, ERROR_INVALID_DATATYPE);
    DWORD type = 0, size = static_cast<DWORD>(bufSize);
    LONG status =
        QUON_FALLIBLE("RegQueryValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                      ::RegQueryValueExW(current_.get(), Wide(name).c_str(), nullptr, &type,
                                         static_cast<BYTE*>(buffer), &size));
    if (status != ERROR_SUCCESS) Raise("Failed to get data for", name, status);
    return static_cast<int>(size);
}

void TRegistry::Write(std::string_view name, DWORD type, const void* data, DWORD size) {
    if (!current_) Raise("Failed to set data for", name, ERROR_INVALID_HANDLE);
    LONG status = QUON_FALLIBLE(
        "RegSetValueExW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
        ::RegSetValueExW(current_.get(), Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), size));
    if (status != ERROR_SUCCESS) Raise("Failed to set data for", name, status);
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
    const std::wstring wide = Wide(value);
    Write(name, REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteExpandString(std::string_view name, std::string_view value) {
    const std::wstring wide = Wide(value);
    Write(name, REG_EXPAND_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteInteger(std::string_view name, int value) {
    const DWORD data = static_cast<DWORD>(value);
    Write(name, REG_DWORD, &data, sizeof(data));
}

void TRegistry::WriteBinaryData(std::string_view name, const void* data, int size) {
    Write(name, REG_BINARY, data, static_cast<DWORD>(size));
}

bool TRegistry::ReadRawValue(std::string_view name, DWORD& type, std::string& data) const {
    data.clear();
    type = REG_NONE;
    if (!current_) return false;
    const std::wstring wideName = Wide(name);
    for (;;) {
        DWORD size = 0;
        LONG status = ::RegQueryValueExW(current_.get(), wideName.c_str(), nullptr, &type, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND) return false;
        if (status != ERROR_SUCCESS) Raise("Failed to get data for", name, status);
        data.assign(size, '\0');
        status = ::RegQueryValueExW(current_.get(), wideName.c_str(), nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &size);
        if (status == ERROR_MORE_DATA) continue;  // it grew since the size was asked
        if (status != ERROR_SUCCESS) Raise("Failed to get data for", name, status);
        data.resize(size);
        return true;
    }
}

void TRegistry::WriteRawValue(std::string_view name, DWORD type, const std::string& data) {
    Write(name, type, data.data(), static_cast<DWORD>(data.size()));
}

bool TRegistry::DeleteValue(std::string_view name) {
    if (!current_) return false;
    return QUON_FALLIBLE("RegDeleteValueW", static_cast<LONG>(ERROR_ACCESS_DENIED), ERROR_ACCESS_DENIED,
                         ::RegDeleteValueW(current_.get(), Wide(name).c_str())) == ERROR_SUCCESS;
}

}  // namespace quon::platform
