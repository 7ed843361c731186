// What the host's build tools that rewrite the linked setup share: its bytes read whole, little-endian
// fields, and where its PE header lies.
#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pe_file {

inline std::uint32_t Read32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline std::uint16_t Read16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

inline void Write32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Reads the file at path into image and finds its PE header (the offset of "PE\0\0", with the COFF header
// behind it) in pe; nothing on success, else what is wrong with the file.
inline const char* Load(const std::string& path, std::vector<unsigned char>& image, std::size_t& pe) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (image.size() < 0x40 || image[0] != 'M' || image[1] != 'Z') return "no MZ header";
    pe = Read32(image, 0x3C);
    if (pe + 24 > image.size() || std::memcmp(&image[pe], "PE\0\0", 4) != 0) return "no PE header";
    return nullptr;
}

}  // namespace pe_file
