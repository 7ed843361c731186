#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "payload/crc32.h"
#include "picture/icon_group.h"
#include "picture/inflate.h"
#include "picture/png_image.h"

namespace quon::picture {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// "rain, wind and water" as zlib wrote it: in one stored block, and as a fixed-code block, an empty stored
// block (a full flush) and a last fixed-code block.
const Bytes kStored = {0x78, 0x01, 0x01, 0x14, 0x00, 0xEB, 0xFF, 0x72, 0x61, 0x69, 0x6E,
                       0x2C, 0x20, 0x77, 0x69, 0x6E, 0x64, 0x20, 0x61, 0x6E, 0x64, 0x20,
                       0x77, 0x61, 0x74, 0x65, 0x72, 0x4A, 0xCE, 0x07, 0x3F};
const Bytes kMixed = {0x78, 0x01, 0x2A, 0x4A, 0xCC, 0xCC, 0xD3, 0x51, 0x28, 0xCF, 0xCC, 0x4B,
                      0x51, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x4B, 0xCC, 0x4B, 0x51, 0x28,
                      0x4F, 0x2C, 0x49, 0x2D, 0x02, 0x00, 0x4A, 0xCE, 0x07, 0x3F};
constexpr const char* kWords = "rain, wind and water";

TEST(Inflate, UnpacksStoredAndFixedCodeBlocks) {
    for (const Bytes* stream : {&kStored, &kMixed}) {
        Bytes out;
        ASSERT_TRUE(InflateZlib(stream->data(), stream->size(), 100, out));
        EXPECT_EQ(Text(out), kWords);
    }
}

Bytes Changed(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

struct BadStream {
    const char* name;
    Bytes bytes;
    std::size_t limit;
};

class InflateRefuses : public ::testing::TestWithParam<BadStream> {};

TEST_P(InflateRefuses, AStreamThatIsNotWholeAndSound) {
    const auto& c = GetParam();
    Bytes out;
    EXPECT_FALSE(InflateZlib(c.bytes.data(), c.bytes.size(), c.limit, out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InflateRefuses,
    ::testing::Values(
        BadStream{"CutShort", Bytes(kMixed.begin(), kMixed.end() - 5), 100},
        BadStream{"WrongSum", Changed(kMixed, kMixed.size() - 1, 0x40), 100},
        BadStream{"ChangedText", Changed(kStored, 8, 'o'), 100},
        BadStream{"LengthWithoutItsComplement", Changed(kStored, 5, 0xEC), 100},
        BadStream{"NotDeflate", Changed(kStored, 0, 0x77), 100},
        BadStream{"HeaderCheckWrong", Changed(kStored, 1, 0x02), 100},
        BadStream{"PresetDictionary", Changed(kStored, 1, 0xBB), 100},  // its header check still right
        BadStream{"ReservedBlockType", Changed(kMixed, 2, 0x07), 100},
        BadStream{"MoreThanTheLimit", kMixed, 19},
        // A fixed-code block: "Q", then a copy of 3 bytes from 2 back, where there is only one.
        BadStream{
            "CopyFromBeforeTheStart", {0x78, 0x01, 0x0B, 0x04, 0x42, 0x00, 0x03, 0x2E, 0x01, 0x45}, 100},
        BadStream{"Empty", {}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A 3 x 5 picture whose row y is filtered with filter y (none, left, above, average, Paeth), written by a
// PNG writer of its own, in two IDAT chunks, with a text chunk between the header and the pixels.
const Bytes kFiveFilters = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x08, 0x06, 0x00, 0x00, 0x00, 0x80, 0x71, 0x56, 0xA2, 0x00,
    0x00, 0x00, 0x14, 0x74, 0x45, 0x58, 0x74, 0x43, 0x6F, 0x6D, 0x6D, 0x65, 0x6E, 0x74, 0x00, 0x66, 0x69,
    0x76, 0x65, 0x20, 0x66, 0x69, 0x6C, 0x74, 0x65, 0x72, 0x73, 0xD6, 0x5A, 0xE5, 0x16, 0x00, 0x00, 0x00,
    0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0xF8, 0xCF, 0xFD, 0x3F, 0xE0, 0x3A, 0x77, 0xC3,
    0x82, 0xF5, 0xDC, 0xFF, 0x19, 0xD9, 0x1F, 0x02, 0xFB, 0x07, 0xCF, 0xA4, 0x00, 0x00, 0x00, 0x28, 0x49,
    0x44, 0x41, 0x54, 0x39, 0x37, 0x54, 0x1B, 0x81, 0xB8, 0x9E, 0x89, 0xFD, 0x11, 0x03, 0x03, 0xFB, 0x23,
    0x55, 0x20, 0xF6, 0x62, 0x60, 0xE6, 0x73, 0x61, 0x6B, 0xD0, 0xB9, 0xEB, 0x75, 0x50, 0xE7, 0x6E, 0xAC,
    0x03, 0x0B, 0xB2, 0x0C, 0x00, 0x2F, 0x28, 0x16, 0x91, 0xD8, 0x14, 0xE0, 0xA3, 0x00, 0x00, 0x00, 0x00,
    0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
constexpr std::size_t kIhdr = 16;  // where the header chunk's data begins

TEST(Png, UndoesEveryFilter) {
    RgbaImage image;
    ASSERT_TRUE(DecodePng(kFiveFilters.data(), kFiveFilters.size(), image));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 5);
    ASSERT_EQ(image.pixels.size(), 3u * 5 * 4);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* pixel = &image.pixels[(y * 3 + x) * 4];
            EXPECT_EQ(pixel[0], (x * 80 + y * 7) % 256) << x << "," << y;
            EXPECT_EQ(pixel[1], (255 - x * 40 - y * 30 + 256) % 256) << x << "," << y;
            EXPECT_EQ(pixel[2], (x * y * 37 + 11) % 256) << x << "," << y;
            EXPECT_EQ(pixel[3], x == 1 ? 128 : 255) << x << "," << y;
        }
    }
}

class PngRefuses : public ::testing::TestWithParam<BadStream> {};

TEST_P(PngRefuses, ADamagedPictureOrOneOfAnotherKind) {
    const auto& c = GetParam();
    RgbaImage image;
    EXPECT_FALSE(DecodePng(c.bytes.data(), c.bytes.size(), image));
    EXPECT_TRUE(image.pixels.empty());
}

Bytes Header(std::size_t at, std::uint8_t value) { return Changed(kFiveFilters, kIhdr + at, value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PngRefuses,
    ::testing::Values(BadStream{"NoSignature", Changed(kFiveFilters, 1, 'Q'), 0},
                      BadStream{"CutShort", Bytes(kFiveFilters.begin(), kFiveFilters.end() - 20), 0},
                      BadStream{"NoEnd", Bytes(kFiveFilters.begin(), kFiveFilters.end() - 12), 0},
                      BadStream{"ColourWithoutAlpha", Header(9, 2), 0},
                      BadStream{"SixteenBitSamples", Header(8, 16), 0},
                      BadStream{"Interlaced", Header(12, 1), 0},
                      BadStream{"WiderThanAnIcon", Header(2, 0x01), 0}, BadStream{"NoWidth", Header(3, 0), 0},
                      BadStream{"MoreRowsThanThePixelsHold", Header(3, 4), 0},
                      // The text chunk's type made critical: its meaning is unknown.
                      BadStream{"UnknownCriticalChunk", Changed(kFiveFilters, 37, 't' - 0x20), 0},
                      BadStream{"ChangedPixels", Changed(kFiveFilters, 120, 0x00), 0},
                      BadStream{"ChunkLongerThanTheFile", Changed(kFiveFilters, 68, 0x7F), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A 3 x 2 picture of indices (0 1 2, then 3 2 1 filtered by the row above) into a palette of four colours,
// the first two with an alpha (0 and 128), as Python's zlib and a PNG writer of its own wrote it.
const Bytes kIndexed = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                        0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00,
                        0x00, 0xAA, 0xAA, 0x96, 0x28, 0x00, 0x00, 0x00, 0x0C, 0x50, 0x4C, 0x54, 0x45, 0x0A,
                        0x14, 0x1E, 0xC8, 0x64, 0x32, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x89, 0xF2,
                        0xFE, 0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4E, 0x53, 0x00, 0x80, 0x9B, 0x2B, 0x4E,
                        0x18, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60, 0x60,
                        0x64, 0x62, 0x62, 0x66, 0xFC, 0x0F, 0x00, 0x01, 0x2A, 0x01, 0x09, 0x39, 0x6F, 0x8D,
                        0x28, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
constexpr std::size_t kPaletteType = 37;  // the first letter of the palette chunk's type
// The same indices with a palette of three colours, which index 3 is past.
const Bytes kIndexPastThePalette = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x03, 0x00, 0x00, 0x00, 0xAA, 0xAA, 0x96,
    0x28, 0x00, 0x00, 0x00, 0x09, 0x50, 0x4C, 0x54, 0x45, 0x0A, 0x14, 0x1E, 0xC8, 0x64, 0x32, 0x00,
    0x80, 0xFF, 0x04, 0xF7, 0xB1, 0xA4, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA,
    0x63, 0x60, 0x60, 0x64, 0x62, 0x62, 0x66, 0xFC, 0x0F, 0x00, 0x01, 0x2A, 0x01, 0x09, 0x39, 0x6F,
    0x8D, 0x28, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(Png, TakesEachIndexsColourAndAlphaFromThePalette) {
    RgbaImage image;
    ASSERT_TRUE(DecodePng(kIndexed.data(), kIndexed.size(), image));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // What ImageMagick reads from it ("convert FILE.png -depth 8 rgba:-").
    const Bytes expected = {10,  20,  30,  0,   200, 100, 50,  128, 0,   128, 255, 255,
                            255, 255, 255, 255, 0,   128, 255, 255, 200, 100, 50,  128};
    EXPECT_EQ(image.pixels, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Indexed, PngRefuses,
    ::testing::Values(BadStream{"IndexPastThePalette", kIndexPastThePalette, 0},
                      // The palette's type made ancillary: a chunk of no meaning, and no palette.
                      BadStream{"NoPalette", Changed(kIndexed, kPaletteType, 'p'), 0},
                      BadStream{"FourBitIndices", Changed(kIndexed, kIhdr + 8, 4), 0},
                      // A picture of colours with a palette beside them.
                      BadStream{"PaletteBesideColours", Changed(kIndexed, kIhdr + 9, 6), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The frames of the setup's own icon decode to the pixels that ImageMagick reads from them (the CRC-32 of
// "convert FRAME.png -depth 8 rgba:-").
struct IconFrame {
    int side;
    std::uint32_t crc;
};

class OwnIconFrames : public ::testing::TestWithParam<IconFrame> {};

TEST_P(OwnIconFrames, DecodeToThePixelsImageMagickReads) {
    std::ifstream file(QUON_SOURCE_DIR "/res/pictures/quon.ico", std::ios::binary);
    const Bytes icon{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(icon.size(), 6u);
    // The file's directory: an entry of 16 bytes for each frame, with its size and offset.
    const int frames = icon[4];
    for (int i = 0; i < frames; ++i) {
        const std::uint8_t* entry = &icon[6 + 16 * i];
        if (entry[0] != GetParam().side) continue;
        const std::uint32_t size = entry[8] | entry[9] << 8 | entry[10] << 16 | entry[11] << 24;
        const std::uint32_t offset = entry[12] | entry[13] << 8 | entry[14] << 16 | entry[15] << 24;
        ASSERT_LE(std::size_t{offset} + size, icon.size());
        RgbaImage image;
        ASSERT_TRUE(DecodePng(&icon[offset], size, image));
        EXPECT_EQ(image.width, GetParam().side);
        EXPECT_EQ(image.height, GetParam().side);
        EXPECT_EQ(payload::Crc32(image.pixels.data(), image.pixels.size()), GetParam().crc);
        return;
    }
    FAIL() << "no frame of " << GetParam().side << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Sides, OwnIconFrames,
                         ::testing::Values(IconFrame{16, 0xFD5A2F8Cu}, IconFrame{32, 0xD82BF58Eu},
                                           IconFrame{48, 0x56E7713Cu}, IconFrame{64, 0xC74E389Cu}),
                         [](const auto& info) { return std::to_string(info.param.side); });

// An icon group's directory as windres writes it: frames of 16, 64 and 256 (written 0) pixels, numbered
// 7, 9 and 300.
const Bytes kGroup = {0,  0,  1, 0, 3, 0,                                  // reserved, type 1, 3 frames
                      16, 16, 0, 0, 1, 0, 32, 0, 0x10, 0, 0, 0, 7,    0,   // 16: frame 7
                      64, 64, 0, 0, 1, 0, 32, 0, 0x20, 0, 0, 0, 9,    0,   // 64: frame 9
                      0,  0,  0, 0, 1, 0, 32, 0, 0x30, 0, 0, 0, 0x2C, 1};  // 256: frame 300

TEST(IconGroup, FindsTheFrameOfEachSide) {
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), kGroup.size(), 16), 7);
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), kGroup.size(), 64), 9);
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), kGroup.size(), 256), 300);
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), kGroup.size(), 32), 0);
}

TEST(IconGroup, ADamagedDirectoryHasNoFrame) {
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), kGroup.size() - 1, 256), 0);  // one entry more than the bytes
    EXPECT_EQ(IconFrameOfSide(Changed(kGroup, 2, 2).data(), kGroup.size(), 16), 0);  // a cursor group
    EXPECT_EQ(IconFrameOfSide(kGroup.data(), 5, 16), 0);
}

}  // namespace
}  // namespace quon::picture
