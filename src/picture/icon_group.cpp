#include "picture/icon_group.h"

namespace quon::picture {

int IconFrameOfSide(const std::uint8_t* data, std::size_t size, int side) {
    // A header of three words (0, type 1, the count) and an entry of 14 bytes for each frame: width and
    // height (0 for 256), colours, a reserved byte, planes, bits a pixel, the frame's byte count, its number.
    constexpr std::size_t kHeader = 6;
    constexpr std::size_t kEntry = 14;
    if (size < kHeader || data[0] || data[1] || data[2] != 1 || data[3]) return 0;
    const std::size_t count = data[4] | data[5] << 8;
    if (count > (size - kHeader) / kEntry) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* entry = data + kHeader + i * kEntry;
        const int width = entry[0] ? entry[0] : 256;
        const int height = entry[1] ? entry[1] : 256;
        if (width == side && height == side) return entry[12] | entry[13] << 8;
    }
    return 0;
}

}  // namespace quon::picture
