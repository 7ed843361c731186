// Unpacking of a zlib stream (a DEFLATE stream in its two-byte header and Adler-32 trailer), as PNG keeps
// its pixels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quon::picture {

// Unpacks the zlib stream of size bytes at data into out, which is given limit bytes at once; false, with out
// in no state to be used, when the stream is damaged, cut short, asks for a preset dictionary or would
// unpack to more than limit bytes.
bool InflateZlib(const std::uint8_t* data, std::size_t size, std::size_t limit,
                 std::vector<std::uint8_t>& out);

}  // namespace quon::picture
