/*
 * Asks Windows about paths and makes folders through its ANSI calls, reducing each outcome to a
 * bool, so a path whose attributes cannot be read counts as absent.
 */
#include "platform/file_system.h"

#include <windows.h>
#include <shlobj.h>

namespace quon::platform {

bool IsExistingFile(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolder(const std::string& path) { return ::CreateDirectoryA(path.c_str(), nullptr) != FALSE; }

bool CreateFolderTree(const std::string& path) {
    const int result = ::SHCreateDirectoryExA(nullptr, path.c_str(), nullptr);
    // A path that already exists passes only if it is a folder; a file of that name gives false.
    return (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS) && IsExistingFolder(path);
}

}  // namespace quon::platform
