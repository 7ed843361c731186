// The directory of an icon resource (its group): which frame holds a given size.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quon::picture {

// The resource number of the frame of side pixels in the icon group of size bytes at data; 0 where it
// has none or the directory is damaged.
int IconFrameOfSide(const std::uint8_t* data, std::size_t size, int side);

}  // namespace quon::picture
