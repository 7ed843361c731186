#include "payload/digest_table.h"

#include <vector>

#include "payload/crc32.h"
#include "text/ascii_case.h"

namespace quon::payload {

namespace {

// The words of a line, split at single spaces; an empty word (two spaces, a space at an end) is kept, and
// so makes the line malformed.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (;;) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) return words;
        line.remove_prefix(space + 1);
    }
}

template <typename Number>
std::optional<Number> ParseDigits(std::string_view text, unsigned base, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    Number value = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
        value = static_cast<Number>(value * base + digit);
    }
    return value;
}

std::optional<RecordedDigest> ParseRecord(std::string_view size, std::string_view crc) {
    // Nineteen decimal digits always fit 64 bits; eight hexadecimal ones are exactly 32.
    const auto bytes = ParseDigits<std::uint64_t>(size, 10, 19);
    const auto sum = crc.size() == 8 ? ParseDigits<std::uint32_t>(crc, 16, 8) : std::nullopt;
    if (!bytes || !sum) return std::nullopt;
    return RecordedDigest{*bytes, *sum};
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
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        const std::vector<std::string_view> words = Words(line);
        if (words.size() != 4 || !text::EqualsIgnoringAsciiCase(words[0], type) ||
            !text::EqualsIgnoringAsciiCase(words[1], name))
            continue;
        const std::optional<RecordedDigest> record = ParseRecord(words[2], words[3]);
        if (!record || found) return std::nullopt;
        found = record;
    }
    return found;
}

bool MatchesRecord(const void* data, std::size_t size, const RecordedDigest& digest) {
    return size == digest.size && Crc32(data, size) == digest.crc;
}

}  // namespace quon::payload
