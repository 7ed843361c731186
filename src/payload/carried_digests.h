// The check of a carried file against what the build recorded of it, and the box for a setup that fails it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace quon::payload {

// The digest of a carried file's bytes, taken piece by piece as they are written, so that what is checked is
// what went to disk and the bytes are read only once.
class CarriedDigest {
public:
    void Add(const void* piece, std::size_t size);
    // Whether the bytes added are those that the build recorded for the resource of this name and type. A
    // file with no record (or a program without the table) is not vouched for, and so fails as well.
    bool IsAsRecorded(const std::string& resName, const std::string& fileType) const;

private:
    std::uint32_t crc_ = 0;
    std::uint64_t size_ = 0;
};

// The box that names a file whose carried bytes are not as recorded: the setup is damaged and should be
// obtained again.
void ShowDamagedSetup(const std::string& dest);

}  // namespace quon::payload
