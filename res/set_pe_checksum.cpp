// A build tool of the host: writes the checksum of a linked PE image into its optional header. The linker
// sets one, but the steps after it (the code and resource sections moved to a page) rewrite the file, and a
// stale checksum is what reviewers' PE checkers and some loaders of drivers and services refuse. It runs
// last, before any signing (which keeps the checksum right itself).
//   set_pe_checksum EXE
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pe_file.h"

namespace {

int Fail(const std::string& path, const char* why) {
    std::fprintf(stderr, "set_pe_checksum: %s: %s\n", path.c_str(), why);
    return 1;
}

// The image's checksum as the system computes it (CheckSumMappedFile): the file's 16-bit little-endian
// words, an odd last byte as a word of its own, added with the carries folded back in; then the file's length
// added. The checksum field must be zero.
std::uint32_t ImageChecksum(const std::vector<unsigned char>& image) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < image.size(); at += 2) {
        std::uint32_t word = image[at];
        if (at + 1 < image.size()) word |= image[at + 1] << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + image.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: set_pe_checksum EXE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::vector<unsigned char> image;
    std::size_t pe = 0;
    if (const char* wrong = pe_file::Load(path, image, pe)) return Fail(path, wrong);
    // The checksum lies 64 bytes into the optional header, at the same place in PE32 and PE32+.
    const std::size_t field = pe + 4 + 20 + 64;
    if (field + 4 > image.size()) return Fail(path, "no PE header");
    const std::uint32_t stated = pe_file::Read32(image, field);
    std::memset(&image[field], 0, 4);
    const std::uint32_t checksum = ImageChecksum(image);
    if (stated == checksum) return 0;
    pe_file::Write32(image, field, checksum);
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out || !out.seekp(static_cast<std::streamoff>(field)) ||
        !out.write(reinterpret_cast<const char*>(&image[field]), 4) || !out.flush())
        return Fail(path, "cannot be written");
    return 0;
}
