#include "picture/inflate.h"

#include <cstring>

namespace quon::picture {
namespace {

constexpr int kMaxBits = 15;
constexpr int kLiteralCodes = 288;
constexpr int kDistanceCodes = 30;

// The lengths (257 to 285) and distances (0 to 29): the least value of each code and its extra bits.
constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[kDistanceCodes] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
// The order in which a dynamic block gives the lengths of the code-length code.
constexpr std::uint8_t kLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// A canonical Huffman code: how many codes there are of each length, and the symbols in code order.
struct Code {
    std::uint16_t count[kMaxBits + 1];
    std::uint16_t symbol[kLiteralCodes];
};

// Builds the code of n symbols from their lengths (0: unused); false for lengths that give more codes than
// there are bit patterns. A code with patterns left over is kept: those patterns fail when they are read.
bool Build(Code& code, const std::uint8_t* lengths, int n) {
    std::memset(code.count, 0, sizeof code.count);
    for (int i = 0; i < n; ++i) ++code.count[lengths[i]];
    std::uint16_t offset[kMaxBits + 1];
    int left = 1;
    offset[1] = 0;
    for (int length = 1; length <= kMaxBits; ++length) {
        left = left * 2 - code.count[length];
        if (left < 0) return false;
        if (length < kMaxBits)
            offset[length + 1] = static_cast<std::uint16_t>(offset[length] + code.count[length]);
    }
    for (int i = 0; i < n; ++i)
        if (lengths[i]) code.symbol[offset[lengths[i]]++] = static_cast<std::uint16_t>(i);
    return true;
}

class Inflater {
public:
    Inflater(const std::uint8_t* data, std::size_t size, std::size_t limit, std::vector<std::uint8_t>& out)
        : data_(data), size_(size), limit_(limit), out_(out) {}

    // Unpacks the blocks up to the last one; false on any fault.
    bool Blocks() {
        for (;;) {
            const unsigned last = Bits(1);
            const unsigned type = Bits(2);
            bool unpacked = false;
            if (type == 0)
                unpacked = Stored();
            else if (type == 1)
                unpacked = Fixed();
            else if (type == 2)
                unpacked = Dynamic();
            if (!unpacked || failed_) return false;
            if (last) return true;
        }
    }
    // Bytes read so far: the bits left over belong to the last of them.
    std::size_t Consumed() const { return position_; }
    // Bytes unpacked so far, at the start of out.
    std::size_t Written() const { return written_; }

private:
    // The next count bits (at most 16), first bit lowest; 0 and failed once past the end.
    unsigned Bits(int count) {
        while (held_ < count) {
            if (position_ == size_) {
                failed_ = true;
                return 0;
            }
            buffer_ |= static_cast<std::uint32_t>(data_[position_++]) << held_;
            held_ += 8;
        }
        const unsigned value = buffer_ & ((1u << count) - 1);
        buffer_ >>= count;
        held_ -= count;
        return value;
    }

    // The next symbol of the code, or -1.
    int Decode(const Code& code) {
        int pattern = 0;
        int first = 0;  // the first pattern of the current length
        int index = 0;  // where the current length's symbols begin
        for (int length = 1; length <= kMaxBits; ++length) {
            pattern |= static_cast<int>(Bits(1));
            if (failed_) return -1;
            const int count = code.count[length];
            if (pattern - first < count) return code.symbol[index + pattern - first];
            index += count;
            first = (first + count) << 1;
            pattern <<= 1;
        }
        return -1;
    }

    bool Put(std::uint8_t byte) {
        if (written_ == limit_) return false;
        out_[written_++] = byte;
        return true;
    }

    bool Stored() {
        buffer_ = 0;  // the rest of the current byte is skipped
        held_ = 0;
        if (size_ - position_ < 4) return false;
        const unsigned length = data_[position_] | data_[position_ + 1] << 8;
        const unsigned complement = data_[position_ + 2] | data_[position_ + 3] << 8;
        position_ += 4;
        if ((length ^ 0xFFFFu) != complement || size_ - position_ < length) return false;
        for (unsigned i = 0; i < length; ++i)
            if (!Put(data_[position_ + i])) return false;
        position_ += length;
        return true;
    }

    bool Fixed() {
        std::uint8_t lengths[kLiteralCodes];
        std::memset(lengths, 8, 144);
        std::memset(lengths + 144, 9, 112);
        std::memset(lengths + 256, 7, 24);
        std::memset(lengths + 280, 8, 8);
        Build(literals_, lengths, kLiteralCodes);
        std::memset(lengths, 5, kDistanceCodes);
        Build(distances_, lengths, kDistanceCodes);
        return Codes();
    }

    bool Dynamic() {
        const int literalCount = static_cast<int>(Bits(5)) + 257;
        const int distanceCount = static_cast<int>(Bits(5)) + 1;
        const int lengthCount = static_cast<int>(Bits(4)) + 4;
        if (failed_ || literalCount > 286 || distanceCount > kDistanceCodes) return false;
        std::uint8_t lengths[286 + kDistanceCodes] = {};
        for (int i = 0; i < lengthCount; ++i) lengths[kLengthOrder[i]] = static_cast<std::uint8_t>(Bits(3));
        Code lengthCode;
        if (failed_ || !Build(lengthCode, lengths, 19)) return false;
        int i = 0;
        while (i < literalCount + distanceCount) {
            const int symbol = Decode(lengthCode);
            if (symbol < 0) return false;
            if (symbol < 16) {
                lengths[i++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            int times = 0;
            if (symbol == 16) {
                if (i == 0) return false;
                repeated = lengths[i - 1];
                times = 3 + static_cast<int>(Bits(2));
            } else if (symbol == 17) {
                times = 3 + static_cast<int>(Bits(3));
            } else {
                times = 11 + static_cast<int>(Bits(7));
            }
            if (failed_ || i + times > literalCount + distanceCount) return false;
            while (times--) lengths[i++] = repeated;
        }
        // A block without its end-of-block code could never end.
        if (lengths[256] == 0) return false;
        if (!Build(literals_, lengths, literalCount) ||
            !Build(distances_, lengths + literalCount, distanceCount))
            return false;
        return Codes();
    }

    // The block's literals and copies, up to its end-of-block code.
    bool Codes() {
        for (;;) {
            int symbol = Decode(literals_);
            if (symbol < 0) return false;
            if (symbol < 256) {
                if (!Put(static_cast<std::uint8_t>(symbol))) return false;
                continue;
            }
            if (symbol == 256) return true;
            symbol -= 257;
            if (symbol >= 29) return false;
            const std::size_t length = kLengthBase[symbol] + Bits(kLengthExtra[symbol]);
            const int code = Decode(distances_);
            if (code < 0 || code >= kDistanceCodes) return false;
            // Distance codes 4 and up carry (code - 2) / 2 extra bits.
            const std::size_t distance = kDistanceBase[code] + (code < 4 ? 0 : Bits((code - 2) / 2));
            if (failed_ || distance > written_) return false;
            const std::size_t from = written_ - distance;
            for (std::size_t k = 0; k < length; ++k)
                if (!Put(out_[from + k])) return false;
        }
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t limit_;
    std::vector<std::uint8_t>& out_;
    std::size_t position_ = 0;
    std::size_t written_ = 0;
    std::uint32_t buffer_ = 0;
    int held_ = 0;
    bool failed_ = false;
    Code literals_;
    Code distances_;
};

std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

}  // namespace

bool InflateZlib(const std::uint8_t* data, std::size_t size, std::size_t limit,
                 std::vector<std::uint8_t>& out) {
    out.clear();
    // The header: method 8 (deflate) with a window of at most 32 KB, no preset dictionary, and a check
    // that makes the two bytes a multiple of 31.
    if (size < 6 || (data[0] & 0x0F) != 8 || (data[0] >> 4) > 7 || (data[1] & 0x20) ||
        (data[0] << 8 | data[1]) % 31 != 0)
        return false;
    // Sized once, so that unpacking only stores bytes; cut to what the stream held.
    out.resize(limit);
    Inflater inflater(data + 2, size - 6, limit, out);
    if (!inflater.Blocks()) return false;
    out.resize(inflater.Written());
    const std::uint8_t* sum = data + 2 + inflater.Consumed();
    const std::uint32_t recorded =
        static_cast<std::uint32_t>(sum[0]) << 24 | sum[1] << 16 | sum[2] << 8 | sum[3];
    return recorded == Adler32(out);
}

}  // namespace quon::picture
