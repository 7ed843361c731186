// CRC-32 (the polynomial of zip, PNG and Ethernet, reflected, as 0xEDB88320) of a run of bytes.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quon::payload {

// The CRC-32 of size bytes at data; a long run may be given in pieces, each call taking the previous result
// as crc (0 for the first piece).
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace quon::payload
