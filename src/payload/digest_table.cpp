#include "payload/digest_table.h"

#include "payload/crc32.h"
#include "text/ascii_case.h"

namespace quon::payload {

namespace {

// Takes the text up to the next space (or the end) off the front of line, and that space.
std::string_view NextWord(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

// Digits of base 10 or 16 (lower case), at most maxDigits of them, none missing.
std::optional<std::uint64_t> ParseDigits(std::string_view text, unsigned base, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

}  // namespace

std::string DigestLine(std::string_view type, std::string_view name, const RecordedDigest& digest) {
    static const char kHex[] = "0123456789abcdef";
    std::string crc(8, '0');
    for (int i = 0; i < 8; ++i) crc[7 - i] = kHex[(digest.crc >> (4 * i)) & 0xF];
    std::string line;
    line.append(type).append(" ").append(name).append(" ");
    line.append(std::to_string(digest.size)).append(" ").append(crc).append("\n");
    return line;
}

std::optional<RecordedDigest> FindRecordedDigest(std::string_view table, std::string_view type,
                                                 std::string_view name) {
    std::optional<RecordedDigest> found;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        if (!text::EqualsIgnoringAsciiCase(NextWord(line), type) ||
            !text::EqualsIgnoringAsciiCase(NextWord(line), name))
            continue;
        // Nineteen decimal digits always fit 64 bits; the rest of the line is the CRC, exactly eight
        // hexadecimal digits, so that a word more or a stray character makes the line malformed.
        const std::optional<std::uint64_t> size = ParseDigits(NextWord(line), 10, 19);
        const std::optional<std::uint64_t> crc = line.size() == 8 ? ParseDigits(line, 16, 8) : std::nullopt;
        if (!size || !crc || found) return std::nullopt;
        found = RecordedDigest{*size, static_cast<std::uint32_t>(*crc)};
    }
    return found;
}

bool MatchesRecord(const void* data, std::size_t size, const RecordedDigest& digest) {
    return size == digest.size && Crc32(data, size) == digest.crc;
}

}  // namespace quon::payload
