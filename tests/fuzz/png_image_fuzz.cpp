// Decoding a random PNG (the setup decodes the frames of its own icon, which a damaged image may spoil):
// never out of bounds, and a picture decoded has the pixels its size says.
#include <cstdint>
#include <cstdlib>

#include "picture/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quon::picture::RgbaImage image;
    if (quon::picture::DecodePng(data, size, image) &&
        (image.width < 1 || image.width > quon::picture::kMaxPngSide || image.height < 1 ||
         image.height > quon::picture::kMaxPngSide ||
         image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4))
        std::abort();
    return 0;
}
