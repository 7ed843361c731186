// The table of what the build recorded of each carried file: one line a file, "TYPE NAME SIZE CRC32", the
// resource's type and name as the resource script names them, its size in decimal and its CRC-32 in eight
// hexadecimal digits. The build writes it (res/record_digests.cpp) and the setup reads it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quon::payload {

struct RecordedDigest {
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const RecordedDigest&) const = default;
};

// The line that records one file, ending with "\n".
std::string DigestLine(std::string_view type, std::string_view name, const RecordedDigest& digest);

// What the table records for the resource of this type and name (compared without ASCII case, as resources
// are found); nothing when no well-formed line names it. A name recorded twice counts as not recorded.
std::optional<RecordedDigest> FindRecordedDigest(std::string_view table, std::string_view type,
                                                 std::string_view name);

// Whether the bytes are those the build recorded.
bool MatchesRecord(const void* data, std::size_t size, const RecordedDigest& digest);

}  // namespace quon::payload
