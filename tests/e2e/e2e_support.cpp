/*
 * Drives the setup up to its wizard and gives the scenarios access to the registry, folders, files
 * and shortcuts that an installation touches. A SetupSession fixes the product log path when it is
 * built, passes it on through the environment in Start, and later finds windows by the process id
 * of that run. The folder functions mostly rest on RegString and return paths ending in a
 * backslash, so a file name can be appended directly. The name lists are filled from the
 * shipped-file table during static initialization, and the staged payload supplies the bytes to
 * compare with.
 */
#include "e2e_support.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/shipped_files.h"
#include "common/whole_files.h"
#include "payload/file_list_rules.h"
#include "text/file_name.h"

namespace quon::e2e {

namespace {

std::vector<std::string> ShippedNames(int kind) {
    std::vector<std::string> names;
    for (const test::ShippedFile& f : test::kShippedFiles)
        if (f.kind == kind) names.push_back(f.name);
    return names;
}

}  // namespace

// Filled by a dynamic initializer, so static initializers in other source files must not count on
// finding names here.
const std::vector<std::string> kPayloadNames = ShippedNames(test::kProgramFile);
namespace {

// Asks the payload's own destination rule with an empty folder and keeps the file name, so the
// expected names follow that rule instead of a second list. The std::string is made in the same
// expression, while the result of DestinationFor is still alive.
std::string InstalledModuleName(const std::string& module) {
    return std::string(text::FileNamePart(payload::DestinationFor("", module, "lng")));
}

}  // namespace

const std::vector<std::string> kModuleNames = [] {
    std::vector<std::string> names;
    for (const std::string& module : ShippedNames(test::kModuleFile))
        names.push_back(InstalledModuleName(module));
    return names;
}();

// Staged files carry their shipped names, so this works out the installed name of one module after
// another until it matches. An unknown name gives an empty string, just as an empty file would.
std::string StagedModule(const std::string& installedName) {
    for (const std::string& module : ShippedNames(test::kModuleFile))
        if (InstalledModuleName(module) == installedName) return StagedFile(module);
    return {};
}

namespace {

using pilot::Utf8;
using pilot::Wide;

// Adds a backslash where it is missing: "C:\Quon" becomes "C:\Quon\", while "C:\" stays as it is.
// The path must have at least one character.
std::string Folder(const std::string& path) { return path.back() == '\\' ? path : path + "\\"; }

}  // namespace

SetupSession::SetupSession() { productLog_ = ArtifactsDir() + "product.log"; }

// Ends a setup that a test left running, for example after a failed assertion, so that it does not
// linger into the next test.
SetupSession::~SetupSession() {
    if (run_.Running()) run_.Kill();
}

// A child process gets its environment when it is created, so both variables must be set before
// run_.Start.
bool SetupSession::Start() {
    ::SetEnvironmentVariableA("QUON_STANDIN_LOG", productLog_.c_str());
    ::SetEnvironmentVariableA("QUON_STANDIN_LIFETIME_MS", "4000");
    return run_.Start(QUON_SETUP_EXE);
}

Wizard SetupSession::WaitForWizard() {
    Wizard w;
    w.form = pilot::WaitForProcessWindow(run_.pid(), "TSetupForm", 90000);
    // Without a wizard, a box is given another 500 ms so that the failure can quote its text.
    // ADD_FAILURE does not leave the function: the caller gets a Wizard whose form is null.
    if (!w.form) {
        MessageBoxInfo box = pilot::WaitForMessageBox(run_.pid(), 500);
        ADD_FAILURE() << "no wizard; box shown instead: [" << box.caption << "] " << box.text;
    }
    ::Sleep(300);
    return w;
}

MessageBoxInfo SetupSession::WaitForBox(DWORD ms) { return pilot::WaitForMessageBox(run_.pid(), ms); }

// Expects the wizard on its licence page. The licence is confirmed before Next, and the pause
// gives the options page time to appear.
void GoToOptions(const Wizard& w) {
    pilot::Click(w.LicenceCheckBox());
    pilot::Click(w.NextButton());
    ::Sleep(200);
}

std::string ArtifactsDir() {
    char unixPath[MAX_PATH] = {};
    // With the variable unset, the root of C: is used. Otherwise "/tmp/run1" becomes
    // "Z:\tmp\run1\".
    if (!::GetEnvironmentVariableA("QUON_E2E_ARTIFACTS", unixPath, MAX_PATH)) return "C:\\";
    // The Unix path is reachable through the Z: drive.
    std::string path = std::string("Z:") + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return Folder(path);
}

std::string ProgramFilesDir() {
    return Folder(
        RegString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"));
}
std::string DefaultInstallDir() { return ProgramFilesDir() + "Quon\\"; }
std::string CommonProgramsDir() {
    return Folder(RegString(HKEY_LOCAL_MACHINE,
                            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                            "Common Programs"));
}
std::string CommonDesktopDir() {
    return Folder(RegString(HKEY_LOCAL_MACHINE,
                            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                            "Common Desktop"));
}
// Read from the current user's hive, unlike the two common folders above, which belong to the
// whole machine.
std::string StartupDir() {
    return Folder(RegString(HKEY_CURRENT_USER,
                            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                            "Startup"));
}

// Returns "" for a missing key, a missing value, a value too long for the buffer and an empty
// value alike; RegValueExists tells a missing one apart. The data is read as UTF-16 whatever its
// type, so pass type where that matters.
std::string RegString(HKEY root, const std::string& key, const std::string& name, DWORD* type) {
    wchar_t buf[2048] = {};
    // One character of the zeroed buffer is held back: 4096 - 2 = 4094 bytes. Registry strings may
    // be stored without a closing zero, and this keeps buf terminated even then.
    DWORD size = sizeof buf - sizeof(wchar_t), t = 0;
    HKEY k = nullptr;
    if (::RegOpenKeyExW(root, Wide(key).c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return "";
    const LONG status =
        ::RegQueryValueExW(k, Wide(name).c_str(), nullptr, &t, reinterpret_cast<BYTE*>(buf), &size);
    ::RegCloseKey(k);
    // A failed query reports REG_NONE, but when the key itself cannot be opened the function has
    // already returned and *type keeps its old content.
    if (type) *type = status == ERROR_SUCCESS ? t : REG_NONE;
    return status == ERROR_SUCCESS ? Utf8(buf) : std::string();
}

bool RegDword(HKEY root, const std::string& key, const std::string& name, DWORD& value) {
    HKEY k = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
    DWORD size = sizeof value, t = 0;
    const LONG status =
        ::RegQueryValueExA(k, name.c_str(), nullptr, &t, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(k);
    // The type check turns away other data that happens to fit into four bytes. Such data has
    // already been written to value, so use value after a true result only.
    return status == ERROR_SUCCESS && t == REG_DWORD;
}

bool RegValueExists(HKEY root, const std::string& key, const std::string& name) {
    HKEY k = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
    // With no buffers given, the query just tells whether the value is there, whatever its type or
    // length.
    const LONG status = ::RegQueryValueExA(k, name.c_str(), nullptr, nullptr, nullptr, nullptr);
    ::RegCloseKey(k);
    return status == ERROR_SUCCESS;
}

void RegSetString(HKEY root, const std::string& key, const std::string& name, const std::string& value) {
    HKEY k = nullptr;
    // Creates the key if it is missing. A failed ASSERT_EQ leaves this function alone; the calling
    // test goes on.
    ASSERT_EQ(::RegCreateKeyExW(root, Wide(key).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    // The size passed below is in bytes and includes the closing zero: "Quon" takes (4 + 1) * 2 =
    // 10.
    const std::wstring wide = Wide(value);
    ::RegSetValueExW(k, Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                     static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(k);
}

void RegSetDword(HKEY root, const std::string& key, const std::string& name, DWORD value) {
    HKEY k = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(k, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(k);
}

// A missing key or value is no failure, so this can be called for cleanup without checking first.
void RegDeleteValue(HKEY root, const std::string& key, const std::string& name) {
    HKEY k = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return;
    ::RegDeleteValueA(k, name.c_str());
    ::RegCloseKey(k);
}

std::vector<std::string> RegValueNames(HKEY root, const std::string& key) {
    std::vector<std::string> names;
    HKEY k = nullptr;
    if (::RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return names;
    char name[512];
    for (DWORD i = 0;; ++i) {
        // Must be reset on each pass: the call replaces the buffer size with the length of the
        // name it found, which would leave too little room for a longer one.
        DWORD len = sizeof name;
        if (::RegEnumValueA(k, i, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, len);
    }
    ::RegCloseKey(k);
    return names;
}

bool FileExists(const std::string& path) { return test::IsFileAt(Wide(path)); }

bool DirExists(const std::string& path) { return test::IsFolderAt(Wide(path)); }

std::string ReadFile(const std::string& path) { return pilot::ReadFile(path); }

// Replaces the whole content of an existing file. A read-only file, or one that another handle
// holds without sharing, makes it return false.
bool WriteFile(const std::string& path, const std::string& bytes) {
    HANDLE f = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(f);
    // A partial write counts as a failure too.
    return ok && written == bytes.size();
}

// Returns files and subfolders alike, and nothing for a missing folder. Sorting makes the result
// independent of the order in which the file system lists them.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(Wide(Folder(folder) + "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = Utf8(data.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::string StagedFile(const std::string& name) {
    std::string unixPath = std::string(QUON_PAYLOAD_STAGE) + "/" + name;
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return ReadFile(path);
}

// Loads the link through the shell's own object. When any step up to Load fails, loaded stays
// false and the other fields keep their defaults.
Shortcut ReadShortcut(const std::string& lnkPath) {
    Shortcut s;
    ::CoInitialize(nullptr);
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(Wide(lnkPath).c_str(), STGM_READ))) {
                constexpr int kSize = MAX_PATH * 2;
                wchar_t buf[kSize] = {};
                s.loaded = true;
                // SLGP_RAWPATH returns the path as stored, with environment variables left
                // unexpanded.
                link->GetPath(buf, kSize, nullptr, SLGP_RAWPATH);
                s.path = Utf8(buf);
                link->GetWorkingDirectory(buf, kSize);
                s.workingDirectory = Utf8(buf);
                link->GetDescription(buf, kSize);
                s.description = Utf8(buf);
                link->GetIconLocation(buf, kSize, &s.iconIndex);
                s.iconPath = Utf8(buf);
                // The link holds its target a second time as an item list, which is read
                // separately so that a test can compare the two. The caller owns the list and must
                // free it with CoTaskMemFree.
                LPITEMIDLIST items = nullptr;
                if (SUCCEEDED(link->GetIDList(&items)) && items) {
                    buf[0] = L'\0';
                    if (::SHGetPathFromIDListW(items, buf)) s.itemPath = Utf8(buf);
                    ::CoTaskMemFree(items);
                }
            }
            file->Release();
        }
        link->Release();
    }
    return s;
}

}  // namespace quon::e2e
