// What a file or folder is, apart from how its path is spelt: its volume and its index on that volume.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace quon::platform {

struct FileIdentity {
    DWORD volumeSerial = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of an existing file or folder; nothing when it cannot be opened or queried. The folder is
// opened for its attributes only and shared with every other use, so that nobody's open handle is disturbed.
std::optional<FileIdentity> QueryFileIdentity(const std::string& path);
// The full path of path with every existing part in its long name; what it cannot lengthen stays as the
// full path spells it.
std::string LongFullPath(const std::string& path);

}  // namespace quon::platform
