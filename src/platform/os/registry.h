// The registry accessor: a current root key and at most one open key; errors raise RegistryError.
// With no key open, reads find nothing and writes raise, so nothing ever lands in the root key itself.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/handles.h"

namespace quon::platform {

enum class RegDataType { kUnknown, kString, kExpandString, kInteger, kBinary };

struct RegDataInfo {
    RegDataType type = RegDataType::kUnknown;
    int dataSize = 0;
};

class TRegistry {
public:
    explicit TRegistry(REGSAM access = KEY_ALL_ACCESS);
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;
    ~TRegistry();

    HKEY RootKey() const { return root_; }
    // Selecting another root closes the open key.
    void SetRootKey(HKEY root);
    REGSAM Access() const { return access_; }

    // Opens key (relative to the root; a trailing "\" is ignored), closing the one that was open.
    bool OpenKey(std::string_view key, bool canCreate);
    // Whether the last OpenKey made its key: it was not there before. What a failed query cannot tell.
    bool CreatedKey() const { return created_; }
    void CloseKey();
    bool HasCurrentKey() const { return static_cast<bool>(current_); }
    const std::string& CurrentPath() const { return currentPath_; }
    bool KeyExists(std::string_view key) const;
    bool DeleteKey(std::string_view key);

    bool ValueExists(std::string_view name) const;
    // Like ValueExists, but a value that is there and cannot be queried raises instead of counting as
    // missing.
    bool HasValue(std::string_view name) const;
    bool GetDataInfo(std::string_view name, RegDataInfo& info) const;
    RegDataType GetDataType(std::string_view name) const;
    int GetDataSize(std::string_view name) const;  // -1 when the value cannot be queried
    std::vector<std::string> GetValueNames() const;

    // A missing value reads as ""; a value that is neither REG_SZ nor REG_EXPAND_SZ, or one that cannot be
    // queried, raises.
    std::string ReadString(std::string_view name) const;
    // A missing value or one of another type raises.
    int ReadInteger(std::string_view name) const;
    // Reads at most bufSize bytes of a binary (or untyped) value; returns the size read.
    int ReadBinaryData(std::string_view name, void* buffer, int bufSize) const;

    void WriteString(std::string_view name, std::string_view value);
    void WriteExpandString(std::string_view name, std::string_view value);
    void WriteInteger(std::string_view name, int value);
    void WriteBinaryData(std::string_view name, const void* data, int size);
    // A value exactly as stored: its registry type and its bytes. False when it is not there; a value that
    // is there but cannot be read raises.
    bool ReadRawValue(std::string_view name, DWORD& type, std::string& data) const;
    void WriteRawValue(std::string_view name, DWORD type, const std::string& data);
    bool DeleteValue(std::string_view name);

private:
    void Write(std::string_view name, DWORD type, const void* data, DWORD size);
    LONG QueryDataInfo(std::string_view name, RegDataInfo& info) const;
    HKEY root_ = HKEY_CURRENT_USER;
    REGSAM access_;
    unique_hkey current_;
    std::string currentPath_;
    bool created_ = false;
};

RegDataType RegDataTypeOf(DWORD registryType);

}  // namespace quon::platform
