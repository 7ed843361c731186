#include "picture/png_image.h"

#include <cstdlib>
#include <cstring>

#include "picture/inflate.h"

namespace quon::picture {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kBytesPerPixel = 4;

std::uint32_t Big32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
}

// The predictor of filter 4: whichever of left, above and upper left is nearest to left + above - upper left.
int Paeth(int left, int above, int upperLeft) {
    const int estimate = left + above - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return left;
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// Undoes each row's filter (its first byte) into the rows of pixels; false for a filter PNG does not have.
bool Unfilter(const std::vector<std::uint8_t>& filtered, RgbaImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * kBytesPerPixel;
    image.pixels.assign(stride * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t filter = filtered[y * (stride + 1)];
        if (filter > 4) return false;
        const std::uint8_t* in = &filtered[y * (stride + 1) + 1];
        std::uint8_t* row = &image.pixels[y * stride];
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        for (std::size_t x = 0; x < stride; ++x) {
            const int left = x >= kBytesPerPixel ? row[x - kBytesPerPixel] : 0;
            const int up = above ? above[x] : 0;
            const int upperLeft = above && x >= kBytesPerPixel ? above[x - kBytesPerPixel] : 0;
            const int predicted[5] = {0, left, up, (left + up) / 2, Paeth(left, up, upperLeft)};
            row[x] = static_cast<std::uint8_t>(in[x] + predicted[filter]);
        }
    }
    return true;
}

}  // namespace

bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaImage& image) {
    image = RgbaImage{};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return false;
    std::vector<std::uint8_t> packed;
    bool header = false;
    std::size_t at = sizeof kSignature;
    for (;;) {
        // A chunk: its data's length, its type, the data, a CRC.
        if (size - at < 12) return false;
        const std::uint32_t length = Big32(data + at);
        const std::uint8_t* type = data + at + 4;
        const std::uint8_t* body = data + at + 8;
        if (length > size - at - 12) return false;
        at += 12 + static_cast<std::size_t>(length);
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // Width, height, bit depth 8, colour type 6 (RGBA), compression 0, filter 0, no interlace.
            if (header || length != 13 || body[8] != 8 || body[9] != 6 || body[10] || body[11] || body[12])
                return false;
            const std::uint32_t width = Big32(body);
            const std::uint32_t height = Big32(body + 4);
            if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return false;
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!header) return false;
            packed.insert(packed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (!(type[0] & 0x20)) {
            return false;  // a critical chunk of another kind (a palette, say) would change the pixels
        }
    }
    if (!header) return false;
    const std::size_t filteredSize =
        static_cast<std::size_t>(image.height) * (image.width * kBytesPerPixel + 1);
    std::vector<std::uint8_t> filtered;
    if (!InflateZlib(packed.data(), packed.size(), filteredSize, filtered) ||
        filtered.size() != filteredSize || !Unfilter(filtered, image)) {
        image = RgbaImage{};
        return false;
    }
    return true;
}

}  // namespace quon::picture
