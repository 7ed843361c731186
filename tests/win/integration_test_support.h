// Shared by the integration tests: saving and restoring what they change in the prefix's real registry,
// the current folder, and reading a ".lnk" back through the shell.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/wide_text.h"

namespace quon::test {

using platform::Utf8;
using platform::Wide;

// A whole key (values and subkeys) as it was, put back on destruction; a key that did not exist is removed.
class RegKeyBackup {
public:
    // Takes the snapshot at once, so it must be constructed before the test's first write under
    // this path. The open asks only for KEY_READ and creates nothing.
    RegKeyBackup(HKEY root, std::string path) : root_(root), path_(std::move(path)) {
        HKEY key = nullptr;
        existed_ = ::RegOpenKeyExW(root_, Wide(path_).c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (existed_) {
            Save(key, tree_);
            ::RegCloseKey(key);
        }
    }
    // Clears the key before writing the snapshot back, because Restore only adds and overwrites: a
    // value or subkey the test had added would otherwise survive.
    ~RegKeyBackup() {
        ::RegDeleteTreeW(root_, Wide(path_).c_str());
        ::RegDeleteKeyW(root_, Wide(path_).c_str());
        if (!existed_) return;
        HKEY key = nullptr;
        // The deletion above took the key away, so it is created anew; RegCreateKeyExW also makes
        // any missing parent keys.
        if (::RegCreateKeyExW(root_, Wide(path_).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr) == ERROR_SUCCESS) {
            Restore(key, tree_);
            ::RegCloseKey(key);
        }
    }
    // A copy would delete and restore the same key a second time when destroyed.
    RegKeyBackup(const RegKeyBackup&) = delete;
    RegKeyBackup& operator=(const RegKeyBackup&) = delete;

private:
    // Type and bytes are kept without conversion, so a value of whatever type goes back exactly as
    // it was read.
    struct Value {
        std::wstring name;
        DWORD type;
        std::string data;  // the stored bytes
    };
    struct Tree {
        std::vector<Value> values;
        // Tree is still incomplete here and a pair cannot hold it by value, hence the owning
        // pointer.
        std::vector<std::pair<std::wstring, std::unique_ptr<Tree>>> subkeys;
    };

    // Fills the tree depth first: the key's values, then each subkey through a recursive call with
    // its own child node.
    static void Save(HKEY key, Tree& tree) {
        for (DWORD i = 0;; ++i) {
            wchar_t name[16384];
            // RegEnumValueW takes nameLen as the capacity and returns the length without the
            // terminator, so it has to be reset on every pass.
            DWORD nameLen = 16384, type = 0, size = 0;
            // With no data buffer the call reports only name, type and byte count; the data is
            // then fetched by name into a buffer of that size.
            if (::RegEnumValueW(key, i, name, &nameLen, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
                break;
            std::string data(size, '\0');
            ::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
            data.resize(size);
            tree.values.push_back({std::wstring(name, nameLen), type, data});
        }
        for (DWORD i = 0;; ++i) {
            wchar_t name[256];
            DWORD nameLen = 256;
            if (::RegEnumKeyExW(key, i, name, &nameLen, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                break;
            HKEY sub = nullptr;
            if (::RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
            auto child = std::make_unique<Tree>();
            Save(sub, *child);
            ::RegCloseKey(sub);
            tree.subkeys.emplace_back(name, std::move(child));
        }
    }
    // Mirrors Save. The key's default value has an empty name, which RegSetValueExW takes as the
    // default value again.
    static void Restore(HKEY key, const Tree& tree) {
        for (const auto& v : tree.values)
            ::RegSetValueExW(key, v.name.c_str(), 0, v.type, reinterpret_cast<const BYTE*>(v.data.data()),
                             static_cast<DWORD>(v.data.size()));
        for (const auto& [name, child] : tree.subkeys) {
            HKEY sub = nullptr;
            if (::RegCreateKeyExW(key, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr) !=
                ERROR_SUCCESS)
                continue;
            Restore(sub, *child);
            ::RegCloseKey(sub);
        }
    }

    HKEY root_;
    std::string path_;
    bool existed_ = false;
    Tree tree_;
};

// ReadRaw and WriteRaw both decide on conversion with this test, so a value read by one can be
// written back by the other. Other types pass as plain bytes.
inline bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Raw access to one registry value, for arranging and checking. The data of a text value is UTF-8 here,
// with its zeros; the registry holds it as UTF-16.
struct RawValue {
    // Tells a missing value from one that is present but empty; data is empty in both cases.
    bool exists = false;
    DWORD type = 0;
    std::string data;
    // Cuts at the first zero: "Quon\0" gives "Quon", and a REG_MULTI_SZ gives its first string.
    // With no zero, find returns npos and the whole data is returned.
    std::string text() const { return data.substr(0, data.find('\0')); }
};

// A missing key and a missing value give the same result, with exists left false.
inline RawValue ReadRaw(HKEY root, const std::string& path, const std::string& name) {
    RawValue value;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, Wide(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return value;
    DWORD size = 0;
    if (::RegQueryValueExW(key, Wide(name).c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.exists = true;
        value.data.resize(size);
        ::RegQueryValueExW(key, Wide(name).c_str(), nullptr, &value.type,
                           reinterpret_cast<BYTE*>(value.data.data()), &size);
        value.data.resize(size);
        // The size is in bytes and the view counts wchar_t: "Quon" with its zero is 10 bytes, so 5
        // characters.
        if (IsTextType(value.type))
            value.data = Utf8(std::wstring_view(reinterpret_cast<const wchar_t*>(value.data.data()),
                                                value.data.size() / sizeof(wchar_t)));
    }
    ::RegCloseKey(key);
    return value;
}

inline bool WriteRaw(HKEY root, const std::string& path, const std::string& name, DWORD type,
                     const std::string& data) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(root, Wide(path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // Has to be a named local, since bytes points into it until RegSetValueExW returns.
    const std::wstring text = IsTextType(type) ? Wide(data) : std::wstring();
    const BYTE* bytes = IsTextType(type) ? reinterpret_cast<const BYTE*>(text.data())
                                         : reinterpret_cast<const BYTE*>(data.data());
    const DWORD size = static_cast<DWORD>(IsTextType(type) ? text.size() * sizeof(wchar_t) : data.size());
    const LONG status = ::RegSetValueExW(key, Wide(name).c_str(), 0, type, bytes, size);
    ::RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

inline bool WriteRawString(HKEY root, const std::string& path, const std::string& name,
                           const std::string& text, DWORD type = REG_SZ) {
    // The extra character is the terminator behind c_str(), which makes the stored string
    // zero-terminated: "Quon" goes on as 5 bytes and is stored as 10.
    return WriteRaw(root, path, name, type, std::string(text.c_str(), text.size() + 1));
}

inline bool WriteRawDword(HKEY root, const std::string& path, const std::string& name, DWORD value) {
    // REG_DWORD is not a text type, so WriteRaw stores these four bytes in memory order,
    // unconverted.
    return WriteRaw(root, path, name, REG_DWORD,
                    std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

inline void DeleteRaw(HKEY root, const std::string& path, const std::string& name) {
    HKEY key = nullptr;
    // Opens instead of creating, so deleting from a missing key does not bring that key into
    // being.
    if (::RegOpenKeyExW(root, Wide(path).c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    ::RegDeleteValueW(key, Wide(name).c_str());
    ::RegCloseKey(key);
}

// One value as it was (or its absence), put back on destruction.
class RegValueBackup {
public:
    RegValueBackup(HKEY root, std::string path, std::string name)
        : root_(root), path_(std::move(path)), name_(std::move(name)), saved_(ReadRaw(root_, path_, name_)) {}
    // Works on the one value only: a key created meanwhile stays, and a key removed meanwhile is
    // created again by WriteRaw if the value had existed.
    ~RegValueBackup() {
        if (saved_.exists)
            WriteRaw(root_, path_, name_, saved_.type, saved_.data);
        else
            DeleteRaw(root_, path_, name_);
    }
    RegValueBackup(const RegValueBackup&) = delete;
    RegValueBackup& operator=(const RegValueBackup&) = delete;
    const RawValue& saved() const { return saved_; }

private:
    HKEY root_;
    std::string path_, name_;
    // Must stay declared last: members are initialised in declaration order, and ReadRaw uses the
    // three above.
    RawValue saved_;
};

// The process's current folder, put back on destruction (a folder that is current cannot be removed).
class CurrentDirGuard {
public:
    CurrentDirGuard() { ::GetCurrentDirectoryW(MAX_PATH, saved_); }
    // Locals are destroyed in reverse order, so a guard declared after a temporary folder's owner
    // leaves the folder before it is removed.
    ~CurrentDirGuard() { ::SetCurrentDirectoryW(saved_); }
    CurrentDirGuard(const CurrentDirGuard&) = delete;
    CurrentDirGuard& operator=(const CurrentDirGuard&) = delete;

private:
    wchar_t saved_[MAX_PATH] = {};
};

// COM for the test's thread, as the program entry initialises it for the main thread.
class ComScope {
public:
    // SUCCEEDED also accepts S_FALSE, returned when COM is already initialised on this thread;
    // that call needs its CoUninitialize too, while a failed one must not have it.
    ComScope() { ok_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    ~ComScope() {
        if (ok_) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool ok_ = false;
};

struct LinkContent {
    bool loaded = false;
    std::string path, workingDirectory, description, arguments, iconPath;
    int iconIndex = -1;
};

// Loads a ".lnk" through IShellLinkW and IPersistFile, as the shell would; texts as UTF-8.
inline LinkContent ReadLink(const std::string& linkFile) {
    // COM must be initialised on the calling thread, for instance by a live ComScope; otherwise
    // the creation fails and loaded stays false.
    LinkContent content;
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return content;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(Wide(linkFile).c_str(), STGM_READ))) {
            content.loaded = true;
            constexpr int kSize = MAX_PATH * 2;
            wchar_t buf[kSize] = {};
            // GetPath returns S_FALSE, a success code, when the link has no path, hence the exact
            // comparison. SLGP_RAWPATH leaves environment variables unexpanded.
            if (link->GetPath(buf, kSize, nullptr, SLGP_RAWPATH) == S_OK) content.path = Utf8(buf, kSize);
            // Emptied before each getter, so one that fails without writing does not leave the
            // previous field's text in the buffer.
            buf[0] = L'\0';
            link->GetWorkingDirectory(buf, kSize);
            content.workingDirectory = Utf8(buf, kSize);
            buf[0] = L'\0';
            link->GetDescription(buf, kSize);
            content.description = Utf8(buf, kSize);
            buf[0] = L'\0';
            link->GetArguments(buf, kSize);
            content.arguments = Utf8(buf, kSize);
            buf[0] = L'\0';
            link->GetIconLocation(buf, kSize, &content.iconIndex);
            content.iconPath = Utf8(buf, kSize);
        }
        // QueryInterface added a reference of its own, so file and link are each released once.
        file->Release();
    }
    link->Release();
    return content;
}

}  // namespace quon::test
