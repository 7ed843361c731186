/*
 * Gives tests registry paths and folders under names built to be unique, and removes them when the
 * owning object is destroyed. ScratchKey only chooses a path, and the key comes into being when a
 * test writes there; ScratchDir makes its folder at once. The constructors report no failure.
 */
#include "support/scratch.h"

#include <atomic>
#include <cstdio>

#include "common/whole_files.h"
#include "platform/os/wide_text.h"

namespace quon::test {
namespace {

using platform::Utf8;
using platform::Wide;

// The counter separates names within one process, also between threads; the process id and tick
// count separate runs. The third name made by process 1234 at tick 5000 is t1234_2_5000.
std::string UniqueName() {
    static std::atomic<unsigned> counter{0};
    char name[64];
    std::snprintf(name, sizeof name, "t%lu_%u_%lu", static_cast<unsigned long>(::GetCurrentProcessId()),
                  counter++, static_cast<unsigned long>(::GetTickCount()));
    return name;
}

}  // namespace

ScratchKey::ScratchKey() : path_("Software\\QuonTests\\" + UniqueName()) {}

ScratchKey::~ScratchKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, Wide(path_).c_str()); }

ScratchDir::ScratchDir() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its result with a backslash, so the name follows directly.
    path_ = Utf8(temp, MAX_PATH) + "quontest_" + UniqueName() + "\\";
    ::CreateDirectoryW(Wide(path_).c_str(), nullptr);
}

ScratchDir::~ScratchDir() { DeleteTree(path_); }

// Works depth first, because RemoveDirectoryW removes only an empty folder. Failures are not
// reported.
void DeleteTree(const std::string& folder) {
    std::string base = folder;
    if (!base.empty() && base.back() != '\\') base += '\\';
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(Wide(base + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = Utf8(data.cFileName, MAX_PATH);
            if (name == "." || name == "..") continue;
            // Attributes are reset first because a read-only file cannot be deleted. The test
            // below uses those the search returned, so it still tells folders from files.
            const std::wstring full = Wide(base + name);
            ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteTree(base + name);
            else
                ::DeleteFileW(full.c_str());
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(Wide(base).c_str());
}

bool MakeFolder(const std::string& path) { return ::CreateDirectoryW(Wide(path).c_str(), nullptr) != FALSE; }

std::string ReadFileBytes(const std::string& path) { return ReadWholeFile(Wide(path)); }

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS replaces earlier content, and no sharing is allowed while the bytes are
    // written.
    HANDLE f = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(f);
    // A short write counts as failure too.
    return ok && written == bytes.size();
}

bool FileExists(const std::string& path) { return IsFileAt(Wide(path)); }

bool DirExists(const std::string& path) { return IsFolderAt(Wide(path)); }

}  // namespace quon::test

namespace quon::test {

bool MakeSparseFile(const std::string& path, unsigned long long size) {
    return MakeSparseFileAt(platform::Wide(path), size);
}

}  // namespace quon::test
