// Decoding of a PNG picture of the kinds the setup carries, not interlaced, 8 bits a sample: red, green, blue
// and alpha, or indices into a palette whose colours may each have an alpha.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quon::picture {

// The largest side decoded: an icon's frame is at most 256 pixels.
constexpr int kMaxPngSide = 256;

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // four bytes a pixel (red, green, blue, alpha), rows from the top
};

// Decodes the PNG file of size bytes at data; false for a damaged file and for any other kind (another
// colour type or depth, interlaced, larger than kMaxPngSide). The zlib stream's own sum covers the pixels;
// the chunks' CRCs are not checked.
bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaImage& image);

}  // namespace quon::picture
