// Queries and small changes of the file system that several subsystems share. Paths are UTF-8.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/handles.h"

namespace quon::platform {

// An existing file; a folder does not count.
bool IsExistingFile(const std::string& path);
// An existing folder; a file does not count.
bool IsExistingFolder(const std::string& path);
// The file's attributes, INVALID_FILE_ATTRIBUTES when it cannot be queried.
DWORD FileAttributes(const std::string& path);
// Creates one folder (its parent must exist); false when it could not be made, also when it already exists.
bool CreateFolder(const std::string& path);

// Opens (or creates) a file with normal attributes; no handle when that fails.
unique_file OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition);
// Reads an open file from its first byte to its end into text (empty on failure); false when a read fails,
// when the file holds more than limit bytes (what its format can be: nothing larger is loaded) or when there
// is no memory for them.
bool ReadFromStart(const unique_file& file, std::string& text, std::size_t limit);
// Reads exactly size bytes from offset; false when they cannot all be read.
bool ReadAt(const unique_file& file, LONG offset, void* bytes, DWORD size);
// Writes size bytes at the file's current position; false unless every byte was written. A full disk may
// take part of a write and still report success: the count decides.
bool WriteAll(const unique_file& file, const void* data, std::size_t size);
bool RemoveFile(const std::string& path);

// The names that match pattern (a folder and a wildcard name), in the order the system lists them.
std::vector<std::string> ListMatchingNames(const std::string& pattern);

bool SetCurrentFolder(const std::string& path);

// The path as the system resolves it (GetFullPathNameW): whole, "." and ".." taken out, "/" as "\"; empty
// when it cannot be resolved.
std::string FullPath(const std::string& path);

}  // namespace quon::platform
