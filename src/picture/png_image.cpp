#include "picture/png_image.h"

#include <cstdlib>
#include <cstring>

#include "picture/inflate.h"

namespace quon::picture {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kBytesPerPixel = 4;
// The kinds read, each with 8 bits a sample: red, green, blue and alpha; or an index into the palette, whose
// colours may have an alpha each (tRNS), opaque where they have none.
constexpr std::uint8_t kRgba = 6;
constexpr std::uint8_t kIndexed = 3;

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

// Undoes each row's filter (its first byte) into rows of bytes, step bytes to a pixel; false for a filter PNG
// does not have.
bool Unfilter(const std::vector<std::uint8_t>& filtered, int width, int height, std::size_t step,
              std::vector<std::uint8_t>& rows) {
    const std::size_t stride = static_cast<std::size_t>(width) * step;
    rows.assign(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t filter = filtered[y * (stride + 1)];
        if (filter > 4) return false;
        const std::uint8_t* in = &filtered[y * (stride + 1) + 1];
        std::uint8_t* row = &rows[y * stride];
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        for (std::size_t x = 0; x < stride; ++x) {
            const int left = x >= step ? row[x - step] : 0;
            const int up = above ? above[x] : 0;
            const int upperLeft = above && x >= step ? above[x - step] : 0;
            const int predicted[5] = {0, left, up, (left + up) / 2, Paeth(left, up, upperLeft)};
            row[x] = static_cast<std::uint8_t>(in[x] + predicted[filter]);
        }
    }
    return true;
}

// Each index's colour from the palette (three bytes an entry) and its alpha; false for an index past the
// palette's end.
bool Expand(const std::vector<std::uint8_t>& indices, const std::uint8_t* palette, std::size_t colours,
            const std::uint8_t* alphas, std::size_t alphaCount, std::vector<std::uint8_t>& pixels) {
    pixels.resize(indices.size() * kBytesPerPixel);
    std::uint8_t* out = pixels.data();
    for (const std::uint8_t index : indices) {
        if (index >= colours) return false;
        std::memcpy(out, palette + 3 * index, 3);
        out[3] = index < alphaCount ? alphas[index] : 255;
        out += kBytesPerPixel;
    }
    return true;
}

}  // namespace

bool DecodePng(const std::uint8_t* data, std::size_t size, RgbaImage& image) {
    image = RgbaImage{};
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return false;
    std::vector<std::uint8_t> packed;
    std::uint8_t kind = 0;
    const std::uint8_t* palette = nullptr;
    std::size_t colours = 0;
    const std::uint8_t* alphas = nullptr;
    std::size_t alphaCount = 0;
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
            // Width, height, bit depth 8, a colour type read, compression 0, filter 0, no interlace.
            if (kind || length != 13 || body[8] != 8 || (body[9] != kRgba && body[9] != kIndexed) ||
                body[10] || body[11] || body[12])
                return false;
            const std::uint32_t width = Big32(body);
            const std::uint32_t height = Big32(body + 4);
            if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return false;
            image.width = static_cast<int>(width);
            image.height = static_cast<int>(height);
            kind = body[9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            // The palette comes once, before the pixels; a picture of colours has no need of one.
            if (kind != kIndexed || palette || !packed.empty() || length == 0 || length % 3 ||
                length > 3 * 256)
                return false;
            palette = body;
            colours = length / 3;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            // One alpha for each of the first colours of the palette, between it and the pixels.
            if (kind != kIndexed || !palette || alphas || !packed.empty() || length > colours) return false;
            alphas = body;
            alphaCount = length;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!kind || (kind == kIndexed && !palette)) return false;
            packed.insert(packed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (!(type[0] & 0x20)) {
            return false;  // a critical chunk of another kind would change the pixels
        }
    }
    if (!kind) return false;
    const std::size_t step = kind == kRgba ? kBytesPerPixel : 1;
    const std::size_t filteredSize = static_cast<std::size_t>(image.height) * (image.width * step + 1);
    std::vector<std::uint8_t> filtered, indices;
    // The rows are the pixels themselves, or the indices that are then looked up.
    std::vector<std::uint8_t>& rows = kind == kRgba ? image.pixels : indices;
    const bool decoded =
        InflateZlib(packed.data(), packed.size(), filteredSize, filtered) &&
        filtered.size() == filteredSize && Unfilter(filtered, image.width, image.height, step, rows) &&
        (kind == kRgba || Expand(indices, palette, colours, alphas, alphaCount, image.pixels));
    if (!decoded) {
        image = RgbaImage{};
        return false;
    }
    return true;
}

}  // namespace quon::picture
