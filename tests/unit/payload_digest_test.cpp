/*
 * Checks the CRC-32 function against fixed answers and against itself, then the text table that
 * records a size and a CRC for each type and name. Crc32 takes an optional running value as its
 * third argument, so a buffer can be summed in pieces. DigestLine writes one line, lines are
 * simply joined into a table, and FindRecordedDigest reads a record back or gives nullopt.
 * MatchesRecord then holds actual bytes against such a record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "payload/crc32.h"
#include "payload/digest_table.h"

namespace quon::payload {
namespace {

// The published check values of CRC-32 (as zip, PNG and zlib's crc32() compute it).
struct Crc32Case {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // A std::string and not a char pointer, because the cases of 32 zero bytes need a length that
    // does not stop at the first zero.
    std::string bytes;
    std::uint32_t crc;
};

class Crc32Vectors : public ::testing::TestWithParam<Crc32Case> {};

TEST_P(Crc32Vectors, GivesTheCheckValue) {
    const auto& c = GetParam();
    // The sum is worked out again for the message so that a failure shows it in hexadecimal, as
    // the expected values are written.
    EXPECT_EQ(Crc32(c.bytes.data(), c.bytes.size()), c.crc)
        << std::hex << Crc32(c.bytes.data(), c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Known, Crc32Vectors,
    ::testing::Values(Crc32Case{"Empty", "", 0x00000000u}, Crc32Case{"OneLetter", "a", 0xE8B7BE43u},
                      Crc32Case{"CheckString", "123456789", 0xCBF43926u},
                      Crc32Case{"Fox", "The quick brown fox jumps over the lazy dog", 0x414FA339u},
                      Crc32Case{"ThirtyTwoZeros", std::string(32, '\0'), 0x190A55ADu},
                      Crc32Case{"ThirtyTwoOnes", std::string(32, '\xFF'), 0xFF6CAB0Bu}),
    [](const auto& info) { return std::string(info.param.name); });

// The same bytes give the same CRC whatever their length, their alignment and the pieces they come in: the
// eight-byte steps and the single bytes after them agree with one another.
TEST(Crc32, AnySplitAndAlignmentGivesTheSameValue) {
    std::string bytes(300, '\0');
    // The factor 37 is odd, so the low byte repeats only after 256 positions: i = 0 gives 11, i =
    // 1 gives 48, i = 7 gives 270, stored as 14. Bytes that are skipped or taken in the wrong
    // order therefore change the input of the sum.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 + 11);
    // Eight offsets cover every position within an eight-byte word. The length stops where offset
    // + length reaches 40, which leaves room for several eight-byte steps with every possible
    // count of single bytes after them.
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t length = 0; length + offset <= 40; ++length) {
            const char* at = bytes.data() + offset;
            const std::uint32_t whole = Crc32(at, length);
            // The sum of the first piece is the starting value for the second. Both ends are
            // included: at split 0 the first piece is empty and must give the default start, and
            // at split == length the second is empty and must hand back the value it was given.
            for (std::size_t split = 0; split <= length; ++split)
                ASSERT_EQ(Crc32(at + split, length - split, Crc32(at, split)), whole)
                    << "offset " << offset << ", length " << length << ", split " << split;
        }
    }
    // One byte changed anywhere changes the value.
    const std::uint32_t whole = Crc32(bytes.data(), bytes.size());
    // Flipping 0x20 changes a single bit, and CRC-32 detects every single-bit error, so the values
    // can never be equal by chance.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
        EXPECT_NE(Crc32(damaged.data(), damaged.size()), whole) << "byte " << i;
    }
}

TEST(DigestTable, ALineIsFoundAgainWhateverTheLetterCase) {
    const std::string table = DigestLine("3BS", "QNAC", {16600000, 0x0badf00du}) +
                              DigestLine("LNG", "SIMPLIFIED_CHINESE", {1234, 0xcbf43926u}) +
                              DigestLine("EXE", "QUON", {0, 0});
    // Pins the exact text: single blanks, a decimal size without padding, and a CRC of eight
    // lower-case digits that keeps its leading zero.
    EXPECT_EQ(DigestLine("3BS", "QNAC", {16600000, 0x0badf00du}), "3BS QNAC 16600000 0badf00d\n");
    EXPECT_EQ(FindRecordedDigest(table, "3bs", "qnac"), (RecordedDigest{16600000, 0x0badf00du}));
    EXPECT_EQ(FindRecordedDigest(table, "lng", "Simplified_Chinese"), (RecordedDigest{1234, 0xcbf43926u}));
    // A size and CRC of 0 are a real record, distinct from nullopt, which means that nothing was
    // recorded.
    EXPECT_EQ(FindRecordedDigest(table, "EXE", "QUON"), (RecordedDigest{0, 0}));
    EXPECT_EQ(FindRecordedDigest(table, "exe", "qnac"), std::nullopt);  // the type is part of the key
    // The whole name must match; "qna" is only the beginning of "qnac".
    EXPECT_EQ(FindRecordedDigest(table, "3bs", "qna"), std::nullopt);
    EXPECT_EQ(FindRecordedDigest("", "3bs", "qnac"), std::nullopt);
    // The last line needs no line end.
    EXPECT_EQ(FindRecordedDigest("3BS QNAC 7 00000001", "3bs", "qnac"), (RecordedDigest{7, 1}));
}

// A line that is not exactly as the build writes it records nothing: the file it names is not vouched for.
struct MalformedCase {
    const char* name;
    const char* table;
};

class DigestTableMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(DigestTableMalformed, RecordsNothingForTheFile) {
    // Each table names 3BS QNAC, so nullopt comes from the refused line and not from a key that
    // differs.
    EXPECT_EQ(FindRecordedDigest(GetParam().table, "3bs", "qnac"), std::nullopt);
}

// The CRC must have exactly eight digits: seven and nine are both refused. The 20-digit size would
// still fit an unsigned 64-bit number, yet it is refused too. A key that occurs twice gives no
// record even if both lines agree, and a damaged second line also spoils the good first one.
INSTANTIATE_TEST_SUITE_P(
    Lines, DigestTableMalformed,
    ::testing::Values(MalformedCase{"NoCrc", "3BS QNAC 7\n"},
                      MalformedCase{"AWordTooMany", "3BS QNAC 7 00000001 x\n"},
                      MalformedCase{"TwoSpaces", "3BS QNAC  7 00000001\n"},
                      MalformedCase{"ShortCrc", "3BS QNAC 7 0000001\n"},
                      MalformedCase{"LongCrc", "3BS QNAC 7 000000001\n"},
                      MalformedCase{"CrcNotHexadecimal", "3BS QNAC 7 0000000g\n"},
                      MalformedCase{"SizeNotDecimal", "3BS QNAC 7a 00000001\n"},
                      MalformedCase{"SizeTooLong", "3BS QNAC 12345678901234567890 00000001\n"},
                      MalformedCase{"CarriageReturn", "3BS QNAC 7 00000001\r\n"},
                      MalformedCase{"RecordedTwice", "3BS QNAC 7 00000001\n3BS QNAC 7 00000001\n"},
                      MalformedCase{"SecondOfTwoDamaged", "3BS QNAC 7 00000001\n3BS QNAC 7 0000000x\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigestTable, BytesMatchOnlyTheirOwnSizeAndCrc) {
    const std::string bytes = "123456789";
    // Size and CRC must both agree: the next two checks alter one of them at a time, and the last
    // passes only 8 of the 9 bytes.
    EXPECT_TRUE(MatchesRecord(bytes.data(), bytes.size(), {9, 0xCBF43926u}));
    EXPECT_FALSE(MatchesRecord(bytes.data(), bytes.size(), {9, 0xCBF43927u}));
    EXPECT_FALSE(MatchesRecord(bytes.data(), bytes.size(), {10, 0xCBF43926u}));
    EXPECT_FALSE(MatchesRecord(bytes.data(), 8, {9, 0xCBF43926u}));
}

}  // namespace
}  // namespace quon::payload
