// Throwaway places for tests: a registry key and a folder that are removed afterwards. Paths are UTF-8.
#pragma once
#include <windows.h>

#include <string>

namespace quon::test {

// A key path under HKEY_CURRENT_USER\Software\QuonTests, unique per instance; deleted with its subkeys.
class ScratchKey {
public:
    ScratchKey();
    ~ScratchKey();
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A fresh folder under the temporary folder; `path()` ends with "\". Removed with its content.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void DeleteTree(const std::string& folder);
bool MakeFolder(const std::string& path);  // one folder; its parent must exist
std::string ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// A file of size bytes that holds no data (its length is set, nothing is written): on the host's file system
// it takes no room, and reads as zeros.
bool MakeSparseFile(const std::string& path, unsigned long long size);
bool DirExists(const std::string& path);

}  // namespace quon::test
